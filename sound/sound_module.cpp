// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound_module.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "files/write_access.h"
#include "module_digest.h"

namespace zipglow {
namespace {

using Header = ElfW(Ehdr);
using Segment = ElfW(Phdr);

bool readAt(int file, void* into, std::size_t size, off_t offset) {
    return ::pread(file, into, size, offset) == static_cast<ssize_t>(size);
}

// The header of the running program: a module must be built for the same machine and word size.
bool ownHeader(Header& own) {
    const int self = ::open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    const bool read = self >= 0 && readAt(self, &own, sizeof own, 0);
    if (self >= 0) {
        ::close(self);
    }
    return read;
}

bool matchesOwn(const Header& header) {
    Header own{};
    return std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 && ownHeader(own) &&
           header.e_ident[EI_CLASS] == own.e_ident[EI_CLASS] &&
           header.e_ident[EI_DATA] == own.e_ident[EI_DATA] && header.e_ident[EI_VERSION] == EV_CURRENT &&
           header.e_type == ET_DYN && header.e_machine == own.e_machine &&
           header.e_phentsize == sizeof(Segment) && header.e_phnum > 0;
}

bool fitsIn(std::uint64_t offset, std::uint64_t length, std::uint64_t size) {
    return offset <= size && length <= size - offset;
}

// The loader maps each loaded segment from the file; a part of one beyond the file's end faults (SIGBUS)
// once touched, so a module cut short must never reach it.
bool isWholeModule(int file, std::uint64_t size) {
    Header header{};
    if (size < sizeof header || !readAt(file, &header, sizeof header, 0) || !matchesOwn(header) ||
        !fitsIn(header.e_phoff, std::uint64_t{header.e_phnum} * sizeof(Segment), size)) {
        return false;
    }
    std::vector<Segment> segments(header.e_phnum);
    if (!readAt(file, segments.data(), segments.size() * sizeof(Segment),
                static_cast<off_t>(header.e_phoff))) {
        return false;
    }
    for (const Segment& segment : segments) {
        const bool mapped = segment.p_type == PT_LOAD || segment.p_type == PT_DYNAMIC;
        if (mapped &&
            (!fitsIn(segment.p_offset, segment.p_filesz, size) || segment.p_filesz > segment.p_memsz)) {
            return false;
        }
    }
    return true;
}

// Code from a file runs as the player, so only a file no one else could have put there or changed will
// do; while the folder is the player's or root's alone, the file cannot be swapped before it is loaded.
bool isTrustedModule(const std::string& folder) {
    const int file = openTrustedFile(folder, kSoundModuleName, ::geteuid());
    struct stat status {};
    const bool trusted = file >= 0 && ::fstat(file, &status) == 0 &&
                         isWholeModule(file, static_cast<std::uint64_t>(status.st_size)) &&
                         loadedPartsSha256(file) == kSoundModuleDigest;
    if (file >= 0) {
        ::close(file);
    }
    return trusted;
}

}  // namespace

std::string soundModuleToLoad(const std::string& programFolder, const std::string& installedFolder) {
    for (const std::string& folder : {programFolder, installedFolder}) {
        if (isTrustedModule(folder)) {
            return folder + "/" + kSoundModuleName;
        }
    }
    return {};
}

}  // namespace zipglow
