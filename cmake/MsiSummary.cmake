# Included by cmake/FinishMsi.cmake once the MSI is made, before anything signs
# it: wixl gives each MSI a random package code and the time it runs; here the
# package code comes from the version, the commit and who signs it, msiBuild
# of cmake/WixlMsi.cmake (the same MSI keeps it, a different one, the signed
# one too, gets another), and the times are the commit's (scripts/msi-summary).
string(UUID packageCode NAMESPACE "${CPACK_ZORVIK_MSI_UPGRADE_CODE}"
       NAME "package ${msiBuild}" TYPE SHA1 UPPER)
execute_process(COMMAND "${CPACK_ZORVIK_MSI_SUMMARY}" "${msi}" "{${packageCode}}" ${CPACK_ZORVIK_SOURCE_DATE_EPOCH}
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Could not set the package code of ${msi}: ${result}\n${errors}")
endif()
