# Prints one fact of cmake/Programs.cmake, a list as words on one line, for the
# scripts:
#   cmake -DFACT=ZORVIK_PROGRAMS -P cmake/PrintFact.cmake
include(${CMAKE_CURRENT_LIST_DIR}/Programs.cmake)
if(NOT DEFINED FACT OR NOT DEFINED ${FACT})
    message(FATAL_ERROR "cmake/Programs.cmake sets no \"${FACT}\"")
endif()
list(JOIN ${FACT} " " words)
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${words}")
