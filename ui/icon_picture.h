// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace zipglow {

/// The picture an icon file holding several sizes gives for a box of `deviceSize` device pixels, as QIcon
/// would give it: the smallest picture that covers the box (the largest when none does), stretched down to
/// fit the box when larger. Only that one picture is decoded, where a QIcon decodes and keeps every size in
/// the file. A null pixmap when the file cannot be read or the size is empty.
QPixmap iconPicture(const QString& path, QSize deviceSize);

}  // namespace zipglow
