// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "board_fixture.h"
#include "fake_pacing_clock.h"
#include "flow/game.h"
#include "memory_save_slot.h"
#include "platform/qt_platform_services.h"
#include "ui/board_view.h"
#include "ui/credits_window.h"
#include "ui/frm_zipglow.h"
#include "ui/icon_button.h"
#include "ui/leaderboard_window.h"
#include "ui/picture_button.h"
#include "ui/rules_window.h"
#include "ui/stage_notice_view.h"

namespace zipglow {
namespace {

/// A clock that moves only when slept on, so the paced animations in these tests take no real time.
FakePacingClock& instantClock() {
    // A function-local static: one clock, built on the first call, that every ScriptedPlatform in
    // the process paces on.
    static FakePacingClock clock;
    return clock;
}

/// The real window services, with message boxes answered and pauses held by a script, and no sound: its
/// own questions, pauses and flushes run as in the game.
class ScriptedPlatform : public QtPlatformServices {
  public:
    // The base is handed two callbacks that capture this. Each message box goes to answer(), and
    // each pause runs onPause if one is set, with its int argument ignored. The clock is the
    // shared instantClock(), so pauses cost no real time.
    ScriptedPlatform()
        : QtPlatformServices(
              instantClock(),
              [this](QWidget*, const PlayerText& text, const std::string&,
                     QMessageBox::StandardButtons buttons) { return answer(text, buttons); },
              [this](int) {
                  if (onPause) {
                      onPause();
                  }
              }) {}
    // No sound is played; the name and number of the pop are dropped.
    void playPop(const std::string&, int) override {}
    // While sameColourDeals is set, every draw is 0.1, which gives colour 1 to every cell of a
    // deal as that field promises; otherwise the draw falls through to the real services.
    double randomUnit() override { return sameColourDeals ? 0.1 : QtPlatformServices::randomUnit(); }

    // Answers for questions, taken from the front, one per question; once the queue is empty,
    // every question is answered OK. Notices never use one up.
    std::deque<bool> answers;
    // The source text of every question, in the order asked, whether the script or a real box
    // answered it.
    std::vector<std::string> asked;
    // The source text of every notice, that is, every box offering OK alone.
    std::vector<std::string> told;
    std::function<void()> onPause;
    /// Runs as each message box opens, question or notice.
    std::function<void()> onBox;
    /// Every cell of a deal in colour 1, so that one click clears the whole board.
    bool sameColourDeals = false;
    /// Questions shown in a real message box, as the game shows them, for `onBox` to answer.
    bool realBoxes = false;

  private:
    // Returns whether the player chose OK. onBox runs first, for notices and questions alike, so a
    // test can look at the game or the screen at the moment the box appears.
    bool answer(const PlayerText& text, QMessageBox::StandardButtons buttons) {
        if (onBox) {
            onBox();
        }
        // Only a box whose buttons are exactly OK counts as a notice; it is logged in told and
        // answered true without using up an entry of answers.
        if (buttons == QMessageBox::Ok) {
            told.push_back(text.source.text);
            return true;
        }
        asked.push_back(text.source.text);
        // The real box blocks in exec() until a key or click answers it, and only the OK button
        // counts as yes; the answers queue is left untouched.
        if (realBoxes) {
            QMessageBox box(QMessageBox::NoIcon, QStringLiteral("ZipGlow"),
                            QString::fromStdString(text.source.text), buttons, QApplication::activeWindow());
            return box.exec() == QMessageBox::Ok;
        }
        // For example, with answers {false, true} the first question gets false, the second true,
        // and a third finds the queue empty and gets true.
        const bool chosen = answers.empty() || answers.front();
        if (!answers.empty()) {
            answers.pop_front();
        }
        return chosen;
    }
};

/// Counts the paint events a widget receives, running `onPaint` at each.
class PaintCounter : public QObject {
  public:
    // Returning false lets every event, paints included, go on to the watched widget, so counting
    // never stops a draw.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            if (onPaint) {
                onPaint();
            }
        }
        return false;
    }
    int paints = 0;
    std::function<void()> onPaint;
};

class UiTest : public testing::Test {
  protected:
    // Runs before each test: the cursor, the clock for clears, the link to the window, the start
    // of the game and a sync, with the window shown last so that it opens on the synced menu.
    void SetUp() override {
        // The pointer is the process's, left wherever the last test moved it: put away from the window,
        // since the board marks the group under it as soon as it shows.
        QCursor::setPos(0, 0);
        // Clears timed long ago leave nothing on the board: these tests look at the cells and their marks.
        game.useClock([] { return ClearBursts::Clock::time_point{}; });
        // The window is given to the services before startUp, with a callback that syncs the
        // widgets from the model whenever the services call it.
        platform.setWindow(&window, [this] { window.syncFromModel(); });
        game.startUp();
        window.syncFromModel();
        window.show();
        // Waits until the window is really on screen, since the pixel checks read grabs of it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // With no point given, the click lands at the widget's centre. A null QPoint is (0, 0), so a
    // click at the very top-left pixel cannot be asked for this way.
    void click(QWidget* widget, QPoint at = {}) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
    }

    // Reads one pixel of a fresh grab of the board alone, in board coordinates: (0, 0) is the
    // board's top-left corner, which sits at (0, 120) in the window.
    QColor boardPixel(QPoint at) { return window.Pgame()->grab().toImage().pixelColor(at); }
    // Same, in window coordinates, with the score panel and menu included.
    QColor windowPixel(QPoint at) { return window.grab().toImage().pixelColor(at); }

