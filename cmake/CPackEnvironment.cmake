# Read by cpack before it makes each package (CPACK_PROJECT_CONFIG_FILE): the
# time of the build for cpack itself and all it runs (the Debian package's
# archives, the zip's entries, and strip, which stamps every Windows program
# and DLL it rewrites), so that the packages hold the commit's time, not now.
if(CPACK_ZORVIK_SOURCE_DATE_EPOCH)
    set(ENV{SOURCE_DATE_EPOCH} "${CPACK_ZORVIK_SOURCE_DATE_EPOCH}")
endif()
