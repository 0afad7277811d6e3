// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <functional>

namespace zipglow {

/// A small window of its own beside the game's (the credits, the rules, the best games): black, of one
/// fixed size, opened over the game window, brought to the front when opened again, closed by Escape or
/// its close button, and deleted once closed, so that it holds no memory while it is not shown: what it
/// freed goes back to the system once it is gone, and the font files' pages once its words are drawn.
class SideWindow : public QWidget {
    Q_OBJECT

  public:
    /// `onClosed` runs when the window closes, whichever way; `size` is its inside.
    SideWindow(QSize size, std::function<void()> onClosed);
    ~SideWindow() override;
    SideWindow(const SideWindow&) = delete;
    SideWindow& operator=(const SideWindow&) = delete;

    /// Shows the window centred over `over` (kept on `over`'s screen), or brings it to the front and over
    /// `over` when it is already open.
    void openOver(QWidget* over);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    std::function<void()> onClosed_;
};

}  // namespace zipglow
