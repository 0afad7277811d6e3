// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_decoder.h"

#include <QThreadPool>

#include <utility>

namespace zipglow {

QImage stretchedPicture(const QString& path, QSize size) {
    const QImage original(path);
    return original.isNull() || size.isEmpty()
               ? QImage()
               : original.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

PictureDecoder::~PictureDecoder() {
    std::unique_lock lock(mutex_);
    stopping_ = true;
    decoded_.wait(lock, [this] { return !started_ || finished_; });
}

void PictureDecoder::add(const QString& path, QSize size) {
    if (!started_) {
        pictures_.push_back({path, size, {}, false, false});
    }
}

void PictureDecoder::start() {
    if (started_ || pictures_.empty()) {
        return;
    }
    started_ = true;
    // On a thread of the global pool, Qt stretches a picture on that thread alone instead of sharing the
    // work out to new threads of the pool while this one waits.
    QThreadPool::globalInstance()->start([this] { run(); });
}

QImage PictureDecoder::take(const QString& path, QSize size) {
    std::unique_lock lock(mutex_);
    for (Picture& picture : pictures_) {
        if (picture.path != path || picture.taken) {
            continue;
        }
        // Never started: the caller decodes it instead.
        if (!started_) {
            return {};
        }
        decoded_.wait(lock, [&picture] { return picture.done; });
        picture.taken = true;
        // Handed over whatever the size, so that a picture stretched for nothing is not kept.
        QImage image = std::exchange(picture.image, QImage());
        return picture.size == size ? image : QImage();
    }
    return {};
}

void PictureDecoder::run() {
    // The list is fixed once the decoding runs; only the images and the flags are shared.
    for (Picture& picture : pictures_) {
        {
            const std::lock_guard lock(mutex_);
            if (stopping_) {
                break;
            }
        }
        QImage image = stretchedPicture(picture.path, picture.size);
        const std::lock_guard lock(mutex_);
        picture.image = std::move(image);
        picture.done = true;
        decoded_.notify_all();
    }
    // Whatever is left undecoded counts as done, so that no one waits for it.
    const std::lock_guard lock(mutex_);
    for (Picture& picture : pictures_) {
        picture.done = true;
    }
    finished_ = true;
    decoded_.notify_all();
}

}  // namespace zipglow
