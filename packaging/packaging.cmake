# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the game as a desktop program (cmake --install) and builds a Debian package of it (cpack).
# Included from the top-level CMakeLists.txt after every target is defined.
#
# Paths follow GNUInstallDirs. The Debian package is built by scripts/package.sh with CMAKE_INSTALL_PREFIX=/usr
# and CMAKE_INSTALL_BINDIR=games, so the program lands in /usr/games as Debian does with games.
include(GNUInstallDirs)

set(ZIPGLOW_APP_ID io.github.mossfen.ZipGlow)
set(ZIPGLOW_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
set(ZIPGLOW_PACKAGING_BUILD_DIR ${CMAKE_BINARY_DIR}/packaging)
# Independent of the umask of whoever builds: Debian wants 755 directories.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The game installs no libraries of its own, so the installed program needs no library search path (Qt's
# project setup would give it $ORIGIN and $ORIGIN/../lib).
set_target_properties(zipglow PROPERTIES INSTALL_RPATH "")
install(TARGETS zipglow RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The game looks for its sound beside the program first, then in <data dir>/zipglow of the XDG data dirs.
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/assets/pop.wav DESTINATION ${CMAKE_INSTALL_DATADIR}/zipglow)

install(FILES ${ZIPGLOW_PACKAGING_DIR}/${ZIPGLOW_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZIPGLOW_PACKAGING_DIR}/${ZIPGLOW_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# One PNG for every size assets/icon.ico carries, written by packaging/icons-from-ico.sh.
foreach(size IN ITEMS 16 24 32 48 64 128 256)
    install(FILES ${ZIPGLOW_PACKAGING_DIR}/icons/${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${ZIPGLOW_APP_ID}.png)
endforeach()

# The manual page and the Debian changelog are installed gzip-compressed, without a time stamp so that two
# builds give the same bytes.
find_program(ZIPGLOW_GZIP gzip REQUIRED)
configure_file(${ZIPGLOW_PACKAGING_DIR}/zipglow.6.in ${ZIPGLOW_PACKAGING_BUILD_DIR}/zipglow.6 @ONLY)
configure_file(${ZIPGLOW_PACKAGING_DIR}/changelog ${ZIPGLOW_PACKAGING_BUILD_DIR}/changelog COPYONLY)
foreach(name IN ITEMS zipglow.6 changelog)
    add_custom_command(
        OUTPUT ${ZIPGLOW_PACKAGING_BUILD_DIR}/${name}.gz
        COMMAND ${ZIPGLOW_GZIP} -9nfk ${ZIPGLOW_PACKAGING_BUILD_DIR}/${name}
        DEPENDS ${ZIPGLOW_PACKAGING_BUILD_DIR}/${name}
        VERBATIM)
endforeach()
add_custom_target(zipglow_packaging_files ALL
    DEPENDS ${ZIPGLOW_PACKAGING_BUILD_DIR}/zipglow.6.gz ${ZIPGLOW_PACKAGING_BUILD_DIR}/changelog.gz)
install(FILES ${ZIPGLOW_PACKAGING_BUILD_DIR}/zipglow.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# Named after the package, not after the project, as Debian wants it.
set(ZIPGLOW_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/zipglow)
install(FILES ${ZIPGLOW_PACKAGING_DIR}/copyright ${ZIPGLOW_PACKAGING_BUILD_DIR}/changelog.gz
    DESTINATION ${ZIPGLOW_DOC_DIR})

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zipglow)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "ZipGlow developers")
# The same maintainer signs packaging/changelog; scripts/check-package.sh checks that the two agree.
set(CPACK_PACKAGE_CONTACT "ZipGlow developers <zipglow@mossfen.github.io>")
# The licence for the generators that show or record one; a Debian package states it in
# /usr/share/doc/zipglow/copyright (packaging/copyright).
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt)
set(CPACK_RPM_PACKAGE_LICENSE GPL-3.0-or-later)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tile-clearing puzzle game")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A single-player puzzle on a 10 x 10 board of cells in five colours.
Click a group of two or more touching cells of one colour to pop it
for 5 x n^2 points; the cells above fall and empty columns close up.
When no move is left the stage ends with a bonus for few cells left,
and reaching the stage's target score leads on to the next stage.")
# dpkg-shlibdeps finds the libraries (Qt, SDL2, the C++ runtime); these are loaded at run time instead: the X11
# and Wayland platform plugins, the font that shows the game's Chinese texts, and Qt's own translations (the
# buttons of the message boxes in the player's language).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-wayland, fonts-noto-cjk, qt6-translations-l10n")
include(CPack)
