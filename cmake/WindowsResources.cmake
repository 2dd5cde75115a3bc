# The program's Windows resources (res/windows/zuka.rc), compiled once by windres into the object
# library zuka_windows_resources; zuka_add_windows_resources(TARGET) links them into a program,
# the game or a test that looks its pictures up. An object library, not a static one: nothing
# refers to the resources by symbol, so a linker would leave them out of an archive.
include_guard(GLOBAL)
enable_language(RC)

set(_zuka_res ${PROJECT_SOURCE_DIR}/res)
set(_zuka_res_out ${CMAKE_BINARY_DIR}/windows-resources)

# windres drops the first 14 bytes of a bitmap file as its file header, and the pictures in res/
# have none: each is given one in the build folder, at build time.
set(_zuka_bitmaps)
foreach(n 1 2 3 4 5)
    set(bmp ${_zuka_res_out}/Bitmap${n}.bmp)
    add_custom_command(OUTPUT ${bmp}
        COMMAND bash ${PROJECT_SOURCE_DIR}/tools/dib_to_bmp.sh ${_zuka_res}/Bitmap${n}.dib ${bmp}
        DEPENDS ${_zuka_res}/Bitmap${n}.dib ${PROJECT_SOURCE_DIR}/tools/dib_to_bmp.sh
        COMMENT "Giving Bitmap${n}.dib a file header for windres" VERBATIM)
    list(APPEND _zuka_bitmaps ${bmp})
endforeach()

# The version, in the forms the manifest and the version information want, and the copyright
# line of LICENSE.
set(_zuka_patch 0)
if(PROJECT_VERSION_PATCH)
    set(_zuka_patch ${PROJECT_VERSION_PATCH})
endif()
set(ZUKA_VERSION_QUAD ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${_zuka_patch}.0)
set(ZUKA_WINDOWS_MANIFEST ${_zuka_res_out}/zuka.manifest)
configure_file(${_zuka_res}/windows/zuka.manifest.in ${ZUKA_WINDOWS_MANIFEST} @ONLY)
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE _zuka_copyright REGEX "^Copyright " LIMIT_COUNT 1)
if(NOT _zuka_copyright)
    message(FATAL_ERROR "LICENSE: no copyright line")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
file(CONFIGURE OUTPUT ${_zuka_res_out}/zuka_version.h CONTENT
"// The version and copyright for res/windows/zuka.rc, made by cmake/WindowsResources.cmake.
#define ZUKA_VERSION_MAJOR ${PROJECT_VERSION_MAJOR}
#define ZUKA_VERSION_MINOR ${PROJECT_VERSION_MINOR}
#define ZUKA_VERSION_PATCH ${_zuka_patch}
#define ZUKA_VERSION_TEXT \"${PROJECT_VERSION}\"
#define ZUKA_COPYRIGHT \"${_zuka_copyright}\"
")

add_library(zuka_windows_resources OBJECT ${_zuka_res}/windows/zuka.rc ${_zuka_bitmaps})
target_include_directories(zuka_windows_resources PRIVATE ${_zuka_res_out} ${_zuka_res})
# windres reads these files itself, so the build knows of them only through this list.
set(_zuka_resource_files ${_zuka_bitmaps} ${ZUKA_WINDOWS_MANIFEST}
    ${_zuka_res_out}/zuka_version.h ${_zuka_res}/MAINICON.ico)
foreach(n 1 2 3 4 5)
    list(APPEND _zuka_resource_files ${_zuka_res}/JPEG${n}.jpg)
endforeach()
set_source_files_properties(${_zuka_res}/windows/zuka.rc PROPERTIES
    OBJECT_DEPENDS "${_zuka_resource_files}")

function(zuka_add_windows_resources target)
    target_link_libraries(${target} PRIVATE zuka_windows_resources)
endfunction()
