# Included by cmake/WixlMsi.cmake (run by cpack -G External). zorvik_finish_msi
# finishes the MSI that wixl made from STAGE: writes the versions of its
# programs and DLLs into its File table (scripts/msi-file-versions), which wixl
# leaves empty, gives it a package code and times from the commit
# (cmake/MsiSummary.cmake), and then, as the last change to it, signs it when a certificate
# is given (scripts/sign-windows, cmake/Signing.cmake), under the product's name,
# which Windows shows when it asks whether to let the MSI make changes.

function(zorvik_finish_msi msi stage)
    execute_process(COMMAND "${CPACK_ZORVIK_MSI_FILE_VERSIONS}" "${msi}" "${stage}"
                    RESULT_VARIABLE result ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "Could not write the file versions into ${msi}: ${result}\n${errors}")
    endif()
    include("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/MsiSummary.cmake")
    if(NOT CPACK_ZORVIK_SIGN)
        return()
    endif()
    execute_process(COMMAND "${CPACK_ZORVIK_SIGN}" --description "${CPACK_ZORVIK_PRODUCT_NAME}" "${msi}"
                    RESULT_VARIABLE result ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "Could not sign ${msi}: ${result}\n${errors}")
    endif()
endfunction()
