# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DMODULE=<zipglow_sound.dll> -DLIBRARY=<SDL2.dll> -DOUTPUT=<file.cpp> -P sound_module_hashes.cmake
# Writes the SHA-256 of the sound module and of the library it needs into OUTPUT, rewritten only when they
# change.
file(SHA256 ${MODULE} module)
file(SHA256 ${LIBRARY} library)
set(text "// Written by sound/sound_module_hashes.cmake at build time.\n#include \"sound/sound_module_hashes.h\"\n\nnamespace zipglow {\n\nconst char* const kSoundModuleSha256 = \"${module}\";\nconst char* const kSoundLibrarySha256 = \"${library}\";\n\n}  // namespace zipglow\n")
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "${text}")
