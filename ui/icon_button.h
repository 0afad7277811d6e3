// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>

#include "picture_button.h"

namespace zipglow {

/// A small picture button drawn from an icon file that holds the picture at several sizes, the one
/// nearest the button's size on screen taken, so that it stays crisp at any scale; only that picture is
/// decoded and kept. Its words are its tooltip and its screen-reader name.
class IconButton : public PictureButton {
    Q_OBJECT

  public:
    /// Named `name` (also its tooltip) and described by `description` for screen readers; it takes no
    /// keyboard focus, since each small button is reached by a key of its own.
    IconButton(const QString& iconPath, const QString& name, const QString& description, QWidget* parent);

    /// Draws the button from the icon file at `iconPath` from now on.
    void setIcon(const QString& iconPath);
    /// The icon file it is drawn from.
    const QString& iconPath() const { return iconPath_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString iconPath_;
    QPixmap picture_;
    QSize pictureFor_;  // the size the picture was taken for
};

}  // namespace zipglow
