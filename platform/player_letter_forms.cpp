// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "player_letter_forms.h"

#include <QApplication>

namespace zipglow {

QStringList letterFormFamilies(const QLocale& language) {
    switch (language.language()) {
        case QLocale::Chinese:
            if (language.script() != QLocale::TraditionalHanScript) {
                return {QStringLiteral("Noto Sans CJK SC")};
            }
            // Hong Kong's forms differ from Taiwan's in a few hundred characters; a font without them still
            // has Taiwan's, which are nearer than the Simplified ones.
            if (language.territory() == QLocale::HongKong || language.territory() == QLocale::Macao) {
                return {QStringLiteral("Noto Sans CJK HK"), QStringLiteral("Noto Sans CJK TC")};
            }
            return {QStringLiteral("Noto Sans CJK TC")};
        case QLocale::Japanese:
            return {QStringLiteral("Noto Sans CJK JP")};
        case QLocale::Korean:
            return {QStringLiteral("Noto Sans CJK KR")};
        default:
            return {};
    }
}

QStringList monospacedLetterFormFamilies(const QLocale& language) {
    QStringList families = letterFormFamilies(language);
    families.replaceInStrings(QStringLiteral("Noto Sans CJK"), QStringLiteral("Noto Sans Mono CJK"));
    return families;
}

PlayerLetterForms::PlayerLetterForms(const QLocale& language) : previous_(QApplication::font()) {
    const QStringList families = letterFormFamilies(language);
    if (families.isEmpty()) {
        return;
    }
    // The desktop's families stay behind, for any letter the CJK faces lack; its size and weight stay too.
    QFont font = previous_;
    font.setFamilies(families + previous_.families());
    QApplication::setFont(font);
    changed_ = true;
}

PlayerLetterForms::~PlayerLetterForms() {
    if (changed_) {
        QApplication::setFont(previous_);
    }
}

}  // namespace zipglow
