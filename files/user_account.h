// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace zipglow {

/// A user's entry in the user database, as far as the game needs it.
struct UserAccount {
    std::string name;
    /// The user's primary group.
    gid_t group = 0;
    /// The home folder as recorded, which may be empty or relative.
    std::string home;
};

/// The user database's entry for `user`; nothing when there is none or it cannot be read.
std::optional<UserAccount> userAccount(uid_t user);

}  // namespace zipglow
