// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>

#include "ui/icon_picture.h"

namespace zipglow {
namespace {

// The one picture decoded for a box is, pixel for pixel, the one a QIcon of the whole file gives for it:
// sizes in the file, between them, above the largest and below the smallest, and not square.
TEST(IconPictureTest, GivesWhatAQIconOfTheWholeFileGives) {
    const QString icons[] = {QStringLiteral(":/pictures/sound-on.ico"), QStringLiteral(":/pictures/cell.ico"),
                             QStringLiteral(":/pictures/hint.ico")};
    const QSize boxes[] = {{24, 24}, {36, 36}, {48, 48}, {50, 50}, {12, 12}, {200, 200}, {30, 60}, {70, 20}};
    for (const QString& icon : icons) {
        for (const QSize box : boxes) {
            const QImage expected = QIcon(icon).pixmap(box).toImage();
            const QImage taken = iconPicture(icon, box).toImage();
            ASSERT_FALSE(taken.isNull()) << icon.toStdString();
            EXPECT_EQ(taken.size(), expected.size())
                << icon.toStdString() << " at " << box.width() << "x" << box.height();
            EXPECT_TRUE(taken.convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
                        expected.convertToFormat(QImage::Format_ARGB32_Premultiplied))
                << icon.toStdString() << " at " << box.width() << "x" << box.height();
        }
    }
}

TEST(IconPictureTest, NothingForAMissingFileOrAnEmptyBox) {
    EXPECT_TRUE(iconPicture(QStringLiteral(":/pictures/no-such.ico"), QSize(24, 24)).isNull());
    EXPECT_TRUE(iconPicture(QStringLiteral(":/pictures/cell.ico"), QSize()).isNull());
    EXPECT_TRUE(iconPicture(QStringLiteral(":/pictures/cell.ico"), QSize(0, 24)).isNull());
}

}  // namespace
}  // namespace zipglow
