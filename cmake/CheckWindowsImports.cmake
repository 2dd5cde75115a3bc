# A test of the Windows build: the program imports only DLLs that every Windows 10 and 11 has, so
# that it runs with nothing installed beside it. It catches a C++ runtime, libgcc or winpthread
# linked as a DLL, and any library added without being linked in.
#   cmake -DOBJDUMP=... -DPROGRAM=zuka.exe -P CheckWindowsImports.cmake
cmake_minimum_required(VERSION 3.25)

# Windows' own: the kernel, the window manager, GDI, the common controls, the ones for
# see-through copies, for buffered painting and for the timer's resolution, and the C runtime
# that Windows itself ships.
set(windows_own COMCTL32.DLL GDI32.DLL KERNEL32.DLL MSIMG32.DLL MSVCRT.DLL USER32.DLL UXTHEME.DLL
    WINMM.DLL)

execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE headers
    RESULT_VARIABLE status ERROR_VARIABLE error)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "objdump cannot read ${PROGRAM}: ${error}")
endif()
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
if(NOT imports)
    message(FATAL_ERROR "${PROGRAM} names no DLL: not a program objdump reads as one")
endif()
foreach(import IN LISTS imports)
    string(REPLACE "DLL Name: " "" dll "${import}")
    string(STRIP "${dll}" dll)
    string(TOUPPER "${dll}" upper)
    if(NOT upper IN_LIST windows_own)
        message(FATAL_ERROR "${PROGRAM} needs ${dll}, which Windows does not ship")
    endif()
    message(STATUS "imports ${dll}")
endforeach()
