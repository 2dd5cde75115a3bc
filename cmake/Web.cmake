# The browser's build under emscripten: libjpeg-turbo built for wasm from the source Debian ships
# (tools/web.sh fetches it, apt-get source libjpeg-turbo), once per build folder, and the
# resources embedded in the program.
include_guard(GLOBAL)

set(ZUKA_TURBOJPEG_SOURCE_DIR ${CMAKE_BINARY_DIR}/_deps/libjpeg-turbo-src CACHE PATH
    "libjpeg-turbo's unpacked Debian source (tools/web.sh fetches it)")
if(NOT EXISTS ${ZUKA_TURBOJPEG_SOURCE_DIR}/turbojpeg.h)
    message(FATAL_ERROR "No libjpeg-turbo source in ${ZUKA_TURBOJPEG_SOURCE_DIR}: "
        "bash tools/web.sh fetches it (apt-get source libjpeg-turbo) and builds the page")
endif()

# Configured and built at configure time, so that the library exists when the program links;
# built again only when the source or the options change. Without SIMD, which has no wasm code;
# the probe of type sizes runs no program under emscripten, so it is told them.
set(_zuka_jpeg_build ${CMAKE_BINARY_DIR}/_deps/libjpeg-turbo-build)
set(_zuka_jpeg_flags "-ffile-prefix-map=${ZUKA_TURBOJPEG_SOURCE_DIR}=libjpeg-turbo")
set(_zuka_jpeg_args -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE} -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_C_FLAGS=${_zuka_jpeg_flags} -DENABLE_SHARED=OFF -DENABLE_STATIC=ON
    -DWITH_TURBOJPEG=ON -DWITH_SIMD=OFF -DWITH_JAVA=OFF -DSIZE_T=4 -DUNSIGNED_LONG=4)
file(READ ${ZUKA_TURBOJPEG_SOURCE_DIR}/debian/changelog _zuka_jpeg_changelog LIMIT 200)
string(JOIN "\n" _zuka_jpeg_wanted "${_zuka_jpeg_changelog}" "${CMAKE_C_COMPILER_VERSION}"
    "${_zuka_jpeg_args}")
set(_zuka_jpeg_built "")
if(EXISTS ${_zuka_jpeg_build}/zuka-built)
    file(READ ${_zuka_jpeg_build}/zuka-built _zuka_jpeg_built)
endif()
if(NOT _zuka_jpeg_built STREQUAL _zuka_jpeg_wanted)
    message(STATUS "Building libjpeg-turbo for wasm, once for this build folder")
    file(REMOVE_RECURSE ${_zuka_jpeg_build})
    foreach(step configure build)
        if(step STREQUAL configure)
            set(command ${CMAKE_COMMAND} -S ${ZUKA_TURBOJPEG_SOURCE_DIR} -B ${_zuka_jpeg_build}
                -G ${CMAKE_GENERATOR} ${_zuka_jpeg_args})
        else()
            set(command ${CMAKE_COMMAND} --build ${_zuka_jpeg_build} --parallel 4
                --target turbojpeg-static)
        endif()
        execute_process(COMMAND ${command} OUTPUT_VARIABLE out ERROR_VARIABLE out
            RESULT_VARIABLE status)
        file(APPEND ${CMAKE_BINARY_DIR}/_deps/libjpeg-turbo-build.log "${out}")
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "Building libjpeg-turbo for wasm failed at its ${step}:\n${out}")
        endif()
    endforeach()
    file(WRITE ${_zuka_jpeg_build}/zuka-built "${_zuka_jpeg_wanted}")
endif()
file(COPY ${ZUKA_TURBOJPEG_SOURCE_DIR}/turbojpeg.h DESTINATION ${_zuka_jpeg_build}/include)
add_library(zuka_turbojpeg STATIC IMPORTED GLOBAL)
set_target_properties(zuka_turbojpeg PROPERTIES
    IMPORTED_LOCATION ${_zuka_jpeg_build}/libturbojpeg.a
    INTERFACE_INCLUDE_DIRECTORIES ${_zuka_jpeg_build}/include)

# zuka_web_resources(TARGET): the pictures and the icon in res/, under the names and types the
# program looks them up by, compiled into TARGET.
function(zuka_web_resources target)
    set(resources "ICON|MAINICON|${PROJECT_SOURCE_DIR}/res/MAINICON.ico")
    set(files ${PROJECT_SOURCE_DIR}/res/MAINICON.ico)
    foreach(n 1 2 3 4 5)
        list(APPEND resources "JPEG|JPEG${n}|${PROJECT_SOURCE_DIR}/res/JPEG${n}.jpg"
            "BITMAP|BITMAP${n}|${PROJECT_SOURCE_DIR}/res/Bitmap${n}.dib")
        list(APPEND files ${PROJECT_SOURCE_DIR}/res/JPEG${n}.jpg
            ${PROJECT_SOURCE_DIR}/res/Bitmap${n}.dib)
    endforeach()
    set(output ${CMAKE_CURRENT_BINARY_DIR}/web_resources.cpp)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} "-DRESOURCES=${resources}"
            -P ${PROJECT_SOURCE_DIR}/cmake/WebResources.cmake
        DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/WebResources.cmake VERBATIM)
    target_sources(${target} PRIVATE ${output})
endfunction()

# zuka_web_program(TARGET): the page (app/web/page.html) with its program, the toolkit's script
# (toolkit/web/page.js), and ASYNCIFY, through which the pump inside a drop waits for a turn of
# the event loop. Debian's emscripten minifies HTML with a patch that fails at -O1 and above.
function(zuka_web_program target)
    set(script ${PROJECT_SOURCE_DIR}/toolkit/web/page.js)
    set(shell ${PROJECT_SOURCE_DIR}/app/web/page.html)
    set_target_properties(${target} PROPERTIES SUFFIX .html)
    target_link_options(${target} PRIVATE --pre-js ${script} --shell-file ${shell}
        -sASYNCIFY=1 -sALLOW_MEMORY_GROWTH=1 -sMINIFY_HTML=0 -sENVIRONMENT=web)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${script} ${shell})
endfunction()
