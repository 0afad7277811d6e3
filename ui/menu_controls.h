// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QString>

#include <vector>

class QWidget;

namespace zipglow {

class DesignLayout;
class IconButton;

/// The row of small picture buttons in the free black band under the menu picture, beside the three
/// designed buttons: the best games, the rules, the sound switch and the colour marks. Buttons take the
/// row's places from the left, in the order they are added, the row kept centred.
class MenuControls {
  public:
    /// A button's side and the gap between two, in design pixels, and the row's top.
    static constexpr int kSide = 40;
    static constexpr int kGap = 14;
    static constexpr int kTop = 400;
    static constexpr int kMost = 5;

    /// Buttons are children of `window`, laid out by `layout`; both must outlive the row.
    MenuControls(QWidget& window, DesignLayout& layout);

    /// Adds a button drawn from `iconPath`, named `name` for screen readers and its tooltip, described by
    /// `description` (which says its key). The caller connects its `clicked` signal.
    IconButton* addButton(const QString& iconPath, const QString& name, const QString& description);
    /// Shows or hides every button.
    void setVisible(bool shown);

  private:
    /// Lays the row out again, centred, for the buttons it has.
    void arrange();

    QWidget& window_;
    DesignLayout& layout_;
    std::vector<IconButton*> buttons_;
};

}  // namespace zipglow
