# The installer's script: the NSIS template of the CMake that configures
# (Modules/Internal/CPack/NSIS.template.in), with Zorvik's changes put into it
# here, at configure time, into the build folder's nsis/NSIS.template.in, which
# cpack takes through CPACK_MODULE_PATH. Each change is anchored on a piece of
# CMake's template that must occur as often as the change says (once, mostly);
# where a CMake has changed or dropped that piece, the configure step stops and
# names it, so that the change is carried over by hand and never left out.
# Every change is marked "Zorvik:" in the script it makes, with why.
#
# Included by cmake/Packaging.cmake on Windows, after the texts and
# CPACK_ZORVIK_NSIS_PROGRAMS are set; sets nsisTemplateDir, and tells cpack
# which CMake made the script (cmake/CPackEnvironment.cmake).

set(nsisCMakeTemplate "${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in")
if(NOT EXISTS "${nsisCMakeTemplate}")
    message(FATAL_ERROR "No ${nsisCMakeTemplate}: this CMake has no NSIS template to make the installer's script from")
endif()
file(READ "${nsisCMakeTemplate}" nsisTemplate)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${nsisCMakeTemplate}")

# Puts TEXT BEFORE or AFTER the piece ANCHOR of the template, or REPLACEs it,
# where ANCHOR occurs COUNT times (each of them); any other count stops the
# configure step.
function(zorvik_nsis_change how count anchor text)
    set(rest "${nsisTemplate}")
    set(found 0)
    while(TRUE)
        string(FIND "${rest}" "${anchor}" at)
        if(at EQUAL -1)
            break()
        endif()
        math(EXPR found "${found} + 1")
        string(LENGTH "${anchor}" length)
        math(EXPR after "${at} + ${length}")
        string(SUBSTRING "${rest}" ${after} -1 rest)
    endwhile()
    if(NOT found EQUAL count)
        message(FATAL_ERROR "${nsisCMakeTemplate} (CMake ${CMAKE_VERSION}) holds ${found} times, not ${count}, "
                            "the piece that a change of cmake/NsisTemplate.cmake is put ${how}:\n${anchor}\n"
                            "Carry that change over to what this CMake's template has there.")
    endif()
    if(how STREQUAL "BEFORE")
        set(new "${text}${anchor}")
    elseif(how STREQUAL "AFTER")
        set(new "${anchor}${text}")
    elseif(how STREQUAL "REPLACE")
        set(new "${text}")
    else()
        message(FATAL_ERROR "zorvik_nsis_change: BEFORE, AFTER or REPLACE, not ${how}")
    endif()
    string(REPLACE "${anchor}" "${new}" changed "${nsisTemplate}")
    set(nsisTemplate "${changed}" PARENT_SCOPE)
endfunction()

