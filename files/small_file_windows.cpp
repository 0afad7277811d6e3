// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "small_file.h"

#include <windows.h>

#include <algorithm>

#include "wide_path.h"

namespace zipglow {
namespace {

constexpr const char* kNotRegular = "not a regular file";

SmallFile failure(const std::string& why) {
    return {{}, why, false};
}

}  // namespace

SmallFile readSmallFile(const std::string& path, std::size_t limit) {
    const std::wstring wide = widePath(path);
    if (wide.empty()) {
        return failure(windowsErrorText(ERROR_INVALID_NAME));
    }
    // A folder is told apart before the open, which would only say "access denied"; what was opened must
    // be a file on a disk, not a device or a pipe.
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return failure(windowsErrorText(::GetLastError()));
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return failure(kNotRegular);
    }
    const HANDLE file = ::CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return failure(windowsErrorText(::GetLastError()));
    }
    if (::GetFileType(file) != FILE_TYPE_DISK) {
        ::CloseHandle(file);
        return failure(kNotRegular);
    }
    // One byte more than the limit is asked for, to tell a file that holds more.
    std::string bytes;
    char piece[16384];
    DWORD count = 0;
    SmallFile read;
    while (bytes.size() <= limit) {
        const auto wanted = static_cast<DWORD>(std::min<std::size_t>(sizeof piece, limit + 1 - bytes.size()));
        if (!::ReadFile(file, piece, wanted, &count, nullptr)) {
            read = failure(windowsErrorText(::GetLastError()));
            break;
        }
        if (count == 0) {
            break;
        }
        bytes.append(piece, count);
    }
    ::CloseHandle(file);
    if (!read.error.empty()) {
        return read;
    }
    const bool larger = bytes.size() > limit;
    bytes.resize(std::min(bytes.size(), limit));
    return {std::move(bytes), {}, larger};
}

}  // namespace zipglow
