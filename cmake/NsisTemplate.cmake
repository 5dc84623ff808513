# The installer's script is CMake's NSIS template, copied into cmake/nsis/ with
# Zorvik's changes marked in it. CMake does not promise to keep its template,
# so the copy is only taken under the CMake it was made from, which its first
# line names: cpack -G NSIS refuses any other (cmake/CPackEnvironment.cmake).
# Configuring and building the programs, and the other packages, take any CMake.

set(nsisTemplateDir "${CMAKE_CURRENT_LIST_DIR}/nsis")
file(STRINGS "${nsisTemplateDir}/NSIS.template.in" nsisTemplateHeader LIMIT_COUNT 1)
if(NOT nsisTemplateHeader MATCHES "the NSIS template of CMake ([0-9.]+)")
    message(FATAL_ERROR "${nsisTemplateDir}/NSIS.template.in does not name the CMake it was made from")
endif()
set(CPACK_ZORVIK_NSIS_TEMPLATE "${nsisTemplateDir}/NSIS.template.in")
set(CPACK_ZORVIK_NSIS_TEMPLATE_CMAKE "${CMAKE_MATCH_1}")