zorvik_nsis_change(BEFORE 1 [=[; CPack install script designed for a nmake build
]=] "; Zorvik's installer script: the NSIS template of CMake ${CMAKE_VERSION}
; (Modules/Internal/CPack/NSIS.template.in), changed by
; cmake/NsisTemplate.cmake where it is marked \"Zorvik:\".
;
")

zorvik_nsis_change(AFTER 1 [=[
  InstallDir "@CPACK_NSIS_INSTALL_ROOT@\@CPACK_PACKAGE_INSTALL_DIRECTORY@"
]=] [=[
  ; Zorvik: an upgrade goes where the installed version is (/D= overrides).
  InstallDirRegKey HKLM "Software\@CPACK_PACKAGE_VENDOR@\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@" ""
]=])

zorvik_nsis_change(AFTER 1 [=[
  !include Sections.nsh
]=] [=[

; Zorvik: what the installer and the uninstaller refuse. Each refusal shows its
; message (in silent mode only ends) and ends with its own exit status.
  !include LogicLib.nsh
  !include WinVer.nsh
  !include WordFunc.nsh
  !include FileFunc.nsh

!macro ZorvikRefuse status text
  MessageBox MB_OK|MB_ICONSTOP "${text}" /SD IDOK
  SetErrorLevel ${status}
  Quit
!macroend

; A program of the install in FOLDER that runs: Windows lets no one write
; to a program file while it runs, so the file is opened for writing, and
; nothing is written.
!macro ZorvikRefuseIfRunning folder file name
  ${If} ${FileExists} "${folder}\${file}"
    ClearErrors
    FileOpen $R9 "${folder}\${file}" a
    ${If} ${Errors}
      StrCpy $R8 "${name}"
      !insertmacro ZorvikRefuse 6 "@CPACK_ZORVIK_TEXT_RUNNING@"
    ${EndIf}
    FileClose $R9
  ${EndIf}
!macroend

!macro ZorvikRefuseRunningPrograms un
Function ${un}ZorvikRefuseRunningPrograms
  Exch $R7
@CPACK_ZORVIK_NSIS_PROGRAMS@
  Pop $R7
FunctionEnd
!macroend
!insertmacro ZorvikRefuseRunningPrograms ""
!insertmacro ZorvikRefuseRunningPrograms "un."

; A file, a folder or a registry value that could not be written (the error
; flag set since the last ClearErrors): nothing more is installed, and the
; installer ends with exit status 9 and its message (NSIS itself would skip
; the file in silent mode and go on, registering an install that is not there).
!macro ZorvikRefuseIfNotWritten
  ${If} ${Errors}
    !insertmacro ZorvikRefuse 9 "@CPACK_ZORVIK_TEXT_NOT_WRITTEN@"
  ${EndIf}
!macroend
; Zorvik end
]=])

# The files of the install: any that cannot be written ends the install before
# anything is registered.
zorvik_nsis_change(BEFORE 1 [=[
  SetOutPath "$INSTDIR"
  @CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS@
]=] [=[
  ; Zorvik: a file or folder that cannot be written ends the install, before
  ; anything is registered.
  ClearErrors
  ; Zorvik end
]=])
zorvik_nsis_change(AFTER 1 [=[
  @CPACK_NSIS_FULL_INSTALL@
]=] [=[
  ; Zorvik: the files written, or nothing registered.
  !insertmacro ZorvikRefuseIfNotWritten
  ; Zorvik end
]=])
zorvik_nsis_change(AFTER 1 [=[
  WriteUninstaller "$INSTDIR\@CPACK_NSIS_UNINSTALL_NAME@.exe"
]=] [=[
  ; Zorvik: an install without its uninstaller is not registered: the folder's
  ; key, written just before, is taken back.
  ${If} ${Errors}
    DeleteRegKey SHCTX "Software\@CPACK_PACKAGE_VENDOR@\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@"
    DeleteRegKey /ifempty SHCTX "Software\@CPACK_PACKAGE_VENDOR@"
  ${EndIf}
  !insertmacro ZorvikRefuseIfNotWritten
  ; Zorvik end
]=])

# The uninstaller's shortcut under a Russian name, with a description.
zorvik_nsis_change(REPLACE 1 [=[
  CreateShortCut "$SMPROGRAMS\$STARTMENU_FOLDER\Uninstall.lnk" "$INSTDIR\@CPACK_NSIS_UNINSTALL_NAME@.exe"
]=] [=[
  ; Zorvik: the uninstaller's shortcut under its Russian name, with a
  ; description, as the programs' shortcuts (CPACK_NSIS_CREATE_ICONS_EXTRA).
  CreateShortCut "$SMPROGRAMS\$STARTMENU_FOLDER\@CPACK_ZORVIK_UNINSTALL_SHORTCUT@.lnk" "$INSTDIR\@CPACK_NSIS_UNINSTALL_NAME@.exe" "" "" 0 SW_SHOWNORMAL "" "@CPACK_ZORVIK_UNINSTALL_DESCRIPTION@"
  ; Zorvik end
]=])
zorvik_nsis_change(REPLACE 2 [=[
  Delete "$SMPROGRAMS\$MUI_TEMP\Uninstall.lnk"
]=] [=[
  ; Zorvik: the uninstaller's shortcut under its Russian name.
  Delete "$SMPROGRAMS\$MUI_TEMP\@CPACK_ZORVIK_UNINSTALL_SHORTCUT@.lnk"
]=])

zorvik_nsis_change(AFTER 1 [=[
Function un.onInit
]=] [=[
  ; Zorvik: nothing is removed while a program of the install runs.
  Push $INSTDIR
  Call un.ZorvikRefuseRunningPrograms
  ; Zorvik end
]=])

# The package's own files: one that cannot be deleted (in use) keeps the
# entry; any other file in the folder (a teacher's, say) is left, with its
# folder, and does not stop the uninstall.
zorvik_nsis_change(BEFORE 1 [=[
@CPACK_NSIS_DELETE_FILES@
]=] [=[
  ; Zorvik: a file of the package that cannot be deleted is counted.
  ClearErrors
  ; Zorvik end
]=])
zorvik_nsis_change(AFTER 1 [=[
@CPACK_NSIS_DELETE_FILES@
]=] [=[
  ; Zorvik: a file of the package left (in use) keeps the entry, the
  ; uninstaller and the shortcuts, so that it can be run again. Files that are
  ; not the package's, and their folders, stay (RMDir removes only an empty
  ; folder), and the uninstall goes on.
  ${If} ${Errors}
    !insertmacro ZorvikRefuse 7 "@CPACK_ZORVIK_TEXT_NOT_REMOVED@"
  ${EndIf}
  ; Zorvik end
]=])
zorvik_nsis_change(BEFORE 1 [=[
  ;Remove the uninstaller itself.
]=] [=[
  ; Zorvik: the uninstaller run in the folder (_?=) cannot delete itself.
  ; Unless an upgrade runs it (/UPGRADE), and deletes it after, it moves out
  ; of the folder, to be deleted when Windows next starts like NSIS's own copy
  ; in TEMP; where it cannot move (to another drive; under Wine), it is
  ; deleted then, and the folder with it.
  StrCpy $R1 ""
  ${If} $EXEDIR == $INSTDIR
    ClearErrors
    ${GetOptions} $CMDLINE "/UPGRADE" $R2
    ${If} ${Errors}
      GetTempFileName $R0
      Delete $R0
      ClearErrors
      Rename "$EXEPATH" $R0
      ${If} ${Errors}
        StrCpy $R0 "$EXEPATH"
        StrCpy $R1 "$INSTDIR"
      ${EndIf}
      Delete /REBOOTOK $R0
    ${EndIf}
  ${EndIf}
  ; Zorvik end
]=])
zorvik_nsis_change(AFTER 1 [=[
  ;Remove the installation directory if it is empty.
  RMDir "$INSTDIR"
]=] [=[
  ; Zorvik: or when Windows next starts, after the uninstaller.
  ${If} $R1 != ""
    RMDir /REBOOTOK "$R1"
  ${EndIf}
  ; Zorvik end
]=])
zorvik_nsis_change(AFTER 1 [=[
  DeleteRegKey /ifempty SHCTX "Software\@CPACK_PACKAGE_VENDOR@\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@"
]=] [=[
  ; Zorvik: and the vendor's key, when it is left empty.
  DeleteRegKey /ifempty SHCTX "Software\@CPACK_PACKAGE_VENDOR@"
]=])

