# Release packaging: a Debian package of the programs (cpack -G DEB) and,
# on Windows, the Qt libraries gathered next to the programs on install, the
# folder made lean and checked to be complete, and three packages of it: a zip
# (cpack -G ZIP), an installer (cpack -G NSIS) and an MSI for deployment by
# group policy (cpack -G External, which runs cmake/WixlMsi.cmake).

set(CPACK_PACKAGE_NAME zorvik)
set(CPACK_PACKAGE_VENDOR "${ZORVIK_VENDOR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# The long description: a line, then each program with its summary, shown as
# a list (a line that begins with a space is shown as it is).
set(CPACK_PACKAGE_DESCRIPTION "Small desktop quizzes in Russian, each one window of fixed layout:")
foreach(program IN LISTS ZORVIK_PROGRAMS)
    string(APPEND CPACK_PACKAGE_DESCRIPTION "\n ${program}: ${ZORVIK_${program}_SUMMARY}")
endforeach()
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_INSTALL_DIRECTORY Zorvik)
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CHECKSUM SHA256)
# The same bytes from the same commit (cmake/Reproducible.cmake): cpack runs
# with the commit's time, the staged files take it, and each package is made
# deterministic where its tool is not; beside the packages, the source archive.
set(CPACK_ZORVIK_SOURCE_DATE_EPOCH "${ZORVIK_SOURCE_DATE_EPOCH}")
set(CPACK_ZORVIK_SOURCE_COMMIT "${ZORVIK_SOURCE_COMMIT}")
set(CPACK_ZORVIK_SOURCE_ARCHIVE "${ZORVIK_SOURCE_ARCHIVE}")
set(CPACK_ZORVIK_SOURCE_DIR "${PROJECT_SOURCE_DIR}")
set(CPACK_ZORVIK_PROJECT_VERSION "${PROJECT_VERSION}")
find_package(Git QUIET)
set(CPACK_ZORVIK_GIT "${GIT_EXECUTABLE}")
find_program(ZORVIK_STRIP_NONDETERMINISM strip-nondeterminism)
set(CPACK_ZORVIK_STRIP_NONDETERMINISM "${ZORVIK_STRIP_NONDETERMINISM}")
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/CPackEnvironment.cmake")
list(APPEND CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/NormalizeStage.cmake"
     "${CMAKE_CURRENT_LIST_DIR}/NsisFileLists.cmake")
