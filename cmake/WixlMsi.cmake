# Run by cpack -G External (cmake/Packaging.cmake): makes the MSI of the staged
# Windows folder with Debian's wixl. Per machine, into Program Files; a
# Start-menu folder with a shortcut per program under its Russian name; the
# Add/Remove Programs entry with the icon; a major upgrade over any older
# version, as the upgrade code never changes. Launch conditions refuse a
# Windows older than 10 and a machine where the installer (NSIS) has put the
# programs: one package owns an install.
#
# The product code comes from the version, the commit and who signs the MSI
# (none, or the certificate's fingerprint), and each component's GUID from its
# file's path: the same commit signed alike makes the same MSI; a new version,
# a rebuild of the version from another commit, and the signed MSI of a build
# whose unsigned one is installed are each a new product, which replaces the
# installed one (a major upgrade, of an older or the same version); and a file
# keeps its component.

if(NOT CPACK_ZORVIK_WIXL OR NOT CPACK_ZORVIK_MSIBUILD OR NOT CPACK_ZORVIK_WIXL_HEAT)
    message(FATAL_ERROR "No wixl, wixl-heat and msibuild to make the MSI with (Debian's packages wixl, msitools)")
endif()
set(stage "${CPACK_TEMPORARY_DIRECTORY}")
set(upgradeCode "${CPACK_ZORVIK_MSI_UPGRADE_CODE}")

function(zorvik_msi_id prefix path outVar)
    string(SHA1 hash "${path}")
    string(SUBSTRING "${hash}" 0 24 hash)
    set(${outVar} "${prefix}${hash}" PARENT_SCOPE)
endfunction()

function(zorvik_xml text outVar)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    set(${outVar} "${text}" PARENT_SCOPE)
endfunction()

# The folders, files and components of the stage, from wixl-heat: a component
# per file, with a GUID wixl makes from its path. wixl-heat names each folder
# at random; here it is named by its path, so that the same stage makes the
# same MSI. A folder that holds only folders gets a component that removes
# it, which wixl-heat leaves out, so that uninstalling leaves nothing.
file(GLOB_RECURSE stagedFiles RELATIVE "${stage}" "${stage}/*")
list(SORT stagedFiles)
list(JOIN stagedFiles "\n" fileList)
set(msiDir "${CPACK_TOPLEVEL_DIRECTORY}/msi")
file(MAKE_DIRECTORY "${msiDir}")
file(WRITE "${msiDir}/files.txt" "${fileList}\n")
execute_process(COMMAND "${CPACK_ZORVIK_WIXL_HEAT}" --directory-ref INSTALLDIR --component-group ProductFiles
                        --var var.Stage -p "" --win64
                INPUT_FILE "${msiDir}/files.txt" OUTPUT_FILE "${msiDir}/files.wxs"
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "wixl-heat could not list ${stage}: ${result}\n${errors}")
endif()
file(STRINGS "${msiDir}/files.wxs" heatLines ENCODING UTF-8)
set(heat "")
set(folderPath "")
set(folderRemovals "")
foreach(line IN LISTS heatLines)
    if(line MATCHES "^( *)<Directory Id=\"(dir[0-9A-F]+)\" Name=\"([^\"]*)\">$")
        set(indent "${CMAKE_MATCH_1}")
        set(name "${CMAKE_MATCH_3}")
        list(APPEND folderPath "${name}")
        list(JOIN folderPath "/" path)
        zorvik_msi_id(d "${path}" dirId)
        string(APPEND heat "${indent}<Directory Id=\"${dirId}\" Name=\"${name}\">\n")
        file(GLOB filesThere LIST_DIRECTORIES false "${stage}/${path}/*")
        if(NOT filesThere AND NOT name STREQUAL ".")
            zorvik_msi_id(c "${path}/" component)
            zorvik_msi_id(r "${path}/" removeId)
            string(UUID guid NAMESPACE "${upgradeCode}" NAME "${path}/" TYPE SHA1 UPPER)
            string(APPEND heat "${indent}  <Component Id=\"${component}\" Guid=\"${guid}\" Win64=\"yes\">\n"
                               "${indent}    <RemoveFolder Id=\"${removeId}\" On=\"uninstall\"/>\n"
                               "${indent}  </Component>\n")
            list(APPEND folderRemovals "      <ComponentRef Id=\"${component}\"/>")
        endif()
    elseif(line MATCHES "^<Wix ")
        # wixl reads the elements without their XML namespace.
        string(APPEND heat "<Wix>\n")
    else()
        if(line MATCHES "^ *</Directory>$")
            list(POP_BACK folderPath)
        endif()
        string(APPEND heat "${line}\n")
    endif()
endforeach()
file(WRITE "${msiDir}/files.wxs" "${heat}")
list(JOIN folderRemovals "\n" folderRemovals)

