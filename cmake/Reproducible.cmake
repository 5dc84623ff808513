# The same bytes from the same commit, whatever the folder, the time of day and
# the user who builds: every time stamp in the programs and the packages is
# the commit's, and no path of the build machine reaches a binary.
#
# Sets ZORVIK_SOURCE_ARCHIVE (the name of the release's source archive),
# ZORVIK_SOURCE_COMMIT (the commit's hash, empty when it is not known),
# ZORVIK_SOURCE_COMMIT_NAMED (": the commit HASH of the programs' repository",
# or empty) and
# ZORVIK_SOURCE_DATE_EPOCH (the time of the build in seconds since 1970, UTC):
# SOURCE_DATE_EPOCH when it is set, else the commit's time; the commit comes
# from git, or from cmake/SourceCommit.cmake in a source archive.

set(ZORVIK_SOURCE_ARCHIVE "${PROJECT_NAME}-${PROJECT_VERSION}-source.tar.gz")
include(${CMAKE_CURRENT_LIST_DIR}/SourceCommit.cmake)
set(ZORVIK_SOURCE_COMMIT "")
set(commitTime "")
if(ZORVIK_ARCHIVE_COMMIT MATCHES "^[0-9a-f]+$")
    set(ZORVIK_SOURCE_COMMIT "${ZORVIK_ARCHIVE_COMMIT}")
    set(commitTime "${ZORVIK_ARCHIVE_COMMIT_TIME}")
else()
    find_package(Git QUIET)
    if(GIT_FOUND)
        execute_process(COMMAND "${GIT_EXECUTABLE}" log -1 --format=%H%n%ct
                        WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
                        OUTPUT_VARIABLE head OUTPUT_STRIP_TRAILING_WHITESPACE
                        RESULT_VARIABLE result ERROR_QUIET)
        if(result EQUAL 0 AND head MATCHES "^([0-9a-f]+)\n([0-9]+)$")
            set(ZORVIK_SOURCE_COMMIT "${CMAKE_MATCH_1}")
            set(commitTime "${CMAKE_MATCH_2}")
            # A new commit or checkout configures again, so that the time follows.
            execute_process(COMMAND "${GIT_EXECUTABLE}" rev-parse --path-format=absolute --git-path logs/HEAD
                            WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
                            OUTPUT_VARIABLE headLog OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
            if(EXISTS "${headLog}")
                set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${headLog}")
            endif()
        endif()
    endif()
endif()

# How the licence notes name the commit (data/copyright.in, data/source.txt.in):
# not at all when it is not known.
if(ZORVIK_SOURCE_COMMIT)
    set(ZORVIK_SOURCE_COMMIT_NAMED ": the commit ${ZORVIK_SOURCE_COMMIT} of the programs' repository")
else()
    set(ZORVIK_SOURCE_COMMIT_NAMED "")
endif()

if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ZORVIK_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
    set(ZORVIK_SOURCE_DATE_EPOCH "${commitTime}")
endif()
if(NOT ZORVIK_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(STATUS "Neither SOURCE_DATE_EPOCH nor a commit: the packages will carry the time they are made")
    set(ZORVIK_SOURCE_DATE_EPOCH "")
endif()

# The resource compiler (rcc) stamps each file with SOURCE_DATE_EPOCH in place
# of its modification time; every custom command of the build runs with it.
if(ZORVIK_SOURCE_DATE_EPOCH)
    get_property(launcher GLOBAL PROPERTY RULE_LAUNCH_CUSTOM)
    if(NOT launcher)
        set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
                     "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${ZORVIK_SOURCE_DATE_EPOCH}")
    endif()
endif()

# The source and build folders become relative paths in what the compiler
# writes (__FILE__, and debug information). Not for Debug builds, whose
# debugger looks for the sources where they are.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    foreach(folder IN ITEMS "${PROJECT_SOURCE_DIR}" "${PROJECT_BINARY_DIR}")
        add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-ffile-prefix-map=${folder}=.>")
    endforeach()
endif()
# MinGW's linker stamps each program with the time it links it, unless told not to.
if(MINGW)
    add_link_options(-Wl,--no-insert-timestamp)
endif()

# Folders made on install take these permissions, not the ones the user's
# umask gives.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
