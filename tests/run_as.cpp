// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "run_as.h"

#include <grp.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace zipglow {
namespace {

// Not in any user database, so it has no private group and no home: a plain unprivileged player.
constexpr uid_t kNormalUser = 4242;
constexpr uid_t kNobody = 65534;

// Counts failed assertions in the current test's result. `runAs` compares this count before and
// after the body, so the child's exit status reflects only its own failures.
int failuresSoFar() {
    const testing::TestResult* result = testing::UnitTest::GetInstance()->current_test_info()->result();
    int failures = 0;
    for (int part = 0; part < result->total_part_count(); ++part) {
        failures += result->GetTestPartResult(part).failed() ? 1 : 0;
    }
    return failures;
}

// Whether files can be given to `user` here: not in a user namespace that maps no such user, say.
bool canGiveFilesTo(uid_t user) {
    // `mkstemp` fills in the X's with a unique name; the probe file is closed and removed whether
    // or not `fchown` succeeded.
    char name[] = "/tmp/zipglow-owner-XXXXXX";
    const int file = ::mkstemp(name);
    const bool given = file >= 0 && ::fchown(file, user, user) == 0;
    if (file >= 0) {
        ::close(file);
        ::unlink(name);
    }
    return given;
}

// The switch is tried in a forked child so this process keeps root. Groups and the group id must
// change before the user id, because a process that is no longer root cannot change them.
bool canBecome(uid_t user) {
    const pid_t child = ::fork();
    if (child == 0) {
        const bool switched = ::setgroups(0, nullptr) == 0 && ::setresgid(user, user, user) == 0 &&
                              ::setresuid(user, user, user) == 0;
        ::_exit(switched ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

}  // namespace

std::vector<Identity> identitiesToTry() {
    // A non-root runner can give files to no one else, so its single identity has no other user.
    if (::geteuid() != 0) {
        return {{"this user", ::geteuid(), ::getegid(), false, 0, 0}};
    }
    std::vector<Identity> identities = {{"root", 0, 0, canGiveFilesTo(kNobody), kNobody, kNobody}};
    if (canGiveFilesTo(kNormalUser) && canBecome(kNormalUser)) {
        identities.push_back({"a normal user", kNormalUser, kNormalUser, true, 0, 0});
    } else {
        std::cout << "not run as a normal user: this root cannot switch users or give files away\n";
    }
    return identities;
}

void runAs(const Identity& identity, const std::function<void()>& body, unsigned seconds) {
    // Flushes first so that buffered output is not printed twice, once by each process after the
    // fork.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        // When the process already is the player, no switch is tried.
        const bool switched = identity.player == ::geteuid() ||
                              (::setgroups(0, nullptr) == 0 &&
                               ::setresgid(identity.group, identity.group, identity.group) == 0 &&
                               ::setresuid(identity.player, identity.player, identity.player) == 0);
        if (!switched) {
            std::printf("cannot become user %u: %s\n", identity.player, std::strerror(errno));
            std::fflush(nullptr);
            ::_exit(3);
        }
        ::umask(0);
        ::alarm(seconds);
        // The child inherits the failures the test had so far; only its own count.
        const int failedBefore = failuresSoFar();
        // The alarm set above ends a body that hangs with SIGALRM, which the parent reports as a
        // timeout. `_exit` then leaves without running inherited destructors or exit handlers.
        body();
        std::fflush(nullptr);
        ::_exit(failuresSoFar() > failedBefore ? 1 : 0);
    }
    int status = 0;
    // A non-zero exit covers both a failed switch (3) and failures inside the body (1); their
    // details were printed by the child.
    if (child < 0 || ::waitpid(child, &status, 0) != child) {
        ADD_FAILURE() << "no child process to run as " << identity.name;
    } else if (WIFSIGNALED(status)) {
        ADD_FAILURE() << "as " << identity.name << ": "
                      << (WTERMSIG(status) == SIGALRM ? "still waiting after the time allowed"
                                                      : strsignal(WTERMSIG(status)));
    } else if (WEXITSTATUS(status) != 0) {
        ADD_FAILURE() << "failed as " << identity.name << " (see above)";
    }
}

void giveTo(const std::string& path, uid_t owner, gid_t group) {
    // `lchown` changes the link itself when `path` is a symlink.
    EXPECT_EQ(::lchown(path.c_str(), owner, group), 0) << path << ": " << std::strerror(errno);
}

}  // namespace zipglow
