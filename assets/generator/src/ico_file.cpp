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

QByteArray pngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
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
        encoded << pngBytes(image);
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
    for (const QByteArray& png : encoded) {
        file += png;
    }
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(file) == file.size();
}

bool icoReadsBack(const QString& path, const QList<int>& sizes) {
    QImageReader reader(path, "ico");
    bool good = reader.imageCount() == sizes.size();
    for (int i = 0; good && i < sizes.size(); ++i) {
        reader.jumpToImage(i);
        const QImage image = reader.read();
        good = image.width() == sizes[i] && image.height() == sizes[i] && image.hasAlphaChannel();
    }
    if (!good) {
        QTextStream(stderr) << path << ": Qt does not read back the expected sizes\n";
    }
    return good;
}

}  // namespace zipglow::art