# The Start-menu folder and its shortcuts, removed with the product.
zorvik_xml("${CPACK_ZORVIK_PRODUCT_NAME}" productName)
zorvik_xml("${CPACK_PACKAGE_VENDOR}" vendor)
set(shortcuts "")
foreach(program IN LISTS CPACK_ZORVIK_PROGRAMS)
    set(exe "${CPACK_ZORVIK_BINDIR}/${program}.exe")
    if(NOT EXISTS "${stage}/${exe}")
        message(FATAL_ERROR "No ${exe} in ${stage}")
    endif()
    string(REGEX MATCH "<File Id=\"(fil[0-9A-F]+)\" KeyPath=\"yes\" Source=\"\\$\\(var.Stage\\)/${exe}\"/>" found "${heat}")
    if(NOT found)
        message(FATAL_ERROR "wixl-heat listed no ${exe}")
    endif()
    set(fileId "${CMAKE_MATCH_1}")
    zorvik_msi_id(d "${CPACK_ZORVIK_BINDIR}" binId)
    zorvik_xml("${CPACK_ZORVIK_${program}_NAME}" name)
    zorvik_xml("${CPACK_ZORVIK_${program}_SUMMARY}" summary)
    string(APPEND shortcuts
        "            <Shortcut Id=\"shortcut_${program}\" Name=\"${name}\" Description=\"${summary}\"\n"
        "                      Target=\"[#${fileId}]\" WorkingDirectory=\"${binId}\"/>\n")
endforeach()
# wixl-heat puts the files at the top into a folder "." of INSTALLDIR, so no
# component of its own would remove INSTALLDIR.
string(UUID installFolderGuid NAMESPACE "${upgradeCode}" NAME "install folder" TYPE SHA1 UPPER)
string(UUID menuGuid NAMESPACE "${upgradeCode}" NAME "Start menu" TYPE SHA1 UPPER)
set(msiSigner unsigned)
if(CPACK_ZORVIK_SIGN)
    execute_process(COMMAND "${CPACK_ZORVIK_SIGN}" --signer OUTPUT_VARIABLE msiSigner
                    RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "Could not tell who signs the MSI: ${result}\n${errors}")
    endif()
endif()
set(msiBuild "${CPACK_PACKAGE_VERSION} ${CPACK_ZORVIK_SOURCE_COMMIT} ${msiSigner}")
string(UUID productCode NAMESPACE "${upgradeCode}" NAME "product ${msiBuild}" TYPE SHA1 UPPER)
zorvik_xml("${CPACK_ZORVIK_TEXT_OLD_WINDOWS}" oldWindows)
zorvik_xml("${CPACK_ZORVIK_TEXT_INSTALLER_INSTALLED}" installerInstalled)
zorvik_xml("${CPACK_ZORVIK_TEXT_MSI_NEWER_INSTALLED}" newerInstalled)
set(uninstallKey "${CPACK_ZORVIK_UNINSTALL_ROOT}\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}")
configure_file("${CPACK_ZORVIK_ICON}" "${msiDir}/product.ico" COPYONLY)
# wixl takes only source paths relative to where it runs: the stage.
file(RELATIVE_PATH icon "${stage}" "${msiDir}/product.ico")

