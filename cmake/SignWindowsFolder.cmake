# Run at install time on a Windows install, after the folder is made lean and
# stripped (cmake/LeanWindowsFolder.cmake), as a signature covers the bytes
# that stripping changes: signs every program and DLL of the folder when a
# certificate is given (scripts/sign-windows), else leaves them unsigned.
#
# Set before including:
#   ZORVIK_SIGN  scripts/sign-windows

set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
file(GLOB_RECURSE binaries LIST_DIRECTORIES false "${root}/*.exe" "${root}/*.dll")
list(SORT binaries)
execute_process(COMMAND "${ZORVIK_SIGN}" ${binaries} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Could not sign the programs and DLLs in ${root}")
endif()
