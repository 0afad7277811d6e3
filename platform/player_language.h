// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include "board/player_text.h"

namespace zipglow {

/// The language the game speaks, picked from `uiLanguages`, the desktop's languages in the order the
/// player prefers them (as QLocale::system().uiLanguages() gives them). The first that the game can speak
/// wins: a translation in `translated` of the same language in the same script, that of the player's
/// territory where there is one (zh_HK's for Hong Kong and Macau, zh_TW's for Taiwan and zh_Hant, pt_BR's
/// for pt_PT); else Simplified Chinese, the language the game is written in, for any other Chinese and for
/// the C locale, where no language was chosen. English when none of them is either.
QLocale chooseLanguage(const QStringList& uiLanguages, const QList<QLocale>& translated);

/// The languages the game has a translation of, besides Simplified Chinese: one for each
/// zipglow_<locale>.qm built into the program, named as Qt names locales (de, pt_BR, zh_TW).
QList<QLocale> translatedLanguages();

/// `text` in the language installed now, with its placeholders filled in a single pass, so that a value
/// that itself holds "%2" is shown as it is.
QString inPlayersLanguage(const PlayerText& text);

/// The player's language, installed for the whole program while this object lives: the game's texts, Qt's
/// own (the buttons of the message boxes), and the pictures with words on them, which Qt's resources pick
/// by the default locale, set to the translation's own (see assets/pictures.qrc). Create it before any
/// window.
class PlayerLanguage {
  public:
    /// Speaks the language chooseLanguage picks from `uiLanguages`.
    explicit PlayerLanguage(const QStringList& uiLanguages);
    ~PlayerLanguage();
    PlayerLanguage(const PlayerLanguage&) = delete;
    PlayerLanguage& operator=(const PlayerLanguage&) = delete;

    const QLocale& locale() const { return locale_; }

  private:
    QLocale previousDefault_;
    QLocale locale_;
    QTranslator game_;
    QTranslator qt_;
};

}  // namespace zipglow
