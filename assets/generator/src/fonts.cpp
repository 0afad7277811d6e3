// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts.h"

#include <QFontDatabase>
#include <QTransform>

namespace zipglow::art {

namespace {

// Outlines are taken at one large size and scaled, so no size is ever rounded to whole pixels.
constexpr int kOutlineSize = 200;

QFont pinnedFont(QFont::Weight weight) {
    QFont font(QString::fromLatin1(kFontFamily));
    font.setPixelSize(kOutlineSize);
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

}  // namespace

bool pinnedFontInstalled() {
    return QFontDatabase::families().contains(QString::fromLatin1(kFontFamily));
}

QPainterPath textOutline(const QString& text, qreal pixelSize, QFont::Weight weight) {
    QPainterPath path;
    path.addText(0, 0, pinnedFont(weight), text);
    const qreal scale = pixelSize / kOutlineSize;
    return QTransform::fromScale(scale, scale).map(path);
}

QPainterPath centredOn(const QPainterPath& outline, QPointF centre) {
    return outline.translated(centre - outline.boundingRect().center());
}

}  // namespace zipglow::art
