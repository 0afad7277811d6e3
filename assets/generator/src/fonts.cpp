// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts.h"

#include <QFontDatabase>
#include <QRawFont>
#include <QTransform>

namespace zipglow::art {

namespace {

// Outlines are taken at one large size and scaled, so no size is ever rounded to whole pixels.
constexpr int kOutlineSize = 200;

QFont pinnedFont(const QString& family, QFont::Weight weight) {
    QFont font(family);
    font.setPixelSize(kOutlineSize);
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

}  // namespace

bool fontInstalled(const QString& family) {
    return QFontDatabase::families().contains(family);
}

QString missingGlyphs(const Words& words) {
    // Without font merging a missing glyph is drawn as an empty box, so every one is looked for.
    QString missing;
    for (const QFont::Weight weight : {QFont::Normal, QFont::Bold}) {
        const QRawFont font = QRawFont::fromFont(pinnedFont(words.family, weight));
        for (const char32_t character : words.text.toUcs4()) {
            if (!QChar::isSpace(character) && !font.supportsCharacter(character) &&
                !missing.contains(QString::fromUcs4(&character, 1))) {
                missing += QString::fromUcs4(&character, 1);
            }
        }
    }
    return missing;
}

QPainterPath textOutline(const Words& words, qreal pixelSize, QFont::Weight weight) {
    QPainterPath path;
    path.addText(0, 0, pinnedFont(words.family, weight), words.text);
    const qreal scale = pixelSize / kOutlineSize;
    return QTransform::fromScale(scale, scale).map(path);
}

QPainterPath centredOn(const QPainterPath& outline, QPointF centre) {
    return outline.translated(centre - outline.boundingRect().center());
}

}  // namespace zipglow::art
