# Signing of the Windows packages, by scripts/sign-windows with the certificate
# that ZORVIK_SIGNING_CERT names when the packages are made
# (docs/administrators.md, "Signing the Windows packages"); without one they
# are unsigned. cpack says which, once, as it starts
# (cmake/CPackEnvironment.cmake). Signed are every program and DLL
# of the folder, once it is lean and stripped and before anything packs it (so
# the zip, the installer and the MSI carry them signed), the installer and its
# uninstaller as NSIS writes them, and the MSI (cmake/FinishMsi.cmake). Also the
# installer's version details, as the programs carry theirs.
#
# scripts/sign-windows is a bash script with Debian's osslsigncode: on a host
# that cannot run it (Windows), the packages are unsigned.
#
# Included by cmake/Packaging.cmake on Windows after the install step that makes
# the folder lean and after CPACK_NSIS_DEFINES is set, and before CPack.

string(APPEND CPACK_NSIS_DEFINES "\n"
    "  VIProductVersion \"\${VERSION}.0\"\n"
    "  VIFileVersion \"\${VERSION}.0\"\n"
    "  VIAddVersionKey /LANG=1049 ProductName \"${ZORVIK_PRODUCT_NAME_RU}\"\n"
    "  VIAddVersionKey /LANG=1049 FileDescription \"Установка ${ZORVIK_PRODUCT_NAME_RU}\"\n"
    "  VIAddVersionKey /LANG=1049 CompanyName \"${ZORVIK_VENDOR}\"\n"
    "  VIAddVersionKey /LANG=1049 LegalCopyright \"${ZORVIK_COPYRIGHT}\"\n"
    "  VIAddVersionKey /LANG=1049 FileVersion \"\${VERSION}\"\n"
    "  VIAddVersionKey /LANG=1049 ProductVersion \"\${VERSION}\"")
set(CPACK_ZORVIK_WINDOWS_PACKAGES ON)
set(CPACK_ZORVIK_MSI_FILE_VERSIONS "${PROJECT_SOURCE_DIR}/scripts/msi-file-versions")
if(NOT CMAKE_HOST_UNIX)
    set(CPACK_ZORVIK_SIGN "")
    return()
endif()

set(ZORVIK_SIGN "${PROJECT_SOURCE_DIR}/scripts/sign-windows")
install(CODE "
    set(ZORVIK_SIGN [[${ZORVIK_SIGN}]])
    include([[${CMAKE_CURRENT_LIST_DIR}/SignWindowsFolder.cmake]])
")

# NSIS runs the command on the installer it has written, and on the uninstaller
# before it packs it in; %1 is the file.
string(APPEND CPACK_NSIS_DEFINES "\n"
    "  !finalize '\"${ZORVIK_SIGN}\" \"%1\"' = 0\n"
    "  !uninstfinalize '\"${ZORVIK_SIGN}\" \"%1\"' = 0")

set(CPACK_ZORVIK_SIGN "${ZORVIK_SIGN}")
