// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the running program and the player's data are: paths as bytes, whatever their encoding.

#include <pwd.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "files/program_folder.h"
#include "temp_folder.h"

namespace zipglow {
namespace {

namespace fs = std::filesystem;

// "Game" in Chinese as GBK bytes: a folder name that is not valid UTF-8.
const std::string kGbkName = "\xD3\xCE\xCF\xB7";

TEST(ProgramFolderTest, IsTheLinkedProgramsFolderAsBytes) {
    TempFolder temp;
    const std::string folder = temp / kGbkName;
    fs::create_directory(folder);
    writeFile(folder + "/zipglow", "");
    fs::create_symlink(folder + "/zipglow", temp / "absolute");
    fs::create_symlink(kGbkName + "/zipglow", temp / "relative");
    EXPECT_EQ(programFolderOf(temp / "absolute"), folder);
    EXPECT_EQ(programFolderOf(temp / "relative"), "") << "never a relative path";
    EXPECT_EQ(programFolderOf(temp / "missing"), "");
    EXPECT_EQ(programFolderOf(), fs::read_symlink("/proc/self/exe").parent_path().string());
}

/// Sets an environment variable, or unsets it for nullopt, until the end of the scope.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        set(value);
    }
    ~ScopedVariable() { set(old_); }

  private:
    void set(const std::optional<std::string>& value) {
        value ? ::setenv(name_, value->c_str(), 1) : ::unsetenv(name_);
    }
    const char* name_;
    std::optional<std::string> old_;
};

TEST(PerUserDataFolderTest, FromTheEnvironmentAsBytesAndOnlyWhenAbsolute) {
    const passwd* user = ::getpwuid(::geteuid());
    const std::string fromDatabase = user ? std::string(user->pw_dir) + "/.local/share/zipglow" : "";
    const std::string gbkHome = "/home/" + kGbkName;
    struct Case {
        const char* name;
        std::optional<std::string> dataHome, home;
        std::string folder;
    };
    const Case cases[] = {
        {"data_home", "/data", gbkHome, "/data/zipglow"},
        {"relative_data_home", "data", gbkHome, gbkHome + "/.local/share/zipglow"},
        {"home_only", std::nullopt, gbkHome, gbkHome + "/.local/share/zipglow"},
        {"relative_home", std::nullopt, "home", fromDatabase},
        {"neither", std::nullopt, std::nullopt, fromDatabase},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScopedVariable dataHome("XDG_DATA_HOME", c.dataHome);
        const ScopedVariable home("HOME", c.home);
        EXPECT_EQ(perUserDataFolder(), c.folder);
    }
}

}  // namespace
}  // namespace zipglow
