# GoogleTest for the Windows build, from the sources of Debian's package googletest
# (/usr/src/googletest), built and installed into the build folder once, so that
# find_package(GTest) finds GTest::gtest (and GTest::gtest_main) there. The tests use no mocks,
# so GoogleMock is not built.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/WindowsDependency.cmake)

set(ZUKA_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH
    "GoogleTest's sources (Debian's package googletest)")
if(NOT EXISTS ${ZUKA_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt)
    message(FATAL_ERROR "No GoogleTest sources in ${ZUKA_GOOGLETEST_SOURCE_DIR}: "
        "bash tools/windows.sh --test installs them (Debian's package googletest)")
endif()
file(STRINGS ${ZUKA_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt _zuka_gtest_version
    REGEX "set\\(GOOGLETEST_VERSION ")
string(REGEX REPLACE ".*GOOGLETEST_VERSION ([^)]*)\\).*" "\\1" _zuka_gtest_version
    "${_zuka_gtest_version}")

zuka_windows_dependency(googletest
    SOURCE_DIR ${ZUKA_GOOGLETEST_SOURCE_DIR}
    VERSION ${_zuka_gtest_version}
    INSTALL
    CMAKE_ARGS -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON)

# The package's own configuration file, found there without searching the cross tree.
set(GTest_DIR ${googletest_INSTALL_DIR}/lib/cmake/GTest CACHE PATH
    "GoogleTest built for Windows" FORCE)
