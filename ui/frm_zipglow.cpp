#include "frm_zipglow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QScreen>

#include <algorithm>

#include "board_view.h"
#include "credits_window.h"
#include "game.h"
#include "picture_button.h"
#include "score_panel_view.h"

namespace zipglow {
namespace {

constexpr int kClientWidth = 330;
constexpr int kClientHeight = 453;
constexpr QPoint kInitialClientPosition{467, 194};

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

}  // namespace

FrmZipGlow::FrmZipGlow(Game& game) : game_(game) {
    setWindowTitle(QStringLiteral("ZipGlow(PC版 by Mossfen）"));
    setWindowIcon(titleBarIcon());
    // A fixed frame with the close button only: no minimise, no maximise, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setGeometry(QRect(initialClientPosition(), QSize(kClientWidth, kClientHeight)));
    setFixedSize(kClientWidth, kClientHeight);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::black);
    setPalette(background);

    // Created in stacking order: the menu picture, the buttons over it, the two containers over all.
    imgMenu_ = new PictureButton(QStringLiteral(":/pictures/menu.jpg"), this);
    imgMenu_->setGeometry(0, 0, 330, 387);
    btNewGame_ = new PictureButton(QStringLiteral(":/pictures/newgame.jpg"), this);
    btNewGame_->setGeometry(64, 168, 191, 57);
    btResume_ = new PictureButton(QStringLiteral(":/pictures/resume.jpg"), this);
    btResume_->setGeometry(64, 232, 193, 57);
    btList_ = new PictureButton(QStringLiteral(":/pictures/credits.jpg"), this);
    btList_->setGeometry(64, 296, 193, 57);
    Pgame_ = new BoardView(game_.board(), this);
    Pgame_->move(0, 120);

    connect(btNewGame_, &PictureButton::clicked, this, [this] { handle([this] { game_.clickNewGame(); }); });
    connect(btResume_, &PictureButton::clicked, this, [this] { handle([this] { game_.clickResume(); }); });
    connect(btList_, &PictureButton::clicked, this, [this] { handle([this] { game_.clickCredits(); }); });
    connect(Pgame_, &BoardView::cellPressed, this,
            [this](int index) { handle([this, index] { game_.clickCell(index); }); });
    syncFromModel();
}

FrmZipGlow::~FrmZipGlow() {
    delete FHelp_;
}

void FrmZipGlow::handle(const std::function<void()>& handler) {
    if (busy_) {
        held_.push_back([this, handler] { handle(handler); });
        return;
    }
    busy_ = true;
    handler();
    syncFromModel();
    busy_ = false;
    deliverHeld();
}

void FrmZipGlow::deliverHeld() {
    // Only the outermost delivery loops, so that a long line of held events does not nest.
    if (delivering_) {
        return;
    }
    delivering_ = true;
    while (!held_.empty()) {
        const std::function<void()> next = std::move(held_.front());
        held_.pop_front();
        next();
    }
    delivering_ = false;
}

void FrmZipGlow::syncFromModel() {
    const Screen& screen = game_.screen();
    imgMenu_->setVisible(screen.imgMenu);
    btNewGame_->setVisible(screen.btNewGame);
    btResume_->setVisible(screen.btResume);
    btList_->setVisible(screen.btList);
    Pgame_->setVisible(screen.Pgame);
    // The panel and the credits window are built when first shown: their fonts would otherwise be
    // looked up, and the CJK faces loaded, before the menu (which has no text) is drawn.
    if (screen.pGame2 && !pGame2_) {
        pGame2_ = new ScorePanelView(this);
        pGame2_->setGeometry(0, 0, 329, 121);
    }
    if (pGame2_) {
        pGame2_->setVisible(screen.pGame2);
        pGame2_->display(game_.panel());
    }
    // The board paints over its whole area, so Qt would skip it on a window repaint unless told it changed.
    Pgame_->update();
    if (screen.FHelp && !FHelp_) {
        FHelp_ = new CreditsWindow([this] { game_.creditsClosed(); });
    }
    if (screen.FHelp && !FHelp_->isVisible()) {
        FHelp_->open();
    } else if (!screen.FHelp && FHelp_ && FHelp_->isVisible()) {
        FHelp_->hide();
    }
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
    if (busy_) {
        // Asked again once the running handler has returned, in its place among the held events.
        held_.push_back([this] { close(); });
        return;
    }
    bool quit = false;
    handle([this, &quit] { quit = game_.requestClose(); });
    event->setAccepted(quit);
}

}  // namespace zipglow
