// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wav_file.h"
#include "little_endian.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cmath>

namespace zipglow::art {

namespace {

// Mono 16-bit audio, so each sample, and each frame, takes two bytes.
constexpr int kBytesPerSample = 2;

QByteArray header(quint32 dataBytes, int sampleRate) {
    QByteArray out("RIFF");
    // The RIFF size counts everything after these first 8 bytes: 36 more header bytes plus the
    // data, e.g. 1000 samples give 2036.
    putLe32(out, 36 + dataBytes);
    out.append("WAVEfmt ");
    putLe32(out, 16);  // size of the format chunk
    putLe16(out, 1);   // integer PCM
    putLe16(out, 1);   // mono
    putLe32(out, static_cast<quint32>(sampleRate));
    putLe32(out, static_cast<quint32>(sampleRate * kBytesPerSample));  // bytes per second
    putLe16(out, kBytesPerSample);                                     // bytes per frame
    putLe16(out, 16);                                                  // bits per sample
    out.append("data");
    putLe32(out, dataBytes);
    return out;
}

}  // namespace

bool writeWav(const QString& path, const std::vector<double>& samples, int sampleRate) {
    // The header needs the data size up front, e.g. 1000 samples give 2000 bytes.
    QByteArray file = header(static_cast<quint32>(samples.size() * kBytesPerSample), sampleRate);
    for (const double s : samples) {
        // Out-of-range samples saturate; 0.5 gives 16383.5, which lround rounds away from zero to
        // 16384.
        const long level = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
        putLe16(file, static_cast<quint16>(static_cast<qint16>(level)));
    }
    QFile out(path);
    // False if the file cannot be opened or fewer bytes than built are written.
    return out.open(QIODevice::WriteOnly) && out.write(file) == file.size();
}

}  // namespace zipglow::art
