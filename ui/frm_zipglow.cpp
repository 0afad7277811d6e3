// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frm_zipglow.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <utility>

#include "accessible_picture_button.h"
#include "black_background.h"
#include "board_view.h"
#include "credits_window.h"
#include "flow/game.h"
#include "focus_ring.h"
#include "icon_button.h"
#include "leaderboard_window.h"
#include "picture_button.h"
#include "picture_decoder.h"
#include "rules_window.h"
#include "save/leaderboard_keeper.h"
#include "save/settings_keeper.h"
#include "score_panel_view.h"
#include "sound_switch_look.h"
#include "stage_notice_view.h"

namespace zipglow {
namespace {

constexpr int kClientWidth = FrmZipGlow::kClientSize.width();
constexpr int kClientHeight = FrmZipGlow::kClientSize.height();
constexpr QPoint kInitialClientPosition{467, 194};

// The designed places of the menu picture, the three buttons, the board and the score panel.
constexpr QRect kMenuRect{0, 0, 330, 387};
constexpr std::array<QRect, 3> kMenuButtonRects = {QRect(64, 168, 191, 57), QRect(64, 232, 193, 57),
                                                   QRect(64, 296, 193, 57)};
constexpr QRect kBoardRect{0, 120, kBoardPixels, kBoardPixels};
constexpr QRect kPanelRect{0, 0, 329, 121};

/// The window's usual place, moved in just enough to stay whole on a small or scaled screen.
QPoint initialClientPosition() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return kInitialClientPosition;
    }
    const QRect available = screen->availableGeometry();
    const int x =
        std::max(available.left(), std::min(kInitialClientPosition.x(), available.right() - kClientWidth));
    const int y =
        std::max(available.top(), std::min(kInitialClientPosition.y(), available.bottom() - kClientHeight));
    return {x, y};
}

// The sizes of the icon that a title bar and a task bar show; the larger pictures in the file are left
// undecoded, so that start-up does not inflate them for nothing.
QIcon titleBarIcon() {
    QIcon icon;
    QImageReader reader(QStringLiteral(":/pictures/icon.ico"));
    for (int image = 0; image < reader.imageCount(); ++image) {
        reader.jumpToImage(image);
        if (reader.size().width() <= 64) {
            icon.addPixmap(QPixmap::fromImage(reader.read()));
        }
    }
    return icon;
}

/// The suggested group: a light cyan, apart from the preview's white and every cell colour.
const GroupMarkStyle kHintMarkStyle{QColor(90, 225, 255), true};

/// H asks for a hint; held down, it asks once.
bool isHintKey(const QKeyEvent& event) {
    return event.key() == Qt::Key_H && !event.isAutoRepeat() &&
           !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

/// The game's key for a key press, if it is one the game answers.
std::optional<Key> gameKey(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return std::nullopt;
    }
    switch (event.key()) {
        case Qt::Key_Up:
            return Key::Up;
        case Qt::Key_Down:
            return Key::Down;
        case Qt::Key_Left:
            return Key::Left;
        case Qt::Key_Right:
            return Key::Right;
        case Qt::Key_Home:
            return Key::Home;
        case Qt::Key_End:
            return Key::End;
        case Qt::Key_PageUp:
            return Key::PageUp;
        case Qt::Key_PageDown:
            return Key::PageDown;
        case Qt::Key_Tab:
            return event.modifiers() & Qt::ShiftModifier ? Key::Previous : Key::Next;
        case Qt::Key_Backtab:
            return Key::Previous;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            return Key::Press;
        case Qt::Key_Escape:
            return Key::Escape;
        default:
            return std::nullopt;
    }
}

/// What a key press asks of the moves played: take one back (Ctrl+Z) or play one again (Ctrl+Y,
/// Ctrl+Shift+Z); none for any other key.
enum class HistoryKey { None, Undo, Redo };
HistoryKey historyKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    if (event.key() == Qt::Key_Z && modifiers == Qt::ControlModifier) {
        return HistoryKey::Undo;
    }
    if ((event.key() == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) ||
        (event.key() == Qt::Key_Y && modifiers == Qt::ControlModifier)) {
        return HistoryKey::Redo;
    }
    return HistoryKey::None;
}

}  // namespace