    /// A key as the player types it: to the control that holds the window's keyboard focus.
    void key(Qt::Key key) {
        // With no control focused, the key goes to the window itself.
        QWidget* focused = window.focusWidget();
        QTest::keyClick(focused ? focused : &window, key);
    }

    // Declared in build order: the services and the store before the game that uses them, and the
    // game before the window that shows it. Members are destroyed in reverse, so the window goes
    // before the game.
    ScriptedPlatform platform;
    MemorySaveSlot store;
    Game game{platform, store};
    FrmZipGlow window{game};
};

TEST_F(UiTest, MenuAndGameScreensShowTheirControls) {
    // The window opens at its designed size, which is also its minimum.
    EXPECT_EQ(window.size(), QSize(330, 453));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("ZipGlow(PC版 by Mossfen）"));
    EXPECT_EQ(window.minimumSize(), QSize(330, 453)) << "the designed size is the smallest";
    EXPECT_TRUE(window.btNewGame()->isVisible());
    EXPECT_TRUE(window.btResume()->isVisible());
    EXPECT_TRUE(window.btList()->isVisible());
    EXPECT_FALSE(window.Pgame()->isVisible());

    click(window.btNewGame());
    EXPECT_TRUE(window.Pgame()->isVisible());
    // The board sits under the 120-pixel score area: 10 cells of 33 pixels across and down make
    // 330 by 330, ending at 450 of the window's 453.
    EXPECT_EQ(window.Pgame()->geometry(), QRect(0, 120, 330, 330));
    EXPECT_FALSE(window.btNewGame()->isVisible());
    EXPECT_FALSE(window.btResume()->isVisible());
    // Gathers the text of every visible label, so hidden labels of the other screen do not count.
    const auto labels = window.findChildren<QLabel*>();
    QStringList shown;
    for (const QLabel* label : labels) {
        if (label->isVisible()) {
            shown << label->text();
        }
    }
    EXPECT_TRUE(shown.contains(QStringLiteral("StageTarget:")));
    EXPECT_TRUE(shown.contains(QStringLiteral(" 1000")));
    EXPECT_FALSE(shown.contains(QStringLiteral("Stage Clear")));
}

TEST_F(UiTest, BoardPaintsEveryCellFromTheModel) {
    click(window.btNewGame());
    // boardFrom takes ten rows, top first; a digit is a visible cell of that colour and a dot is a
    // hidden cell. Cells are numbered row by row, so the bottom row holds 90 to 99.
    game.board() = boardFrom({"1.........", "..........", "..........", "..........", "..........",
                              "..........", "..........", "..........", "..........", "2345......"});
    // top = 10 draws cell 0 ten pixels below its place, so y 26 falls inside it and y 5 above it.
    game.board()[0].top = 10;  // part way down a slide
    window.syncFromModel();
    EXPECT_EQ(boardPixel({16, 26}), QColor(49, 116, 200)) << "drawn at its own top";
    EXPECT_EQ(boardPixel({16, 5}), QColor(Qt::black)) << "above the sliding cell";
    // 9 * 33 + 16 is the middle of row 9 and column 9, cell 99, a dot in the bottom row.
    EXPECT_EQ(boardPixel({9 * 33 + 16, 9 * 33 + 16}), QColor(Qt::black)) << "hidden cell";
    EXPECT_EQ(boardPixel({3 * 33 + 16, 9 * 33 + 24}), QColor(171, 19, 166)) << "around the star of cell 93";
    // Each cell is 32 pixels wide on a 33-pixel pitch, so x = 32 is the one-pixel gap between
    // columns 0 and 1.
    EXPECT_EQ(boardPixel({32, 9 * 33 + 16}), QColor(Qt::black)) << "the gap between two cells";
}

TEST_F(UiTest, PressesMapToTheVisibleCellUnderThePointer) {
    game.board() = boardFrom({"1.........", "..........", "..........", "..........", "..........",
                              "..........", "..........", "..........", "..........", "2345123451"});
    // Worked: (100, 310) gives column 100 / 33 = 3 and row 310 / 33 = 9, so cell 93. (32, 5) and
    // (329, 329) land on gaps, 329 being 9 * 33 + 32. (5, 40) is cell 10, which is hidden, so it
    // too gives -1.
    const std::pair<QPointF, int> cases[] = {{{0, 0}, 0},     {{31.9, 31.9}, 0}, {{32, 5}, -1},
                                             {{5, 40}, -1},   {{297, 297}, 99},  {{329, 329}, -1},
                                             {{100, 310}, 93}};
    for (const auto& [point, index] : cases) {
        EXPECT_EQ(window.Pgame()->cellAt(point), index) << point.x() << "," << point.y();
    }
}

