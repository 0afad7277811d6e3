// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QLocale>
#include <QStringList>

namespace zipglow {

/// The font families, best first, that draw Han characters (and kana or hangul) the way readers of
/// `language` write them: Noto Sans CJK SC for Simplified Chinese, TC for Taiwan, HK (then TC) for Hong
/// Kong and Macau, JP for Japanese, KR for Korean. Empty for a language that is not written in them.
QStringList letterFormFamilies(const QLocale& language);

/// letterFormFamilies in their monospaced cut (Noto Sans Mono CJK SC, …), for text whose letters must line
/// up; empty for a language that is not written in them.
QStringList monospacedLetterFormFamilies(const QLocale& language);

/// The program's font set in the letter forms of the player's language while this object lives: the
/// families of letterFormFamilies first, then the desktop's own. Without it fontconfig picks the face for
/// Han characters by the process's locale, not the game's language, so that Chinese shown on a desktop set
/// to C or English would take Japanese shapes. Create it after the application and before any window.
class PlayerLetterForms {
  public:
    /// Sets the application's font for `language`; changes nothing for a language without Han characters.
    explicit PlayerLetterForms(const QLocale& language);
    ~PlayerLetterForms();
    PlayerLetterForms(const PlayerLetterForms&) = delete;
    PlayerLetterForms& operator=(const PlayerLetterForms&) = delete;

  private:
    QFont previous_;
    bool changed_ = false;
};

}  // namespace zipglow