FrmZipGlow::FrmZipGlow(Game& game)
    : game_(game),
      focus_(game),
      input_(
          game, [this] { showHandled(); },
          // Clicks and keys sent while a stage ended may still wait in the window system's queue.
          [] { QCoreApplication::processEvents(); }) {
    setWindowTitle(tr("ZipGlow(PC版 by Mossfen）"));
    setWindowIcon(titleBarIcon());
    // Resizable and maximisable; never smaller than designed.
    setGeometry(QRect(initialClientPosition(), QSize(kClientWidth, kClientHeight)));
    setMinimumSize(kClientWidth, kClientHeight);
    fillBlack(*this);

    // Before any button exists: Qt keeps the first interface it makes for a control, and naming one or
    // giving it a tooltip may make that interface already.
    QAccessible::installFactory(&AccessiblePictureButton::factory);
    // Created in stacking order: the menu picture, the buttons over it, the two containers over all.
    buildMenu();
    Pgame_ = new BoardView(game_.board(), this);
    Pgame_->showBursts(game_.bursts());
    layout_.place(Pgame_, kBoardRect);
    buildControls();
    // Moves over the board reach it even with no button down: the mark follows the pointer.
    Pgame_->setMouseTracking(true);
    notice_ = new StageNoticeView(this);
    layout_.place(notice_, QRect(QPoint(35, 120 + 95), StageNoticeView::kDesignSize));
    nameControls();
    connectInput();
    hint_ = std::make_unique<HintFinder>(
        [this] { QMetaObject::invokeMethod(this, &FrmZipGlow::takeHint, Qt::QueuedConnection); });
    syncFromModel();
}

void FrmZipGlow::buildMenu() {
    imgMenu_ = new PictureButton(QStringLiteral(":/pictures/menu.jpg"), this);
    layout_.place(imgMenu_, kMenuRect);
    menuRing_ = new FocusRing(this);  // over the menu picture, under the buttons
    btNewGame_ = new PictureButton(QStringLiteral(":/pictures/newgame.jpg"), this);
    btResume_ = new PictureButton(QStringLiteral(":/pictures/resume.jpg"), this);
    btList_ = new PictureButton(QStringLiteral(":/pictures/credits.jpg"), this);
    menuButtons_ = {btNewGame_, btResume_, btList_};
    for (std::size_t button = 0; button < menuButtons_.size(); ++button) {
        layout_.place(menuButtons_[button], kMenuButtonRects[button]);
    }
    // The pictures are decoded on a thread of their own while the rest of the window is built and the first
    // board dealt, so that the first frame does not wait for them.
    pictures_ = std::make_unique<PictureDecoder>();
    for (PictureButton* picture : {imgMenu_, btNewGame_, btResume_, btList_}) {
        picture->decodeAhead(*pictures_);
    }
    pictures_->start();
}

void FrmZipGlow::connectInput() {
    for (MenuButton button : kMenuButtons) {
        connect(menuButton(button), &PictureButton::clicked, this, [this, button] {
            handle(InputKind::Player, [this, button] {
                focus_.follow(button);
                game_.clickMenuButton(button);
            });
        });
    }
    connect(Pgame_, &BoardView::cellPressed, this, [this](int index) {
        handle(InputKind::Player, [this, index] {
            focus_.follow(index);
            game_.clickCell(index);
        });
    });
    // Keys reach whichever control has Qt's focus; mouse presses the control under the pointer, or this
    // window when the control lets them through.
    for (QWidget* control :
         {static_cast<QWidget*>(this), static_cast<QWidget*>(imgMenu_), static_cast<QWidget*>(btNewGame_),
          static_cast<QWidget*>(btResume_), static_cast<QWidget*>(btList_), static_cast<QWidget*>(Pgame_)}) {
        control->installEventFilter(this);
    }
}

void FrmZipGlow::nameControls() {
    const std::pair<PictureButton*, std::pair<QString, QString>> buttons[] = {
        {btNewGame_, {tr("新游戏"), tr("从第一关开始新的一局，最高分保留")}},
        {btResume_, {tr("继续游戏"), tr("回到上次离开的那一局")}},
        {btList_, {tr("制作者"), tr("打开制作者说明")}},
    };
    for (const auto& [button, text] : buttons) {
        button->setFocusPolicy(Qt::TabFocus);
        button->setAccessibleName(text.first);
        button->setAccessibleDescription(text.second);
    }
    notice_->setAccessibleName(tr("本关结果"));
    Pgame_->setFocusPolicy(Qt::TabFocus);
    Pgame_->setAccessibleName(tr("棋盘"));
}

