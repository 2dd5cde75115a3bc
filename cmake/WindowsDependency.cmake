# Builds a CMake project that the Windows build needs (libjpeg-turbo, GoogleTest) from the source
# Debian ships, with the same toolchain, at configure time and once per build folder: its files
# exist when the imported targets and find_package() look for them, and a later configure or
# build uses them as they are.
#
# zuka_windows_dependency(NAME SOURCE_DIR DIR VERSION TEXT [INSTALL] [TARGETS T...]
#                         [CMAKE_ARGS ARG...])
# builds into ${CMAKE_BINARY_DIR}/_deps/NAME-build (only TARGETS, when given) and, with INSTALL,
# installs into _deps/NAME-install. A change of the source's VERSION, the options, the toolchain
# file or the compiler builds it again. Its log stays in _deps/NAME-build.log.
include_guard(GLOBAL)

# One step of the build, its output added to the log; a failing step ends the configure.
function(_zuka_dependency_step name log)
    string(JOIN " " shown ${ARGN})
    file(APPEND ${log} "\n$ ${shown}\n")
    execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
    file(APPEND ${log} "${out}")
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "Building ${name} for Windows failed: ${shown}\n${out}\n"
            "(the whole log: ${log})")
    endif()
endfunction()

function(zuka_windows_dependency name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "INSTALL" "SOURCE_DIR;VERSION" "TARGETS;CMAKE_ARGS")
    set(build ${CMAKE_BINARY_DIR}/_deps/${name}-build)
    set(install ${CMAKE_BINARY_DIR}/_deps/${name}-install)
    set(log ${CMAKE_BINARY_DIR}/_deps/${name}-build.log)
    file(SHA256 ${CMAKE_TOOLCHAIN_FILE} toolchain)
    # No path of the build machine gets into the objects (assertions name their source file),
    # so that the program is the same from any build folder.
    set(flags "-ffile-prefix-map=${arg_SOURCE_DIR}=${name} -ffile-prefix-map=${build}=${name}")
    set(args -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE} -DZUKA_WINE_HOME=${ZUKA_WINE_HOME}
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=${install}
        -DCMAKE_C_FLAGS=${flags} -DCMAKE_CXX_FLAGS=${flags} ${arg_CMAKE_ARGS})
    string(JOIN "\n" wanted "${arg_SOURCE_DIR} ${arg_VERSION}" "${CMAKE_CXX_COMPILER_VERSION}"
        "${toolchain}" "${arg_TARGETS}" "${args}")
    set(${name}_BUILD_DIR ${build} PARENT_SCOPE)
    set(${name}_INSTALL_DIR ${install} PARENT_SCOPE)
    if(EXISTS ${build}/zuka-built)
        file(READ ${build}/zuka-built built)
        if(built STREQUAL wanted)
            return()
        endif()
    endif()

    message(STATUS "Building ${name} ${arg_VERSION} for Windows, once for this build folder")
    string(TIMESTAMP start %s)
    file(REMOVE_RECURSE ${build} ${install})
    cmake_host_system_information(RESULT jobs QUERY NUMBER_OF_LOGICAL_CORES)
    set(target_args)
    if(arg_TARGETS)
        set(target_args --target ${arg_TARGETS})
    endif()
    file(WRITE ${log} "")
    _zuka_dependency_step(${name} ${log}
        ${CMAKE_COMMAND} -S ${arg_SOURCE_DIR} -B ${build} -G ${CMAKE_GENERATOR} ${args})
    _zuka_dependency_step(${name} ${log}
        ${CMAKE_COMMAND} --build ${build} --parallel ${jobs} ${target_args})
    if(arg_INSTALL)
        _zuka_dependency_step(${name} ${log} ${CMAKE_COMMAND} --install ${build})
    endif()
    file(WRITE ${build}/zuka-built "${wanted}")
    string(TIMESTAMP end %s)
    math(EXPR seconds "${end} - ${start}")
    message(STATUS "Building ${name} for Windows took ${seconds} s")
endfunction()
