// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace zipglow::art {

/// Writes square images into one Windows icon file, those up to 64 px as 32-bit bitmaps with alpha and larger
/// ones as 32-bit PNG. The entries keep the given order, and a plain QImage or QPixmap load of the file gets
/// the first one, so that one should be the size the picture is designed at.
bool writeIco(const QString& path, const QList<QImage>& images);

/// Reads `path` back with Qt's own icon reader and checks that it finds exactly `images`, in that order and
/// pixel for pixel.
bool icoReadsBack(const QString& path, const QList<QImage>& images);

}  // namespace zipglow::art
