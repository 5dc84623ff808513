# Run by cpack once it has installed what a package holds into its staging
# folder, before it packs it (CPACK_PRE_BUILD_SCRIPTS): every file and folder
# takes the commit's time, which the installer and the MSI store, and the
# permissions that do not hang on the user's umask (rwxr-xr-x for folders and
# programs, rw-r--r-- for the rest).
set(stage "${CPACK_TEMPORARY_DIRECTORY}")
if(NOT CMAKE_HOST_UNIX OR NOT IS_DIRECTORY "${stage}")
    return()
endif()
foreach(command
        "find;${stage};-type;d;-exec;chmod;0755;{};+"
        "find;${stage};-type;f;-perm;/111;-exec;chmod;0755;{};+"
        "find;${stage};-type;f;!;-perm;/111;-exec;chmod;0644;{};+")
    execute_process(COMMAND ${command} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "Could not set the permissions in ${stage}: ${result}")
    endif()
endforeach()
if(CPACK_ZORVIK_SOURCE_DATE_EPOCH)
    execute_process(COMMAND find "${stage}" -exec touch -h -d "@${CPACK_ZORVIK_SOURCE_DATE_EPOCH}" {} +
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "Could not set the times in ${stage}: ${result}")
    endif()
endif()