TEST_F(UiTest, RepaintNowDrawsTheFirstAndLastStepOfABurstAndAtMostOneFrameBetween) {
    click(window.btNewGame());
    // A paced service of its own, on a clock the test reads, so each paint can be stamped with the
    // time it came at.
    FakePacingClock clock;
    QtPlatformServices paced(clock);
    paced.setWindow(&window, [this] { window.syncFromModel(); });
    PaintCounter counter;
    std::vector<std::pair<PacingClock::Duration, bool>> shown;  // when, and whether cell 0 was visible
    // Each paint records the clock time and whether cell 0 was visible at that moment.
    counter.onPaint = [&] { shown.emplace_back(clock.now(), game.board()[0].visible); };
    window.Pgame()->installEventFilter(&counter);

    game.board()[0].visible = false;
    paced.repaintNow();
    ASSERT_EQ(shown.size(), 1U) << "the first step is drawn at once";
    EXPECT_FALSE(shown[0].second);
    // Flipping cell 0 at each step makes every step differ from the one before, so the last drawn
    // state tells which step reached the screen.
    for (int i = 0; i < 450; ++i) {  // 90 ms: the last step falls between two frames
        game.board()[0].visible = !game.board()[0].visible;
        paced.repaintNow();
    }
    // frameOf turns a time into the index of the display frame it falls in. At 60 Hz a frame lasts
    // about 16.7 ms, so 20 ms is frame 1 and 40 ms is frame 2.
    const double frame = 1 / window.screen()->refreshRate();
    const auto frameOf = [&](PacingClock::Duration at) {
        return static_cast<int>(std::chrono::duration<double>(at).count() / frame);
    };
    EXPECT_GE(shown.size(), 2U) << "a burst longer than a frame is drawn on the way";
    // Frame indices must rise strictly from paint to paint; two paints in the same frame fail
    // here.
    for (std::size_t i = 1; i < shown.size(); ++i) {
        EXPECT_GT(frameOf(shown[i].first), frameOf(shown[i - 1].first)) << "two draws in one frame";
    }

    const std::size_t drawnBeforeFlush = shown.size();
    // flush may add one last paint, no more, and after it the screen shows the board's final
    // state.
    paced.flush();
    EXPECT_LE(shown.size(), drawnBeforeFlush + 1);
    EXPECT_EQ(shown.back().second, game.board()[0].visible) << "the last step is on screen";
}

