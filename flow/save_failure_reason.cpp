// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flow/save_failure_reason.h"

#include <cerrno>
#include <initializer_list>
#include <utility>

#include "save/durable_replace.h"
#include "save/save_slot.h"

namespace zipglow {
namespace {

constexpr SourceText kDiskFull = ZIPGLOW_TRANSLATE_NOOP("Game", "磁盘空间已满");
constexpr SourceText kReadOnly = ZIPGLOW_TRANSLATE_NOOP("Game", "磁盘是只读的，不能写入");
constexpr SourceText kNoPermission = ZIPGLOW_TRANSLATE_NOOP("Game", "没有权限");
constexpr SourceText kNotAFolder = ZIPGLOW_TRANSLATE_NOOP("Game", "路径中有一项不是文件夹");
constexpr SourceText kOtherCopy = ZIPGLOW_TRANSLATE_NOOP("Game", "存档已被游戏的另一个副本改动");

// The save layer words its failures with fileErrorText, so the same words stand for the same error.
#ifdef _WIN32
// Windows' error codes: ERROR_DISK_FULL, ERROR_HANDLE_DISK_FULL, ERROR_WRITE_PROTECT, ERROR_ACCESS_DENIED,
// ERROR_DIRECTORY.
const std::initializer_list<std::pair<int, SourceText>> kCommonErrors = {
    {112, kDiskFull}, {39, kDiskFull}, {19, kReadOnly}, {5, kNoPermission}, {267, kNotAFolder}};
#else
const std::initializer_list<std::pair<int, SourceText>> kCommonErrors = {
    {ENOSPC, kDiskFull},     {EDQUOT, kDiskFull},    {EROFS, kReadOnly},
    {EACCES, kNoPermission}, {EPERM, kNoPermission}, {ENOTDIR, kNotAFolder}};
#endif

}  // namespace

TextArgument saveFailureReason(const std::string& reason) {
    if (reason == kSaveChangedByAnotherCopy) {
        return kOtherCopy;
    }
    for (const auto& [error, text] : kCommonErrors) {
        if (reason == fileErrorText(error)) {
            return text;
        }
    }
    return reason;
}

}  // namespace zipglow
