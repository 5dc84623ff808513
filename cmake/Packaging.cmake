# Release packaging: a Debian package of the three programs (cpack -G DEB) and,
# on Windows, the Qt libraries gathered next to the programs on install, checked
# to be complete, and a zip of the folder (cpack -G ZIP).

set(CPACK_PACKAGE_NAME zorvik)
set(CPACK_PACKAGE_VENDOR "Zorvik developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Three small desktop quizzes in Russian, each one window of fixed layout:"
    "zorvik asks ten questions in order, zorvik1 fifteen drawn at random from"
    "twenty-two, and zorvik2 as many as the user asks for, from 5 to 30, with a"
    "review of the wrong answers.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_INSTALL_DIRECTORY zorvik)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CHECKSUM SHA256)

# Whoever builds a release sets the contact; the default is only a placeholder.
set(ZORVIK_PACKAGE_CONTACT "Zorvik maintainers <maintainers@zorvik.invalid>"
    CACHE STRING "Maintainer named in the packages")
set(CPACK_PACKAGE_CONTACT "${ZORVIK_PACKAGE_CONTACT}")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps; the plugins it cannot see are named
# here: the X11 platform plugin, without which no window opens, and Qt's own
# translations, which put the count box's context menu into the user's language.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")

if(WIN32)
    set(CPACK_GENERATOR ZIP)
    # qt_generate_deploy_app_script took FILENAME_VARIABLE up to Qt 6.4 and
    # takes OUTPUT_SCRIPT from 6.5 on.
    if(Qt6_VERSION VERSION_LESS 6.5)
        set(deployScriptKeyword FILENAME_VARIABLE)
    else()
        set(deployScriptKeyword OUTPUT_SCRIPT)
    endif()
    foreach(program zorvik zorvik1 zorvik2)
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
    install(CODE "
        set(ZORVIK_RUNTIME_BIN_DIR [[${CMAKE_INSTALL_BINDIR}]])
        set(ZORVIK_PE_DUMPER [[${peDumper}]])
        set(ZORVIK_WINDOWS_IMPORT_LIBS [[${windowsImportLibs}]])
        include([[${CMAKE_CURRENT_LIST_DIR}/CheckRuntimeDlls.cmake]])
    ")
else()
    set(CPACK_GENERATOR DEB)
endif()

include(CPack)
