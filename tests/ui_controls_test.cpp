// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's own controls beyond the designed three buttons: the window that grows, the sound switch,
// the colour marks, How to play and the leaderboard, by mouse and by key, with the settings they keep.

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

#include "board_fixture.h"
#include "fake_pacing_clock.h"
#include "flow/game.h"
#include "memory_save_slot.h"
#include "memory_text_slot.h"
#include "platform/qt_platform_services.h"
#include "save/leaderboard_keeper.h"
#include "save/settings_keeper.h"
#include "ui/board_view.h"
#include "ui/frm_zipglow.h"
#include "ui/icon_button.h"
#include "ui/leaderboard_window.h"
#include "ui/rules_window.h"

namespace zipglow {
namespace {

// A function-local static, built on first use and outliving every test's platform that holds it.
FakePacingClock& instantClock() {
    static FakePacingClock clock;
    return clock;
}

/// The real window services with every box answered OK, no pause held and no sound.
class QuietPlatform : public QtPlatformServices {
  public:
    QuietPlatform()
        : QtPlatformServices(
              instantClock(),
              [](QWidget*, const PlayerText&, const std::string&, QMessageBox::StandardButtons) {
                  return true;
              },
              [](int) {}) {}
    void playPop(const std::string&, int) override {}
};

// Members are built in the order declared: the slots and keepers before the game that takes
// platform and store, and the game before the window that takes it; the window is destroyed first.
class UiControlsTest : public testing::Test {
  protected:
    void SetUp() override {
        // Colour marks start off, and the table holds two rows that the leaderboard test reads
        // back.
        settingsFile.text = "colourMarks=0\n";
        tableFile.text = "900,4,2026-12-01\n300,2,2026-12-02\n";
        // A fixed date callback keeps what the game writes independent of the real clock.
        game.keepBestGames(table, [] { return std::string("2026-12-14"); });
        window.keepBestGames(table);
        // Each sound switch is recorded, including the one given at start-up.
        window.onSoundSwitch([this](bool on) { soundSwitches.push_back(on); });
        window.keepSettings(settings);
        // Clears timed long ago leave nothing on the board: these tests look at the cells and their marks.
        game.useClock([] { return ClearBursts::Clock::time_point{}; });
        platform.setWindow(&window, [this] { window.syncFromModel(); });
        game.startUp();
        window.syncFromModel();
        window.show();
        // Clicks and key presses below need a window that is really shown.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }
    // Keys go to the focused widget, or to the window when none has focus, as a user's keys would.
    void key(Qt::Key key) {
        QWidget* focused = window.focusWidget();
        QTest::keyClick(focused ? focused : &window, key);
    }

    QuietPlatform platform;
    MemorySaveSlot store;
    MemoryTextSlot settingsFile;
    MemoryTextSlot tableFile;
    SettingsKeeper settings{settingsFile};
    LeaderboardKeeper table{tableFile};
    Game game{platform, store};
    FrmZipGlow window{game};
    std::vector<bool> soundSwitches;
};

TEST_F(UiControlsTest, TheWholePictureGrowsWithTheWindowCentredAndClicksFindTheirCells) {
    // The design is 330×453, so 906 high gives scale 2; 330×2 is 660 wide, leaving (760−660)/2 =
    // 50 on each side, hence the x of 50 + 128 for the button and the 660×660 board at x 50.
    window.resize(760, 906);  // twice the design's height, wider than twice its width
    QApplication::processEvents();
    EXPECT_EQ(window.btNewGame()->geometry(), QRect(50 + 128, 336, 382, 114));
    click(window.btNewGame());
    EXPECT_EQ(window.Pgame()->geometry(), QRect(50, 240, 660, 660));
    const int cell = 90;  // bottom left
    // The centre of cell 90 in window pixels, halved back to design units before cellAt is asked.
    const QPoint centre((homeLeft(cell) + kCellSize / 2) * 2, (homeTop(cell) + kCellSize / 2) * 2);
    EXPECT_EQ(window.Pgame()->cellAt(QPointF(centre) / 2), cell);
    const QRect sound = window.btSound()->geometry();
    EXPECT_EQ(sound.size(), QSize(48, 48));
    EXPECT_TRUE(window.btSound()->isVisible());

    window.resize(100, 100);
    EXPECT_EQ(window.size(), QSize(330, 453)) << "never smaller than designed";
    // The first close only returns to the menu; the second closes the window and saves its width.
    window.close();  // back to the menu
    window.close();
    EXPECT_EQ(settings.settings().windowWidth, 330) << "the size is remembered";
}

TEST_F(UiControlsTest, TheSoundSwitchTurnsBothWaysByMouseAndKeyAndIsRemembered) {
    ASSERT_EQ(soundSwitches, std::vector<bool>{true}) << "the remembered state, given at start";
    click(window.btMenuSound());
    EXPECT_FALSE(settings.settings().soundOn);
    EXPECT_EQ(window.btSound()->iconPath(), QStringLiteral(":/pictures/sound-off.ico"));
    click(window.btNewGame());
    key(Qt::Key_M);
    EXPECT_TRUE(settings.settings().soundOn);
    EXPECT_EQ(soundSwitches, (std::vector<bool>{true, false, true}));
    // Parsing the saved text shows the switch reached the settings file, not only the keeper.
    EXPECT_EQ(Settings::parse(*settingsFile.text).soundOn, true);

    // A trouble report gives the switch a third icon and puts the reason in its tooltip.
    window.showSoundTrouble(QStringLiteral("no audio device"));
    EXPECT_EQ(window.btSound()->iconPath(), QStringLiteral(":/pictures/sound-none.ico"));
    EXPECT_TRUE(window.btSound()->toolTip().contains(QStringLiteral("no audio device")));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window.btSound());
    EXPECT_EQ(face->role(), QAccessible::Button);
    EXPECT_FALSE(face->text(QAccessible::Name).isEmpty());
    EXPECT_TRUE(face->text(QAccessible::Description).contains(QStringLiteral("M")));
}

TEST_F(UiControlsTest, ColourMarksAreOffAtFirstAndTheSwitchAndF3TurnThemOn) {
    // Off because the settings text starts with colourMarks=0.
    EXPECT_FALSE(window.Pgame()->colourMarksShown());
    click(window.btMarks());
    EXPECT_TRUE(window.Pgame()->colourMarksShown());
    EXPECT_TRUE(settings.settings().colourMarks);
    key(Qt::Key_F3);
    EXPECT_FALSE(window.Pgame()->colourMarksShown());
}

TEST_F(UiControlsTest, RulesAndLeaderboardOpenByButtonAndKeyAndAreDeletedWhenClosed) {
    key(Qt::Key_F1);
    QPointer<RulesWindow> rules = window.rulesWindow();
    ASSERT_FALSE(rules.isNull());
    EXPECT_TRUE(rules->isVisible());
    QTest::keyClick(rules->focusWidget() ? rules->focusWidget() : rules.data(), Qt::Key_Escape);
    // Closing schedules deletion; sending the DeferredDelete events runs it now, so the QPointer
    // turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(rules.isNull());

    click(window.btBestGames());
    QPointer<LeaderboardWindow> best = window.bestGamesWindow();
    ASSERT_FALSE(best.isNull());
    auto* grid = best->findChild<QTableWidget*>();
    ASSERT_NE(grid, nullptr);
    // One row for each entry of the table text given in SetUp.
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("900"));
    EXPECT_EQ(grid->item(1, 3)->text(), QStringLiteral("2026-12-02"));
    best->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(best.isNull());
}

}  // namespace
}  // namespace zipglow
