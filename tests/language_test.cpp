// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "fake_pacing_clock.h"
#include "flow/game.h"
#include "platform/player_language.h"
#include "platform/player_letter_forms.h"
#include "platform/qt_platform_services.h"
#include "save/save_store.h"
#include "temp_folder.h"
#include "ui/credits_window.h"
#include "ui/frm_zipglow.h"
#include "ui/picture_button.h"
#include "ui/score_panel_view.h"

// Texts in failure messages as the player would read them.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace zipglow {
namespace {

// The language the game picks from the desktop's locale variables, as Qt reads them. Each row starts the
// probe with only these variables set.
TEST(PlayerLanguageTest, TheDesktopsLocaleChoosesTheLanguage) {
    struct Case {
        QStringList variables;
        QString language;
    };
    const Case cases[] = {
        {{"LANG=zh_CN.UTF-8"}, "zh_CN"},
        {{"LANG=zh_SG.UTF-8"}, "zh_CN"},
        {{"LANG=zh_TW.UTF-8"}, "zh_TW"},
        {{"LANG=zh_HK.UTF-8"}, "zh_HK"},
        {{"LANG=zh_MO.UTF-8"}, "zh_HK"},
        {{"LANG=en_US.UTF-8", "LANGUAGE=zh_Hant"}, "zh_TW"},
        {{"LANG=en_US.UTF-8"}, "en_US"},
        {{"LANG=de_DE.UTF-8"}, "de_DE"},
        {{"LANG=de_AT.UTF-8"}, "de_DE"},
        {{"LANG=fr_CA.UTF-8"}, "fr_FR"},
        {{"LANG=ja_JP.UTF-8"}, "ja_JP"},
        {{"LANG=ko_KR.UTF-8"}, "ko_KR"},
        {{"LANG=pt_BR.UTF-8"}, "pt_BR"},
        {{"LANG=pt_PT.UTF-8"}, "pt_BR"},
        {{"LANG=nl_NL.UTF-8"}, "en_US"},  // a language without a translation
        {{"LANG=C"}, "zh_CN"},
        {{}, "zh_CN"},  // no language chosen at all
        {{"LANG=zh_CN.UTF-8", "LC_MESSAGES=en_GB.UTF-8"}, "en_US"},
        {{"LANG=en_US.UTF-8", "LC_ALL=zh_HK.UTF-8"}, "zh_HK"},
        {{"LANG=en_US.UTF-8", "LANGUAGE=zh_MO"}, "zh_HK"},
        // The first language of the list that the game speaks: Dutch is skipped for Chinese.
        {{"LANG=de_DE.UTF-8", "LANGUAGE=nl:zh_CN"}, "zh_CN"},
        {{"LANG=zh_CN.UTF-8", "LANGUAGE=sv:pl"}, "pl_PL"},
    };
    for (const Case& c : cases) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            environment.remove(QString::fromLatin1(name));
        }
        for (const QString& variable : c.variables) {
            environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
        }
        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral(ZIPGLOW_LANGUAGE_PROBE), {});
        ASSERT_TRUE(probe.waitForFinished(10000));
        EXPECT_EQ(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(), c.language)
            << c.variables.join(' ').toStdString();
    }
}

TEST(PlayerLanguageTest, PlaceholdersAreFilledOnceWithTheirOwnValues) {
    struct Case {
        const char* source;
        std::vector<std::string> arguments;
        QString shown;
    };
    const Case cases[] = {
        {"%1: %2", {"/home/a%2b/save.dat", "No space left"}, "/home/a%2b/save.dat: No space left"},
        {"%2 before %1", {"one", "two"}, "two before one"},
        {"100% sure, %3 stays", {"one"}, "100% sure, %3 stays"},
        {"ends in %", {}, "ends in %"},
    };
    for (const Case& c : cases) {
        const PlayerText text{{"PlaceholderTest", c.source}, {c.arguments.begin(), c.arguments.end()}};
        EXPECT_EQ(inPlayersLanguage(text), c.shown) << c.source;
    }
}

