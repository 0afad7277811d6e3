// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace zipglow {

/// Sets the C library's allocator up for a small program that runs for hours: every thread allocates from
/// one shared heap, and blocks of 128 KiB and more (decoded pictures, their scaled copies) are taken from the
/// system and handed back to it when freed. Call it first thing in main, before any thread starts. Does
/// nothing where the C library has no such settings.
void keepAllocatorLean();

/// Hands back to the system the memory the allocator holds free, and drops from the process the pages of
/// the font files it has read, of the JPEG decoder's code, and of the read-only part of the program file
/// that holds `programData` (null: none), such as the compressed pictures built into it once they are
/// decoded; the system reads such pages back from the file should they be needed again. Call it once what
/// was drawn with them is on the screen. Takes a millisecond or so.
void giveBackMemory(const void* programData = nullptr);

}  // namespace zipglow
