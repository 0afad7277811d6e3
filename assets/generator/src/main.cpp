// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws every picture and the pop sound of the game into the folder named on the command line.
// Run through scripts/draw-assets.sh; the output is the same bytes on every run.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QTextStream>

#include <array>
#include <functional>

#include "cell_picture.h"
#include "fonts.h"
#include "ico_file.h"
#include "icon_picture.h"
#include "menu_layout.h"
#include "menu_picture.h"
#include "plate.h"
#include "pop_sound.h"
#include "wav_file.h"

namespace {

using namespace zipglow::art;

constexpr int kJpegQuality = 94;

// The designed size goes first: that is the image a plain QImage or QPixmap load of the file gets.
const QList<int> kIconSizes = {kIconDesignSide, 16, 32, 128, 256};
const QList<int> kCellSizes = {kCellDesignSide, 64, 96, 128};

bool writeIcon(const QString& path, const QList<int>& sizes, const std::function<QImage(int)>& draw) {
    QList<QImage> images;
    for (const int side : sizes) {
        images << draw(side);
    }
    return writeIco(path, images) && icoReadsBack(path, images);
}

bool writeJpeg(const QString& path, const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB888).save(path, "JPEG", kJpegQuality);
}

/// The words on the pictures of one language: the menu's three plates, then the three buttons over them.
struct Captions {
    std::array<QString, 3> menu;
    std::array<QString, 3> buttons;
};

const Captions kChinese = {{QStringLiteral("新游戏"), QStringLiteral("继续游戏"), QStringLiteral("排行榜")},
                           {QStringLiteral("新游戏"), QStringLiteral("继续游戏"), QStringLiteral("制作者")}};
const Captions kEnglish = {
    {QStringLiteral("New Game"), QStringLiteral("Continue"), QStringLiteral("Leaderboard")},
    {QStringLiteral("New Game"), QStringLiteral("Continue"), QStringLiteral("Credits")}};

// The menu picture and the three buttons of one language, each button at its own picture size.
bool writePicturesWithWords(const QDir& out, const Captions& captions) {
    return writeJpeg(out.filePath("menu.jpg"), drawMenu(captions.menu)) &&
           writeJpeg(out.filePath("newgame.jpg"),
                     drawButton(QSize(276, 105), buttonRect(0).size(), captions.buttons[0])) &&
           writeJpeg(out.filePath("resume.jpg"),
                     drawButton(QSize(272, 107), buttonRect(1).size(), captions.buttons[1])) &&
           writeJpeg(out.filePath("credits.jpg"),
                     drawButton(QSize(274, 104), buttonRect(2).size(), captions.buttons[2]));
}

// The designed Chinese set in the folder itself, the English one in en/.
bool writeAll(const QDir& out) {
    return writeIcon(out.filePath("icon.ico"), kIconSizes, drawIcon) &&
           writeIcon(out.filePath("cell.ico"), kCellSizes, drawCell) &&
           writePicturesWithWords(out, kChinese) && out.mkpath("en") &&
           writePicturesWithWords(QDir(out.filePath("en")), kEnglish) &&
           writeWav(out.filePath("pop.wav"), synthesisePop(), kPopSampleRate);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: draw_assets OUTPUT_FOLDER\n";
        return 2;
    }
    if (!pinnedFontInstalled()) {
        err << "font family \"" << kFontFamily << "\" is missing: install fonts-noto-cjk\n";
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists() || !writeAll(out)) {
        err << "could not write every file into " << out.path() << '\n';
        return 1;
    }
    return 0;
}
