# Read by cpack before it makes each package (CPACK_PROJECT_CONFIG_FILE): the
# time of the build for cpack itself and all it runs (the Debian package's
# archives, the zip's entries, and strip, which stamps every Windows program
# and DLL it rewrites), so that the packages hold the commit's time, not now.
if(CPACK_ZORVIK_SOURCE_DATE_EPOCH)
    set(ENV{SOURCE_DATE_EPOCH} "${CPACK_ZORVIK_SOURCE_DATE_EPOCH}")
endif()

# cpack -G External writes its own account of the package (a .json that names
# the build folder) as the package it then copies beside the others, under the
# name CPACK_TEMPORARY_PACKAGE_FILE_NAME. Here that name is the MSI's, as a
# generator that made MSIs would name it, and the MSI takes that file's place
# (cmake/FinishPackages.cmake): cpack copies the MSI and its checksum, and no .json.
if(CPACK_GENERATOR STREQUAL "External")
    set(CPACK_TEMPORARY_PACKAGE_FILE_NAME
        "${CPACK_PACKAGE_DIRECTORY}/_CPack_Packages/${CPACK_TOPLEVEL_TAG}/External/${CPACK_PACKAGE_FILE_NAME}.msi")
endif()

# The installer's script was made from the NSIS template of the CMake that
# configured (cmake/NsisTemplate.cmake): under another cpack, which would bring
# its own NSIS files, the build folder is configured again first.
if(CPACK_GENERATOR STREQUAL "NSIS" AND CPACK_ZORVIK_NSIS_TEMPLATE_CMAKE
   AND NOT CMAKE_VERSION VERSION_EQUAL CPACK_ZORVIK_NSIS_TEMPLATE_CMAKE)
    message(FATAL_ERROR "The installer's script ${CPACK_ZORVIK_NSIS_TEMPLATE} was made from "
                        "CMake ${CPACK_ZORVIK_NSIS_TEMPLATE_CMAKE}'s NSIS template, and this is CMake "
                        "${CMAKE_VERSION}: configure the build folder again with this CMake")
endif()

# Whether the Windows packages are signed, said once per cpack run (each
# generator reads this file), with the certificate in the environment now,
# which scripts/sign-windows signs with; a certificate that cannot be read
# fails here, before anything is made.
get_property(signingSaid GLOBAL PROPERTY ZORVIK_SIGNING_SAID)
if(CPACK_ZORVIK_WINDOWS_PACKAGES AND NOT signingSaid)
    set_property(GLOBAL PROPERTY ZORVIK_SIGNING_SAID TRUE)
    if(CPACK_ZORVIK_SIGN)
        execute_process(COMMAND "${CPACK_ZORVIK_SIGN}" --status
                        OUTPUT_VARIABLE signingStatus ERROR_VARIABLE signingErrors
                        RESULT_VARIABLE result OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "${signingErrors}")
        endif()
        message(STATUS "${signingStatus}")
    else()
        message(STATUS "Windows packages: unsigned, as signing them (scripts/sign-windows) takes a Unix "
                       "host with bash and osslsigncode (see docs/administrators.md, \"Signing the Windows packages\")")
    endif()
endif()
