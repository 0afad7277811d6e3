// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QString>

namespace zipglow::art {

/// The title and the designed Chinese captions are set in this family from fonts-noto-cjk. Every family is
/// named exactly and never substituted, so that drawing again on another machine gives the same letters.
inline constexpr const char* kFontFamily = "Noto Sans CJK SC";

/// Words to set on a picture, and the family to set them in.
struct Words {
    QString text;
    QString family = QString::fromLatin1(kFontFamily);
};

/// False when the family is not installed and Qt would quietly substitute another face.
bool fontInstalled(const QString& family);

/// The characters of `words` that its family has no glyph for (spaces aside); empty when it can set them.
QString missingGlyphs(const Words& words);

/// The outline of `words` set at `pixelSize`, starting at x = 0 on the baseline y = 0.
QPainterPath textOutline(const Words& words, qreal pixelSize, QFont::Weight weight);

/// `outline` moved so that the middle of its ink lands on `centre`.
QPainterPath centredOn(const QPainterPath& outline, QPointF centre);

}  // namespace zipglow::art
