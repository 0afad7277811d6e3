// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "write_access_windows.h"

#include <aclapi.h>
#include <sddl.h>
#include <windows.h>

#include <vector>

#include "wide_path.h"

namespace zipglow {
namespace {

// Every right that lets an account change the file or folder, its name, its contents or who may do so.
constexpr ACCESS_MASK kChangingRights = FILE_WRITE_DATA | FILE_APPEND_DATA | FILE_WRITE_EA |
                                        FILE_WRITE_ATTRIBUTES | FILE_DELETE_CHILD | DELETE | WRITE_DAC |
                                        WRITE_OWNER | GENERIC_WRITE | GENERIC_ALL;

constexpr const wchar_t* kInstallerService =
    L"S-1-5-80-956008885-3418522649-1831038044-1853292631-2271478464";

std::vector<BYTE> playerSid() {
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) {
        return {};
    }
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> user(size);
    const bool read = size > 0 && ::GetTokenInformation(token, TokenUser, user.data(), size, &size);
    ::CloseHandle(token);
    if (!read) {
        return {};
    }
    const PSID sid = reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid;
    const DWORD length = ::GetLengthSid(sid);
    std::vector<BYTE> copy(length);
    ::CopySid(length, copy.data(), sid);
    return copy;
}

bool isInstallerService(PSID sid) {
    PSID installer = nullptr;
    if (!::ConvertStringSidToSidW(kInstallerService, &installer)) {
        return false;
    }
    const bool same = ::EqualSid(sid, installer);
    ::LocalFree(installer);
    return same;
}

// The accounts that stand above the player on every machine.
bool isMachineAccount(PSID sid) {
    return ::IsWellKnownSid(sid, WinLocalSystemSid) || ::IsWellKnownSid(sid, WinBuiltinAdministratorsSid) ||
           isInstallerService(sid);
}

bool othersMayChange(const ACL* list, PSID player) {
    ACL_SIZE_INFORMATION size{};
    if (!::GetAclInformation(const_cast<ACL*>(list), &size, sizeof size, AclSizeInformation)) {
        return true;
    }
    for (DWORD at = 0; at < size.AceCount; ++at) {
        void* entry = nullptr;
        if (!::GetAce(const_cast<ACL*>(list), at, &entry)) {
            return true;
        }
        const auto* header = static_cast<const ACE_HEADER*>(entry);
        // Entries that only pass down to files made later do not apply to this one; denials take rights
        // away and are left out, so a list is judged by what it grants.
        if ((header->AceFlags & INHERIT_ONLY_ACE) != 0 || header->AceType == ACCESS_DENIED_ACE_TYPE) {
            continue;
        }
        if (header->AceType != ACCESS_ALLOWED_ACE_TYPE) {
            return true;  // a kind of grant this rule does not read: counted as letting others in
        }
        const auto* allowed = static_cast<const ACCESS_ALLOWED_ACE*>(entry);
        const PSID sid = const_cast<DWORD*>(&allowed->SidStart);
        if ((allowed->Mask & kChangingRights) != 0 && !::EqualSid(sid, player) && !isMachineAccount(sid)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool isPrivateToPlayer(void* handle, bool adminsToo) {
    std::vector<BYTE> player = playerSid();
    if (player.empty()) {
        return false;
    }
    PSID owner = nullptr;
    ACL* list = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetSecurityInfo(static_cast<HANDLE>(handle), SE_FILE_OBJECT,
                          OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, &owner, nullptr, &list,
                          nullptr, &descriptor) != ERROR_SUCCESS) {
        return false;
    }
    const bool ownerFits =
        owner && (::EqualSid(owner, player.data()) || (adminsToo && isMachineAccount(owner)));
    // No access list at all means that everyone may do everything.
    const bool privateFile = ownerFits && list && !othersMayChange(list, player.data());
    ::LocalFree(descriptor);
    return privateFile;
}

bool isFolderPrivateToPlayer(const std::string& path, bool adminsToo) {
    const std::wstring wide = widePath(path);
    if (wide.empty()) {
        return false;
    }
    const HANDLE folder =
        ::CreateFileW(wide.c_str(), READ_CONTROL, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (folder == INVALID_HANDLE_VALUE) {
        return false;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    const bool isFolder = ::GetFileInformationByHandle(folder, &information) &&
                          (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    const bool privateFolder = isFolder && isPrivateToPlayer(folder, adminsToo);
    ::CloseHandle(folder);
    return privateFolder;
}

bool isTrustedFile(const std::string& folder, const std::string& name) {
    if (folder.empty() || !isFolderPrivateToPlayer(folder, true)) {
        return false;
    }
    // A link or junction is opened as itself, and refused.
    const HANDLE file =
        ::CreateFileW(widePath(folder + "\\" + name).c_str(), READ_CONTROL | FILE_READ_ATTRIBUTES,
                      FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    const bool trusted =
        ::GetFileType(file) == FILE_TYPE_DISK && ::GetFileInformationByHandle(file, &information) &&
        (information.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0 &&
        isPrivateToPlayer(file, true);
    ::CloseHandle(file);
    return trusted;
}

}  // namespace zipglow
