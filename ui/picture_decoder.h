// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <condition_variable>
#include <mutex>
#include <vector>

namespace zipglow {

/// The picture at `path` stretched to `size` (device pixels), as the menu draws it; a null image when the
/// file cannot be read or the size is empty.
QImage stretchedPicture(const QString& path, QSize size);

/// Decodes and stretches pictures on a thread of Qt's global pool while the rest of the window is built, so
/// that the first paint mostly finds them ready instead of decoding them itself.
class PictureDecoder {
  public:
    PictureDecoder() = default;
    /// Waits for the decoding, which stops after the picture it is working on.
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    /// Asks for the picture at `path` stretched to `size`; only before start().
    void add(const QString& path, QSize size);
    /// Starts decoding what was asked for, in that order.
    void start();
    /// The picture asked for at `path`, waiting until it is decoded, and only once: a null image when it
    /// was not asked for (or not at `size`), was taken already, or cannot be read. The caller then
    /// decodes it itself.
    QImage take(const QString& path, QSize size);

  private:
    struct Picture {
        QString path;
        QSize size;
        QImage image;
        bool done = false;
        bool taken = false;
    };

    void run();

    std::vector<Picture> pictures_;
    std::mutex mutex_;
    std::condition_variable decoded_;
    bool started_ = false;
    bool stopping_ = false;
    bool finished_ = false;
};

}  // namespace zipglow
