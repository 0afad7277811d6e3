#include "frm_zipglow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QScreen>

#include <algorithm>

#include "black_background.h"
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
    setWindowTitle(tr("ZipGlow(PC版 by Mossfen）"));
    setWindowIcon(titleBarIcon());
    // A fixed frame with the close button only: no minimise, no maximise, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setGeometry(QRect(initialClientPosition(), QSize(kClientWidth, kClientHeight)));
    setFixedSize(kClientWidth, kClientHeight);
    fillBlack(*this);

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

FrmZipGlow::~FrmZipGlow() = default;

template <typename Handler>
void FrmZipGlow::handle(Handler handler) {
    handler();
    syncFromModel();
}

void FrmZipGlow::syncFromModel() {
    const Screen& screen = game_.screen();
    imgMenu_->setVisible(screen.imgMenu);
    btNewGame_->setVisible(screen.btNewGame);
    btResume_->setVisible(screen.btResume);
    btList_->setVisible(screen.btList);
    Pgame_->setVisible(screen.Pgame);
    showScorePanel(screen.pGame2);
    // The board paints over its whole area, so Qt would skip it on a window repaint unless told it changed.
    Pgame_->update();
    showCredits(screen.FHelp);
}

// The panel and the credits window are built when first shown: their fonts would otherwise be looked
// up, and the CJK faces loaded, before the menu (which has no text) is drawn.
void FrmZipGlow::showScorePanel(bool shown) {
    if (shown && !pGame2_) {
        pGame2_ = new ScorePanelView(this);
        pGame2_->setGeometry(0, 0, 329, 121);
    }
    if (pGame2_) {
        pGame2_->setVisible(shown);
        pGame2_->display(game_.panel());
    }
}

void FrmZipGlow::showCredits(bool shown) {
    if (shown && !FHelp_) {
        FHelp_ = std::make_unique<CreditsWindow>([this] { game_.creditsClosed(); });
    }
    if (shown && !FHelp_->isVisible()) {
        FHelp_->open();
    } else if (!shown && FHelp_ && FHelp_->isVisible()) {
        FHelp_->hide();
    }
}

void FrmZipGlow::closeEvent(QCloseEvent* event) {
    const bool quit = game_.requestClose();
    syncFromModel();
    if (quit) {
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace zipglow