TEST_F(UiTest, AClickDuringAStageEndIsDroppedAndACloseRequestWaitsForIt) {
    // Only the last two rows are given. Row 9 holds a pair of 1s at cells 90 and 91, then a 2, a 3
    // and a 4.
    game.board() = boardFrom(withBottomRows("..........", "11234....."));
    click(window.btResume());
    // The next stage is dealt all in colour 1, so any click that reached it would clear the whole
    // board and change the score.
    platform.sameColourDeals = true;
    // The one scripted answer is for the close request's question.
    platform.answers = {true};
    bool sent = false;
    bool held = true;
    // At the first pause, while the stage end is shown, a click goes straight to the board, a
    // press is queued for later, and the window is asked to close. held turns false if any
    // question has been asked by the time of any pause.
    platform.onPause = [&] {
        if (!sent) {
            sent = true;
            click(window.Pgame(), {2 * 33 + 10, 9 * 33 + 10});  // a cell not counted yet
            // A click still waiting in the event queue when the stage has ended: it too was aimed at the
            // board being counted away.
            const QPointF at(5 * 33 + 10, 9 * 33 + 10);
            // postEvent only queues the press, which a later turn of the event loop delivers after
            // the stage has moved on.
            QCoreApplication::postEvent(
                window.Pgame(), new QMouseEvent(QEvent::MouseButtonPress, at, window.Pgame()->mapToGlobal(at),
                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
            // The close comes while a handler is still running, so its question has to wait until
            // the stage end is over.
            window.close();
        }
        held = held && platform.asked.empty();
    };
    std::int32_t scoreWhenAsked = 0;
    // Records the score at the moment the close's question opens.
    platform.onBox = [&] { scoreWhenAsked = game.state().score; };

    click(window.Pgame(), {10, 9 * 33 + 10});  // the pair of 1s: the stage is won with three cells left
    // Delivers the queued press and anything else still waiting.
    QCoreApplication::processEvents();

    EXPECT_TRUE(held) << "nothing was asked while a handler ran";
    EXPECT_EQ(platform.asked, std::vector<std::string>{"返回菜单？游戏将被保存"});
    // The score is the pair's 20 plus what the stage end added; any click on the new all-1 board
    // would have raised it.
    EXPECT_EQ(scoreWhenAsked, 20 + 1820) << "no click reached the next stage's board";
    EXPECT_EQ(game.state().score, 20 + 1820);
    EXPECT_EQ(game.state().stage, 2);
    // The answered question took the game back to the menu.
    EXPECT_FALSE(window.Pgame()->isVisible()) << "the close took the game back to the menu";
}

TEST_F(UiTest, TheGroupUnderThePointerIsMarkedWithItsPointsAndALoneCellIsNot) {
    // Cells 80, 90 and 91 form a group of three 1s, and 92 is a lone 2.
    game.board() = boardFrom(withBottomRows("1.........", "11234....."));
    click(window.btResume());
    // Column 1 spans x 33 to 64, so 65 is the gap after cell 91. The mark's white outline fills
    // such gaps around the group.
    const QPoint gapRightOf91{65, 9 * 33 + 16};  // between the group's 91 and the lone 92
    // y = 7 * 33 + 32 is the gap between rows 7 and 8, just above cell 80.
    const QPoint gapAbove80{16, 7 * 33 + 32};
    EXPECT_EQ(boardPixel(gapRightOf91), QColor(Qt::black)) << "nothing marked before the pointer comes";
    QTest::mouseMove(window.Pgame(), {10, 9 * 33 + 10});
    EXPECT_EQ(boardPixel(gapRightOf91), QColor(Qt::white));
    EXPECT_EQ(boardPixel(gapAbove80), QColor(Qt::white)) << "the whole group, 80 included";
    // Kept for comparing the plate area once the mark has gone.
    const QImage marked = window.Pgame()->grab().toImage();
    QTest::mouseMove(window.Pgame(), {2 * 33 + 10, 9 * 33 + 10});  // the lone 2
    EXPECT_EQ(boardPixel(gapRightOf91), QColor(Qt::black)) << "a lone cell shows nothing";
    // The plate with the points stands just above the group, over the empty board.
    const QRect plateArea(0, 7 * 33, 4 * 33, 30);
    // The area changes when the mark moves off, so something was drawn there for the group.
    EXPECT_NE(marked.copy(plateArea), window.Pgame()->grab().toImage().copy(plateArea));
}

TEST_F(UiTest, AStageEndShowsItsNoticeOverTheBoardThenGoesOn) {
    game.board() = boardFrom(withBottomRows("..........", "1123232..."));
    // Stage 3 is set so that the notice's line for the stage reached can be checked.
    game.state().stage = 3;
    click(window.btResume());
    std::vector<QStringList> shown;
    // Records the notice's lines at each pause during which it is visible.
    platform.onPause = [&] {
        if (window.stageNotice()->isVisible()) {
            shown.push_back(window.stageNotice()->lines());
        }
    };
    // Clearing the 1s at 90 and 91 leaves 2, 3, 2, 3, 2 with no two alike side by side, and the
    // game ends.
    click(window.Pgame(), {10, 9 * 33 + 10});
    ASSERT_EQ(shown.size(), 1U) << "one pause holds the notice";
    EXPECT_EQ(shown[0], (QStringList{"游戏结束", "最终得分 1520", "到达第3关", "新的最高分！"}));
    EXPECT_FALSE(window.stageNotice()->isVisible());
    EXPECT_TRUE(window.btNewGame()->isVisible()) << "the menu is back after the notice";
}

TEST_F(UiTest, AMessageBoxOpensOverTheLastStepOfTheAnimation) {
    click(window.btNewGame());
    PaintCounter counter;
    bool drawnVisible = false;
    // Each paint notes whether cell 0 was visible when drawn.
    counter.onPaint = [&] { drawnVisible = game.board()[0].visible; };
    window.Pgame()->installEventFilter(&counter);
    bool drawnWhenBoxOpened = false;
    // When a box opens, this records whether the last paint drew cell 0 visible, that is, whether
    // the screen was brought up to date first.
    platform.onBox = [&] { drawnWhenBoxOpened = drawnVisible; };
    const PlayerText text{{"UiTest", "?"}};
    // One question and one notice, both opened through the same services the game uses.
    const std::pair<const char*, std::function<void()>> boxes[] = {
        {"question", [&] { platform.askOkCancel(text, "ZipGlow"); }},
        {"notice", [&] { platform.tellOk(text, "ZipGlow"); }},
    };
    for (const auto& [name, open] : boxes) {
        SCOPED_TRACE(name);
        // Two steps in a row: the first is drawn at once, and the second falls in the same display
        // frame and is held back.
        game.board()[0].visible = false;
        platform.repaintNow();
        game.board()[0].visible = true;
        platform.repaintNow();
        ASSERT_FALSE(drawnVisible) << "the last step falls in the first step's display frame";
        open();
        // Opening the box drew the held-back step before the box appeared.
        EXPECT_TRUE(drawnWhenBoxOpened);
    }
}

TEST_F(UiTest, ClickingAPairClearsIt) {
    click(window.btNewGame());
    // Rows 8 and 9 hold a 3 at cell 80 and, below it, 1, 1, 2, 3, 3.
    game.board() = boardFrom({"..........", "..........", "..........", "..........", "..........",
                              "..........", "..........", "..........", "3.........", "11233....."});
    window.syncFromModel();
    // (43, 307) hits cell 91, one of the pair of 1s. Clearing 90 and 91 drops the 3 from 80 into
    // 90, and column 1, now empty, closes up: the 2, 3, 3 move one column left, giving 3233.
    click(window.Pgame(), {33 + 10, 9 * 33 + 10});
    // A pair is worth 20 here.
    EXPECT_EQ(game.state().score, 20);
    EXPECT_EQ(pictureOf(game.board())[9], "3233......");
}

TEST_F(UiTest, AClearBurstsOverTheBoardAsItSettlesAndLeavesItPlainOnceOver) {
    // Real time for clears, so the bursts run and then end, unlike the long-past clock that SetUp
    // sets.
    game.useClock([] { return ClearBursts::Clock::now(); });
    click(window.btNewGame());
    game.board() = boardFrom({"..........", "..........", "..........", "..........", "..........",
                              "..........", "..........", "..........", "3.........", "11233....."});
    window.syncFromModel();
    click(window.Pgame(), {33 + 10, 9 * 33 + 10});
    ASSERT_EQ(pictureOf(game.board())[9], "3233......") << "the board settled before the click returned";
    const QImage justAfter = window.Pgame()->grab().toImage();
    // The first QTimer found under the board is taken as its frame tick.
    auto* frameTick = window.Pgame()->findChild<QTimer*>();
    ASSERT_NE(frameTick, nullptr);
    EXPECT_TRUE(frameTick->isActive()) << "drawing again every display frame";
    // Waits up to 5 seconds, with events processed, for the bursts to end.
    QTRY_VERIFY_WITH_TIMEOUT(!game.bursts().running(ClearBursts::Clock::now()), 5000);
    const QImage plain = window.Pgame()->grab().toImage();
    // Counts the pixels that differ between the grab just after the click and the one after the
    // bursts.
    int burst = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            burst += justAfter.pixelColor(x, y) != plain.pixelColor(x, y) ? 1 : 0;
        }
    }
    EXPECT_GT(burst, 100) << "pixels of the bursts over the settled board";
    // A fresh grab matches the plain one, so nothing of the bursts stays drawn.
    EXPECT_EQ(window.Pgame()->grab().toImage(), plain) << "nothing left of them once over";
    // With nothing left to animate, the frame tick stops within a second.
    QTRY_VERIFY_WITH_TIMEOUT(!frameTick->isActive(), 1000);
}