zorvik_nsis_change(REPLACE 1 [=[
  StrCmp "@CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL@" "ON" 0 inst

  ReadRegStr $0 HKLM "Software\Microsoft\Windows\CurrentVersion\Uninstall\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@" "UninstallString"
  StrCmp $0 "" inst

  MessageBox MB_YESNOCANCEL|MB_ICONEXCLAMATION \
  "@CPACK_NSIS_PACKAGE_NAME@ is already installed. $\n$\nDo you want to uninstall the old version before installing the new one?" \
  /SD IDYES IDYES uninst IDNO inst
  Abort
]=] [=[
  ; Zorvik: nothing is installed on a Windows older than 10, over the MSI's
  ; install, over a newer version, or while a program of the install runs;
  ; an older or the same version is uninstalled without asking, always
  ; (CMake's template does so only with CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL,
  ; and asks first). An entry whose uninstaller is gone (its folder deleted
  ; by hand) has no install to keep: the installer takes it over, with its
  ; pages as silently, and writes the entry anew.
  ${IfNot} ${AtLeastWin10}
    !insertmacro ZorvikRefuse 3 "@CPACK_ZORVIK_TEXT_OLD_WINDOWS@"
  ${EndIf}
  System::Call 'msi::MsiEnumRelatedProductsW(w "{@CPACK_ZORVIK_MSI_UPGRADE_CODE@}", i 0, i 0, w .r1) i .r0'
  ${If} $0 == 0
    !insertmacro ZorvikRefuse 4 "@CPACK_ZORVIK_TEXT_MSI_INSTALLED@"
  ${EndIf}
  ReadRegStr $0 HKLM "@CPACK_ZORVIK_UNINSTALL_ROOT@\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@" "UninstallString"
  StrCmp $0 "" inst
  StrCpy $1 $0 1
  ${If} $1 == "$\""
    StrCpy $1 $0 -1 1
  ${Else}
    StrCpy $1 $0
  ${EndIf}
  ${IfNot} ${FileExists} "$1"
    Goto inst
  ${EndIf}
  ReadRegStr $1 HKLM "@CPACK_ZORVIK_UNINSTALL_ROOT@\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@" "DisplayVersion"
  ${VersionCompare} "$1" "@CPACK_PACKAGE_VERSION@" $2
  ${If} $2 == 1
    !insertmacro ZorvikRefuse 5 "@CPACK_ZORVIK_TEXT_NEWER_INSTALLED@"
  ${EndIf}
  ; Zorvik end
]=])

