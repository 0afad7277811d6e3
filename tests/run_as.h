// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace zipglow {

/// Who a test plays: the player, and another user of the same machine whose files the player must not
/// trust.
struct Identity {
    std::string name;
    uid_t player;
    gid_t group;
    /// No other user when the test cannot make files for one (it is not run by root).
    bool hasOther;
    uid_t other;
    gid_t otherGroup;
};

/// Run by root: root with "nobody" beside it, then a normal user with root beside it. Run by anyone
/// else: that user alone.
std::vector<Identity> identitiesToTry();

/// Runs `body` in a child process as `identity`'s player, under umask 000 so that every mode the code
/// under test gives is its own, and fails the current test when the body fails, the child cannot take
/// that identity, or it is still running after `seconds` (something waits forever). Whatever the parent
/// made for the player must already be theirs.
void runAs(const Identity& identity, const std::function<void()>& body, unsigned seconds = 20);

/// Gives `path` itself (a symlink is not followed) to `owner` and `group`; fails the test when it cannot.
void giveTo(const std::string& path, uid_t owner, gid_t group);

}  // namespace zipglow
