// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "user_account.h"

namespace zipglow {
namespace {

constexpr const char* kAppFolder = "zipglow";

std::string absoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? value : "";
}

std::string homeFolder() {
    if (std::string home = absoluteVariable("HOME"); !home.empty()) {
        return home;
    }
    if (const std::optional<UserAccount> user = userAccount(::geteuid());
        user && user->home.starts_with('/')) {
        return user->home;
    }
    return {};
}

}  // namespace

std::string programFolderOf(const std::string& executableLink) {
    // The kernel gives the link as the bytes of the path, with no decoding that could lose a name
    // that is not valid UTF-8. A program replaced while it runs reads "<path> (deleted)": the folder is
    // still right.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink(executableLink, error);
    return error || !program.is_absolute() ? std::string() : program.parent_path().string();
}

std::string perUserDataFolder() {
    if (std::string data = absoluteVariable("XDG_DATA_HOME"); !data.empty()) {
        return data + "/" + kAppFolder;
    }
    const std::string home = homeFolder();
    return home.empty() ? home : home + "/.local/share/" + kAppFolder;
}

}  // namespace zipglow
