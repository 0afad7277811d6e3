// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <functional>

namespace zipglow {

/// The credits window: six lines of credits in a box that can be read and copied from; Escape closes it.
class CreditsWindow : public QWidget {
    Q_OBJECT

  public:
    /// `onClosed` runs when the player closes the window with its own close button.
    explicit CreditsWindow(std::function<void()> onClosed);

    /// Shows the window in the middle of the screen, or brings it to the front if it is already open.
    void open();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    std::function<void()> onClosed_;
};

}  // namespace zipglow
