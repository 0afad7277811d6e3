# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Reads a process's /proc/PID/smaps and prints its resident memory in kB by what holds it, one
# "kind kB" line per kind (kinds with spaces in their names use underscores). The kinds:
#   allocated    what the program allocated: the C heap and anonymous mappings (decoded pictures, font
#                faces, the toolkit's and the sound library's buffers)
#   stacks       the threads' stacks
#   qt           the Qt libraries and plugins
#   text         font files, fontconfig's caches, and the libraries that lay out and draw text
#   sound        the sound module, SDL, PulseAudio's and ALSA's libraries and what they pull in
#   pictures     the program file (its code and the pictures built into it) and the picture decoders
#   shared       memory shared with the X server and the sound server (window contents, sound buffers)
#   other        the C and C++ runtime and every other library
/^[0-9a-f]+-[0-9a-f]+ / {
    perms = $2
    path = (NF >= 6) ? $6 : ""
    afterGuard = guard
    guard = (perms == "---p" && path == "")
    next
}
/^Size:/ {
    name = path
    sub(/.*\//, "", name)
    if (path == "[heap]" || (path == "" && !(afterGuard && $2 >= 1000 && $2 < 60000))) kind = "allocated"
    else if (path == "" || path == "[stack]") kind = "stacks"
    else if (path ~ /^\[/) kind = "other"
    else if (path ~ /memfd:|SYSV|\/dev\/shm/) kind = "shared"
    else if (name ~ /^libQt6|^libq[a-z]+\.so|^libqxcb/) kind = "qt"
    else if (path ~ /\.(ttf|otf|ttc|otc|pfb)$/ || name ~ /\.cache-[0-9]+$/ ||
             name ~ /^lib(freetype|harfbuzz|fontconfig|expat|graphite2|brotli)/) kind = "text"
    else if (name ~ /^(libzipglow_sound|zipglow_sound|libSDL2|libpulse|libasound|libsndfile|libFLAC|libvorbis|libogg|libopus|libmp3lame|libmpg123|libwayland|libdrm|libgbm|libdecor|libXi\.|libXext|libXrandr|libXss|libXcursor|libXfixes|libXinerama|libsamplerate|libjack|libpipewire|libasyncns|libapparmor|libwrap|libnsl)/) kind = "sound"
    else if (name == program || name ~ /^lib(jpeg|png16|turbojpeg)/) kind = "pictures"
    else kind = "other"
    next
}
/^Rss:/ { kb[kind] += $2 }
END {
    n = split("allocated stacks qt text sound pictures shared other", kinds, " ")
    for (i = 1; i <= n; i++) printf "%s %d\n", kinds[i], kb[kinds[i]]
}
