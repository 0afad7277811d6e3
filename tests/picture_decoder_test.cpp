// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "ui/picture_decoder.h"

namespace zipglow {
namespace {

const QString kMenu = QStringLiteral(":/pictures/menu.jpg");
const QString kNewGame = QStringLiteral(":/pictures/newgame.jpg");
const QString kMissing = QStringLiteral(":/pictures/no-such-picture.jpg");

// What the decoder hands over is exactly what the window would have decoded itself, and only where it
// is taken at the size it was asked for; everything else leaves the caller to decode.
TEST(PictureDecoderTest, HandsEachPictureOverOnceAtTheSizeItWasAskedFor) {
    PictureDecoder decoder;
    decoder.add(kMenu, QSize(330, 387));
    decoder.add(kNewGame, QSize(191, 57));
    decoder.add(kMissing, QSize(10, 10));
    EXPECT_TRUE(decoder.take(kMenu, QSize(330, 387)).isNull()) << "nothing is decoded before start()";
    decoder.start();

    const QImage menu = decoder.take(kMenu, QSize(330, 387));
    ASSERT_FALSE(menu.isNull());
    EXPECT_EQ(menu.size(), QSize(330, 387));
    EXPECT_TRUE(menu == stretchedPicture(kMenu, QSize(330, 387)));
    EXPECT_TRUE(decoder.take(kMenu, QSize(330, 387)).isNull()) << "taken twice";

    EXPECT_TRUE(decoder.take(kNewGame, QSize(382, 114)).isNull()) << "taken at another scale";
    EXPECT_TRUE(decoder.take(kNewGame, QSize(191, 57)).isNull()) << "handed over already";
    EXPECT_TRUE(decoder.take(kMissing, QSize(10, 10)).isNull());
    EXPECT_TRUE(decoder.take(QStringLiteral(":/pictures/resume.jpg"), QSize(193, 57)).isNull())
        << "never asked for";
}

TEST(PictureDecoderTest, EndsWithPicturesNeverTaken) {
    for (int decoders = 0; decoders < 20; ++decoders) {
        PictureDecoder decoder;
        decoder.add(kMenu, QSize(660, 774));
        decoder.add(kNewGame, QSize(191, 57));
        decoder.start();
    }
    PictureDecoder neverStarted;
    neverStarted.add(kMenu, QSize(330, 387));
}

}  // namespace
}  // namespace zipglow