// Han characters take the shapes the readers of the player's language know, whatever the locale of the
// process (the tests run in the C locale, where fontconfig alone picks Japanese forms): the credits' text,
// laid out, draws them from the family of the language, and the score panel's type, which the notices
// on the board use too, from its monospaced cut. 直, 将 and 写 differ between the five.
TEST(PlayerLanguageTest, HanCharactersTakeTheLetterFormsOfTheLanguage) {
    struct Case {
        QString desktop;
        QString family;
    };
    const Case cases[] = {
        {"C", "Noto Sans CJK SC"},     {"zh-CN", "Noto Sans CJK SC"}, {"zh-SG", "Noto Sans CJK SC"},
        {"zh-TW", "Noto Sans CJK TC"}, {"zh-HK", "Noto Sans CJK HK"}, {"zh-MO", "Noto Sans CJK HK"},
        {"ja-JP", "Noto Sans CJK JP"}, {"ko-KR", "Noto Sans CJK KR"},
    };
    const auto familiesDrawing = [](const QString& text, const QFont& font) {
        QTextLayout layout(text, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QStringList families;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            families << run.rawFont().familyName();
        }
        families.removeDuplicates();
        return families;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desktop.toStdString());
        const PlayerLanguage language({c.desktop});
        const PlayerLetterForms letterForms(language.locale());
        const CreditsWindow credits(nullptr);
        EXPECT_EQ(familiesDrawing(QStringLiteral("直言将与写：Mossfen"),
                                  credits.findChild<QPlainTextEdit*>()->font()),
                  QStringList{c.family});
        EXPECT_EQ(familiesDrawing(QStringLiteral("直言将与写"), panelFont()),
                  QStringList{QString(c.family).replace("Noto Sans CJK", "Noto Sans Mono CJK")});
    }
}

/// A message box as the player saw it.
struct SeenBox {
    QString text;
    QString ok;
    QString cancel;
};

/// Answers every message box with OK as soon as it is open, noting what it said.
class BoxAnswerer {
  public:
    BoxAnswerer() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) {
                return;
            }
            const QAbstractButton* cancel = box->button(QMessageBox::Cancel);
            seen.push_back({box->text(), box->button(QMessageBox::Ok)->text(), cancel ? cancel->text() : ""});
            box->button(QMessageBox::Ok)->click();
        });
        timer_.start(5);
    }

    std::vector<SeenBox> seen;

  private:
    QTimer timer_;
};

FakePacingClock& instantClock() {
    static FakePacingClock clock;
    return clock;
}

