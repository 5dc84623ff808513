# The installer's script is CMake's NSIS template, copied into cmake/nsis/ with
# Zorvik's changes marked in it. CMake does not promise to keep its template,
# so the copy is only taken under the CMake it was made from, which its first
# line names.

set(nsisTemplateDir "${CMAKE_CURRENT_LIST_DIR}/nsis")
file(STRINGS "${nsisTemplateDir}/NSIS.template.in" nsisTemplateHeader LIMIT_COUNT 1)
if(NOT nsisTemplateHeader MATCHES "the NSIS template of CMake ([0-9.]+)")
    message(FATAL_ERROR "${nsisTemplateDir}/NSIS.template.in does not name the CMake it was made from")
endif()
if(NOT CMAKE_VERSION VERSION_EQUAL CMAKE_MATCH_1)
    message(FATAL_ERROR "The installer's script ${nsisTemplateDir}/NSIS.template.in was made from "
                        "CMake ${CMAKE_MATCH_1}'s NSIS template, and this is CMake ${CMAKE_VERSION}: copy "
                        "${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in over it and carry each change "
                        "marked \"Zorvik:\" into it")
endif()
