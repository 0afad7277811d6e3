// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ico_file.h"
#include "little_endian.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTextStream>

namespace zipglow::art {

namespace {

constexpr int kDirectorySize = 6;
constexpr int kEntrySize = 16;
constexpr quint32 kBitmapHeaderSize = 40;
// Images up to the size a title bar or a task bar shows are stored as bitmaps, which Qt reads without
// starting a PNG decoder when the window opens; larger ones as PNG, which keeps the file small.
constexpr int kLargestBitmapSide = 64;

QByteArray pngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
    return bytes;
}

// A 32-bit bitmap entry: its header, the pixels bottom row first as B, G, R, A, then the 1-bit mask that
// readers without alpha go by, set where a pixel is wholly transparent.
QByteArray bitmapBytes(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    const int side = pixels.width();
    const int maskStride = (side + 31) / 32 * 4;
    QByteArray bytes;
    putLe32(bytes, kBitmapHeaderSize);
    putLe32(bytes, static_cast<quint32>(side));
    putLe32(bytes, static_cast<quint32>(2 * side));  // the colours and the mask, one above the other
    putLe16(bytes, 1);                               // colour planes
    putLe16(bytes, 32);                              // bits per pixel
    putLe32(bytes, 0);                               // no compression
    putLe32(bytes, static_cast<quint32>(side * side * 4 + maskStride * side));
    for (int unused = 0; unused < 4; ++unused) {
        putLe32(bytes, 0);  // resolution and palette: none
    }
    for (int y = side - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < side; ++x) {
            putLe32(bytes, row[x]);
        }
    }
    for (int y = side - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        QByteArray mask(maskStride, '\0');
        for (int x = 0; x < side; ++x) {
            if (qAlpha(row[x]) == 0) {
                mask[x / 8] = static_cast<char>(mask[x / 8] | (0x80 >> (x % 8)));
            }
        }
        bytes += mask;
    }
    return bytes;
}

// One directory entry; a side of 256 is written as 0, as the format wants.
void putEntry(QByteArray& out, int side, qsizetype size, qsizetype offset) {
    out.append(static_cast<char>(side & 0xff));
    out.append(static_cast<char>(side & 0xff));
    out.append('\0');  // no palette
    out.append('\0');  // reserved
    putLe16(out, 1);   // colour planes
    putLe16(out, 32);  // bits per pixel
    putLe32(out, static_cast<quint32>(size));
    putLe32(out, static_cast<quint32>(offset));
}

}  // namespace

bool writeIco(const QString& path, const QList<QImage>& images) {
    QList<QByteArray> encoded;
    for (const QImage& image : images) {
        if (image.width() != image.height() || image.width() > 256) {
            return false;
        }
        encoded << (image.width() <= kLargestBitmapSide ? bitmapBytes(image) : pngBytes(image));
    }
    QByteArray file;
    putLe16(file, 0);  // reserved
    putLe16(file, 1);  // icon, not cursor
    putLe16(file, static_cast<quint16>(images.size()));
    qsizetype offset = kDirectorySize + kEntrySize * images.size();
    for (qsizetype i = 0; i < images.size(); ++i) {
        putEntry(file, images[i].width(), encoded[i].size(), offset);
        offset += encoded[i].size();
    }
    for (const QByteArray& bytes : encoded) {
        file += bytes;
    }
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(file) == file.size();
}

bool icoReadsBack(const QString& path, const QList<QImage>& images) {
    QImageReader reader(path, "ico");
    bool good = reader.imageCount() == images.size();
    for (int i = 0; good && i < images.size(); ++i) {
        reader.jumpToImage(i);
        // Every pixel as drawn, whether the image is stored as a bitmap or as PNG.
        good = reader.read().convertToFormat(QImage::Format_ARGB32) ==
               images[i].convertToFormat(QImage::Format_ARGB32);
    }
    if (!good) {
        QTextStream(stderr) << path << ": Qt does not read back the images as drawn\n";
    }
    return good;
}

}  // namespace zipglow::art
