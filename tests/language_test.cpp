// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

#include "fake_pacing_clock.h"
#include "flow/game.h"
#include "platform/player_language.h"
#include "platform/qt_platform_services.h"
#include "save/save_store.h"
#include "temp_folder.h"
#include "ui/credits_window.h"
#include "ui/frm_zipglow.h"
#include "ui/picture_button.h"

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
        {{"LANG=zh_CN.UTF-8"}, "zh"},
        {{"LANG=zh_TW.UTF-8"}, "zh"},
        {{"LANG=en_US.UTF-8"}, "en"},
        {{"LANG=de_DE.UTF-8"}, "en"},
        {{"LANG=C"}, "zh"},
        {{}, "zh"},  // no language chosen at all
        {{"LANG=zh_CN.UTF-8", "LC_MESSAGES=en_GB.UTF-8"}, "en"},
        {{"LANG=en_US.UTF-8", "LC_ALL=zh_HK.UTF-8"}, "zh"},
        // The first language of the list that the game speaks: French is skipped for Chinese.
        {{"LANG=de_DE.UTF-8", "LANGUAGE=fr:zh_CN"}, "zh"},
        {{"LANG=zh_CN.UTF-8", "LANGUAGE=pt_BR:de"}, "en"},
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
        EXPECT_EQ(inPlayersLanguage({{"PlaceholderTest", c.source}, c.arguments}), c.shown) << c.source;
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
        std::string pictures;        // the folder of the set shown, under assets/
    };
    const Case cases[] = {
        {"en-US",
         "ZipGlow (PC edition by Mossfen)",
         "Notes from the maker",
         "ZipGlow PC edition",
         {{"The game could not be saved as you play:\n", "OK", ""},
          {"Back to the menu? Your game will be saved.", "OK", "Cancel"},
          {"Really quit?", "OK", "Cancel"},
          {"Thanks for playing! — Mossfen", "OK", ""},
          {"The game could not be saved:\n", "OK", "Cancel"}},
         "en/"},
        {"zh-CN",
         "ZipGlow(PC版 by Mossfen）",
         "山寨者说明",
         "ZipGlow PC版",
         {{"无法自动保存游戏：\n", "确定", ""},
          {"返回菜单？游戏将被保存", "确定", "取消"},
          {"确定退出？", "确定", "取消"},
          {"感谢使用！by Mossfen", "确定", ""},
          {"无法保存游戏：\n", "确定", "取消"}},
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
        EXPECT_TRUE(answerer.seen.back().text.contains(QString::fromStdString(store.writePath())))
            << answerer.seen.back().text.toStdString();
    }
}

}  // namespace
}  // namespace zipglow