TEST_F(UiTest, KeysDriveMenuBoardAndCloseRequestAndTheMarkShowsUntilTheMouseIsUsed) {
    // x = 61 is in the margin left of each menu plate, where the focus mark draws white.
    const QPoint leftOfContinue{61, 260};  // in the margin around the plate
    const QPoint leftOfNewGame{61, 196};
    EXPECT_EQ(windowPixel(leftOfNewGame), QColor(Qt::black)) << "no mark before a key";
    // The first arrow key only shows the mark on New Game; it does not move it.
    key(Qt::Key_Down);
    EXPECT_EQ(windowPixel(leftOfNewGame), QColor(Qt::white)) << "the first key only shows the mark";
    EXPECT_EQ(window.focusWidget(), window.btNewGame());
    key(Qt::Key_Down);
    EXPECT_EQ(windowPixel(leftOfContinue), QColor(Qt::white));
    EXPECT_EQ(window.focusWidget(), window.btResume());
    // Enter presses the focused Continue button, and the board takes the focus.
    key(Qt::Key_Return);
    ASSERT_TRUE(window.Pgame()->isVisible());
    EXPECT_EQ(window.focusWidget(), window.Pgame());

    game.board() = boardFrom({"..........", "..........", "..........", "..........", "..........",
                              "..........", "..........", "..........", "3.........", "11233....."});
    window.syncFromModel();
    const QPoint gapLeftOf91{32, 9 * 33 + 16};
    // After Right, the mark is around cell 91, one of the pair of 1s.
    key(Qt::Key_Right);
    EXPECT_EQ(boardPixel(gapLeftOf91), QColor(Qt::white));
    // Inside the mark the cell keeps its own colour 1, as drawn in the painting test.
    EXPECT_EQ(boardPixel({33 + 16, 9 * 33 + 24}), QColor(49, 116, 200)) << "the colour shows inside the mark";
    EXPECT_EQ(window.Pgame()->accessibleDescription(), QStringLiteral("蓝色，第10行，第2列，一组2格"));
    // Space clears the focused group as a click would: the same 20 points and the same settled
    // row.
    key(Qt::Key_Space);
    EXPECT_EQ(game.state().score, 20);
    EXPECT_EQ(pictureOf(game.board())[9], "3233......");
    // The description follows the cell now under the mark, which stands alone.
    EXPECT_EQ(window.Pgame()->accessibleDescription(), QStringLiteral("红色，第10行，第2列，孤立，不能消除"));

    // x = 32 is a gap, so the click hits no cell. The score stays the same, but the mark still
    // goes because the mouse was used.
    click(window.Pgame(), gapLeftOf91);
    EXPECT_EQ(boardPixel(gapLeftOf91), QColor(Qt::black)) << "a mouse click hides the mark";
    EXPECT_EQ(game.state().score, 20);

    platform.answers = {true};
    // Escape on the board asks whether to go back to the menu, and the scripted true says yes.
    key(Qt::Key_Escape);
    EXPECT_EQ(platform.asked, std::vector<std::string>{"返回菜单？游戏将被保存"});
    EXPECT_TRUE(window.btResume()->isVisible());
    EXPECT_EQ(window.focusWidget(), window.btResume()) << "back on the button that led into the game";
}

TEST_F(UiTest, HMarksTheGroupTheHintSuggestsUntilTheNextMove) {
    click(window.btNewGame());
    // The largest group is the three 1s at the right; the hint takes the 2s, so that all the 1s meet.
    game.board() = boardFrom(withBottomRows("..........", "122111...."));
    // Row 9 holds a 1 at 90, 2s at 91 and 92, and 1s at 93 to 95.
    window.syncFromModel();
    const QColor hintColour(90, 225, 255);
    const QPoint gapLeftOf91{32, 9 * 33 + 16};
    // 3 * 33 - 1 = 98, the gap between cells 92 and 93.
    const QPoint gapLeftOf93{3 * 33 - 1, 9 * 33 + 16};
    EXPECT_EQ(boardPixel(gapLeftOf91), QColor(Qt::black));
    key(Qt::Key_H);
    // QTRY_COMPARE retries with events processed, since the hint need not be drawn by the time the
    // key returns.
    QTRY_COMPARE(boardPixel(gapLeftOf91), hintColour);
    EXPECT_EQ(boardPixel(gapLeftOf93), hintColour) << "the right edge of the pair";

    // Clearing the pair of 2s joins the four 1s in cells 90 to 93.
    click(window.Pgame(), {33 + 10, 9 * 33 + 10});
    EXPECT_EQ(game.state().score, 20);
    EXPECT_EQ(boardPixel(gapLeftOf91), QColor(Qt::black)) << "the mark goes with the move";
    // The Hint button asks as H does; the press that clicks it must not cancel its own search.
    click(window.btHint());
    // 33 * 4 - 1 = 131 is the gap right of cell 93, the right edge of the four 1s the hint now
    // marks.
    QTRY_COMPARE(boardPixel({33 * 4 - 1, 9 * 33 + 16}), hintColour);
}

