// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "memory_release.h"

// Defines __GLIBC__ where the C library is glibc.
#include <cstdlib>

#if defined(__linux__) && defined(__GLIBC__)
#include <elf.h>
#include <link.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#endif

namespace zipglow {

#if defined(__linux__) && defined(__GLIBC__)
namespace {

// Above this size a block comes straight from the system and goes straight back when freed. Left to itself
// the allocator raises the size to the largest block freed so far (a decoded picture, over a megabyte),
// and every block under it is then kept in a heap that seldom shrinks.
constexpr int kOwnMappingFrom = 128 * 1024;

struct PagesToDrop {
    std::uintptr_t data = 0;
    std::uintptr_t first = 0;
    std::uintptr_t end = 0;
};

bool hasTextRelocations(const dl_phdr_info& object) {
    for (int header = 0; header < object.dlpi_phnum; ++header) {
        const ElfW(Phdr)& segment = object.dlpi_phdr[header];
        if (segment.p_type != PT_DYNAMIC) {
            continue;
        }
        for (const auto* entry = reinterpret_cast<const ElfW(Dyn)*>(object.dlpi_addr + segment.p_vaddr);
             entry->d_tag != DT_NULL; ++entry) {
            if (entry->d_tag == DT_TEXTREL ||
                (entry->d_tag == DT_FLAGS && (entry->d_un.d_val & DF_TEXTREL))) {
                return true;
            }
        }
    }
    return false;
}

// Finds the loaded segment that holds the data. Only a segment that is read-only in the file and in memory,
// all of it read from the file and never written by the loader, qualifies: dropping its pages loses
// nothing, since each reads back from the file as it was.
int findReadOnlySegment(dl_phdr_info* object, std::size_t, void* found) {
    auto& pages = *static_cast<PagesToDrop*>(found);
    std::uintptr_t relroFirst = 0;
    std::uintptr_t relroEnd = 0;
    for (int header = 0; header < object->dlpi_phnum; ++header) {
        const ElfW(Phdr)& segment = object->dlpi_phdr[header];
        if (segment.p_type == PT_GNU_RELRO) {
            relroFirst = object->dlpi_addr + segment.p_vaddr;
            relroEnd = relroFirst + segment.p_memsz;
        }
    }
    for (int header = 0; header < object->dlpi_phnum; ++header) {
        const ElfW(Phdr)& segment = object->dlpi_phdr[header];
        const std::uintptr_t first = object->dlpi_addr + segment.p_vaddr;
        const std::uintptr_t end = first + segment.p_memsz;
        if (segment.p_type != PT_LOAD || pages.data < first || pages.data >= end) {
            continue;
        }
        const bool writtenByLoader = (relroFirst < end && first < relroEnd) || hasTextRelocations(*object);
        if (segment.p_flags == PF_R && segment.p_filesz == segment.p_memsz && !writtenByLoader) {
            pages.first = first;
            pages.end = end;
        }
        return 1;
    }
    return 0;
}

// Whole pages only: a page shared with the segment before or after it stays.
void dropReadOnlyPagesHolding(const void* data) {
    PagesToDrop pages{reinterpret_cast<std::uintptr_t>(data)};
    dl_iterate_phdr(findReadOnlySegment, &pages);
    const auto pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const std::uintptr_t first = (pages.first + pageSize - 1) / pageSize * pageSize;
    const std::uintptr_t end = pages.end / pageSize * pageSize;
    if (pages.first != 0 && first < end) {
        ::madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
    }
}

bool endsWith(const char* text, const char* end) {
    const std::size_t length = std::strlen(text);
    const std::size_t endLength = std::strlen(end);
    return length >= endLength && std::strcmp(text + length - endLength, end) == 0;
}

bool isFontFile(const char* path) {
    static const char* const kKinds[] = {".ttf", ".otf", ".ttc", ".otc", ".pfb", ".TTF", ".OTF", ".TTC"};
    for (const char* kind : kKinds) {
        if (endsWith(path, kind)) {
            return true;
        }
    }
    return false;
}

// The JPEG decoder's code, which runs only while the menu's pictures are decoded.
bool isPictureDecoder(const char* path) {
    const char* name = std::strrchr(path, '/');
    name = name != nullptr ? name + 1 : path;
    return std::strncmp(name, "libjpeg.so", 10) == 0 || std::strncmp(name, "libqjpeg.so", 11) == 0;
}

struct Mapping {
    unsigned long first = 0;
    unsigned long end = 0;
    bool wanted = false;
    bool written = false;
};

void drop(const Mapping& mapping) {
    if (mapping.wanted && !mapping.written) {
        ::madvise(reinterpret_cast<void*>(mapping.first), mapping.end - mapping.first, MADV_DONTNEED);
    }
}

// The font library maps a font file whole and reads it in place: every page it reads (and the system maps
// up to 64 KiB around each) stays in the process, several megabytes of a large CJK font for a few lines of
// text. Once the text is drawn its letters are in the toolkit's own cache, so those pages are dropped, and
// so are the JPEG decoder's once the pictures are decoded. Only mappings that cannot be written and hold no
// page of their own (none the loader wrote) go: they hold nothing but the file's pages, which read back
// from the file as they were.
void dropFilePagesReadOnce() {
    std::FILE* maps = std::fopen("/proc/self/smaps", "re");
    if (maps == nullptr) {
        return;
    }
    char line[4096];
    Mapping mapping;
    while (std::fgets(line, sizeof line, maps) != nullptr) {
        line[std::strcspn(line, "\n")] = '\0';
        unsigned long anonymous = 0;
        if (std::sscanf(line, "Anonymous: %lu", &anonymous) == 1) {
            mapping.written = mapping.written || anonymous != 0;
            continue;
        }
        Mapping next;
        char permissions[5] = {};
        int pathAt = 0;
        if (std::sscanf(line, "%lx-%lx %4s %*s %*s %*s %n", &next.first, &next.end, permissions, &pathAt) <
            3) {
            continue;
        }
        // A mapping's lines are read: the one before it is decided.
        drop(mapping);
        const char* path = pathAt > 0 ? line + pathAt : "";
        next.wanted = permissions[0] == 'r' && permissions[1] == '-' && path[0] == '/' &&
                      (isFontFile(path) || isPictureDecoder(path));
        mapping = next;
    }
    drop(mapping);
    std::fclose(maps);
}

}  // namespace

void keepAllocatorLean() {
    // Each thread that allocates while another holds the heap would otherwise get a heap of its own, which
    // keeps what the thread freed: on a busy machine the start-up's threads left megabytes that way.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
}

void giveBackMemory(const void* programData) {
    malloc_trim(0);
    dropFilePagesReadOnce();
    if (programData != nullptr) {
        dropReadOnlyPagesHolding(programData);
    }
}
#else
void keepAllocatorLean() {}

void giveBackMemory(const void*) {}
#endif

}  // namespace zipglow
