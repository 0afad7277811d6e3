// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "temp_folder.h"

#ifdef __linux__
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

namespace zipglow {

namespace fs = std::filesystem;

// create_directory returns false when the name already exists, so the loop draws another random
// name until it makes a new folder; no two live TempFolders share a root.
TempFolder::TempFolder() {
    std::random_device random;
    do {
        root = fs::temp_directory_path() / ("zipglow-test-" + std::to_string(random()));
    } while (!fs::create_directory(root));
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing; a folder that cannot be removed
    // is left behind.
    fs::remove_all(root, ignored);
}

void writeFile(const std::string& path, const std::string& text) {
    // The temporary stream is flushed and closed at the end of the statement; binary mode writes
    // the bytes as given.
    std::ofstream(path, std::ios::binary) << text;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // directory_iterator gives no set order, so sorting makes the result comparable.
    std::sort(names.begin(), names.end());
    return names;
}

#ifdef __linux__
std::string makeImmutable(const std::string& folder, bool immutable) {
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    int flags = 0;
    std::string failure;
    // The ioctl runs only when open succeeded, so errno comes from whichever step failed; the
    // other flags are kept when the immutable bit changes.
    if (handle < 0 || ::ioctl(handle, FS_IOC_GETFLAGS, &flags) != 0) {
        failure = std::string("reading the flags: ") + std::strerror(errno);
    } else {
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        if (::ioctl(handle, FS_IOC_SETFLAGS, &flags) != 0) {
            failure = std::string("chattr: ") + std::strerror(errno);
        }
    }
    if (handle >= 0) {
        ::close(handle);
    }
    return failure;
}
#endif

}  // namespace zipglow
