// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace zipglow {

/// The library the sound module needs, shipped beside it.
inline constexpr const char* kSoundLibraryName = "SDL2.dll";
/// The SHA-256 of the sound module this build made, as 64 lower-case hex digits.
extern const char* const kSoundModuleSha256;
/// The SHA-256 of the library the sound module needs, as shipped beside it, as 64 lower-case hex digits.
extern const char* const kSoundLibrarySha256;

}  // namespace zipglow
