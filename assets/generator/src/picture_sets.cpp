// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_sets.h"

namespace zipglow::art {

namespace {

// Chinese (Simplified, Taiwan's and Hong Kong's), Japanese and Korean each in their own cut of Noto Sans CJK
// (fonts-noto-cjk), so that every character takes the shape its readers expect; the Latin and Cyrillic sets
// in DejaVu Sans (fonts-dejavu-core), which has every letter of them.
const QString kTraditional = QStringLiteral("Noto Sans CJK TC");
const QString kHongKong = QStringLiteral("Noto Sans CJK HK");
const QString kJapanese = QStringLiteral("Noto Sans CJK JP");
const QString kKorean = QStringLiteral("Noto Sans CJK KR");
const QString kLatinAndCyrillic = QStringLiteral("DejaVu Sans");

// The menu's third plate says Leaderboard; the button laid over it opens the credits.
PictureSet set(const QString& folder, const QString& family, const std::array<QString, 4>& words,
               const QString& edition) {
    return {folder,
            {Words{words[0], family}, Words{words[1], family}, Words{words[2], family}},
            {Words{words[0], family}, Words{words[1], family}, Words{words[3], family}},
            Words{edition, family}};
}

}  // namespace

std::vector<PictureSet> pictureSets() {
    const QString designed = QString::fromLatin1(kFontFamily);
    return {
        set({}, designed, {"新游戏", "继续游戏", "排行榜", "制作者"}, "PC版"),
        set("zh_TW", kTraditional, {"新遊戲", "繼續遊戲", "排行榜", "製作者"}, "PC版"),
        // Taiwan's words in Hong Kong's letter forms: 新 and 續 are drawn differently there.
        set("zh_HK", kHongKong, {"新遊戲", "繼續遊戲", "排行榜", "製作者"}, "PC版"),
        set("ja", kJapanese, {"ニューゲーム", "つづきから", "ランキング", "クレジット"}, "PC版"),
        set("ko", kKorean, {"새 게임", "이어하기", "순위표", "만든 사람"}, "PC판"),
        set("en", kLatinAndCyrillic, {"New Game", "Continue", "Leaderboard", "Credits"}, "PC edition"),
        set("de", kLatinAndCyrillic, {"Neues Spiel", "Fortsetzen", "Bestenliste", "Mitwirkende"},
            "PC-Version"),
        set("fr", kLatinAndCyrillic, {"Nouvelle partie", "Continuer", "Classement", "Crédits"}, "Version PC"),
        set("es", kLatinAndCyrillic, {"Nueva partida", "Continuar", "Clasificación", "Créditos"},
            "Versión PC"),
        set("pt_BR", kLatinAndCyrillic, {"Novo jogo", "Continuar", "Classificação", "Créditos"}, "Versão PC"),
        set("ru", kLatinAndCyrillic, {"Новая игра", "Продолжить", "Рекорды", "Авторы"}, "Версия для ПК"),
        set("it", kLatinAndCyrillic, {"Nuova partita", "Continua", "Classifica", "Crediti"}, "Versione PC"),
        set("pl", kLatinAndCyrillic, {"Nowa gra", "Kontynuuj", "Ranking", "Twórcy"}, "Wersja PC"),
    };
}

}  // namespace zipglow::art
