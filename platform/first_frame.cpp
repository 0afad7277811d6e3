// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <utility>

namespace zipglow {
namespace {

// Watches every paint in the application, since the widget's controls may cover all of it, and goes once
// it has seen one of the widget's or its controls'.
class FirstFrameWatch : public QObject {
  public:
    FirstFrameWatch(QWidget& window, std::function<void()> then) : window_(window), then_(std::move(then)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && !seen_ &&
            (watched == &window_ || window_.isAncestorOf(static_cast<QWidget*>(watched)))) {
            seen_ = true;
            // The frame is painted and then flushed to the screen before the loop turns again.
            QTimer::singleShot(0, this, [this] {
                then_();
                deleteLater();
            });
        }
        return false;
    }

  private:
    QWidget& window_;
    std::function<void()> then_;
    bool seen_ = false;
};

}  // namespace

void afterFirstFrame(QWidget& window, std::function<void()> then) {
    // Goes with the window, should the window go before it is drawn.
    auto* watch = new FirstFrameWatch(window, std::move(then));
    watch->setParent(&window);
    QCoreApplication::instance()->installEventFilter(watch);
}

}  // namespace zipglow