FrmZipGlow::~FrmZipGlow() {
    // The worker may be about to post its answer to this window: it ends while the window is whole.
    hint_.reset();
    // The side windows have no parent, being windows of their own, but they belong to this one: left
    // open, they would outlive it and call back into a game that may be gone.
    delete FHelp_;
    delete rules_;
    delete bestGamesWindow_;
}

CreditsWindow* FrmZipGlow::FHelp() const {
    return FHelp_;
}

RulesWindow* FrmZipGlow::rulesWindow() const {
    return rules_;
}

LeaderboardWindow* FrmZipGlow::bestGamesWindow() const {
    return bestGamesWindow_;
}

void FrmZipGlow::handle(InputKind kind, std::function<void()> handler) {
    input_.run(kind, std::move(handler));
    // Held input has run too once the queue is idle: the board is still, so a group may be marked again.
    if (!input_.busy()) {
        refreshMarks();
    }
}

void FrmZipGlow::refreshMarks() {
    std::vector<GroupMark> marks;
    if (game_.screen().Pgame && !input_.busy()) {
        // Under the preview, which is drawn over it when both mark one group.
        if (const int hinted = hint_ ? hint_->suggestion(game_.board()) : -1; hinted >= 0) {
            marks.push_back({game_.previewAt(hinted), kHintMarkStyle});
        }
        const int cell =
            focus_.marked() ? focus_.cell() : (pointerOnBoard_ ? Pgame_->cellUnder(pointer_) : -1);
        if (GroupPreview preview = game_.previewAt(cell); !preview.empty()) {
            marks.push_back({std::move(preview), kPreviewMarkStyle});
        }
    }
    Pgame_->setGroupMarks(std::move(marks));
}

void FrmZipGlow::askHint() {
    if (game_.screen().Pgame) {
        hint_->ask(game_.board());
    }
}

void FrmZipGlow::takeHint() {
    // An answer that comes during a pause is for a board that is changing: dropped, as input cancels it.
    if (input_.busy()) {
        hint_->cancel();
        return;
    }
    if (hint_->collect()) {
        refreshMarks();
    }
}

void FrmZipGlow::showHandled() {
    focus_.settle();
    syncFromModel();
    followFocus();
}

PictureButton* FrmZipGlow::menuButton(MenuButton button) const {
    return menuButtons_[static_cast<std::size_t>(button)];
}

void FrmZipGlow::followFocus() {
    const Screen& screen = game_.screen();
    QWidget* target = nullptr;
    if (screen.Pgame) {
        Pgame_->describeCell(focus_.cell(), game_.cellsClearedBy(focus_.cell()));
        target = Pgame_;
    } else if (screen.imgMenu) {
        target = menuButton(focus_.button());
    }
    if (target && focusWidget() != target) {
        target->setFocus(Qt::OtherFocusReason);
    }
}

void FrmZipGlow::onBoardActivity(std::function<void()> onActivity) {
    onBoardActivity_ = std::move(onActivity);
}

void FrmZipGlow::onBoardLeft(std::function<void()> onLeft) {
    onBoardLeft_ = std::move(onLeft);
}

