// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real main window of the game, wired as the program wires it, measured from inside on whatever
// platform QT_QPA_PLATFORM names (and at whatever QT_SCALE_FACTOR says). Prints one line of figures:
//
//   deal_ms       from the press on New Game to the last frame of the deal
//   frames, fps   frames drawn during the deal, and per second
//   end_paints    board paints after the handler returned (1 means no frame was drawn twice)
//   repaint_ms    median cost of one full-window repaint, one per frame as the pacer draws them
//   burst_ms      the same, repaints back to back
//   pop_ms        median time from a press on a playable cell to the first frame with that cell hidden
//   hint_ms       from the H key (or a click on the Hint button, every other time) to the first frame
//                 with the hint's mark, after a click that popped a group: median and worst
//   pop_while_hint_ms  a press on a playable cell right after H, while the hint searches: its pop,
//                 median and worst
//
//   window_bench [deals [clicks [repaints [hints]]]]

#include <QApplication>
#include <QEventLoop>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

#include "flow/game.h"
#include "platform/qt_platform_services.h"
#include "save/autosaver.h"
#include "save/save_store.h"
#include "ui/board_view.h"
#include "ui/frm_zipglow.h"
#include "ui/icon_button.h"
#include "ui/picture_button.h"

namespace zipglow {
namespace {

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double median(std::vector<double> values) {
    if (values.empty()) {
        return -1;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// The game's platform with message boxes answered OK at once and pauses cut short (they pace
/// nothing measured here, but still end the animation), and a hook after every repaint step.
class BenchPlatform : public QtPlatformServices {
  public:
    void repaintNow() override {
        QtPlatformServices::repaintNow();
        if (afterStep) {
            afterStep();
        }
    }
    void pauseMs(int) override { flush(); }
    bool pauseUntilInput(int) override {
        flush();
        return false;
    }
    bool askOkCancel(const PlayerText&, const std::string&) override {
        flush();
        return true;
    }
    void tellOk(const PlayerText&, const std::string&) override { flush(); }

    std::function<void()> afterStep;
};

/// Notes the moment of every paint of the widget it watches.
class PaintLog : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            times.push_back(Clock::now());
            if (onPaint) {
                onPaint();
            }
        }
        return false;
    }
    std::vector<Clock::time_point> times;
    std::function<void()> onPaint;
};

/// Runs the real event loop, so that it goes idle as it does between two clicks of a player.
void runEventLoop(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

class Bench {
  public:
    Bench() {
        platform_.setWindow(&window_, [this] { window_.syncFromModel(); });
        game_.startUp();
        window_.syncFromModel();
        window_.show();
        window_.Pgame()->installEventFilter(&paints_);
    }

    bool ready() { return QTest::qWaitForWindowExposed(&window_, 10000); }

    void run(int deals, int clicks, int repaints, int hints) {
        runEventLoop(300);
        for (int deal = 0; deal < deals; ++deal) {
            measureDeal();
        }
        for (int click = 0; click < clicks; ++click) {
            measureClick();
        }
        toGameScreen();
        for (int repaint = 0; repaint < repaints; ++repaint) {
            repaintMs_.push_back(timeOneRepaint());
            runEventLoop(frameMs());
        }
        for (int repaint = 0; repaint < repaints; ++repaint) {
            burstMs_.push_back(timeOneRepaint());
        }
        for (int hint = 0; hint < hints; ++hint) {
            measureHint(hint % 2 == 1);
            measureClickWhileHinting();
        }
        std::printf(
            "platform=%s scale=%.2g refresh_hz=%.1f deal_ms=%.1f frames=%.0f fps=%.1f end_paints=%.0f "
            "repaint_ms=%.3f burst_ms=%.3f pop_ms=%.3f hints=%zu hint_ms=%.1f hint_worst_ms=%.1f "
            "pop_while_hint_ms=%.1f pop_while_hint_worst_ms=%.1f\n",
            qPrintable(QGuiApplication::platformName()), window_.devicePixelRatioF(),
            window_.screen()->refreshRate(), median(dealMs_), median(frames_), median(fps_),
            median(endPaints_), median(repaintMs_), median(burstMs_), median(popMs_), hintMs_.size(),
            median(hintMs_), worst(hintMs_), median(popWhileHintMs_), worst(popWhileHintMs_));
    }

  private:
    int frameMs() const { return static_cast<int>(1000 / window_.screen()->refreshRate()) + 1; }

    void toMenu() {
        if (!window_.btNewGame()->isVisible()) {
            window_.close();  // from the game screen, back to the menu
            runEventLoop(50);
        }
    }

    void toGameScreen() {
        if (!window_.Pgame()->isVisible()) {
            QTest::mouseClick(window_.btNewGame(), Qt::LeftButton);
            runEventLoop(200);
        }
    }

    void measureDeal() {
        toMenu();
        paints_.times.clear();
        const Clock::time_point pressed = Clock::now();
        QTest::mouseClick(window_.btNewGame(), Qt::LeftButton);
        const std::size_t duringHandler = paints_.times.size();
        runEventLoop(200);
        if (paints_.times.size() < 2) {
            return;
        }
        const Clock::time_point first = paints_.times.front();
        const Clock::time_point last = paints_.times.back();
        dealMs_.push_back(msBetween(pressed, last));
        frames_.push_back(static_cast<double>(paints_.times.size()));
        fps_.push_back(static_cast<double>(paints_.times.size() - 1) * 1000 / msBetween(first, last));
        endPaints_.push_back(static_cast<double>(paints_.times.size() - duringHandler));
    }

    void measureClick() {
        toGameScreen();
        const int index = playableCell();
        if (index < 0) {
            toMenu();
            return;
        }
        measurePop(index, popMs_);
        runEventLoop(100);
    }

    /// Pops a group as a player does, then asks for a hint and waits for the frame that shows its mark.
    void measureHint(bool byButton) {
        if (!popAGroup()) {
            return;
        }
        runEventLoop(20);
        if (playableCell() < 0) {
            return;  // no move left, so no hint: nothing to time
        }
        std::optional<Clock::time_point> shown;
        paints_.onPaint = [&] {
            if (!shown && hintMarked()) {
                shown = Clock::now();
            }
        };
        const Clock::time_point asked = Clock::now();
        if (byButton) {
            QTest::mouseClick(window_.btHint(), Qt::LeftButton);
        } else {
            QTest::keyClick(&window_, Qt::Key_H);
        }
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (shown || msBetween(asked, Clock::now()) > 2000) {
                loop.quit();
            }
        });
        poll.start(1);
        loop.exec();
        paints_.onPaint = nullptr;
        hintMs_.push_back(shown ? msBetween(asked, *shown) : 2000);
    }