zorvik_nsis_change(REPLACE 1 [=[
  ExecWait '"$0" /S _?=$3' ;Do not copy the uninstaller to a temp file

  IfErrors uninst_failed inst
uninst_failed:
  MessageBox MB_OK|MB_ICONSTOP "Uninstall failed."
  Abort
]=] [=[
  ; Zorvik: refused while a program of the install runs; the uninstaller's
  ; exit status counts; an uninstaller left in the folder is deleted after it.
  Push $3
  Call ZorvikRefuseRunningPrograms
  ExecWait '"$0" /S /UPGRADE _?=$3' $4 ;Do not copy the uninstaller to a temp file
  IfErrors uninst_failed
  StrCmp $4 0 0 uninst_failed
  Delete "$0"
  RMDir "$3"
  Goto inst
uninst_failed:
  !insertmacro ZorvikRefuse 8 "@CPACK_ZORVIK_TEXT_UNINSTALL_FAILED@"
  ; Zorvik end
]=])

set(nsisTemplateDir "${CMAKE_CURRENT_BINARY_DIR}/nsis")
# Written as it is (cpack fills in its @VARIABLES@), and only when it changes.
file(WRITE "${nsisTemplateDir}/NSIS.template.in.new" "${nsisTemplate}")
file(COPY_FILE "${nsisTemplateDir}/NSIS.template.in.new" "${nsisTemplateDir}/NSIS.template.in" ONLY_IF_DIFFERENT)
file(REMOVE "${nsisTemplateDir}/NSIS.template.in.new")
set(CPACK_ZORVIK_NSIS_TEMPLATE "${nsisTemplateDir}/NSIS.template.in")
set(CPACK_ZORVIK_NSIS_TEMPLATE_CMAKE "${CMAKE_VERSION}")
