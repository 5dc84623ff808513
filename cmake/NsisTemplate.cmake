# The installer's script: CMake's own NSIS template, with these changes, written
# to nsisTemplateDir (which CPACK_MODULE_PATH then names):
# - no page of options to put the programs on PATH or an icon on the desktop:
#   the programs are started from the Start menu, and the page has only
#   English texts;
# - an installed older version is uninstalled without asking, so that the
#   newer replaces it, in the installer's pages and silently alike;
# - the older version's uninstaller, which cannot delete itself while it runs,
#   is deleted after it, with its folder when that is left empty;
# - the uninstaller's shortcut takes a Russian name, ZORVIK_UNINSTALL_SHORTCUT_RU;
# - uninstalling also removes the vendor's key under Software when it is left
#   empty.
# A template that no longer has what is changed fails the configure step.

set(nsisTemplateDir "${CMAKE_BINARY_DIR}/nsis")
file(READ "${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in" nsisTemplate)

function(zorvik_nsis_change what from to)
    string(FIND "${nsisTemplate}" "${from}" at)
    if(from STREQUAL "" OR at EQUAL -1)
        message(FATAL_ERROR "CMake's NSIS template has changed: cannot ${what}")
    endif()
    string(REPLACE "${from}" "${to}" changed "${nsisTemplate}")
    set(nsisTemplate "${changed}" PARENT_SCOPE)
endfunction()

zorvik_nsis_change("leave out the options page"
    "  Page custom InstallOptionsPage\n" "")
string(REGEX MATCH "MessageBox MB_YESNOCANCEL[^\n]*\n[^\n]*already installed[^\n]*\n[^\n]*IDNO inst\n  Abort\n"
       askToUninstall "${nsisTemplate}")
zorvik_nsis_change("uninstall an older version without asking"
    "${askToUninstall}" "; A newer version replaces the one installed.\n  Goto uninst\n")
zorvik_nsis_change("delete the older version's uninstaller"
    "  IfErrors uninst_failed inst\n"
    "  IfErrors uninst_failed\n  Delete \"$0\"\n  RMDir \"$3\"\n  Goto inst\n")
zorvik_nsis_change("name the uninstaller's shortcut"
    "\\Uninstall.lnk\"" "\\${ZORVIK_UNINSTALL_SHORTCUT_RU}.lnk\"")
set(productKey "DeleteRegKey /ifempty SHCTX \"Software\\@CPACK_PACKAGE_VENDOR@\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@\"\n")
zorvik_nsis_change("remove the vendor's key"
    "${productKey}" "${productKey}  DeleteRegKey /ifempty SHCTX \"Software\\@CPACK_PACKAGE_VENDOR@\"\n")

file(WRITE "${nsisTemplateDir}/NSIS.template.in" "${nsisTemplate}")
