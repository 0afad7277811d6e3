// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound_module.h"

#include <shlobj.h>
#include <windows.h>

#include <QCryptographicHash>
#include <QFile>

#include "files/wide_path.h"
#include "files/write_access_windows.h"
#include "sound/sound_module_hashes.h"

namespace zipglow {
namespace {

/// The SHA-256 of the file at `path`, in lower-case hex; empty when it cannot be read.
std::string sha256Of(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file)) {
        return {};
    }
    return hash.result().toHex().toStdString();
}

/// Whether the folder holds the module and its library, no one else can change either, and both are the
/// ones this build made.
bool holdsTrustedModule(const std::string& folder) {
    return isTrustedFile(folder, kSoundModuleName) && isTrustedFile(folder, kSoundLibraryName) &&
           sha256Of(folder + "\\" + kSoundModuleName) == kSoundModuleSha256 &&
           sha256Of(folder + "\\" + kSoundLibraryName) == kSoundLibrarySha256;
}

/// The player's local application data folder (%LOCALAPPDATA%), as the shell names it; empty when unknown.
std::string localAppDataFolder() {
    wchar_t* folder = nullptr;
    std::string result;
    if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_DEFAULT, nullptr, &folder)) &&
        folder) {
        result = utf8Path(folder);
    }
    ::CoTaskMemFree(folder);
    return result;
}

/// Makes the folder `path` inside an existing one, unless it is there.
bool makeFolder(const std::string& path) {
    return ::CreateDirectoryW(widePath(path).c_str(), nullptr) || ::GetLastError() == ERROR_ALREADY_EXISTS;
}

/// Copies `name` from `from` into `to`, unless the copy there is already the one wanted.
void copyInto(const std::string& from, const std::string& to, const char* name, const char* sha256) {
    const std::string copy = to + "\\" + name;
    if (sha256Of(copy) != sha256) {
        ::CopyFileW(widePath(from + "\\" + name).c_str(), widePath(copy).c_str(), FALSE);
    }
}

}  // namespace

std::string soundModuleToLoad(const std::string& programFolder, const std::string& installedFolder) {
    // Code from a file runs as the player, so only a file no one else could have put there or changed
    // will do, and only the one this build made.
    for (const std::string& folder : {programFolder, installedFolder}) {
        if (!folder.empty() && holdsTrustedModule(folder)) {
            return folder + "\\" + kSoundModuleName;
        }
    }
    // Beside a program in a folder others may change (one made under C:\, a shared drive), the module and
    // its library are copied into a folder of the player's own, one per build, and loaded from there when
    // the copies are byte for byte the ones this build made: no one else can change them there between the
    // check and the load. Loaded from there, the module finds its library beside it.
    const std::string local = localAppDataFolder();
    if (programFolder.empty() || local.empty()) {
        return {};
    }
    const std::string copies = local + "\\ZipGlow\\sound\\" + std::string(kSoundModuleSha256).substr(0, 16);
    if (!makeFolder(local + "\\ZipGlow") || !makeFolder(local + "\\ZipGlow\\sound") || !makeFolder(copies)) {
        return {};
    }
    copyInto(programFolder, copies, kSoundModuleName, kSoundModuleSha256);
    copyInto(programFolder, copies, kSoundLibraryName, kSoundLibrarySha256);
    return holdsTrustedModule(copies) ? copies + "\\" + kSoundModuleName : std::string();
}

}  // namespace zipglow
