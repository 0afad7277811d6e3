// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

namespace zipglow::art {

/// The small picture buttons are designed at this side, on the score panel and on the menu alike.
inline constexpr int kControlDesignSide = 24;

/// One small picture button: its file name and how it is drawn at a side.
struct ControlPicture {
    QString file;
    std::function<QImage(int side)> draw;
};

/// Every small picture button, without words: the sound switch on, off and without a device, the table of
/// best games, the rules, and the colour marks switch on and off.
std::vector<ControlPicture> controlPictures();

}  // namespace zipglow::art