// The buttons beside the score take a move back and play it again as Ctrl+Z and Ctrl+Y do, and are greyed
// while there is nothing to take back or to play again.
TEST_F(UiTest, UndoAndRedoButtonsActAsTheirKeysAndAreGreyedWhileTheyCannot) {
    click(window.btNewGame());
    game.board() = boardFrom(withBottomRows("..........", "1122......"));
    window.syncFromModel();
    // Checks both buttons at once: each is enabled exactly when it shows its plain icon, and shows
    // the -off icon when greyed.
    const auto shows = [this](bool undo, bool redo) {
        EXPECT_EQ(window.btUndo()->isEnabled(), undo);
        EXPECT_EQ(window.btUndo()->iconPath(),
                  undo ? QStringLiteral(":/pictures/undo.ico") : QStringLiteral(":/pictures/undo-off.ico"));
        EXPECT_EQ(window.btRedo()->isEnabled(), redo);
        EXPECT_EQ(window.btRedo()->iconPath(),
                  redo ? QStringLiteral(":/pictures/redo.ico") : QStringLiteral(":/pictures/redo-off.ico"));
    };
    EXPECT_TRUE(window.btUndo()->isVisible());
    shows(false, false);

    // Clears the pair of 1s at 90 and 91 for 20.
    click(window.Pgame(), {10, 9 * 33 + 10});
    ASSERT_EQ(game.state().score, 20);
    shows(true, false);
    // Undo puts the pair back, sets the score to 0 and makes redo possible.
    click(window.btUndo());
    EXPECT_EQ(game.state().score, 0);
    EXPECT_TRUE(game.board()[90].visible);
    shows(false, true);
    click(window.btUndo());
    EXPECT_EQ(game.state().score, 0) << "a greyed button does nothing";
    // Redo plays the move again, and then nothing is left to redo.
    click(window.btRedo());
    EXPECT_EQ(game.state().score, 20);
    shows(true, false);

    // Read through the accessibility interface, the greyed redo button must still be a named
    // button.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window.btRedo());
    EXPECT_EQ(face->role(), QAccessible::Button);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("重做"));
    EXPECT_TRUE(face->state().disabled);
    // A press sent straight through the accessibility interface, not through the mouse.
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(game.state().score, 20) << "nor does pressing it through assistive technology";
    // Both the tooltip and the description name the Ctrl shortcut.
    for (IconButton* button : {window.btUndo(), window.btRedo()}) {
        EXPECT_TRUE(button->toolTip().contains(QStringLiteral("Ctrl+")));
        EXPECT_TRUE(button->accessibleDescription().contains(QStringLiteral("Ctrl+")));
    }
}

// The window's edges and the score panel, which overlaps the board's top row of pixels, must not cut the
// mark.
TEST_F(UiTest, TheFocusMarkIsWholeOnCellsAtTheBoardsEdges) {
    click(window.btNewGame());
    // The board's top in window coordinates, as the menu test found it.
    constexpr int kBoardTop = 120;
    // One key per corner cell, with the pixels that must be white and the pixels that must be
    // dark.
    struct Case {
        Qt::Key key;
        int cell;
        std::vector<QPoint> white, dark;  // in the window: the mark's two light lines, the dark line inside
    };
    // The middles of row 0 and row 9: 120 + 16 = 136 and 120 + 9 * 33 + 16 = 433.
    const int middle0 = kBoardTop + 16;
    const int middle9 = kBoardTop + 9 * 33 + 16;
    // The mark is two white lines with a dark line inside. At cell 90 the bottom lines are y 448
    // and 449, the last rows of the board, which ends at 450. At cell 0 the top lines are y 121
    // and 122, since row 120 is under the score panel. Columns 0 and 9 use x 0 and 1, or 328 and
    // 329.
    const Case cases[] = {
        {Qt::Key_Home, 90, {{0, middle9}, {1, middle9}, {16, 448}, {16, 449}}, {{2, middle9}, {16, 447}}},
        {Qt::Key_PageUp, 0, {{0, middle0}, {1, middle0}, {16, 121}, {16, 122}}, {{2, middle0}, {16, 123}}},
        {Qt::Key_End,
         9,
         {{328, middle0}, {329, middle0}, {313, 121}, {313, 122}},
         {{327, middle0}, {313, 123}}},
        {Qt::Key_PageDown,
         99,
         {{328, middle9}, {329, middle9}, {313, 448}, {313, 449}},
         {{327, middle9}, {313, 447}}},
    };
    for (const Case& c : cases) {
        key(c.key);
        // Each key jumps to a corner: Home to 90, PageUp to 0, End to 9 and PageDown to 99.
        ASSERT_EQ(window.keyboardFocus().cell(), c.cell);
        const QImage shown = window.grab().toImage();
        for (QPoint at : c.white) {
            EXPECT_EQ(shown.pixelColor(at), QColor(Qt::white)) << c.cell << ": " << at.x() << "," << at.y();
        }
        for (QPoint at : c.dark) {
            EXPECT_EQ(shown.pixelColor(at), QColor(Qt::black)) << c.cell << ": " << at.x() << "," << at.y();
        }
    }
}

