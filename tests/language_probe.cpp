// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the locale the game speaks on this desktop ("zh_CN", "zh_TW", "en_US", "pt_BR"), picked exactly
// as the game picks it at start-up, from the locale variables in its environment.

#include <QCoreApplication>

#include <cstdio>

#include "platform/player_language.h"

int main(int argc, char* argv[]) {
    const QCoreApplication app(argc, argv);
    const zipglow::PlayerLanguage language(QLocale::system().uiLanguages());
    std::printf("%s\n", qPrintable(language.locale().name()));
    return 0;
}