// The whole window in one language: its title, the pictures with words, the credits, and every message
// box of a game whose saves fail, with Qt's own buttons. The save's folder holds "%2", which must be shown
// as it is.
TEST(PlayerLanguageTest, TheWindowSpeaksTheChosenLanguage) {
    struct Case {
        QString desktop;
        QString title;
        QString creditsTitle;
        QString creditsStart;
        std::vector<SeenBox> boxes;  // the texts of the save-failure messages: their start only
        QString reason;              // why the save failed, in the player's language
        std::string pictures;        // the folder of the set shown, under assets/
    };
    const Case cases[] = {
        {"en-US",
         "ZipGlow (PC edition by Mossfen)",
         "Notes from the maker",
         "ZipGlow PC edition",
         {{"The game could not be saved automatically:\n", "OK", ""},
          {"Back to the menu? Your game will be saved.", "OK", "Cancel"},
          {"Really quit?", "OK", "Cancel"},
          {"The game could not be saved:\n", "OK", "Cancel"},
          {"Thanks for playing! — Mossfen", "OK", ""}},
         "part of the path is not a folder",
         "en/"},
        {"zh-CN",
         "ZipGlow(PC版 by Mossfen）",
         "山寨者说明",
         "ZipGlow PC版",
         {{"无法自动保存游戏：\n", "确定", ""},
          {"返回菜单？游戏将被保存", "确定", "取消"},
          {"确定退出？", "确定", "取消"},
          {"无法保存游戏：\n", "确定", "取消"},
          {"感谢使用！by Mossfen", "确定", ""}},
         "路径中有一项不是文件夹",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desktop.toStdString());
        const PlayerLanguage language({c.desktop});
        TempFolder folder;
        std::filesystem::create_directories(folder / "a%2b");
        writeFile(folder / "a%2b/blocked", "a file where the per-user folder should go");
        QtPlatformServices platform(instantClock());
        SaveStore store(folder / "no-such-folder", folder / "a%2b/blocked/zipglow");
        Game game(platform, store);
        FrmZipGlow window(game);
        platform.setWindow(&window, [&window] { window.syncFromModel(); });
        game.startUp();
        window.syncFromModel();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

        EXPECT_EQ(window.windowTitle(), c.title);
        const std::pair<PictureButton*, const char*> buttons[] = {{window.btNewGame(), "newgame.jpg"},
                                                                  {window.btResume(), "resume.jpg"},
                                                                  {window.btList(), "credits.jpg"}};
        for (const auto& [shown, file] : buttons) {
            PictureButton drawn(QString::fromStdString(ZIPGLOW_ASSETS_DIR "/" + c.pictures + file), nullptr);
            drawn.resize(shown->size());
            EXPECT_TRUE(shown->grab().toImage() == drawn.grab().toImage())
                << "not assets/" << c.pictures << file;
        }

        QTest::mouseClick(window.btList(), Qt::LeftButton);
        EXPECT_EQ(window.FHelp()->windowTitle(), c.creditsTitle);
        EXPECT_TRUE(window.FHelp()->findChild<QPlainTextEdit*>()->toPlainText().startsWith(c.creditsStart));

        BoxAnswerer answerer;  // the save of the new deal fails, and that is told at once
        QTest::mouseClick(window.btNewGame(), Qt::LeftButton);
        EXPECT_FALSE(window.close()) << "back to the menu";
        EXPECT_TRUE(window.close()) << "quit, and leave without saving";
        ASSERT_EQ(answerer.seen.size(), c.boxes.size());
        for (std::size_t box = 0; box < c.boxes.size(); ++box) {
            const SeenBox& seen = answerer.seen[box];
            EXPECT_TRUE(seen.text.startsWith(c.boxes[box].text)) << seen.text.toStdString();
            EXPECT_EQ(seen.ok, c.boxes[box].ok);
            EXPECT_EQ(seen.cancel, c.boxes[box].cancel);
        }
        const QString& failure = answerer.seen[3].text;
        EXPECT_TRUE(failure.contains(QString::fromStdString(store.writePath()))) << failure.toStdString();
        EXPECT_TRUE(failure.contains(c.reason)) << failure.toStdString();
    }
}

