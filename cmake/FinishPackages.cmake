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

# cpack counts each folder of a Debian package at the size its file system
# gives it (4096 bytes on ext4, a few dozen on a tmpfs), so the same package
# made under /tmp and in the build folder would differ in its Installed-Size.
# The package is made again by dpkg-deb with the size counted as
# dpkg-gencontrol counts it: each file's size in KiB rounded up, and 1 KiB for
# each folder and link.
function(zorvik_count_installed_size deb)
    set(tree "${deb}.tree")
    file(REMOVE_RECURSE "${tree}")
    # Unpacked under the usual umask, which leaves the package's permissions
    # as they are whatever the user's own.
    execute_process(COMMAND sh -c "umask 022 && exec dpkg-deb --raw-extract \"$1\" \"$2\"" sh "${deb}" "${tree}"
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "dpkg-deb could not unpack ${deb}: ${result}")
    endif()
    file(GLOB_RECURSE entries LIST_DIRECTORIES true "${tree}/*")
    set(kib 0)
    foreach(entry IN LISTS entries)
        if(entry MATCHES "^${tree}/DEBIAN(/|$)")
            continue()
        elseif(IS_SYMLINK "${entry}" OR IS_DIRECTORY "${entry}")
            math(EXPR kib "${kib} + 1")
        else()
            file(SIZE "${entry}" bytes)
            math(EXPR kib "${kib} + (${bytes} + 1023) / 1024")
        endif()
    endforeach()
    file(READ "${tree}/DEBIAN/control" control)
    string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${kib}\n" control "${control}")
    file(WRITE "${tree}/DEBIAN/control" "${control}")
    execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip --build "${tree}" "${deb}"
                    OUTPUT_QUIET RESULT_VARIABLE result)
    file(REMOVE_RECURSE "${tree}")
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "dpkg-deb could not make ${deb} again: ${result}")
    endif()
endfunction()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(package MATCHES "\\.deb$")
        zorvik_count_installed_size("${package}")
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
