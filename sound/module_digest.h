// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace zipglow {

/// The SHA-256, in lower-case hex, of what the loader maps from the shared object open as `file`: the
/// bytes of every loadable segment (code, data, relocations, the dynamic section), with the ELF header's
/// three fields about the section table left out, since stripping the file changes those alone. Empty when
/// the file is no ELF object of this machine's word size or cannot be read whole.
std::string loadedPartsSha256(int file);

}  // namespace zipglow
