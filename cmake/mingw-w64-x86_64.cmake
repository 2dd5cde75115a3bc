# CMake toolchain file for the 64-bit Windows build: Debian's mingw-w64 cross-compiler with the
# POSIX thread model (std::thread and std::mutex need it: the win32 model has neither before
# GCC 13, and Debian 12 has GCC 12), windres for the resources, and Wine to run what the build
# makes (tests, test discovery).
#   cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZUKA_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZUKA_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZUKA_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${ZUKA_MINGW}-windres)

# Headers and libraries come from the cross tree only, never from the build machine's /usr.
set(CMAKE_FIND_ROOT_PATH /usr/${ZUKA_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every run of a built program goes through Wine, with the prefix and home in the top build
# folder. The builds of the dependencies inside it are handed the same folder, and so are
# try_run checks.
if(NOT ZUKA_WINE_HOME)
    set(ZUKA_WINE_HOME ${CMAKE_BINARY_DIR}/wine)
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZUKA_WINE_HOME)
set(CMAKE_CROSSCOMPILING_EMULATOR
    bash ${CMAKE_CURRENT_LIST_DIR}/../tools/wine_run.sh --home ${ZUKA_WINE_HOME})
