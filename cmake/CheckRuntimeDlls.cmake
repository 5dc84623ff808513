# Run at install time, after the deploy step, on a Windows install: every DLL
# that a program or a library of the installed folder imports must be in the
# programs' folder, unless Windows itself provides it. A folder whose programs
# would not start fails the install.
#
# Set before including:
#   ZORVIK_RUNTIME_BIN_DIR     the programs' folder, relative to the install prefix
#   ZORVIK_PE_DUMPER           objdump (GNU) or dumpbin (MSVC)
#   ZORVIK_WINDOWS_IMPORT_LIBS MinGW's folder of import libraries; a DLL with one
#                              there (libkernel32.a for KERNEL32.dll) is Windows' own

set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(binDir "${root}/${ZORVIK_RUNTIME_BIN_DIR}")
if(NOT ZORVIK_PE_DUMPER)
    message(FATAL_ERROR "No objdump or dumpbin to read the DLL imports of ${root} with")
endif()

file(GLOB present LIST_DIRECTORIES false RELATIVE "${binDir}" "${binDir}/*.dll")
string(TOLOWER "${present}" present)
file(GLOB_RECURSE binaries LIST_DIRECTORIES false "${root}/*.exe" "${root}/*.dll")

function(zorvik_imports binary outVar)
    get_filename_component(dumper "${ZORVIK_PE_DUMPER}" NAME_WE)
    string(TOLOWER "${dumper}" dumper)
    if(dumper STREQUAL "dumpbin")
        execute_process(COMMAND "${ZORVIK_PE_DUMPER}" /nologo /dependents "${binary}"
                        OUTPUT_VARIABLE out RESULT_VARIABLE result)
        string(REGEX MATCHALL "\n    [^ \r\n]+\\.[dD][lL][lL]" lines "${out}")
        list(TRANSFORM lines REPLACE "^\n    " "")
    else()
        execute_process(COMMAND "${ZORVIK_PE_DUMPER}" -p "${binary}"
                        OUTPUT_VARIABLE out RESULT_VARIABLE result)
        string(REGEX MATCHALL "DLL Name: [^\r\n]+" lines "${out}")
        list(TRANSFORM lines REPLACE "^DLL Name: " "")
    endif()
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${ZORVIK_PE_DUMPER} could not read ${binary}: ${result}")
    endif()
    string(TOLOWER "${lines}" lines)
    set(${outVar} "${lines}" PARENT_SCOPE)
endfunction()

function(zorvik_windows_provides dll outVar)
    string(REGEX REPLACE "\\.dll$" "" name "${dll}")
    if(dll MATCHES "^(api|ext)-ms-"
       OR (ZORVIK_WINDOWS_IMPORT_LIBS AND EXISTS "${ZORVIK_WINDOWS_IMPORT_LIBS}/lib${name}.a")
       OR (NOT ZORVIK_WINDOWS_IMPORT_LIBS AND CMAKE_HOST_WIN32
           AND EXISTS "$ENV{SystemRoot}/System32/${dll}"))
        set(${outVar} TRUE PARENT_SCOPE)
    else()
        set(${outVar} FALSE PARENT_SCOPE)
    endif()
endfunction()

set(missing "")
foreach(binary IN LISTS binaries)
    zorvik_imports("${binary}" imports)
    foreach(dll IN LISTS imports)
        if(dll IN_LIST present)
            continue()
        endif()
        zorvik_windows_provides("${dll}" provided)
        if(NOT provided)
            file(RELATIVE_PATH shown "${root}" "${binary}")
            list(APPEND missing "${shown} imports ${dll}")
        endif()
    endforeach()
endforeach()

if(missing)
    list(JOIN missing "\n  " shown)
    message(FATAL_ERROR "The installed programs cannot start: DLLs missing from "
                        "${binDir}:\n  ${shown}")
endif()
list(LENGTH binaries checked)
message(STATUS "Runtime DLLs: every import of the ${checked} programs and libraries "
               "in ${root} is there or Windows' own")
