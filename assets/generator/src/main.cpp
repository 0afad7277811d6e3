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

#include <functional>
#include <vector>

#include "cell_picture.h"
#include "colour_marks.h"
#include "control_pictures.h"
#include "fonts.h"
#include "ico_file.h"
#include "icon_picture.h"
#include "menu_layout.h"
#include "menu_picture.h"
#include "picture_sets.h"
#include "plate.h"
#include "pop_sound.h"
#include "wav_file.h"

namespace {

using namespace zipglow::art;

constexpr int kJpegQuality = 94;

// The designed size goes first: that is the image a plain QImage or QPixmap load of the file gets.
// Every size Windows asks of a program's icon (16 to 256 px, 24 and 48 included), at its own scale and in
// the larger views, and the desktop's icon themes.
const QList<int> kIconSizes = {kIconDesignSide, 16, 24, 32, 48, 128, 256};
const QList<int> kCellSizes = {kCellDesignSide, 64, 96, 128};
// The small picture buttons are drawn larger on the menu than on the score panel, and grow with the window.
const QList<int> kControlSizes = {kControlDesignSide, 16, 32, 40, 48, 64, 80, 96, 128};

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

// The menu picture and the three buttons of one language, each button at its own picture size, every
// caption at the set's one size.
bool writePicturesWithWords(const QDir& out, const PictureSet& set) {
    const qreal size = menuCaptionSize(set.plates, set.buttons);
    return writeJpeg(out.filePath("menu.jpg"), drawMenu(set.plates, size, set.edition)) &&
           writeJpeg(out.filePath("newgame.jpg"),
                     drawButton(QSize(276, 105), buttonRect(0).size(), set.buttons[0], size)) &&
           writeJpeg(out.filePath("resume.jpg"),
                     drawButton(QSize(272, 107), buttonRect(1).size(), set.buttons[1], size)) &&
           writeJpeg(out.filePath("credits.jpg"),
                     drawButton(QSize(274, 104), buttonRect(2).size(), set.buttons[2], size));
}

// Every family installed and every word settable, or the reason why not.
QString whyNotDrawable(const std::vector<PictureSet>& sets) {
    for (const PictureSet& set : sets) {
        std::vector<Words> words(set.plates.begin(), set.plates.end());
        words.insert(words.end(), set.buttons.begin(), set.buttons.end());
        words.push_back(set.edition);
        for (const Words& each : words) {
            if (!fontInstalled(each.family)) {
                return "font family \"" + each.family +
                       "\" is missing: install fonts-noto-cjk and fonts-dejavu-core";
            }
            const QString missing = missingGlyphs(each);
            if (!missing.isEmpty()) {
                return each.family + " has no glyph for \"" + missing + "\" in \"" + each.text + '"';
            }
        }
    }
    return {};
}

// The designed Chinese set in the folder itself, every other language's in a folder of its own.
bool writeAll(const QDir& out, const std::vector<PictureSet>& sets) {
    if (!writeIcon(out.filePath("icon.ico"), kIconSizes, drawIcon) ||
        !writeIcon(out.filePath("cell.ico"), kCellSizes, drawCell)) {
        return false;
    }
    for (const ControlPicture& control : controlPictures()) {
        if (!writeIcon(out.filePath(control.file), kControlSizes, control.draw)) {
            return false;
        }
    }
    for (int colour = 1; colour <= 5; ++colour) {
        if (!writeIcon(out.filePath(QStringLiteral("mark%1.ico").arg(colour)), kCellSizes,
                       [colour](int side) { return drawColourMark(colour, side); })) {
            return false;
        }
    }
    for (const PictureSet& set : sets) {
        if (!out.mkpath(set.folder.isEmpty() ? "." : set.folder) ||
            !writePicturesWithWords(set.folder.isEmpty() ? out : QDir(out.filePath(set.folder)), set)) {
            return false;
        }
    }
    return writeWav(out.filePath("pop.wav"), synthesisePop(), kPopSampleRate);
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
    const std::vector<PictureSet> sets = pictureSets();
    const QString problem = whyNotDrawable(sets);
    if (!problem.isEmpty()) {
        err << problem << '\n';
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists() || !writeAll(out, sets)) {
        err << "could not write every file into " << out.path() << '\n';
        return 1;
    }
    return 0;
}