# wixl reads the WiX elements without their XML namespace, and makes the same
# tables as with it.
file(WRITE "${msiDir}/${CPACK_PACKAGE_FILE_NAME}.wxs" "<?xml version=\"1.0\" encoding=\"utf-8\"?>
<Wix>
  <Product Id=\"${productCode}\" Name=\"${productName}\" Version=\"${CPACK_PACKAGE_VERSION}\"
           Manufacturer=\"${vendor}\" UpgradeCode=\"${upgradeCode}\" Language=\"1049\" Codepage=\"1251\">
    <Package InstallerVersion=\"500\" Compressed=\"yes\" InstallScope=\"perMachine\"
             Description=\"${productName} ${CPACK_PACKAGE_VERSION}\" Manufacturer=\"${vendor}\"/>
    <Media Id=\"1\" Cabinet=\"product.cab\" EmbedCab=\"yes\"/>
    <MajorUpgrade DowngradeErrorMessage=\"${newerInstalled}\"/>
    <Icon Id=\"product.ico\" SourceFile=\"${icon}\"/>
    <Property Id=\"ARPPRODUCTICON\" Value=\"product.ico\"/>
    <Property Id=\"ARPNOMODIFY\" Value=\"1\"/>
    <Property Id=\"ARPNOREPAIR\" Value=\"1\"/>
    <Property Id=\"WINDOWSBUILD\">
      <RegistrySearch Id=\"WindowsBuild\" Root=\"HKLM\" Key=\"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\"
                      Name=\"CurrentBuildNumber\" Type=\"raw\" Win64=\"yes\"/>
    </Property>
    <Condition Message=\"${oldWindows}\">Installed OR WINDOWSBUILD &gt;= ${CPACK_ZORVIK_WINDOWS_10_BUILD}</Condition>
    <Property Id=\"ZORVIKINSTALLER\">
      <RegistrySearch Id=\"ZorvikInstaller\" Root=\"HKLM\" Key=\"${uninstallKey}\"
                      Name=\"UninstallString\" Type=\"raw\" Win64=\"yes\"/>
    </Property>
    <Condition Message=\"${installerInstalled}\">Installed OR NOT ZORVIKINSTALLER</Condition>
    <Directory Id=\"TARGETDIR\" Name=\"SourceDir\">
      <Directory Id=\"ProgramFiles64Folder\">
        <Directory Id=\"INSTALLDIR\" Name=\"${CPACK_PACKAGE_INSTALL_DIRECTORY}\">
          <Component Id=\"InstallFolder\" Guid=\"${installFolderGuid}\" Win64=\"yes\">
            <RemoveFolder Id=\"RemoveInstallFolder\" On=\"uninstall\"/>
          </Component>
        </Directory>
      </Directory>
      <Directory Id=\"ProgramMenuFolder\">
        <Directory Id=\"ProgramMenuProduct\" Name=\"${productName}\">
          <Component Id=\"StartMenu\" Guid=\"${menuGuid}\" Win64=\"yes\">
${shortcuts}            <RemoveFolder Id=\"RemoveProgramMenuProduct\" On=\"uninstall\"/>
          </Component>
        </Directory>
      </Directory>
    </Directory>
    <Feature Id=\"Complete\" Level=\"1\">
      <ComponentGroupRef Id=\"ProductFiles\"/>
${folderRemovals}
      <ComponentRef Id=\"InstallFolder\"/>
      <ComponentRef Id=\"StartMenu\"/>
    </Feature>
  </Product>
</Wix>
")

# The Russian texts: wixl writes the tables' texts in the code page of the
# language that WINDOWS_LANGUAGE names (else the locale's), but marks them with
# none, so that Windows would read them in its own code page. msibuild then
# marks them as Cyrillic (1251), so that they read right on every Windows.
set(ENV{WINDOWS_LANGUAGE} ru)
set(msi "${msiDir}/${CPACK_PACKAGE_FILE_NAME}.msi")
file(REMOVE "${msi}")
execute_process(COMMAND "${CPACK_ZORVIK_WIXL}" -a x64 -D Stage=. -D Win64=yes -o "${msi}"
                        "${msiDir}/${CPACK_PACKAGE_FILE_NAME}.wxs" "${msiDir}/files.wxs"
                WORKING_DIRECTORY "${stage}" RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT EXISTS "${msi}")
    message(FATAL_ERROR "wixl could not make ${msi}: ${result}\n${errors}")
endif()
file(WRITE "${msiDir}/_ForceCodepage.idt" "\r\n\r\n1251\t_ForceCodepage\r\n")
execute_process(COMMAND "${CPACK_ZORVIK_MSIBUILD}" "${msi}" -i "${msiDir}/_ForceCodepage.idt"
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "msibuild could not set the code page of ${msi}: ${result}\n${errors}")
endif()
# wixl's MajorUpgrade replaces only an older version: the same version from
# another product code (another commit, or signed) would be installed beside
# it, under a second entry. Its Upgrade row takes the same version too
# (msidbUpgradeAttributesVersionMaxInclusive, 0x200, with MigrateFeatures, 1);
# a newer version is still refused. The attributes are part of the row's key,
# so the row is written anew.
execute_process(COMMAND "${CPACK_ZORVIK_MSIBUILD}" "${msi}"
                        -q "DELETE FROM Upgrade WHERE ActionProperty = 'WIX_UPGRADE_DETECTED'"
                        -q "INSERT INTO Upgrade (UpgradeCode, VersionMax, Attributes, ActionProperty) VALUES ('{${upgradeCode}}', '${CPACK_PACKAGE_VERSION}', 513, 'WIX_UPGRADE_DETECTED')"
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "msibuild could not let ${msi} replace the same version: ${result}\n${errors}")
endif()
# The File table's versions, then the signature (cmake/FinishMsi.cmake).
include("${CMAKE_CURRENT_LIST_DIR}/FinishMsi.cmake")
zorvik_finish_msi("${msi}" "${stage}")
# cpack writes its .json where its package goes as this script returns; the
# MSI is moved there after (cmake/CPackEnvironment.cmake, FinishPackages.cmake).
set_property(GLOBAL PROPERTY ZORVIK_MSI "${msi}")
