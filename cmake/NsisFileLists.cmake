# Run by cpack once the package's files are in its staging folder, before it
# packs them (CPACK_PRE_BUILD_SCRIPTS, after NormalizeStage.cmake): for the
# installer, what it installs, the files its uninstaller deletes and the
# folders it removes, each in the order of their names. cpack would take them
# in the order the file system lists a folder, which differs from one file
# system to another (tmpfs, Debian 13's /tmp, lists the newest first; ext4 by
# a hash of each name), and the installer's bytes with it.
if(NOT CPACK_GENERATOR STREQUAL "NSIS")
    return()
endif()
set(stage "${CPACK_TEMPORARY_DIRECTORY}")
# file(GLOB) gives its names sorted.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${stage}" "${stage}/*")
file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${stage}" "${stage}/*")
set(folders ${entries})
list(REMOVE_ITEM folders ${files})

# Each folder with its files, the top first, each file from the staging folder
# (INST_DIR in the script); then the top again, where the shortcuts start in.
set(install "")
foreach(folder "" ${folders})
    set(target "$INSTDIR")
    if(folder)
        string(REPLACE "/" "\\" windowsFolder "${folder}")
        string(APPEND target "\\${windowsFolder}")
    endif()
    string(APPEND install "  SetOutPath \"${target}\"\n")
    foreach(file IN LISTS files)
        get_filename_component(parent "${file}" DIRECTORY)
        if(parent STREQUAL folder)
            string(REPLACE "/" "\\" windowsFile "${file}")
            string(APPEND install "  File \"\${INST_DIR}\\${windowsFile}\"\n")
        endif()
    endforeach()
endforeach()
string(APPEND install "  SetOutPath \"$INSTDIR\"\n")

set(delete "")
foreach(file IN LISTS files)
    string(REPLACE "/" "\\" windowsFile "${file}")
    string(APPEND delete "  Delete \"$INSTDIR\\${windowsFile}\"\n")
endforeach()
# The folders deepest first: a folder's name sorts before those within it.
set(remove "")
list(REVERSE folders)
foreach(folder IN LISTS folders)
    string(REPLACE "/" "\\" windowsFolder "${folder}")
    string(APPEND remove "  RMDir \"$INSTDIR\\${windowsFolder}\"\n")
endforeach()

# cpack's NSIS generator keeps what is set before it packs.
set(CPACK_NSIS_FULL_INSTALL "${install}")
set(CPACK_NSIS_DELETE_FILES "${delete}")
set(CPACK_NSIS_DELETE_DIRECTORIES "${remove}")
