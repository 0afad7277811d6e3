// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace zipglow {

// On Windows the game keeps every path as UTF-8 text and turns it into UTF-16 only for the wide system
// calls, so that a folder name in any script (Chinese included) reaches the file system unchanged,
// whatever the ANSI code page of the machine.

/// `utf8` as UTF-16 for a wide Windows call; empty when it is not valid UTF-8.
std::wstring widePath(const std::string& utf8);

/// `wide` as UTF-8; a lone surrogate (which NTFS allows in names) becomes U+FFFD.
std::string utf8Path(const std::wstring& wide);

/// The system's own text for the Windows error `code`, as UTF-8 on one line.
std::string windowsErrorText(unsigned long code);

}  // namespace zipglow
