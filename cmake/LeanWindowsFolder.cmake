# Run at install time, after the deploy step, on a Windows install: leaves out
# the plugin types that the programs never load, and strips every program and
# DLL of the folder, the deployed ones too.
#
# Set before including:
#   ZORVIK_PLUGIN_TYPES  the plugin folders (under plugins/) that are kept
#   ZORVIK_STRIP         GNU strip; without it (MSVC, whose debug information
#                        is in separate files) nothing is stripped

set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(pluginsDir "${root}/plugins")
if(NOT IS_DIRECTORY "${pluginsDir}")
    message(FATAL_ERROR "No plugins folder in ${root}: where did the deploy step put them?")
endif()
file(GLOB types LIST_DIRECTORIES true RELATIVE "${pluginsDir}" "${pluginsDir}/*")
foreach(type IN LISTS types)
    if(NOT type IN_LIST ZORVIK_PLUGIN_TYPES)
        file(REMOVE_RECURSE "${pluginsDir}/${type}")
        message(STATUS "Left out the plugins never loaded: plugins/${type}")
    endif()
endforeach()

if(ZORVIK_STRIP)
    file(GLOB_RECURSE binaries LIST_DIRECTORIES false "${root}/*.exe" "${root}/*.dll")
    foreach(binary IN LISTS binaries)
        execute_process(COMMAND "${ZORVIK_STRIP}" --strip-unneeded "${binary}"
                        RESULT_VARIABLE result)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "${ZORVIK_STRIP} could not strip ${binary}: ${result}")
        endif()
    endforeach()
    list(LENGTH binaries stripped)
    message(STATUS "Stripped the ${stripped} programs and DLLs in ${root}")
endif()
