# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows binaries as they ship: without their debug sections, which stay in the build folder as
# <file>.debug (named in the binary by a debug link, where gdb looks for them), and with no link time in
# their headers, so that two builds of one commit give the same bytes.

find_program(ZIPGLOW_OBJCOPY NAMES ${CMAKE_OBJCOPY} x86_64-w64-mingw32-objcopy REQUIRED)
add_link_options(-Wl,--no-insert-timestamp)
# objcopy writes the time into the header of what it rewrites, unless SOURCE_DATE_EPOCH names one: 0, as
# the linker leaves it.
set(ZIPGLOW_OBJCOPY_FIXED ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=0 ${ZIPGLOW_OBJCOPY})

# Strips `target` once it is linked, its debug sections kept beside it as <file>.debug.
function(zipglow_strip_keeping_debug target)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${ZIPGLOW_OBJCOPY_FIXED} --only-keep-debug $<TARGET_FILE:${target}> $<TARGET_FILE:${target}>.debug
        COMMAND ${ZIPGLOW_OBJCOPY_FIXED} --strip-all --add-gnu-debuglink=$<TARGET_FILE:${target}>.debug
            $<TARGET_FILE:${target}>
        VERBATIM)
endfunction()

# Writes a stripped copy of the library `source` to `destination`, its debug sections to
# `destination`.debug.
function(zipglow_stripped_copy source destination)
    add_custom_command(OUTPUT ${destination} ${destination}.debug
        COMMAND ${ZIPGLOW_OBJCOPY_FIXED} --only-keep-debug ${source} ${destination}.debug
        COMMAND ${ZIPGLOW_OBJCOPY_FIXED} --strip-unneeded --add-gnu-debuglink=${destination}.debug ${source}
            ${destination}
        DEPENDS ${source}
        VERBATIM)
endfunction()
