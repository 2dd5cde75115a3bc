# A test of the Windows build: the resources inside a program are the files in res/, byte for
# byte, under the names and types the game looks up. It catches a bitmap stored with its file
# header or with a header cut from its pixels (windres drops the first 14 bytes of a bitmap
# file), a picture left out, and a manifest other than the one built.
#   cmake -DWINDRES=... -DPROGRAM=zuka.exe -DRES=res/ -DMANIFEST=.../zuka.manifest
#         -DWORK=folder -P CheckWindowsResources.cmake
# windres turns the program's resource section into a .res file, whose entries this reads.
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${WINDRES} -J coff -O res -i ${PROGRAM} -o ${WORK}/resources.res
    RESULT_VARIABLE status ERROR_VARIABLE error)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "windres cannot read the resources of ${PROGRAM}: ${error}")
endif()
file(READ ${WORK}/resources.res res HEX)
string(LENGTH "${res}" end)
math(EXPR end "${end} / 2")

# number(OUT OFFSET SIZE): the little-endian number of SIZE bytes at byte OFFSET.
function(number out offset size)
    set(value "")
    math(EXPR last "${size} - 1")
    foreach(i RANGE ${last})
        math(EXPR at "(${offset} + ${i}) * 2")
        string(SUBSTRING "${res}" ${at} 2 byte)
        string(PREPEND value ${byte})
    endforeach()
    math(EXPR value "0x${value}")
    set(${out} ${value} PARENT_SCOPE)
endfunction()

# id(OUT NEXT OFFSET): the type or name at OFFSET, "#N" for a number or the UTF-16 string
# (ASCII here), and the offset after it.
function(id out next offset)
    number(first ${offset} 2)
    if(first EQUAL 65535)
        number(value "${offset} + 2" 2)
        set(${out} "#${value}" PARENT_SCOPE)
        math(EXPR after "${offset} + 4")
    else()
        set(text "")
        set(at ${offset})
        number(unit ${at} 2)
        while(NOT unit EQUAL 0)
            string(ASCII ${unit} char)
            string(APPEND text "${char}")
            math(EXPR at "${at} + 2")
            number(unit ${at} 2)
        endwhile()
        set(${out} "${text}" PARENT_SCOPE)
        math(EXPR after "${at} + 2")
    endif()
    set(${next} ${after} PARENT_SCOPE)
endfunction()

# Every entry: its data's size, its header's size, type, name; the data follows the header,
# both padded to four bytes.
set(found)
set(offset 0)
while(offset LESS end)
    number(data_size ${offset} 4)
    number(header_size "${offset} + 4" 4)
    id(type after "${offset} + 8")
    id(name after ${after})
    math(EXPR data "${offset} + ${header_size}")
    math(EXPR hex_at "${data} * 2")
    math(EXPR hex_size "${data_size} * 2")
    string(SUBSTRING "${res}" ${hex_at} ${hex_size} bytes_${type}_${name})
    list(APPEND found "${type}/${name}")
    math(EXPR offset "(${data} + ${data_size} + 3) / 4 * 4")
endwhile()

# expect(TYPE NAME FILE): the resource exists and holds FILE's bytes.
function(expect type name file)
    if(NOT "${type}/${name}" IN_LIST found)
        message(FATAL_ERROR "${PROGRAM} has no resource ${name} of type ${type}; it has: ${found}")
    endif()
    file(READ ${file} want HEX)
    if(NOT bytes_${type}_${name} STREQUAL want)
        string(LENGTH "${bytes_${type}_${name}}" have)
        string(LENGTH "${want}" wanted)
        math(EXPR have "${have} / 2")
        math(EXPR wanted "${wanted} / 2")
        message(FATAL_ERROR "resource ${name} of type ${type} in ${PROGRAM} is not ${file}: "
            "${have} bytes, not ${wanted}")
    endif()
endfunction()

# Windows stores names and types in upper case, which its case-blind look-ups rely on.
foreach(n 1 2 3 4 5)
    expect(JPEG JPEG${n} ${RES}/JPEG${n}.jpg)
    # RT_BITMAP: the picture without a file header, as in res/.
    expect("#2" BITMAP${n} ${RES}/Bitmap${n}.dib)
endforeach()
# RT_MANIFEST, the one a process takes (CREATEPROCESS_MANIFEST_RESOURCE_ID).
expect("#24" "#1" ${MANIFEST})
# RT_GROUP_ICON
if(NOT "#14/MAINICON" IN_LIST found)
    message(FATAL_ERROR "${PROGRAM} has no icon group MAINICON; it has: ${found}")
endif()
message(STATUS "${PROGRAM}: ${found}")