bool FrmZipGlow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Close && watched == windowHandle()) {
        // A close request from the window system while a handler runs, perhaps the question of an earlier
        // one: Qt would take it as granted without asking, since the window is already closing.
        if (input_.busy()) {
            input_.hold(InputKind::Close, [this] { close(); });
            event->ignore();
            return true;
        }
        return false;
    }
    if (watched == Pgame_ && (type == QEvent::MouseMove || type == QEvent::Enter || type == QEvent::Leave)) {
        pointerOnBoard_ = type != QEvent::Leave;
        if (pointerOnBoard_) {
            pointer_ = static_cast<QSinglePointEvent*>(event)->position();
        }
        refreshMarks();
    }
    if (boardShown_ && onBoardActivity_ &&
        (type == QEvent::MouseMove || type == QEvent::MouseButtonPress || type == QEvent::KeyPress)) {
        onBoardActivity_();
    }
    // Input while the hint searches cancels it: the board it was asked about may be about to change.
    if (type == QEvent::MouseButtonPress ||
        (type == QEvent::KeyPress && !isHintKey(*static_cast<QKeyEvent*>(event)))) {
        hint_->cancel();
    }
    if (type == QEvent::MouseButtonPress && focus_.marked()) {
        focus_.hideMark();
        syncFromModel();
    } else if (type == QEvent::KeyRelease) {
        keyRepeat_.released(*static_cast<QKeyEvent*>(event));
    } else if (type == QEvent::KeyPress) {
        const auto& keyEvent = *static_cast<QKeyEvent*>(event);
        if (pressControlKey(keyEvent)) {
            return true;
        }
        if (const HistoryKey history = historyKey(keyEvent); history != HistoryKey::None) {
            // Held down, it takes back or plays again one move only, as a held Enter pops one group.
            if (!keyRepeat_.repeats(keyEvent)) {
                handle(InputKind::Player, [this, history] {
                    history == HistoryKey::Undo ? game_.undoMove() : game_.redoMove();
                });
            }
            return true;
        }
        if (isHintKey(keyEvent)) {
            handle(InputKind::Player, [this] { askHint(); });
            return true;
        }
        if (const std::optional<Key> key = gameKey(keyEvent)) {
            const bool autoRepeated = keyRepeat_.repeats(keyEvent);
            handle(InputKind::Player, [this, key, autoRepeated] { focus_.press(*key, autoRepeated); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FrmZipGlow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (QWindow* window = windowHandle(); window && !watchingCloseRequests_) {
        window->installEventFilter(this);
        watchingCloseRequests_ = true;
    }
    focus_.settle();
    syncFromModel();
    followFocus();
}

void FrmZipGlow::syncFromModel() {
    const Screen& screen = game_.screen();
    imgMenu_->setVisible(screen.imgMenu);
    btNewGame_->setVisible(screen.btNewGame);
    btResume_->setVisible(screen.btResume);
    btList_->setVisible(screen.btList);
    Pgame_->setVisible(screen.Pgame);
    Pgame_->markCell(screen.Pgame && focus_.marked() ? focus_.cell() : -1);
    if (screen.imgMenu && focus_.marked()) {
        menuRing_->surround(menuButton(focus_.button())->geometry(), layout_.scale());
    } else {
        menuRing_->hide();
    }
    menuControls_.setVisible(screen.imgMenu);
    refreshMarks();
    notice_->display(game_.stageEndNotice());
    showScorePanel(screen.pGame2);
    boardControls_.setVisible(screen.pGame2);
    showHistoryButtons();
    // The board paints over its whole area, so Qt would skip it on a window repaint unless told it changed.
    Pgame_->update();
    showCredits(screen.FHelp);
    if (screen.Pgame && !boardShown_ && onBoardActivity_) {
        onBoardActivity_();
    } else if (!screen.Pgame && boardShown_ && onBoardLeft_) {
        onBoardLeft_();
    }
    boardShown_ = screen.Pgame;
}

// The panel and the credits window are built when first shown: their fonts would otherwise be looked
// up, and the CJK faces loaded, before the menu (which has no text) is drawn.
void FrmZipGlow::showScorePanel(bool shown) {
    if (shown && !pGame2_) {
        pGame2_ = new ScorePanelView(this);
        layout_.place(pGame2_, kPanelRect);
        pGame2_->setAccessibleName(tr("得分板"));
        pGame2_->setAccessibleDescription(tr("最高分、关数、本关目标和得分"));
    }
    if (pGame2_) {
        pGame2_->setVisible(shown);
        pGame2_->display(game_.panel());
    }
}

void FrmZipGlow::showCredits(bool shown) {
    if (shown && !FHelp_) {
        FHelp_ = new CreditsWindow([this] { game_.creditsClosed(); });
    }
    // Pressed again while open, perhaps behind the game window: brought to the front, over it.
    if (shown && creditsAsked_ != game_.creditsAsked()) {
        FHelp_->openOver(this);
    } else if (!shown && FHelp_) {
        FHelp_->close();
    }
    creditsAsked_ = game_.creditsAsked();
}

void FrmZipGlow::buildControls() {
    btBestGames_ = menuControls_.addButton(QStringLiteral(":/pictures/leaderboard.ico"), tr("排行榜"),
                                           tr("打开排行榜：最好的十局（F2 键）"));
    btRules_ = menuControls_.addButton(QStringLiteral(":/pictures/rules.ico"), tr("玩法"),
                                       tr("打开玩法说明（F1 键）"));
    btMenuSound_ = menuControls_.addButton(QStringLiteral(":/pictures/sound-on.ico"), {}, {});
    btMarks_ = menuControls_.addButton(QStringLiteral(":/pictures/marks-off.ico"), tr("颜色标记"), {});
    btSound_ = boardControls_.addButton(QStringLiteral(":/pictures/sound-on.ico"), {}, {});
    btHint_ = boardControls_.addButton(QStringLiteral(":/pictures/hint.ico"), tr("提示"),
                                       tr("标出建议的下一步（H 键）"));
    btUndo_ = boardControls_.addButton(QStringLiteral(":/pictures/undo.ico"), tr("撤销"),
                                       tr("撤销上一步，可一直撤回到本关开始（Ctrl+Z 键）"));
    btUndo_->setToolTip(tr("撤销（Ctrl+Z）"));
    btRedo_ = boardControls_.addButton(QStringLiteral(":/pictures/redo.ico"), tr("重做"),
                                       tr("重走刚撤销的那一步（Ctrl+Y 或 Ctrl+Shift+Z 键）"));
    btRedo_->setToolTip(tr("重做（Ctrl+Y）"));
    connect(btBestGames_, &PictureButton::clicked, this, &FrmZipGlow::openBestGames);
    connect(btRules_, &PictureButton::clicked, this, &FrmZipGlow::openRules);
    connect(btMarks_, &PictureButton::clicked, this, &FrmZipGlow::switchColourMarks);
    // The same path as the H key: the press that clicks it has already cancelled any earlier search.
    connect(btHint_, &PictureButton::clicked, this,
            [this] { handle(InputKind::Player, [this] { askHint(); }); });
    // The same path as Ctrl+Z and Ctrl+Y: a click while cells pop waits its turn, as a key does.
    connect(btUndo_, &PictureButton::clicked, this,
            [this] { handle(InputKind::Player, [this] { game_.undoMove(); }); });
    connect(btRedo_, &PictureButton::clicked, this,
            [this] { handle(InputKind::Player, [this] { game_.redoMove(); }); });
    for (IconButton* sound : {btMenuSound_, btSound_}) {
        connect(sound, &PictureButton::clicked, this, &FrmZipGlow::switchSound);
    }
    showSoundState();
    showColourMarks(false);
}

bool FrmZipGlow::pressControlKey(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier) || key.isAutoRepeat()) {
        return false;
    }
    switch (key.key()) {
        case Qt::Key_M:
            switchSound();
            return true;
        case Qt::Key_F1:
            openRules();
            return true;
        case Qt::Key_F2:
            openBestGames();
            return true;
        case Qt::Key_F3:
            switchColourMarks();
            return true;
        case Qt::Key_F11:
            switchFullScreen();
            return true;
        default:
            return false;
    }
}

void FrmZipGlow::keepSettings(SettingsKeeper& settings) {
    settings_ = &settings;
    const Settings& chosen = settings.settings();
    if (chosen.windowWidth >= kClientWidth && chosen.windowHeight >= kClientHeight) {
        resize(chosen.windowWidth, chosen.windowHeight);
    }
    if (chosen.fullScreen) {
        setWindowState(windowState() | Qt::WindowFullScreen);
    } else if (chosen.maximised) {
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    showColourMarks(chosen.colourMarks);
    showSoundState();
    if (onSoundSwitch_) {
        onSoundSwitch_(chosen.soundOn);
    }
}

void FrmZipGlow::onSoundSwitch(std::function<void(bool on)> onSound) {
    onSoundSwitch_ = std::move(onSound);
    if (onSoundSwitch_ && settings_) {
        onSoundSwitch_(settings_->settings().soundOn);
    }
}

void FrmZipGlow::showSoundTrouble(const QString& reason) {
    soundTrouble_ = reason;
    showSoundState();
}

void FrmZipGlow::keepBestGames(const LeaderboardKeeper& table) {
    bestGames_ = &table;
}

void FrmZipGlow::showSoundState() {
    const bool on = !settings_ || settings_->settings().soundOn;
    for (IconButton* sound : {btMenuSound_, btSound_}) {
        showSoundSwitch(*sound, on, soundTrouble_);
    }
}

void FrmZipGlow::switchSound() {
    bool on = true;
    if (settings_) {
        settings_->change([](Settings& settings) { settings.soundOn = !settings.soundOn; });
        on = settings_->settings().soundOn;
    }
    showSoundState();
    if (onSoundSwitch_) {
        onSoundSwitch_(on);
    }
}

void FrmZipGlow::showHistoryButtons() {
    const bool undo = game_.canUndo();
    const bool redo = game_.canRedo();
    btUndo_->setEnabled(undo);
    btUndo_->setIcon(undo ? QStringLiteral(":/pictures/undo.ico")
                          : QStringLiteral(":/pictures/undo-off.ico"));
    btRedo_->setEnabled(redo);
    btRedo_->setIcon(redo ? QStringLiteral(":/pictures/redo.ico")
                          : QStringLiteral(":/pictures/redo-off.ico"));
}

void FrmZipGlow::switchColourMarks() {
    const bool on = !Pgame_->colourMarksShown();
    if (settings_) {
        settings_->change([on](Settings& settings) { settings.colourMarks = on; });
    }
    showColourMarks(on);
}

void FrmZipGlow::showColourMarks(bool on) {
    Pgame_->showColourMarks(on);
    btMarks_->setIcon(on ? QStringLiteral(":/pictures/marks-on.ico")
                         : QStringLiteral(":/pictures/marks-off.ico"));
    btMarks_->setAccessibleDescription(on ? tr("每种颜色的方块带有自己的标记：开（F3 键）")
                                          : tr("每种颜色的方块带有自己的标记：关（F3 键）"));
}

void FrmZipGlow::openRules() {
    if (!rules_) {
        rules_ = new RulesWindow({});
    }
    rules_->openOver(this);
}

void FrmZipGlow::openBestGames() {
    if (!bestGamesWindow_) {
        static const Leaderboard kEmpty;
        bestGamesWindow_ =
            new LeaderboardWindow(bestGames_ ? bestGames_->table() : kEmpty, game_.latestPlace(), {});
    }
    bestGamesWindow_->openOver(this);
}

void FrmZipGlow::switchFullScreen() {
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void FrmZipGlow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layout_.resize(size());
    if (game_.screen().imgMenu && focus_.marked()) {
        menuRing_->surround(menuButton(focus_.button())->geometry(), layout_.scale());
    }
}

void FrmZipGlow::rememberWindow() {
    if (!settings_) {
        return;
    }
    const QSize normal = normalGeometry().isValid() ? normalGeometry().size() : size();
    const bool fullScreen = isFullScreen();
    const bool maximised = isMaximized();
    settings_->change([&](Settings& settings) {
        settings.windowWidth = normal.width();
        settings.windowHeight = normal.height();
        settings.fullScreen = fullScreen;
        settings.maximised = maximised;
    });
}

void FrmZipGlow::bringToFront() {
    if (isVisible()) {
        if (isMinimized()) {
            showNormal();
        }
        raise();
        activateWindow();
        // A desktop that keeps the focus from a program the player is not using marks the window as
        // wanting attention instead.
        QApplication::alert(this);
    }
    if (QWidget* box = QApplication::activeModalWidget()) {
        box->raise();
        box->activateWindow();
    }
}

void FrmZipGlow::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (input_.busy()) {
        // Asked again once the running handler has returned, in its place among the held input.
        input_.hold(InputKind::Close, [this] { close(); });
        return;
    }
    bool quit = false;
    handle(InputKind::Close, [this, &quit] { quit = game_.requestClose(); });
    if (quit) {
        rememberWindow();
        for (QWidget* side : {static_cast<QWidget*>(rules_), static_cast<QWidget*>(bestGamesWindow_)}) {
            if (side) {
                side->close();
            }
        }
    }
    event->setAccepted(quit);
}

}  // namespace zipglow
