// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessible_picture_button.h"

#include "icon_button.h"
#include "picture_button.h"

namespace zipglow {

// Starts with the Button role; role() decides the reported role afresh on each query.
AccessiblePictureButton::AccessiblePictureButton(PictureButton* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

// Checked on every call, so a change to the focus policy later moves the button between button and
// picture.
bool AccessiblePictureButton::isButton() const {
    // A small picture button is reached by its own key rather than by Tab, and is a button all the same.
    return widget()->focusPolicy() != Qt::NoFocus || qobject_cast<IconButton*>(widget()) != nullptr;
}

QAccessible::Role AccessiblePictureButton::role() const {
    return isButton() ? QAccessible::Button : QAccessible::Graphic;
}

// The press action is added after the base class's actions, and only for a button; a picture
// offers the base actions alone.
QStringList AccessiblePictureButton::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    if (isButton()) {
        names << pressAction();
    }
    return names;
}

void AccessiblePictureButton::doAction(const QString& actionName) {
    // Any other action name, or a press on a picture or a disabled button, goes to the base class.
    if (actionName == pressAction() && isButton() && widget()->isEnabled()) {
        emit static_cast<PictureButton*>(widget())->clicked();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

// Returns null for any class name other than PictureButton or IconButton, so Qt goes on to its
// other factories.
QAccessibleInterface* AccessiblePictureButton::factory(const QString& className, QObject* object) {
    if (className == QLatin1String(PictureButton::staticMetaObject.className()) ||
        className == QLatin1String(IconButton::staticMetaObject.className())) {
        return new AccessiblePictureButton(static_cast<PictureButton*>(object));
    }
    return nullptr;
}

}  // namespace zipglow
