// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <string>

namespace zipglow {

/// What the save store does to the disk when it replaces the save, each step on its own, relative to a
/// folder opened once, so that the order can be checked (the text reaches the disk before the new file
/// takes the save's name) and a folder renamed meanwhile cannot send the save elsewhere. Handles are the
/// system's; every call returns 0 on success or the system's error number (on Windows, GetLastError's, and
/// the handles are numbers standing for the system's).
class SaveFileSystem {
  public:
    virtual ~SaveFileSystem() = default;

    /// Opens the folder at the absolute `path` and gives its handle in `folder`.
    virtual int openFolder(const std::string& path, int& folder) = 0;
    /// Creates a new file in `folder` under a name no one could foresee, starting with `stem`, never
    /// opening anything that was there; gives its handle and name.
    virtual int createTemporary(int folder, const std::string& stem, int& file, std::string& name) = 0;
    virtual int setMode(int file, mode_t mode) = 0;
    /// Writes all of `text`.
    virtual int write(int file, const std::string& text) = 0;
    /// Waits until what was written to the file or folder is on the disk.
    virtual int sync(int handle) = 0;
    virtual int close(int handle) = 0;
    /// Gives the entry `from` of `folder` the name `to`, in place of whatever had it.
    virtual int rename(int folder, const std::string& from, const std::string& to) = 0;
    virtual int remove(int folder, const std::string& name) = 0;
};

}  // namespace zipglow
