// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

namespace zipglow::art {

/// Appends `value` as two bytes, low byte first, as the icon and sound file formats store numbers.
inline void putLe16(QByteArray& out, quint16 value) {
    out.append(static_cast<char>(value & 0xff));
    out.append(static_cast<char>(value >> 8));
}

/// Appends `value` as four bytes, low byte first.
inline void putLe32(QByteArray& out, quint32 value) {
    putLe16(out, static_cast<quint16>(value & 0xffff));
    putLe16(out, static_cast<quint16>(value >> 16));
}

}  // namespace zipglow::art
