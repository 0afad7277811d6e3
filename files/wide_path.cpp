// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wide_path.h"

#include <windows.h>

namespace zipglow {

std::wstring widePath(const std::string& utf8) {
    if (utf8.empty()) {
        // Returned before the call, which fails on a zero length.
        return {};
    }
    const int size = static_cast<int>(utf8.size());
    // Two calls: the first, given no buffer, only measures the UTF-16 length, and the second fills
    // a string of that size; MB_ERR_INVALID_CHARS makes the measuring call return 0 on bad UTF-8.
    const int length = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
    if (length <= 0) {
        return {};
    }
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(), length);
    return wide;
}

std::string utf8Path(const std::wstring& wide) {
    if (wide.empty()) {
        return {};
    }
    const int size = static_cast<int>(wide.size());
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    if (length <= 0) {
        return {};
    }
    std::string utf8(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

std::string windowsErrorText(unsigned long code) {
    wchar_t* text = nullptr;
    // FORMAT_MESSAGE_ALLOCATE_BUFFER has the system allocate the text and store its address
    // through the cast pointer, and LocalFree below releases it.
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message = length > 0 && text ? std::wstring(text, length) : std::wstring();
    ::LocalFree(text);
    // The system's messages end in a full stop and a line break, which the game's own sentences add.
    while (!message.empty() &&
           (message.back() == L'\n' || message.back() == L'\r' || message.back() == L'.')) {
        message.pop_back();
    }
    // When the system has no text for the code, or only breaks and full stops, the number is given
    // instead, as in "Windows error 1234".
    return message.empty() ? "Windows error " + std::to_string(code) : utf8Path(message);
}

}  // namespace zipglow
