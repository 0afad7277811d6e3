# SPDX-FileCopyrightText: 2026 ZipGlow developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (posix thread model, so std::thread and std::mutex
# work). Used by scripts/build-windows.sh for Qt, SDL2, GoogleTest and the game alike.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZIPGLOW_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZIPGLOW_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZIPGLOW_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${ZIPGLOW_MINGW_TRIPLE}-windres)
set(CMAKE_AR ${ZIPGLOW_MINGW_TRIPLE}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${ZIPGLOW_MINGW_TRIPLE}-gcc-ranlib-posix CACHE FILEPATH "")

# Programs (moc, rcc, lrelease) come from the build machine; libraries and headers only from the Windows side.
set(CMAKE_FIND_ROOT_PATH /usr/${ZIPGLOW_MINGW_TRIPLE} ${ZIPGLOW_WINDOWS_PREFIXES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
