# libjpeg-turbo's TurboJPEG library for the Windows build, the imported target zuka_turbojpeg
# (static, with turbojpeg.h): built from the source Debian ships, which tools/windows.sh fetches
# into the build folder (apt-get source libjpeg-turbo), once per build folder.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/WindowsDependency.cmake)

set(ZUKA_TURBOJPEG_SOURCE_DIR ${CMAKE_BINARY_DIR}/_deps/libjpeg-turbo-src CACHE PATH
    "libjpeg-turbo's unpacked Debian source (tools/windows.sh fetches it)")
if(NOT EXISTS ${ZUKA_TURBOJPEG_SOURCE_DIR}/turbojpeg.h)
    message(FATAL_ERROR "No libjpeg-turbo source in ${ZUKA_TURBOJPEG_SOURCE_DIR}: "
        "bash tools/windows.sh fetches it (apt-get source libjpeg-turbo) and builds the program")
endif()
file(STRINGS ${ZUKA_TURBOJPEG_SOURCE_DIR}/debian/changelog _zuka_turbojpeg_version LIMIT_COUNT 1
    REGEX "^libjpeg-turbo \\(")
string(REGEX REPLACE "^libjpeg-turbo \\(([^)]*)\\).*" "\\1" _zuka_turbojpeg_version
    "${_zuka_turbojpeg_version}")

# Without SIMD: its x86 code is assembler for nasm, one more tool to install for no visible gain.
# The decoder's C and SIMD paths give the same pixels for the accurate integer IDCT and the
# smooth upsampling that tjDecompress2 uses by default, and the five backgrounds are small.
# Only the static TurboJPEG library is built: the program needs nothing else of it.
zuka_windows_dependency(libjpeg-turbo
    SOURCE_DIR ${ZUKA_TURBOJPEG_SOURCE_DIR}
    VERSION ${_zuka_turbojpeg_version}
    TARGETS turbojpeg-static
    CMAKE_ARGS -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=ON -DWITH_SIMD=OFF
        -DWITH_JAVA=OFF)

# The header alone, in a folder of its own: the source folder would show libjpeg's headers too.
file(COPY ${ZUKA_TURBOJPEG_SOURCE_DIR}/turbojpeg.h
    DESTINATION ${libjpeg-turbo_BUILD_DIR}/include)
add_library(zuka_turbojpeg STATIC IMPORTED GLOBAL)
set_target_properties(zuka_turbojpeg PROPERTIES
    IMPORTED_LOCATION ${libjpeg-turbo_BUILD_DIR}/libturbojpeg.a
    INTERFACE_INCLUDE_DIRECTORIES ${libjpeg-turbo_BUILD_DIR}/include)
