// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_folder.h"

#include <shlobj.h>
#include <windows.h>

#include <filesystem>

#include "wide_path.h"

namespace zipglow {
namespace {

// The longest path Windows hands out, in UTF-16 units.
constexpr DWORD kLongestPath = 32768;

}  // namespace

std::string programFolderOf(const std::string&) {
    // The name the program was started by, as Windows has it: no link to follow, and a folder renamed
    // while the game runs is still found, since the name comes from the loader.
    std::wstring program(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
        if (length == 0) {
            return {};
        }
        if (length < program.size()) {
            program.resize(length);
            break;
        }
        if (program.size() >= kLongestPath) {
            return {};
        }
        program.resize(program.size() * 2);
    }
    const std::filesystem::path path(program);
    return path.is_absolute() ? utf8Path(path.parent_path().wstring()) : std::string();
}

std::string perUserDataFolder() {
    // The roaming application data folder (%APPDATA%), asked of the shell rather than read from the
    // environment, which the player's shortcut could have changed.
    wchar_t* folder = nullptr;
    std::string result;
    if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &folder)) &&
        folder) {
        result = utf8Path(folder);
    }
    ::CoTaskMemFree(folder);
    return result.empty() ? result : result + "\\ZipGlow";
}

}  // namespace zipglow
