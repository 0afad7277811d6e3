// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QWidget>

namespace zipglow {

class PictureDecoder;

/// A picture stretched to fill its box; emits `clicked` for a left click released inside it. Only the
/// stretched picture is kept, never the file's larger original, and only while the button is shown.
class PictureButton : public QWidget {
    Q_OBJECT

  public:
    PictureButton(const QString& picturePath, QWidget* parent);

    /// Has `decoder` decode the picture at the size the box has now, to be taken from it when the box is
    /// first drawn at that size; `decoder` must outlive the button's first paint.
    void decodeAhead(PictureDecoder& decoder);

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    /// The box's size in device pixels.
    QSize deviceSize() const;
    /// The picture at the box's size in device pixels, decoded from the file when that size changes.
    const QPixmap& pictureForBox();

    QString picturePath_;
    QPixmap picture_;
    PictureDecoder* decoder_ = nullptr;
    bool pressed_ = false;
};

}  // namespace zipglow
