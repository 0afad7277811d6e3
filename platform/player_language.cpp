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
const QString kTranslationName = QStringLiteral("zipglow");
const QString kTranslationPrefix = kTranslationName + QLatin1Char('_');

// The texts are written in Simplified Chinese, so every Chinese desktop that does not write Traditional
// characters gets Qt's Simplified Chinese too.
const QLocale kWrittenIn(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China);

// The translation of `asked`'s language in its script that reads best where the player lives: the one of
// the player's own territory (Macau reads Hong Kong's wording), else the one of the territory Qt thinks
// likeliest for the language (Brazil's Portuguese for Portugal), else any; none when there is none.
const QLocale* nearestTranslation(const QLocale& asked, const QList<QLocale>& translated) {
    const QLocale::Territory home =
        asked.territory() == QLocale::Macao ? QLocale::HongKong : asked.territory();
    const QLocale::Territory likeliest =
        QLocale(asked.language(), asked.script(), QLocale::AnyTerritory).territory();
    const QLocale* nearest = nullptr;
    int nearestRank = 0;
    for (const QLocale& translation : translated) {
        if (translation.language() != asked.language() || translation.script() != asked.script()) {
            continue;
        }
        const int rank = translation.territory() == home ? 3 : translation.territory() == likeliest ? 2 : 1;
        if (rank > nearestRank) {
            nearest = &translation;
            nearestRank = rank;
        }
    }
    return nearest;
}

}  // namespace

QLocale chooseLanguage(const QStringList& uiLanguages, const QList<QLocale>& translated) {
    for (const QString& name : uiLanguages) {
        // Qt fills in the likely script: zh_TW and zh_HK are Traditional, zh and zh_SG Simplified.
        const QLocale asked(name);
        if (asked.language() == QLocale::C) {
            return kWrittenIn;
        }
        if (const QLocale* translation = nearestTranslation(asked, translated)) {
            return *translation;
        }
        if (asked.language() == QLocale::Chinese) {
            return kWrittenIn;
        }
    }
    return QLocale(QLocale::English);
}

QList<QLocale> translatedLanguages() {
    QList<QLocale> languages;
    // A translation is a file named zipglow_<locale>.qm, told by its prefix and suffix alone, so that
    // start-up compiles no pattern.
    const QString suffix = QStringLiteral(".qm");
    for (const QString& file : QDir(kTranslationFolder).entryList(QDir::Files)) {
        if (!file.startsWith(kTranslationPrefix) || !file.endsWith(suffix) ||
            file.size() <= kTranslationPrefix.size() + suffix.size()) {
            continue;
        }
        const QString code = file.mid(kTranslationPrefix.size()).chopped(suffix.size());
        const QLocale language(code);
        if (language.language() != QLocale::C) {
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
            const TextArgument& argument = text.arguments[static_cast<std::size_t>(number) - 1];
            filled += argument.text ? QCoreApplication::translate(argument.text->context, argument.text->text)
                                    : QString::fromStdString(argument.words);
            ++at;
        } else {
            filled += translated[at];
        }
    }
    return filled;
}

PlayerLanguage::PlayerLanguage(const QStringList& uiLanguages)
    : locale_(chooseLanguage(uiLanguages, translatedLanguages())) {
    // Simplified Chinese needs no translation of the game's texts: they are written in it.
    if (locale_ != kWrittenIn &&
        game_.load(locale_, kTranslationName, QStringLiteral("_"), kTranslationFolder)) {
        QCoreApplication::installTranslator(&game_);
    }
    // Debian's Qt translations; without them the buttons stay in English. Qt's Traditional Chinese is
    // Taiwan's alone, and reads as well in Hong Kong for the buttons of a message box.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QString qtName = QStringLiteral("qtbase");
    if (qt_.load(locale_, qtName, QStringLiteral("_"), qtFolder) ||
        (locale_.script() == QLocale::TraditionalHanScript &&
         qt_.load(QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan), qtName,
                  QStringLiteral("_"), qtFolder))) {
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
