// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "user_account.h"

#include <pwd.h>

#include <vector>

namespace zipglow {

std::optional<UserAccount> userAccount(uid_t user) {
    // Room for the longest entries a directory service hands out; the strings are copied out of it.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) != 0 || !found) {
        return std::nullopt;
    }
    return UserAccount{entry.pw_name ? entry.pw_name : "", entry.pw_gid, entry.pw_dir ? entry.pw_dir : ""};
}

}  // namespace zipglow