list(APPEND CPACK_POST_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/FinishPackages.cmake")
# The values reach CPack as written here, backslashes and all.
set(CPACK_VERBATIM_VARIABLES ON)

# Whoever builds a release sets the contact; the default is only a placeholder.
set(ZORVIK_PACKAGE_CONTACT "Zorvik maintainers <maintainers@zorvik.invalid>"
    CACHE STRING "Maintainer named in the packages")
set(CPACK_PACKAGE_CONTACT "${ZORVIK_PACKAGE_CONTACT}")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps; Qt's X11 platform plugin, without
# which no window opens, comes with Qt's GUI library that it names. What it
# cannot see is named here: Qt's own translations, which put the count box's
# context menu into the user's language.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")

if(WIN32)
    set(CPACK_GENERATOR ZIP)
    # qt_generate_deploy_app_script took FILENAME_VARIABLE up to Qt 6.4 and
    # takes OUTPUT_SCRIPT from 6.5 on.
    if(Qt6_VERSION VERSION_LESS 6.5)
        set(deployScriptKeyword FILENAME_VARIABLE)
    else()
        set(deployScriptKeyword OUTPUT_SCRIPT)
    endif()
    foreach(program IN LISTS ZORVIK_PROGRAMS)
        qt_generate_deploy_app_script(TARGET ${program} ${deployScriptKeyword} deployScript
                                      NO_UNSUPPORTED_PLATFORM_ERROR)
        install(SCRIPT ${deployScript})
    endforeach()

    # Qt's own texts in Russian (the standard buttons and context menus): the
    # programs load qtbase_ru.qm from the translations folder that qt.conf names.
    set(qtTranslations "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}")
    if(EXISTS "${qtTranslations}/qtbase_ru.qm")
        install(FILES "${qtTranslations}/qtbase_ru.qm" DESTINATION translations)
    else()
        message(WARNING "No ${qtTranslations}/qtbase_ru.qm: Qt's own texts will be in English")
    endif()

    # The licences of what the folder holds: the programs' own, and those of Qt
    # and the compiler's runtime, which the Qt folder carries in licenses/
    # (scripts/build-windows-qt puts them there) with where Qt's source is.
    install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION . RENAME LICENSE.txt)
    # Which licence, and where the source is: the release's source archive.
    configure_file("${PROJECT_SOURCE_DIR}/data/source.txt.in" SOURCE.txt @ONLY)
    install(FILES "${CMAKE_CURRENT_BINARY_DIR}/SOURCE.txt" DESTINATION .)
    set(qtLicenses "${QT6_INSTALL_PREFIX}/licenses")
    if(EXISTS "${qtLicenses}/README.txt")
        install(DIRECTORY "${qtLicenses}/" DESTINATION licenses)
    else()
        message(WARNING "No ${qtLicenses}/README.txt: the packages will lack the licences "
                        "of Qt and of the compiler's runtime")
    endif()

    # Then the folder is made lean: only the plugin types that the programs
    # load are kept (the platform plugin, and the vista style, without which
    # the controls take the classic look), and every program and DLL is
    # stripped, the deployed ones too, which CPACK_STRIP_FILES does not reach.
    # Last, a folder that cannot start fails the install: every DLL imported in
    # it must be next to the programs or be Windows' own.
    find_program(ZORVIK_DUMPBIN dumpbin)
    if(CMAKE_OBJDUMP)
        set(peDumper "${CMAKE_OBJDUMP}")
    else()
        set(peDumper "${ZORVIK_DUMPBIN}")
    endif()
    set(windowsImportLibs "")
    if(MINGW)
        execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=libkernel32.a
                        OUTPUT_VARIABLE kernel32 OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(IS_ABSOLUTE "${kernel32}")
            get_filename_component(windowsImportLibs "${kernel32}" DIRECTORY)
        endif()
    endif()
    # The plugin types kept, as the programs load them (WINEDEBUG=+loaddll
    # shows it): the checks read them here.
    set(CPACK_ZORVIK_PLUGIN_TYPES platforms styles)
    install(CODE "
        set(ENV{SOURCE_DATE_EPOCH} [[${ZORVIK_SOURCE_DATE_EPOCH}]])
        set(ZORVIK_PLUGIN_TYPES [[${CPACK_ZORVIK_PLUGIN_TYPES}]])
        set(ZORVIK_STRIP [[${CMAKE_STRIP}]])
        include([[${CMAKE_CURRENT_LIST_DIR}/LeanWindowsFolder.cmake]])
        set(ZORVIK_RUNTIME_BIN_DIR [[${CMAKE_INSTALL_BINDIR}]])
        set(ZORVIK_PE_DUMPER [[${peDumper}]])
        set(ZORVIK_WINDOWS_IMPORT_LIBS [[${windowsImportLibs}]])
        include([[${CMAKE_CURRENT_LIST_DIR}/CheckRuntimeDlls.cmake]])
    ")

    # The installer: 64-bit, per machine into Program Files, a Start-menu
    # folder with a shortcut per program under its Russian name, the licence
    # page, and an Add/Remove Programs entry under a key that stays the same
    # from version to version, so that a newer version replaces an older one.
    set(CPACK_NSIS_PACKAGE_NAME "${ZORVIK_PRODUCT_NAME_RU}")
    set(CPACK_NSIS_DISPLAY_NAME "${ZORVIK_PRODUCT_NAME_RU}")
    set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ${PROJECT_NAME})
    set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
    set(CPACK_NSIS_MUI_ICON "${PROJECT_SOURCE_DIR}/${ZORVIK_WINDOWS_ICON}")
    set(CPACK_NSIS_MUI_UNIICON "${PROJECT_SOURCE_DIR}/${ZORVIK_WINDOWS_ICON}")
    set(CPACK_NSIS_INSTALLED_ICON_NAME "${CMAKE_INSTALL_BINDIR}\\zorvik.exe")
    set(CPACK_NSIS_EXECUTABLES_DIRECTORY ${CMAKE_INSTALL_BINDIR})
    # A shortcut per program under its Russian name, with its Russian summary
    # as the description (as the MSI's): written here, as CPack's own
    # (CPACK_PACKAGE_EXECUTABLES) take no description.
    set(CPACK_PACKAGE_EXECUTABLES "")
    set(CPACK_NSIS_CREATE_ICONS_EXTRA "")
    set(CPACK_NSIS_DELETE_ICONS_EXTRA "")
    foreach(program IN LISTS ZORVIK_PROGRAMS)
        set(exe "$INSTDIR\\${CMAKE_INSTALL_BINDIR}\\${program}.exe")
        string(APPEND CPACK_NSIS_CREATE_ICONS_EXTRA
            "  CreateShortCut \"$SMPROGRAMS\\$STARTMENU_FOLDER\\${ZORVIK_${program}_NAME_RU}.lnk\" \"${exe}\" \"\" \"\" 0 SW_SHOWNORMAL \"\" \"${ZORVIK_${program}_SUMMARY_RU}\"\n")
        string(APPEND CPACK_NSIS_DELETE_ICONS_EXTRA
            "  Delete \"$SMPROGRAMS\\$MUI_TEMP\\${ZORVIK_${program}_NAME_RU}.lnk\"\n")
    endforeach()
    set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
    set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
    # Debian's makensis builds 64-bit installers with its amd64 stubs; the
    # default 32-bit stub does nothing where Windows has no 32-bit layer.
    set(CPACK_NSIS_DEFINES "  Target amd64-unicode")
    # Each page's line at the bottom names the product and its version, not
    # NSIS and the build host's package of it (written here: CPack's
    # CPACK_NSIS_BRANDING_TEXT adds a /TRIM option that makensis takes only
    # on Windows).
    string(APPEND CPACK_NSIS_DEFINES "\n  BrandingText \"${ZORVIK_PRODUCT_NAME_RU} ${PROJECT_VERSION}\"")
    # The installer stores each file with its time: the options page's file,
    # which cpack writes just before makensis runs, takes the commit's too.
    if(CMAKE_HOST_UNIX AND ZORVIK_SOURCE_DATE_EPOCH)
        string(APPEND CPACK_NSIS_DEFINES
            "\n  !system 'touch -c -d @${ZORVIK_SOURCE_DATE_EPOCH} NSIS.InstallOptions.ini' = 0")
    endif()
    # Administrators uninstall silently with QuietUninstallString: the
    # uninstaller run in its folder (_?=) returns when it is done, with its
    # exit status. Add/Remove Programs shows the folder and the size of the
    # installed files (of the section that holds them, the first).
    # The Add/Remove Programs entries are the keys under
    # CPACK_ZORVIK_UNINSTALL_ROOT (of HKLM, for an install per machine); the
    # installer's is named CPACK_PACKAGE_INSTALL_REGISTRY_KEY, its uninstaller
    # CPACK_NSIS_UNINSTALL_NAME.exe. The MSI's installs (cmake/WixlMsi.cmake)
    # and the checks look for them there.
    set(CPACK_ZORVIK_UNINSTALL_ROOT "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall")
    set(CPACK_NSIS_UNINSTALL_NAME Uninstall)
    set(uninstallKey "${CPACK_ZORVIK_UNINSTALL_ROOT}\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}")
    set(uninstaller "$INSTDIR\\${CPACK_NSIS_UNINSTALL_NAME}.exe")
    string(JOIN "\n" CPACK_NSIS_EXTRA_INSTALL_COMMANDS
        "  WriteRegStr SHCTX \"${uninstallKey}\" \"QuietUninstallString\" '\"${uninstaller}\" /S _?=$INSTDIR'"
        "  WriteRegStr SHCTX \"${uninstallKey}\" \"InstallLocation\" \"$INSTDIR\""
        "  SectionGetSize 0 $0"
        "  WriteRegDWORD SHCTX \"${uninstallKey}\" \"EstimatedSize\" $0")
    # CMake's installer script, with what does not fit these programs changed
    # (cmake/NsisTemplate.cmake): its texts, each program checked to be closed
    # before it is replaced or removed, and nothing registered that was not
    # written.
    set(CPACK_ZORVIK_UNINSTALL_SHORTCUT "Удалить ${ZORVIK_PRODUCT_NAME_RU}")
    set(CPACK_ZORVIK_UNINSTALL_DESCRIPTION
        "Удаление программ «${ZORVIK_PRODUCT_NAME_RU}» с этого компьютера")
    set(CPACK_ZORVIK_TEXT_NOT_WRITTEN
        "Не удалось записать файлы в папку $INSTDIR, и программа «${ZORVIK_PRODUCT_NAME_RU}» не установлена. Выберите папку, в которую можно записывать, или запустите установку от имени администратора.")
    set(CPACK_ZORVIK_TEXT_RUNNING
        "Закройте программу «$R8»: пока она открыта, программу «${ZORVIK_PRODUCT_NAME_RU}» нельзя ни обновить, ни удалить. Затем запустите программу установки или удаления снова.")
    set(CPACK_ZORVIK_TEXT_MSI_INSTALLED
        "${ZORVIK_PRODUCT_NAME_RU} уже установлен на этом компьютере из пакета MSI. Обновляйте его новым пакетом MSI или сначала удалите его в «Приложениях» Windows.")
    # A newer version installed: the installer's text (the installed version
    # in $1), and the MSI's (its own version in [ProductVersion]).
    set(CPACK_ZORVIK_TEXT_NEWER_INSTALLED
        "Уже установлена более новая версия программы «${ZORVIK_PRODUCT_NAME_RU}»: $1. Чтобы установить версию \${VERSION}, сначала удалите установленную в «Приложениях» Windows.")
    set(CPACK_ZORVIK_TEXT_MSI_NEWER_INSTALLED
        "Уже установлена более новая версия программы «${ZORVIK_PRODUCT_NAME_RU}». Чтобы установить версию [ProductVersion], сначала удалите установленную в «Приложениях» Windows.")
    set(CPACK_ZORVIK_TEXT_UNINSTALL_FAILED
        "Установленную версию программы «${ZORVIK_PRODUCT_NAME_RU}» удалить не удалось, и новая версия не установлена.")
    set(CPACK_ZORVIK_TEXT_NOT_REMOVED
        "Не все файлы программы «${ZORVIK_PRODUCT_NAME_RU}» удалось удалить: какой-то из них занят. Закройте все программы «${ZORVIK_PRODUCT_NAME_RU}» и запустите удаление снова.")
    set(CPACK_ZORVIK_NSIS_PROGRAMS "")
    foreach(program IN LISTS ZORVIK_PROGRAMS)
        string(APPEND CPACK_ZORVIK_NSIS_PROGRAMS
            "  !insertmacro ZorvikRefuseIfRunning \"$R7\" \"${CMAKE_INSTALL_BINDIR}\\${program}.exe\" \"${ZORVIK_${program}_NAME_RU}\"\n")
    endforeach()
    include(${CMAKE_CURRENT_LIST_DIR}/NsisTemplate.cmake)
    set(CPACK_MODULE_PATH "${nsisTemplateDir}")
    # Signed when a certificate is given; the installer's version details.
    include(${CMAKE_CURRENT_LIST_DIR}/Signing.cmake)

    # The MSI, made by Debian's wixl from the staged folder; its upgrade code
    # stays the same for every version, so that a newer MSI replaces an older.
    find_program(ZORVIK_WIXL wixl)
    find_program(ZORVIK_MSIBUILD msibuild)
    find_program(ZORVIK_WIXL_HEAT wixl-heat)
    set(CPACK_EXTERNAL_PACKAGE_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/WixlMsi.cmake")
    set(CPACK_EXTERNAL_ENABLE_STAGING ON)
    set(CPACK_ZORVIK_WIXL "${ZORVIK_WIXL}")
    set(CPACK_ZORVIK_MSIBUILD "${ZORVIK_MSIBUILD}")
    set(CPACK_ZORVIK_MSI_SUMMARY "${PROJECT_SOURCE_DIR}/scripts/msi-summary")
    set(CPACK_ZORVIK_WIXL_HEAT "${ZORVIK_WIXL_HEAT}")
    set(CPACK_ZORVIK_MSI_UPGRADE_CODE EFB7502F-F738-4DD1-A939-2922684BE242)
    set(CPACK_ZORVIK_TEXT_INSTALLER_INSTALLED
        "${ZORVIK_PRODUCT_NAME_RU} уже установлен на этом компьютере программой установки. Обновляйте его новой программой установки или сначала удалите его в «Приложениях» Windows.")
    set(CPACK_ZORVIK_PRODUCT_NAME "${ZORVIK_PRODUCT_NAME_RU}")
    set(CPACK_ZORVIK_PROGRAMS "${ZORVIK_PROGRAMS}")
    foreach(program IN LISTS ZORVIK_PROGRAMS)
        set(CPACK_ZORVIK_${program}_NAME "${ZORVIK_${program}_NAME_RU}")
        set(CPACK_ZORVIK_${program}_SUMMARY "${ZORVIK_${program}_SUMMARY_RU}")
    endforeach()
    set(CPACK_ZORVIK_ICON "${PROJECT_SOURCE_DIR}/${ZORVIK_WINDOWS_ICON}")
    set(CPACK_ZORVIK_BINDIR "${CMAKE_INSTALL_BINDIR}")
    # Both packages refuse a Windows older than 10, with this text: the
    # installer by NSIS's own test (WinVer.nsh's AtLeastWin10), the MSI by the
    # build number, which is 10240 in the first Windows 10.
    set(CPACK_ZORVIK_WINDOWS_10_BUILD 10240)
    set(CPACK_ZORVIK_TEXT_OLD_WINDOWS
        "${ZORVIK_PRODUCT_NAME_RU} работает в Windows 10 и новее. На этом компьютере Windows старше, и ${ZORVIK_PRODUCT_NAME_RU} не установлен.")
else()
    set(CPACK_GENERATOR DEB)
endif()

include(CPack)
