// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound_switch_look.h"

#include <QCoreApplication>

#include "icon_button.h"

namespace zipglow {
namespace {

// Not named tr: lupdate would read a call to it as a translation of its own and miss the text inside.
QString said(const char* text) {
    return QCoreApplication::translate("zipglow::SoundSwitch", text);
}

}  // namespace

void showSoundSwitch(IconButton& button, bool on, const QString& trouble) {
    QString name;
    QString tip;
    if (!on) {
        button.setIcon(QStringLiteral(":/pictures/sound-off.ico"));
        name = said(QT_TRANSLATE_NOOP("zipglow::SoundSwitch", "声音：关"));
        tip = name;
    } else if (!trouble.isEmpty()) {
        button.setIcon(QStringLiteral(":/pictures/sound-none.ico"));
        name = said(QT_TRANSLATE_NOOP("zipglow::SoundSwitch", "声音：开，但无法播放"));
        tip = said(QT_TRANSLATE_NOOP("zipglow::SoundSwitch", "无法播放声音：%1")).arg(trouble);
    } else {
        button.setIcon(QStringLiteral(":/pictures/sound-on.ico"));
        name = said(QT_TRANSLATE_NOOP("zipglow::SoundSwitch", "声音：开"));
        tip = name;
    }
    button.setAccessibleName(name);
    button.setToolTip(tip);
    button.setAccessibleDescription(
        (trouble.isEmpty() || !on ? QString() : tip + QStringLiteral("\n")) +
        said(QT_TRANSLATE_NOOP("zipglow::SoundSwitch", "打开或关闭声音（M 键）")));
}

}  // namespace zipglow
