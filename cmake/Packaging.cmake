# Installing the game where a desktop looks for it, and the Debian package that does so.
# `cmake --install` puts the program, its menu entry, icons, manual page, AppStream metadata and
# documents under the prefix; `cpack` in a build folder makes zuka_<version>_<arch>.deb with
# prefix /usr (tools/package.sh does both).

include(GNUInstallDirs)

set(ZUKA_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(ZUKA_METAINFO ${ZUKA_PACKAGING_DIR}/${ZUKA_APP_ID}.metainfo.xml)
# tools/artgen makes one picture per size (artgen --icons); tests/install checks the two agree.
# Menus look first for 48 pixels and software centres for 256.
set(ZUKA_ICON_SIZES 32 48 64 128 256)
# Games go where Debian's games go; the users' PATH has the folder.
set(ZUKA_INSTALL_GAMESDIR games)
set(ZUKA_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/zuka)
# The project has no mail address of its own yet. The package format wants one, so the
# maintainer field names the local host rather than an invented address; the package's lintian
# overrides say so.
set(ZUKA_MAINTAINER "The ZUKA developers <zuka@localhost>")

# Software centres show the newest release of the metadata as the installed version, so a
# version bump without a release entry would show the wrong one. The manual page is dated by it.
file(STRINGS ${ZUKA_METAINFO} _zuka_releases REGEX "<release ")
list(POP_FRONT _zuka_releases _zuka_newest_release)
if(NOT _zuka_newest_release MATCHES "version=\"${PROJECT_VERSION}\" date=\"([0-9-]+)\"")
    message(FATAL_ERROR "${ZUKA_METAINFO}: the newest release is not ${PROJECT_VERSION}; "
        "add a <release> for it, with its date")
endif()
set(ZUKA_RELEASE_DATE ${CMAKE_MATCH_1})
file(STRINGS ${ZUKA_PACKAGING_DIR}/changelog.in _zuka_changelog_top LIMIT_COUNT 1)
if(NOT _zuka_changelog_top MATCHES "^zuka \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/changelog.in: the newest entry is not ${PROJECT_VERSION}")
endif()

# Debian's machine-readable copyright file, made from LICENSE: its copyright line, and its text
# as the licence's body, each line indented and blank lines as " .".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE _zuka_license)
if(NOT _zuka_license MATCHES "Copyright \\(c\\) ([^\n]+)\n\n(.*)$")
    message(FATAL_ERROR "LICENSE: no copyright line followed by the licence's text")
endif()
set(_zuka_copyright_holder ${CMAKE_MATCH_1})
string(STRIP "${CMAKE_MATCH_2}" _zuka_license_body)
string(REGEX REPLACE "\n\n" "\n.\n" _zuka_license_body "${_zuka_license_body}")
string(REPLACE "\n" "\n " _zuka_license_body "${_zuka_license_body}")
set(ZUKA_COPYRIGHT ${CMAKE_CURRENT_BINARY_DIR}/packaging/copyright)
file(WRITE ${ZUKA_COPYRIGHT}.new
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ZUKA

Files: *
Copyright: ${_zuka_copyright_holder}
License: Expat
Comment: The MIT licence, as the project's LICENSE file gives it; Debian calls it Expat.

License: Expat
 ${_zuka_license_body}
")
file(COPY_FILE ${ZUKA_COPYRIGHT}.new ${ZUKA_COPYRIGHT} ONLY_IF_DIFFERENT)
configure_file(${ZUKA_PACKAGING_DIR}/zuka.6.in ${CMAKE_CURRENT_BINARY_DIR}/packaging/zuka.6 @ONLY)
configure_file(${ZUKA_PACKAGING_DIR}/changelog.in ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog
    @ONLY)

# Qt's rcc dates the pictures it embeds by SOURCE_DATE_EPOCH (tools/package.sh sets it to the
# commit's time). A build folder last used at another commit must run rcc again, so rcc's output
# depends on a file that holds the time and is rewritten only when the time changes.
set(_zuka_epoch_file ${CMAKE_CURRENT_BINARY_DIR}/packaging/source-date-epoch)
file(WRITE ${_zuka_epoch_file}.new "$ENV{SOURCE_DATE_EPOCH}\n")
file(COPY_FILE ${_zuka_epoch_file}.new ${_zuka_epoch_file} ONLY_IF_DIFFERENT)
# Qt 6.4 writes rcc's output to .rcc/qrc_NAME.cpp, Qt 6.8 to .qt/rcc/qrc_NAME.cpp, beside a
# qrc_NAME_init.cpp of its own that rcc does not make; one of the targets lists it.
get_property(_zuka_targets DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
set(_zuka_rcc_outputs)
foreach(target IN LISTS _zuka_targets)
    get_target_property(_zuka_sources ${target} SOURCES)
    list(FILTER _zuka_sources INCLUDE REGEX "/(\\.rcc|\\.qt/rcc)/qrc_[^/]*\\.cpp$")
    list(FILTER _zuka_sources EXCLUDE REGEX "_init\\.cpp$")
    list(APPEND _zuka_rcc_outputs ${_zuka_sources})
endforeach()
if(NOT _zuka_rcc_outputs)
    message(FATAL_ERROR "no source made by rcc found; the embedded pictures would keep the time "
        "of the build that made them")
endif()
foreach(output IN LISTS _zuka_rcc_outputs)
    add_custom_command(OUTPUT ${output} APPEND DEPENDS ${_zuka_epoch_file})
endforeach()

# lintian's overrides for the package. Debian 13's lintian validates the AppStream metadata and
# Debian 12's does not know the tag for it; an override for an unknown tag is an error of its
# own there. So the overrides in lintian-overrides-appstream go in only where the lintian of
# the release the package is built on knows each tag they name; the package is for that release
# anyway, as its dependencies are.
set(ZUKA_LINTIAN_OVERRIDES ${CMAKE_CURRENT_BINARY_DIR}/packaging/lintian-overrides)
set(_zuka_overrides_appstream ${ZUKA_PACKAGING_DIR}/lintian-overrides-appstream)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${ZUKA_PACKAGING_DIR}/lintian-overrides ${_zuka_overrides_appstream})
file(READ ${ZUKA_PACKAGING_DIR}/lintian-overrides _zuka_overrides)
find_program(ZUKA_LINTIAN_EXPLAIN_TAGS lintian-explain-tags)
file(STRINGS ${_zuka_overrides_appstream} _zuka_appstream_tags REGEX "^zuka: ")
list(TRANSFORM _zuka_appstream_tags REPLACE "^zuka: ([^ ]+).*$" "\\1")
set(_zuka_lintian_knows_them FALSE)
if(ZUKA_LINTIAN_EXPLAIN_TAGS)
    set(_zuka_lintian_knows_them TRUE)
    foreach(tag IN LISTS _zuka_appstream_tags)
        execute_process(COMMAND ${ZUKA_LINTIAN_EXPLAIN_TAGS} ${tag}
            RESULT_VARIABLE _zuka_known OUTPUT_QUIET ERROR_QUIET)
        if(NOT _zuka_known EQUAL 0)
            set(_zuka_lintian_knows_them FALSE)
        endif()
    endforeach()
endif()
if(_zuka_lintian_knows_them)
    # Without the file's first paragraph, which is about the file itself.
    file(READ ${_zuka_overrides_appstream} _zuka_more_overrides)
    string(FIND "${_zuka_more_overrides}" "\n\n" _zuka_end_of_header)
    math(EXPR _zuka_end_of_header "${_zuka_end_of_header} + 1")
    string(SUBSTRING "${_zuka_more_overrides}" ${_zuka_end_of_header} -1 _zuka_more_overrides)
    string(APPEND _zuka_overrides "${_zuka_more_overrides}")
endif()
file(WRITE ${ZUKA_LINTIAN_OVERRIDES}.new "${_zuka_overrides}")
file(COPY_FILE ${ZUKA_LINTIAN_OVERRIDES}.new ${ZUKA_LINTIAN_OVERRIDES} ONLY_IF_DIFFERENT)

# Debian wants the manual page and the changelog compressed, reproducibly (-n: no name or time).
find_program(ZUKA_GZIP gzip REQUIRED)
set(_zuka_compressed)
foreach(name zuka.6 changelog)
    set(_out ${CMAKE_CURRENT_BINARY_DIR}/packaging/${name}.gz)
    add_custom_command(OUTPUT ${_out}
        COMMAND ${ZUKA_GZIP} -9nc ${CMAKE_CURRENT_BINARY_DIR}/packaging/${name} > ${_out}
        DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/packaging/${name}
        COMMENT "Compressing ${name}" VERBATIM)
    list(APPEND _zuka_compressed ${_out})
endforeach()
add_custom_target(zuka_documents ALL DEPENDS ${_zuka_compressed})
add_dependencies(zuka zuka_documents)

install(TARGETS zuka RUNTIME DESTINATION ${ZUKA_INSTALL_GAMESDIR})
install(FILES ${ZUKA_PACKAGING_DIR}/${ZUKA_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZUKA_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS ZUKA_ICON_SIZES)
    install(FILES ${ZUKA_PACKAGING_DIR}/icons/icon-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${ZUKA_APP_ID}.png)
endforeach()
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/zuka.6.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${ZUKA_COPYRIGHT} ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz
    DESTINATION ${ZUKA_DOCDIR})
install(FILES ${ZUKA_LINTIAN_OVERRIDES}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME zuka)

if(ZUKA_BUILD_TESTS)
    add_subdirectory(tests/install)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zuka)
set(CPACK_PACKAGE_VENDOR "The ZUKA developers")
set(CPACK_PACKAGE_CONTACT "${ZUKA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZUKA_MAINTAINER}")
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
# Qt runs natively in a Wayland session only with its Wayland plugin; without it, through
# Xwayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
