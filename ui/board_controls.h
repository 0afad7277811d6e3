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

/// The strip of small picture buttons at the right of the score panel, shown with the game screen: the
/// sound switch, and whatever other button the board needs. Buttons take the strip's places in the order
/// they are added: down the rightmost column of four, then down the column to its left.
class BoardControls {
  public:
    /// A button's side and the gap between two, in design pixels.
    static constexpr int kSide = 24;
    static constexpr int kGap = 4;
    /// The top right corner of the strip's first place, in design pixels.
    static constexpr QPoint kTopRight{325, 4};
    static constexpr int kRows = 4;

    /// Buttons are children of `window`, laid out by `layout`; both must outlive the strip.
    BoardControls(QWidget& window, DesignLayout& layout);

    /// Adds a button drawn from `iconPath`, named `name` for screen readers and its tooltip, described by
    /// `description` (which says its key). The caller connects its `clicked` signal.
    IconButton* addButton(const QString& iconPath, const QString& name, const QString& description);
    /// Shows or hides every button, and lifts them over the score panel.
    void setVisible(bool shown);
    const std::vector<IconButton*>& buttons() const { return buttons_; }

    /// The designed place of the button at `slot`.
    static QRect slotRect(int slot);

  private:
    QWidget& window_;
    DesignLayout& layout_;
    std::vector<IconButton*> buttons_;
};

}  // namespace zipglow