// Every language in a real window: its own title, its own set of pictures and no other language's, and its
// quit question with Qt's own buttons.
TEST(PlayerLanguageTest, EveryLanguageShowsItsOwnTitlePicturesAndQuestion) {
    struct Case {
        QString desktop;
        QString pictures;  // the folder of its set under assets/, empty for the designed one
        QString title;
        SeenBox quit;
    };
    const Case cases[] = {
        {"zh-CN", "", "ZipGlow(PC版 by Mossfen）", {"确定退出？", "确定", "取消"}},
        {"zh-TW", "zh_TW", "ZipGlow(PC版 by Mossfen）", {"確定離開？", "確定", "取消"}},
        {"zh-HK", "zh_HK", "ZipGlow(PC版 by Mossfen）", {"確定離開？", "確定", "取消"}},
        {"zh-MO", "zh_HK", "ZipGlow(PC版 by Mossfen）", {"確定離開？", "確定", "取消"}},
        {"en-US", "en", "ZipGlow (PC edition by Mossfen)", {"Really quit?", "OK", "Cancel"}},
        {"ja-JP", "ja", "ZipGlow（PC版・制作：Mossfen）", {"ゲームを終了しますか？", "OK", "キャンセル"}},
        {"ko-KR", "ko", "ZipGlow (PC판, 제작: Mossfen)", {"정말 종료할까요?", "확인", "취소"}},
        {"de-DE", "de", "ZipGlow (PC-Version von Mossfen)", {"Wirklich beenden?", "OK", "Abbrechen"}},
        {"fr-FR",
         "fr",
         "ZipGlow (version PC par Mossfen)",
         {"Voulez-vous vraiment quitter\u202f?", "OK", "Annuler"}},
        {"es-ES",
         "es",
         "ZipGlow (versión PC de Mossfen)",
         {"¿Seguro que quieres salir?", "Aceptar", "Cancelar"}},
        {"pt-BR", "pt_BR", "ZipGlow (versão PC por Mossfen)", {"Quer mesmo sair?", "OK", "Cancelar"}},
        {"pt-PT", "pt_BR", "ZipGlow (versão PC por Mossfen)", {"Quer mesmo sair?", "OK", "Cancelar"}},
        {"ru-RU", "ru", "ZipGlow (ПК-версия от Mossfen)", {"Выйти из игры?", "OK", "Отмена"}},
        {"it-IT", "it", "ZipGlow (versione PC di Mossfen)", {"Vuoi davvero uscire?", "OK", "Annulla"}},
        {"pl-PL", "pl", "ZipGlow (wersja PC od Mossfena)", {"Na pewno wyjść?", "OK", "Anuluj"}},
    };
    const char* const files[] = {"menu.jpg", "newgame.jpg", "resume.jpg", "credits.jpg"};
    // Every set as the window shows it, each file stretched to the size of the control showing it.
    std::map<QString, std::vector<QImage>> drawnSets;
    for (const Case& c : cases) {
        drawnSets.try_emplace(c.pictures);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desktop.toStdString());
        const PlayerLanguage language({c.desktop});
        TempFolder folder;
        QtPlatformServices platform(instantClock());
        SaveStore store(folder.root.string(), folder / "user");
        Game game(platform, store);
        FrmZipGlow window(game);
        platform.setWindow(&window, [&window] { window.syncFromModel(); });
        game.startUp();
        window.syncFromModel();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(window.windowTitle(), c.title);

        PictureButton* const shown[] = {window.imgMenu(), window.btNewGame(), window.btResume(),
                                        window.btList()};
        for (auto& [set, drawn] : drawnSets) {
            const QString setFolder =
                QStringLiteral(ZIPGLOW_ASSETS_DIR "/") + (set.isEmpty() ? "" : set + '/');
            for (std::size_t file = 0; drawn.size() < std::size(files); ++file) {
                PictureButton button(setFolder + files[file], nullptr);
                button.resize(shown[file]->size());
                drawn.push_back(button.grab().toImage());
            }
        }
        // Sets may share a picture (Spanish and Portuguese both say Continuar), never all four.
        for (const auto& [set, drawn] : drawnSets) {
            std::size_t same = 0;
            for (std::size_t file = 0; file < std::size(files); ++file) {
                same += shown[file]->grab().toImage() == drawn[file] ? 1 : 0;
            }
            if (set == c.pictures) {
                EXPECT_EQ(same, std::size(files))
                    << "not all its own pictures, from assets/" << set.toStdString();
            } else {
                EXPECT_LT(same, std::size(files)) << "the pictures of assets/" << set.toStdString();
            }
        }

        BoxAnswerer answerer;
        EXPECT_TRUE(window.close());
        ASSERT_FALSE(answerer.seen.empty());
        EXPECT_EQ(answerer.seen.front().text, c.quit.text);
        EXPECT_EQ(answerer.seen.front().ok, c.quit.ok);
        EXPECT_EQ(answerer.seen.front().cancel, c.quit.cancel);
    }
}

}  // namespace
}  // namespace zipglow