    /// H, then at once a press on another group: the pop must not wait for the search.
    void measureClickWhileHinting() {
        if (!popAGroup()) {
            return;
        }
        runEventLoop(20);
        const int index = playableCell();
        if (index < 0) {
            return;
        }
        QTest::keyClick(&window_, Qt::Key_H);
        measurePop(index, popWhileHintMs_);
        runEventLoop(150);
    }

    bool hintMarked() const {
        const std::vector<GroupMark>& marks = window_.Pgame()->groupMarks();
        return std::any_of(marks.begin(), marks.end(),
                           [](const GroupMark& mark) { return mark.style.colour == QColor(90, 225, 255); });
    }

    /// Clicks a playable cell, on a new board if none is left; false if there is still none.
    bool popAGroup() {
        toGameScreen();
        int index = playableCell();
        if (index < 0) {
            toMenu();
            toGameScreen();
            index = playableCell();
        }
        if (index < 0) {
            return false;
        }
        std::vector<double> ignored;
        measurePop(index, ignored);
        return true;
    }

    void measurePop(int index, std::vector<double>& into) {
        const Cell& cell = game_.board()[index];
        const QPoint at(static_cast<int>(cell.left) + kCellSize / 2,
                        static_cast<int>(cell.top) + kCellSize / 2);
        bool hiddenDrawn = false;
        std::optional<Clock::time_point> popped;
        paints_.onPaint = [&] { hiddenDrawn = hiddenDrawn || !game_.board()[index].visible; };
        platform_.afterStep = [&] {
            if (hiddenDrawn && !popped) {
                popped = Clock::now();
            }
        };
        const Clock::time_point pressed = Clock::now();
        QTest::mousePress(window_.Pgame(), Qt::LeftButton, {}, at);
        paints_.onPaint = nullptr;
        platform_.afterStep = nullptr;
        QTest::mouseRelease(window_.Pgame(), Qt::LeftButton, {}, at);
        if (popped) {
            into.push_back(msBetween(pressed, *popped));
        }
    }

    static double worst(const std::vector<double>& values) {
        return values.empty() ? -1 : *std::max_element(values.begin(), values.end());
    }

    int playableCell() {
        const Rules rules(game_.board(), game_.state(), scratchPanel_, platform_);
        for (int index = kCellCount - 1; index >= 0; --index) {
            if (game_.board()[index].visible && !rules.isAlone(index)) {
                return index;
            }
        }
        return -1;
    }

    double timeOneRepaint() {
        Cell& corner = game_.board()[0];
        corner.visible = !corner.visible;
        window_.syncFromModel();
        const Clock::time_point start = Clock::now();
        window_.repaint();
        return msBetween(start, Clock::now());
    }

    QTemporaryDir folder_;
    BenchPlatform platform_;
    SaveStore store_{(folder_.path() + "/program").toStdString(), (folder_.path() + "/user").toStdString()};
    Autosaver saves_{store_};
    Game game_{platform_, saves_};
    FrmZipGlow window_{game_};
    PaintLog paints_;
    ScorePanel scratchPanel_;
    std::vector<double> dealMs_, frames_, fps_, endPaints_, repaintMs_, burstMs_, popMs_, hintMs_,
        popWhileHintMs_;
};

}  // namespace
}  // namespace zipglow

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int deals = argc > 1 ? std::atoi(argv[1]) : 3;
    const int clicks = argc > 2 ? std::atoi(argv[2]) : 10;
    const int repaints = argc > 3 ? std::atoi(argv[3]) : 60;
    const int hints = argc > 4 ? std::atoi(argv[4]) : 10;
    zipglow::Bench bench;
    if (!bench.ready()) {
        std::fprintf(stderr, "window_bench: the window was never exposed\n");
        return 1;
    }
    bench.run(deals, clicks, repaints, hints);
    return 0;
}
