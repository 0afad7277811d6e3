// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

namespace zipglow {

class PictureButton;

/// What assistive technology sees of a picture button: a push button that can be pressed, when it takes
/// the keyboard focus, as the menu's buttons do; otherwise a picture.
class AccessiblePictureButton : public QAccessibleWidget {
  public:
    explicit AccessiblePictureButton(PictureButton* button);

    QAccessible::Role role() const override;
    QStringList actionNames() const override;
    /// Pressing has the button report a click, as a left click would.
    void doAction(const QString& actionName) override;

    /// For QAccessible::installFactory: the interface of every PictureButton.
    static QAccessibleInterface* factory(const QString& className, QObject* object);

  private:
    bool isButton() const;
};

}  // namespace zipglow
