// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "blur.h"

#include <QTransform>

#include <array>
#include <cmath>
#include <vector>

namespace zipglow::art {

namespace {

// Blurs images by repeated box averaging: blurred converts to premultiplied ARGB and runs three
// rounds, each averaging every row and then every column through boxLine, with one scratch buffer
// reused by every call. paintSoftened fills a shape into a transparent layer the size of the
// device, under the painter's transform, and blurs it. It then draws the layer back at the device
// origin.
constexpr int kChannels = 4;
constexpr int kPasses = 3;

// Box-averages `count` pixels that lie `stride` bytes apart, each of four 8-bit channels on its own.
void boxLine(uchar* line, int count, qsizetype stride, int radius, std::vector<uchar>& scratch) {
    // Results are written back into the same line, so the original values are copied first for the
    // window to keep reading.
    scratch.resize(static_cast<size_t>(count) * kChannels);
    for (int i = 0; i < count; ++i) {
        for (int c = 0; c < kChannels; ++c) {
            scratch[i * kChannels + c] = line[i * stride + c];
        }
    }
    const int window = 2 * radius + 1;
    std::array<int, kChannels> sum{};
    // The sum covers indices i−2r to i and is written at the centre i−r. Pixels outside the line
    // add nothing, but the divisor stays the full window, so edges fade out. With radius 1 and
    // values 0, 0, 255, the middle one becomes (255 + 1) / 3 = 85.
    for (int i = -radius; i < count + radius; ++i) {
        for (int c = 0; c < kChannels; ++c) {
            if (i >= 0 && i < count) {
                sum[c] += scratch[i * kChannels + c];
            }
            const int leaving = i - window;
            if (leaving >= 0) {
                sum[c] -= scratch[leaving * kChannels + c];
            }
            const int centre = i - radius;
            if (centre >= 0 && centre < count) {
                line[centre * stride + c] = static_cast<uchar>((sum[c] + window / 2) / window);
            }
        }
    }
}

}  // namespace

QImage blurred(const QImage& image, int radiusX, int radiusY) {
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    std::vector<uchar> scratch;
    const qsizetype row = out.bytesPerLine();
    for (int pass = 0; pass < kPasses; ++pass) {
        // A radius of 0 skips that axis entirely.
        for (int y = 0; y < out.height() && radiusX > 0; ++y) {
            boxLine(out.scanLine(y), out.width(), kChannels, radiusX, scratch);
        }
        for (int x = 0; x < out.width() && radiusY > 0; ++x) {
            boxLine(out.bits() + x * kChannels, out.height(), row, radiusY, scratch);
        }
    }
    return out;
}

void paintSoftened(QPainter& painter, const QPainterPath& shape, const QBrush& brush, qreal radius) {
    const QTransform toPixels = painter.transform();
    QImage layer(painter.device()->width(), painter.device()->height(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter layerPainter(&layer);
        layerPainter.setRenderHint(QPainter::Antialiasing);
        layerPainter.setTransform(toPixels);
        layerPainter.fillPath(shape, brush);
    }
    // Three box passes of radius r add up to a variance of r(r + 1): close to a Gaussian of deviation r.
    const int radiusX = std::max(1, static_cast<int>(std::lround(radius * std::abs(toPixels.m11()))));
    const int radiusY = std::max(1, static_cast<int>(std::lround(radius * std::abs(toPixels.m22()))));
    // The layer already holds device pixels, so it is drawn with no transform, and the painter's
    // own transform is restored afterwards.
    painter.save();
    painter.resetTransform();
    painter.drawImage(0, 0, blurred(layer, radiusX, radiusY));
    painter.restore();
}

}  // namespace zipglow::art
