# A quiz program: its Form1, bank and handlers as a static library that the
# program and its tests link, and the program itself (main.cpp), a GUI program
# on Windows with the icon and version details in its resources, installed into
# the standard place.
function(add_quiz_program name)
    qt_add_library(${name}_core STATIC ${ARGN})
    target_link_libraries(${name}_core PUBLIC quizwindow)

    qt_add_executable(${name} WIN32 main.cpp)
    if(WIN32)
        zorvik_program_info(${name})
        set(ZORVIK_ICON "${PROJECT_SOURCE_DIR}/${ZORVIK_WINDOWS_ICON}")
        set(ZORVIK_MANIFEST "${PROJECT_SOURCE_DIR}/data/program.manifest")
        configure_file(${PROJECT_SOURCE_DIR}/data/program.rc.in ${name}.rc @ONLY)
        target_sources(${name} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${name}.rc)
        # The resource compiler reports no files that it reads: a changed
        # icon or manifest rebuilds the resources all the same.
        set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}.rc PROPERTIES
                                    OBJECT_DEPENDS "${ZORVIK_ICON};${ZORVIK_MANIFEST}")
    endif()
    target_link_libraries(${name} PRIVATE ${name}_core startup)
    install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()
