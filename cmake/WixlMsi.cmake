# Run by cpack -G External (cmake/Packaging.cmake): makes the MSI of the staged
# Windows folder with Debian's wixl. Per machine, into Program Files; a
# Start-menu folder with a shortcut per program under its Russian name; the
# Add/Remove Programs entry with the icon; a major upgrade over any older
# version, as the upgrade code never changes. Every folder that holds only
# folders is removed on uninstall too, so that nothing is left.
#
# The product code comes from the version and each component's GUID from its
# file's path, both under the upgrade code: the same version makes the same
# MSI, a new version a new product, and a file keeps its component.

if(NOT CPACK_ZORVIK_WIXL OR NOT CPACK_ZORVIK_MSIBUILD)
    message(FATAL_ERROR "No wixl and msibuild to make the MSI with (Debian's packages wixl, msitools)")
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

set(components "")

# Appends to out, at indent, a component holding ELEMENT, keyed by KEY (a path
# under the stage), and adds it to components.
function(zorvik_msi_component key element)
    zorvik_msi_id(c "${key}" component)
    string(UUID guid NAMESPACE "${upgradeCode}" NAME "${key}" TYPE SHA1 UPPER)
    string(APPEND out "${indent}<Component Id=\"${component}\" Guid=\"${guid}\" Win64=\"yes\">\n"
                      "${indent}  ${element}\n"
                      "${indent}</Component>\n")
    list(APPEND components ${component})
    set(out "${out}" PARENT_SCOPE)
    set(components "${components}" PARENT_SCOPE)
endfunction()

# The elements of folder DIR (relative to the stage, "" for its root) and all
# under it, indented by INDENT, into OUTVAR; their components are added to
# components.
function(zorvik_msi_folder dir indent outVar)
    set(abs "${stage}")
    set(prefix "")
    if(NOT dir STREQUAL "")
        set(abs "${stage}/${dir}")
        set(prefix "${dir}/")
    endif()
    file(GLOB entries LIST_DIRECTORIES true RELATIVE "${abs}" "${abs}/*")
    list(SORT entries)
    set(files "")
    set(folders "")
    foreach(entry IN LISTS entries)
        if(IS_DIRECTORY "${abs}/${entry}")
            list(APPEND folders "${entry}")
        else()
            list(APPEND files "${entry}")
        endif()
    endforeach()

    set(out "")
    foreach(entry IN LISTS files)
        zorvik_msi_id(f "${prefix}${entry}" fileId)
        zorvik_xml("${prefix}${entry}" source)
        zorvik_msi_component("${prefix}${entry}"
                             "<File Id=\"${fileId}\" Source=\"${source}\" KeyPath=\"yes\"/>")
    endforeach()
    if(NOT files AND NOT dir STREQUAL "")
        # A folder of folders only: no component would remove it.
        zorvik_msi_id(r "${prefix}" removeId)
        zorvik_msi_component("${prefix}" "<RemoveFolder Id=\"${removeId}\" On=\"uninstall\"/>")
    endif()
    foreach(entry IN LISTS folders)
        zorvik_msi_id(d "${prefix}${entry}" dirId)
        zorvik_xml("${entry}" name)
        string(APPEND out "${indent}<Directory Id=\"${dirId}\" Name=\"${name}\">\n")
        zorvik_msi_folder("${prefix}${entry}" "${indent}  " inner)
        string(APPEND out "${inner}${indent}</Directory>\n")
    endforeach()
    set(${outVar} "${out}" PARENT_SCOPE)
    set(components "${components}" PARENT_SCOPE)
endfunction()

zorvik_msi_folder("" "          " files)

# The Start-menu folder and its shortcuts, removed with the product.
zorvik_xml("${CPACK_ZORVIK_PRODUCT_NAME}" productName)
zorvik_xml("${CPACK_PACKAGE_VENDOR}" vendor)
set(shortcuts "")
foreach(program IN LISTS CPACK_ZORVIK_PROGRAMS)
    set(exe "${CPACK_ZORVIK_BINDIR}/${program}.exe")
    if(NOT EXISTS "${stage}/${exe}")
        message(FATAL_ERROR "No ${exe} in ${stage}")
    endif()
    zorvik_msi_id(f "${exe}" fileId)
    zorvik_msi_id(d "${CPACK_ZORVIK_BINDIR}" binId)
    zorvik_xml("${CPACK_ZORVIK_${program}_NAME}" name)
    zorvik_xml("${CPACK_ZORVIK_${program}_SUMMARY}" summary)
    string(APPEND shortcuts
        "            <Shortcut Id=\"shortcut_${program}\" Name=\"${name}\" Description=\"${summary}\"\n"
        "                      Target=\"[#${fileId}]\" WorkingDirectory=\"${binId}\"/>\n")
endforeach()
string(UUID menuGuid NAMESPACE "${upgradeCode}" NAME "Start menu" TYPE SHA1 UPPER)
string(UUID productCode NAMESPACE "${upgradeCode}" NAME "product ${CPACK_PACKAGE_VERSION}" TYPE SHA1 UPPER)
list(APPEND components StartMenu)
list(TRANSFORM components PREPEND "      <ComponentRef Id=\"")
list(TRANSFORM components APPEND "\"/>")
list(JOIN components "\n" componentRefs)

set(msiDir "${CPACK_TOPLEVEL_DIRECTORY}/msi")
file(MAKE_DIRECTORY "${msiDir}")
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
    <MajorUpgrade DowngradeErrorMessage=\"Уже установлена более новая версия ${productName}.\"/>
    <Icon Id=\"product.ico\" SourceFile=\"${icon}\"/>
    <Property Id=\"ARPPRODUCTICON\" Value=\"product.ico\"/>
    <Property Id=\"ARPNOMODIFY\" Value=\"1\"/>
    <Property Id=\"ARPNOREPAIR\" Value=\"1\"/>
    <Directory Id=\"TARGETDIR\" Name=\"SourceDir\">
      <Directory Id=\"ProgramFiles64Folder\">
        <Directory Id=\"INSTALLDIR\" Name=\"${CPACK_PACKAGE_INSTALL_DIRECTORY}\">
${files}        </Directory>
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
${componentRefs}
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
execute_process(COMMAND "${CPACK_ZORVIK_WIXL}" -a x64 -o "${msi}" "${msiDir}/${CPACK_PACKAGE_FILE_NAME}.wxs"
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
include("${CMAKE_CURRENT_LIST_DIR}/MsiSummary.cmake")
set(CPACK_EXTERNAL_BUILT_PACKAGES "${msi}")
