// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "module_digest.h"

#include <elf.h>
#include <link.h>
#include <unistd.h>

#include <QCryptographicHash>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace zipglow {
namespace {

using Header = ElfW(Ehdr);
using Segment = ElfW(Phdr);

// A short read counts as failure just like an error does, since the byte count must equal size.
bool readAt(int file, void* into, std::size_t size, off_t offset) {
    return ::pread(file, into, size, offset) == static_cast<ssize_t>(size);
}

}  // namespace

std::string loadedPartsSha256(int file) {
    Header header{};
    // Refuses a file without the ELF magic, one with no program headers, or one whose program
    // header entry size differs from this build's, which is what turns away an object of another
    // word size.
    if (!readAt(file, &header, sizeof header, 0) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_phentsize != sizeof(Segment) || header.e_phnum == 0) {
        return {};
    }
    std::vector<Segment> segments(header.e_phnum);
    if (!readAt(file, segments.data(), segments.size() * sizeof(Segment),
                static_cast<off_t>(header.e_phoff))) {
        return {};
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Zeroing the three section-table fields before hashing makes a stripped and an unstripped
    // build of one module give the same digest.
    Header kept = header;
    kept.e_shoff = 0;
    kept.e_shnum = 0;
    kept.e_shstrndx = 0;
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(&kept), sizeof kept));
    std::vector<char> buffer(1 << 16);
    for (const Segment& segment : segments) {
        if (segment.p_type != PT_LOAD) {
            continue;
        }
        // The header, which the first segment maps too, is in the hash already.
        std::uint64_t at = std::max<std::uint64_t>(segment.p_offset, sizeof header);
        const std::uint64_t end = segment.p_offset + segment.p_filesz;
        // Reads go in pieces of at most 64 KiB, and any short read returns empty rather than a
        // digest of part of the file.
        while (at < end) {
            const std::size_t size =
                static_cast<std::size_t>(std::min<std::uint64_t>(end - at, buffer.size()));
            if (!readAt(file, buffer.data(), size, static_cast<off_t>(at))) {
                return {};
            }
            hash.addData(QByteArrayView(buffer.data(), static_cast<qsizetype>(size)));
            at += size;
        }
    }
    return hash.result().toHex().toStdString();
}

}  // namespace zipglow