TEST_F(UiTest, AssistiveTechnologySeesNamedButtonsItCanPressABoardAndAScorePanel) {
    // The three menu buttons, each with the name assistive technology must read.
    const std::pair<PictureButton*, const char*> buttons[] = {
        {window.btNewGame(), "新游戏"}, {window.btResume(), "继续游戏"}, {window.btList(), "制作者"}};
    for (const auto& [button, name] : buttons) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::Button);
        EXPECT_EQ(face->text(QAccessible::Name), QString::fromUtf8(name));
        EXPECT_FALSE(face->text(QAccessible::Description).isEmpty()) << name;
    }
    // Pressing btList through its action interface must open the credits window as a click does.
    QAccessible::queryAccessibleInterface(window.btList())
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_NE(window.FHelp(), nullptr);
    EXPECT_TRUE(window.FHelp()->isVisible()) << "pressing is a click";

    click(window.btNewGame());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window.Pgame())->text(QAccessible::Name),
              QStringLiteral("棋盘"));
    EXPECT_FALSE(window.Pgame()->accessibleDescription().isEmpty()) << "the focused cell";
    // The score panel is taken as the parent of the first label found in the window.
    auto* panel = window.findChild<QLabel*>()->parentWidget();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(panel)->text(QAccessible::Name),
              QStringLiteral("得分板"));
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(panel)->text(QAccessible::Description).isEmpty());
}

TEST_F(UiTest, CreditsWindowOpensAndClosesWithAConfirmedQuit) {
    click(window.btList());
    // The QPointer turns null when the credits window is deleted, so the test can see it go.
    QPointer<CreditsWindow> credits = window.FHelp();
    ASSERT_TRUE(credits->isVisible());
    // Equal minimum and maximum sizes fix the window at one size.
    EXPECT_EQ(credits->minimumSize(), credits->maximumSize()) << "one size, laid out for its text";
    EXPECT_EQ(credits->windowTitle(), QStringLiteral("山寨者说明"));
    auto* text = credits->findChild<QPlainTextEdit*>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->document()->blockCount(), 6);
    EXPECT_TRUE(window.btNewGame()->isVisible()) << "the main window stays usable";
    const QString shownText = text->toPlainText();
    QTest::keyClicks(text, QStringLiteral("typed"));
    EXPECT_EQ(text->toPlainText(), shownText) << "read, never typed into";
    QTest::keyClick(text, Qt::Key_Escape);
    // Runs the pending deferred deletes now, so a deleteLater on close has taken effect before the
    // check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(credits.isNull()) << "Escape closes it, and its memory goes with it";
    // The game's screen state drops the window too.
    EXPECT_FALSE(game.screen().FHelp);
    click(window.btList());
    credits = window.FHelp();
    ASSERT_TRUE(credits->isVisible());

    // With the credits window open, closing the main window asks first; when refused, both windows
    // stay.
    platform.answers = {false};
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(credits->isVisible());
    platform.answers = {true};
    // When accepted, the window closes, the credits window goes with it, and a goodbye notice is
    // shown.
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(credits.isNull() || !credits->isVisible());
    EXPECT_EQ(platform.told, std::vector<std::string>{"感谢使用！by Mossfen"});
}

// The audio device is opened on these signs, so the menu must give none, and held open until the board
// says it has gone.
TEST_F(UiTest, TheBoardSignalsThatPopsMayComeOnlyWhileTheGameScreenIsUp) {
    // Counts the signs of board activity and the signs that the board has gone.
    int signs = 0;
    int left = 0;
    window.onBoardActivity([&signs] { ++signs; });
    window.onBoardLeft([&left] { ++left; });
    // Menu actions only: a move over Continue, a move to the window's corner and an arrow key.
    // None of them may give a sign.
    const auto atTheMenu = [&] {
        QTest::mouseMove(window.btResume());
        QTest::mouseMove(&window, {5, 5});
        key(Qt::Key_Down);
    };
    atTheMenu();
    EXPECT_EQ(signs, 0);

    EXPECT_EQ(left, 0);
    click(window.btNewGame());
    EXPECT_EQ(signs, 1) << "the game screen came up";
    // Each kind of board input, counted afresh, gives at least one sign: a plain move, a key and a
    // click.
    for (const auto& [what, act] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
             {"a move over the board, no button down",
              [&] {
                  QTest::mouseMove(window.Pgame(), {40, 40});
              }},
             {"a key", [&] { key(Qt::Key_Right); }},
             {"a click on the board",
              [&] {
                  // (320, 5) lies in cell 9, since 320 is 9 * 33 + 23.
                  click(window.Pgame(), {320, 5});
              }},
         }) {
        signs = 0;
        act();
        EXPECT_GE(signs, 1) << what;
    }

    // The scripted yes answers the close request's question on the game screen.
    platform.answers = {true};
    // close() returns false because the request took the game to the menu instead of closing the
    // window.
    EXPECT_FALSE(window.close());
    ASSERT_TRUE(window.btResume()->isVisible());
    EXPECT_EQ(left, 1) << "the game screen went away";
    signs = 0;
    atTheMenu();
    EXPECT_EQ(signs, 0) << "back at the menu";
    EXPECT_EQ(left, 1);
}

