// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "player_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace zipglow {
namespace {

// The game's translations, built from translations/zipglow_<language>.ts into the program's resources.
const QString kTranslationFolder = QStringLiteral(":/i18n");
const QString kTranslationPrefix = QStringLiteral("zipglow_");

// The texts are written in Simplified Chinese, so every Chinese desktop gets Qt's Simplified Chinese too.
const QLocale kWrittenIn(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China);

}  // namespace

QLocale chooseLanguage(const QStringList& uiLanguages, const QList<QLocale::Language>& translated) {
    for (const QString& name : uiLanguages) {
        const QLocale::Language language = QLocale(name).language();
        if (language == QLocale::Chinese || language == QLocale::C) {
            return kWrittenIn;
        }
        if (translated.contains(language)) {
            return QLocale(language);
        }
    }
    return QLocale(QLocale::English);
}

QList<QLocale::Language> translatedLanguages() {
    QList<QLocale::Language> languages;
    // A translation is a file named zipglow_<language code>.qm, told by its prefix and suffix alone, so
    // that start-up compiles no pattern.
    const QString suffix = QStringLiteral(".qm");
    for (const QString& file : QDir(kTranslationFolder).entryList(QDir::Files)) {
        if (!file.startsWith(kTranslationPrefix) || !file.endsWith(suffix) ||
            file.size() <= kTranslationPrefix.size() + suffix.size()) {
            continue;
        }
        const QString code = file.mid(kTranslationPrefix.size()).chopped(suffix.size());
        const QLocale::Language language = QLocale(code).language();
        if (language != QLocale::C) {
            languages << language;
        }
    }
    return languages;
}

QString inPlayersLanguage(const PlayerText& text) {
    const QString translated = QCoreApplication::translate(text.source.context, text.source.text);
    QString filled;
    for (qsizetype at = 0; at < translated.size(); ++at) {
        const QChar next = at + 1 < translated.size() ? translated[at + 1] : QChar();
        const int number = next.digitValue();
        if (translated[at] == QLatin1Char('%') && number >= 1 &&
            static_cast<std::size_t>(number) <= text.arguments.size()) {
            filled += QString::fromStdString(text.arguments[static_cast<std::size_t>(number) - 1]);
            ++at;
        } else {
            filled += translated[at];
        }
    }
    return filled;
}

PlayerLanguage::PlayerLanguage(const QStringList& uiLanguages)
    : locale_(chooseLanguage(uiLanguages, translatedLanguages())) {
    // Chinese needs no translation of the game's texts: they are written in it.
    if (locale_.language() != QLocale::Chinese &&
        game_.load(kTranslationPrefix + QLocale::languageToCode(locale_.language()), kTranslationFolder)) {
        QCoreApplication::installTranslator(&game_);
    }
    // Debian's Qt translations; without them the buttons stay in English.
    if (qt_.load(locale_, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qt_);
    }
    QLocale::setDefault(locale_);
}

PlayerLanguage::~PlayerLanguage() {
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&game_);
    QLocale::setDefault(previousDefault_);
}

}  // namespace zipglow
