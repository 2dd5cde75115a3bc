# What the Windows build adds to the project, for a configure with cmake/mingw-w64-x86_64.cmake:
# the settings every Windows program here is built with, libjpeg-turbo (and GoogleTest with the
# tests) built from Debian's sources, the resources, and zuka_windows_program(TARGET), which
# makes TARGET the player's program and adds the target zuka_zip, its portable zip.
# The top-level CMakeLists.txt includes it after project(), before any target, if(WIN32).
include_guard(GLOBAL)
if(NOT MINGW OR NOT CMAKE_SIZEOF_VOID_P EQUAL 8)
    message(FATAL_ERROR "The Windows build is made with mingw-w64 for 64 bits: "
        "-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake (bash tools/windows.sh does it)")
endif()

# The Windows API in its wide-character form, as Windows 10 offers it (the oldest Windows the
# manifest names), and std::min and std::max not hidden by the macros of windows.h.
add_compile_definitions(UNICODE _UNICODE NOMINMAX _WIN32_WINNT=0x0A00 WINVER=0x0A00)
# No path of the build machine gets into a program (assertions name their source file), so two
# build folders make the same bytes. The build folder's map comes last, which GCC tries first.
add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>"
    "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${CMAKE_BINARY_DIR}=.>")
# Each program needs no DLL but Windows' own: the C++ runtime, libgcc and winpthread are linked
# in. The linker writes no time stamp into the header, so two builds are the same byte for byte.
add_link_options(-static -Wl,--no-insert-timestamp)

include(${CMAKE_CURRENT_LIST_DIR}/TurboJpegWindows.cmake)
if(ZUKA_BUILD_TESTS)
    include(${CMAKE_CURRENT_LIST_DIR}/GTestWindows.cmake)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/WindowsResources.cmake)

set(ZUKA_WINDOWS_ZIP ${CMAKE_BINARY_DIR}/zuka-${PROJECT_VERSION}-windows-x64.zip)

# zuka_windows_program(TARGET): the program a player starts, with the GUI subsystem (no console
# window), the resources and no symbols; and the target zuka_zip, which packs it. The zip is
# made whenever zuka_zip is built, so that it always carries the time of the commit built. With
# the tests, one checks that the program's resources are the files in res/.
function(zuka_windows_program target)
    zuka_add_windows_resources(${target})
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
    target_link_options(${target} PRIVATE -s)
    add_custom_target(zuka_zip
        COMMAND bash ${PROJECT_SOURCE_DIR}/tools/windows_zip.sh ${ZUKA_WINDOWS_ZIP}
            $<TARGET_FILE:${target}> ${PROJECT_SOURCE_DIR}/LICENSE
            ${PROJECT_SOURCE_DIR}/packaging/windows/README.txt ${PROJECT_SOURCE_DIR}
        BYPRODUCTS ${ZUKA_WINDOWS_ZIP}
        DEPENDS ${target}
        COMMENT "Packing ${ZUKA_WINDOWS_ZIP}" VERBATIM)
    if(ZUKA_BUILD_TESTS)
        add_test(NAME windows_resources_are_the_pictures
            COMMAND ${CMAKE_COMMAND} -DWINDRES=${CMAKE_RC_COMPILER}
                -DPROGRAM=$<TARGET_FILE:${target}> -DRES=${PROJECT_SOURCE_DIR}/res
                -DMANIFEST=${ZUKA_WINDOWS_MANIFEST} -DWORK=${CMAKE_CURRENT_BINARY_DIR}
                -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/CheckWindowsResources.cmake)
        set_tests_properties(windows_resources_are_the_pictures PROPERTIES LABELS unit)
        add_test(NAME windows_program_needs_only_windows_dlls
            COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP} -DPROGRAM=$<TARGET_FILE:${target}>
                -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/CheckWindowsImports.cmake)
        set_tests_properties(windows_program_needs_only_windows_dlls PROPERTIES LABELS unit)
    endif()
endfunction()