// The game-over notice says the place a game took among the best games, before the new high score; a game
// that did not make the table says nothing of it.
TEST(StageNoticeViewTest, AGameOverNoticeSaysThePlaceTheGameTookInTheTable) {
    StageNoticeView view(nullptr);
    // A game-over notice for stage 4 with 7000 points, a place of 3 in the table and a new high
    // score gives five lines, with the place before the high score.
    view.display(StageEndNotice{false, 4, 0, 7000, true, 3});
    EXPECT_EQ(view.lines(), (QStringList{QStringLiteral("游戏结束"), QStringLiteral("最终得分 7000"),
                                         QStringLiteral("到达第4关"), QStringLiteral("排行榜第3名"),
                                         QStringLiteral("新的最高分！")}));
    // With the last two fields false and 0, both the place line and the high-score line go,
    // leaving three.
    view.display(StageEndNotice{false, 4, 0, 7000, false, 0});
    EXPECT_EQ(view.lines().size(), 3);
}

// Escape held on the board opens the question whether to go back to the menu; the keyboard's repeats of it,
// or of Enter, must not answer the box the player has not read yet. A key pressed anew does.
TEST_F(UiTest, AHeldKeyDoesNotAnswerTheBoxItOpenedButANewPressDoes) {
    click(window.btNewGame());
    // Questions open in real modal boxes, so the key events reach a real dialog.
    platform.realBoxes = true;
    Qt::Key held = Qt::Key_Escape;
    bool openAfterRepeats = false;
    // onBox runs just before the box opens; the zero-delay timer then fires inside the box's own
    // event loop, once the box is up.
    platform.onBox = [&] {
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            // Keys go to the box's focused button if there is one, otherwise to the box itself.
            QWidget* target = box->focusWidget() ? box->focusWidget() : box;
            for (int repeat = 0; repeat < 3; ++repeat) {
                // The last argument marks each press and release as an auto-repeat, as a held key
                // sends them.
                QKeyEvent press(QEvent::KeyPress, held, Qt::NoModifier, QString(), true);
                QApplication::sendEvent(target, &press);
                QKeyEvent release(QEvent::KeyRelease, held, Qt::NoModifier, QString(), true);
                QApplication::sendEvent(target, &release);
            }
            // If the box is still open after three repeats, the repeats were ignored.
            openAfterRepeats = box->isVisible();
            // A fresh press and release of the same key then answers the box.
            QTest::keyClick(target, held);
        });
    };

    // Escape on the board opens the back-to-menu question, and a new Escape cancels it.
    key(Qt::Key_Escape);
    EXPECT_TRUE(openAfterRepeats) << "held Escape";
    EXPECT_TRUE(window.Pgame()->isVisible()) << "a new Escape cancels";
    // The second round repeats Enter instead, and a new Enter confirms, so the game goes to the
    // menu.
    held = Qt::Key_Return;
    key(Qt::Key_Escape);
    EXPECT_TRUE(openAfterRepeats) << "held Enter";
    EXPECT_TRUE(window.btResume()->isVisible()) << "a new Enter says OK";
    // Each of the two rounds opened one question.
    EXPECT_EQ(platform.asked.size(), 2U);
}

// The side windows are windows of their own, without a parent: left open, they would outlive the game
// window and call back into its game.
TEST(UiWindowTest, SideWindowsLeftOpenGoWithTheGameWindow) {
    ScriptedPlatform platform;
    MemorySaveSlot store;
    Game game{platform, store};
    // The QPointers become null when their windows are deleted, so they can still be checked after
    // the main window is gone.
    std::vector<QPointer<QWidget>> sides;
    {
        // The window lives only in this block, and leaving the block destroys it.
        FrmZipGlow window{game};
        platform.setWindow(&window, [&window] { window.syncFromModel(); });
        game.startUp();
        window.show();
        // Opens the credits window; the rules and best-games windows are opened directly.
        QTest::mouseClick(window.btList(), Qt::LeftButton);
        window.openRules();
        window.openBestGames();
        sides = {window.FHelp(), window.rulesWindow(), window.bestGamesWindow()};
        for (const QPointer<QWidget>& side : sides) {
            ASSERT_TRUE(side && side->isVisible());
        }
    }
    // Each side window was deleted along with the game window.
    for (const QPointer<QWidget>& side : sides) {
        EXPECT_TRUE(side.isNull());
    }
}

TEST_F(UiTest, ClosingTheGameScreenReturnsToTheMenu) {
    click(window.btNewGame());
    // Two answers for two close requests: no, then yes.
    platform.answers = {false, true};
    // Refused, so the board stays.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.Pgame()->isVisible());
    // Accepted, yet close() still returns false, because the window stays open and shows the menu.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.Pgame()->isVisible());
    EXPECT_TRUE(window.btResume()->isVisible());
}

}  // namespace
}  // namespace zipglow
