// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QString>

namespace zipglow::art {

/// Every caption and the title are set in this one family from fonts-noto-cjk, so that drawing again on
/// another machine gives the same letters.
inline constexpr const char* kFontFamily = "Noto Sans CJK SC";

/// False when the family is not installed and Qt would quietly substitute another face.
bool pinnedFontInstalled();

/// The outline of `text` set at `pixelSize`, starting at x = 0 on the baseline y = 0.
QPainterPath textOutline(const QString& text, qreal pixelSize, QFont::Weight weight);

/// `outline` moved so that the middle of its ink lands on `centre`.
QPainterPath centredOn(const QPainterPath& outline, QPointF centre);

}  // namespace zipglow::art
