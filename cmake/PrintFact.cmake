# Prints one fact, a list as words on one line, for the scripts: a fact of
# cmake/Programs.cmake, the build's home for the programs' facts,
#   cmake -DFACT=ZORVIK_PROGRAMS -P cmake/PrintFact.cmake
# or, with FROM, one of the packages' facts as cmake/Packaging.cmake set them in
# the CPack configuration of a build folder:
#   cmake -DFACT=CPACK_PACKAGE_INSTALL_DIRECTORY -DFROM=build/package/CPackConfig.cmake -P cmake/PrintFact.cmake
if(DEFINED FROM)
    if(NOT EXISTS "${FROM}")
        message(FATAL_ERROR "No ${FROM}: the build folder is not configured")
    endif()
    include("${FROM}")
else()
    set(FROM cmake/Programs.cmake)
    include(${CMAKE_CURRENT_LIST_DIR}/Programs.cmake)
endif()
if(NOT DEFINED FACT OR NOT DEFINED ${FACT})
    message(FATAL_ERROR "${FROM} sets no \"${FACT}\"")
endif()
list(JOIN ${FACT} " " words)
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${words}")
