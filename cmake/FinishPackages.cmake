# Run by cpack after it has made a package (CPACK_POST_BUILD_SCRIPTS):
# - a zip is normalised with Debian's strip-nondeterminism: its entries sorted
#   by name, each with the commit's time (in UTC: the zip's times are local
#   ones) and rwxr-xr-x or rw-r--r--, and no extra fields; so is the outer
#   archive of a Debian package (ar), whose members otherwise take the
#   permissions of the user's umask;
# - the source archive of the commit, CPACK_ZORVIK_SOURCE_ARCHIVE, is written
#   beside the packages (git archive: the commit's files, each with the
#   commit's time), with its checksum, so that a release is its packages and
#   their source; once, however many packages the cpack run makes.
# Before that, a Debian package's control file takes the Installed-Size that
# dpkg would give it (zorvik_fix_installed_size).

# A Debian package's Installed-Size, as dpkg-gencontrol counts it: a KiB for
# each folder, and each file's size in KiB, rounded up. CPack adds the sizes
# that the build's file system gives its folders (4 KiB each on ext4, a few
# bytes on tmpfs, which Debian 13 mounts on /tmp), so that the same commit
# built on two file systems would make two packages.
function(zorvik_fix_installed_size package stage)
    file(GLOB_RECURSE entries LIST_DIRECTORIES true "${stage}/usr/*")
    set(kib 0)
    foreach(entry IN LISTS entries)
        if(IS_DIRECTORY "${entry}" AND NOT IS_SYMLINK "${entry}")
            math(EXPR kib "${kib} + 1")
        else()
            file(SIZE "${entry}" size)
            math(EXPR kib "${kib} + (${size} + 1023) / 1024")
        endif()
    endforeach()
    set(work "${stage}-control")
    file(REMOVE_RECURSE "${work}")
    file(MAKE_DIRECTORY "${work}/members")
    foreach(command
            "${CPACK_ZORVIK_AR};x;${package};control.tar.gz"
            "tar;-xzf;control.tar.gz;-C;members")
        execute_process(COMMAND ${command} WORKING_DIRECTORY "${work}" RESULT_VARIABLE result)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "Could not read the control members of ${package}: ${result}")
        endif()
    endforeach()
    execute_process(COMMAND tar -tzf control.tar.gz WORKING_DIRECTORY "${work}"
                    OUTPUT_VARIABLE members OUTPUT_STRIP_TRAILING_WHITESPACE)
    string(REPLACE "\n" ";" members "${members}")
    file(READ "${work}/members/control" control)
    string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${kib}\n" control "${control}")
    file(WRITE "${work}/members/control" "${control}")
    execute_process(COMMAND tar --format=gnu --owner=0 --group=0 --numeric-owner
                            --mtime=@${CPACK_ZORVIK_SOURCE_DATE_EPOCH} -C members -cf control.tar
                            ${members}
                    WORKING_DIRECTORY "${work}" RESULT_VARIABLE tarred)
    execute_process(COMMAND "${CPACK_ZORVIK_GZIP}" -9nc control.tar OUTPUT_FILE control.tar.gz
                    WORKING_DIRECTORY "${work}" RESULT_VARIABLE result)
    if(NOT tarred EQUAL 0 OR NOT result EQUAL 0)
        message(FATAL_ERROR "Could not pack the control members of ${package}: ${tarred}, ${result}")
    endif()
    execute_process(COMMAND "${CPACK_ZORVIK_AR}" r "${package}" control.tar.gz
                    WORKING_DIRECTORY "${work}" RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "Could not put the control members back into ${package}: ${result}")
    endif()
    file(REMOVE_RECURSE "${work}")
endfunction()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(package MATCHES "\\.deb$" AND CPACK_ZORVIK_SOURCE_DATE_EPOCH)
        zorvik_fix_installed_size("${package}" "${CPACK_TEMPORARY_DIRECTORY}")
    endif()
    set(type "")
    if(package MATCHES "\\.zip$")
        set(type zip)
    elseif(package MATCHES "\\.deb$")
        set(type ar)
    endif()
    if(type)
        if(NOT CPACK_ZORVIK_STRIP_NONDETERMINISM)
            message(WARNING "No strip-nondeterminism (Debian's package strip-nondeterminism): "
                            "${package} is left as this machine made it")
            continue()
        endif()
        set(timestamp "")
        if(CPACK_ZORVIK_SOURCE_DATE_EPOCH)
            set(timestamp --timestamp "${CPACK_ZORVIK_SOURCE_DATE_EPOCH}")
        endif()
        execute_process(COMMAND "${CMAKE_COMMAND}" -E env TZ=UTC
                                "${CPACK_ZORVIK_STRIP_NONDETERMINISM}" --normalizers +${type} --type ${type}
                                ${timestamp} "${package}"
                        RESULT_VARIABLE result)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "strip-nondeterminism could not normalise ${package}: ${result}")
        endif()
    endif()
endforeach()

# Only for the version configured: a package made under another version
# (cpack -D CPACK_PACKAGE_VERSION=...) is not a release.
if(NOT CPACK_PACKAGE_VERSION STREQUAL CPACK_ZORVIK_PROJECT_VERSION)
    return()
endif()
# And once per cpack run, which runs this script after each of its generators.
get_property(archiveMade GLOBAL PROPERTY ZORVIK_SOURCE_ARCHIVE_MADE)
if(archiveMade)
    return()
endif()
set_property(GLOBAL PROPERTY ZORVIK_SOURCE_ARCHIVE_MADE TRUE)
set(archive "${CPACK_PACKAGE_DIRECTORY}/${CPACK_ZORVIK_SOURCE_ARCHIVE}")
if(NOT CPACK_ZORVIK_GIT OR NOT CPACK_ZORVIK_SOURCE_COMMIT OR NOT EXISTS "${CPACK_ZORVIK_SOURCE_DIR}/.git")
    # Built from a source archive (or a copy without git): that archive is
    # the source.
    message(STATUS "No git checkout in ${CPACK_ZORVIK_SOURCE_DIR}: no ${CPACK_ZORVIK_SOURCE_ARCHIVE} made")
    return()
endif()
execute_process(COMMAND "${CPACK_ZORVIK_GIT}" status --porcelain --untracked-files=no
                WORKING_DIRECTORY "${CPACK_ZORVIK_SOURCE_DIR}" OUTPUT_VARIABLE changes)
if(changes)
    message(WARNING "The source tree has uncommitted changes: ${CPACK_ZORVIK_SOURCE_ARCHIVE} holds the "
                    "commit ${CPACK_ZORVIK_SOURCE_COMMIT}, not what these packages were built from")
endif()
set(prefix "${CPACK_PACKAGE_NAME}-${CPACK_PACKAGE_VERSION}")
execute_process(COMMAND "${CPACK_ZORVIK_GIT}" archive --format=tar.gz "--prefix=${prefix}/"
                        -o "${archive}" "${CPACK_ZORVIK_SOURCE_COMMIT}"
                WORKING_DIRECTORY "${CPACK_ZORVIK_SOURCE_DIR}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "git archive could not make ${archive}: ${result}")
endif()
file(SHA256 "${archive}" checksum)
get_filename_component(name "${archive}" NAME)
file(WRITE "${archive}.sha256" "${checksum}  ${name}\n")
message(STATUS "Source archive: ${archive}")
