// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zipglow {

/// A fresh folder of its own under the system's temporary folder, removed with everything in it.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string operator/(const std::string& relative) const { return (root / relative).string(); }

    std::filesystem::path root;
};

void writeFile(const std::string& path, const std::string& text);
std::string readFile(const std::string& path);
/// The names in `folder`, sorted.
std::vector<std::string> namesIn(const std::string& folder);
/// Sets or clears the immutable flag of `folder`, which even root cannot write through; returns why
/// not when that failed (the file system or the privileges do not allow it), otherwise empty.
std::string makeImmutable(const std::string& folder, bool immutable);

}  // namespace zipglow
