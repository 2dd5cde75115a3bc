# Installing the game where a desktop looks for it, and the Debian package that does so.
# `cmake --install` puts the program, its menu entry, its icons and its AppStream metadata
# under the prefix; `cpack` in a build folder makes zuka_<version>_<arch>.deb with prefix /usr.

include(GNUInstallDirs)

set(ZUKA_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(ZUKA_METAINFO ${ZUKA_PACKAGING_DIR}/${ZUKA_APP_ID}.metainfo.xml)
# tools/artgen makes one picture per size (artgen --icons); tests/install checks the two agree.
set(ZUKA_ICON_SIZES 32 64 128)

# Software centres show the newest release of the metadata as the installed version, so a
# version bump without a release entry would show the wrong one.
file(STRINGS ${ZUKA_METAINFO} _zuka_releases REGEX "<release ")
list(POP_FRONT _zuka_releases _zuka_newest_release)
if(NOT _zuka_newest_release MATCHES "version=\"${PROJECT_VERSION}\"")
    message(FATAL_ERROR "${ZUKA_METAINFO}: the newest release is not ${PROJECT_VERSION}; "
        "add a <release> for it")
endif()

install(TARGETS zuka RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${ZUKA_PACKAGING_DIR}/${ZUKA_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZUKA_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS ZUKA_ICON_SIZES)
    install(FILES ${ZUKA_PACKAGING_DIR}/icons/icon-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${ZUKA_APP_ID}.png)
endforeach()

if(ZUKA_BUILD_TESTS)
    add_subdirectory(tests/install)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zuka)
set(CPACK_PACKAGE_VENDOR "ZUKA developers")
set(CPACK_PACKAGE_CONTACT "ZUKA developers <zuka@localhost>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "falling-block matching game with chain reactions")
set(CPACK_PACKAGE_DESCRIPTION [=[
Pairs of blocks of five kinds fall into a well six cells wide and twelve
high. Shift and turn each pair as it falls, or drop it straight down.
When it comes to rest, every group of four or more blocks of one kind that
touch along their edges vanishes, the blocks above fall into the gaps, and
the fallen blocks may form new groups that vanish in turn. All the blocks
cleared after one landing score together, so long chains pay far more than
single groups.]=])
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# dpkg-shlibdeps names the packages of the libraries the program links. On bookworm that
# includes libqt6gui6, which also ships the xcb platform plugin, so the X11 plugin needs no entry
# of its own (qt6-qpa-plugins holds only the VNC one). What it cannot see is the Japanese face
# the labels are drawn in, which fontconfig finds at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic")
include(CPack)
