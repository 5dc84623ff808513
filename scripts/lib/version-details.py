#!/usr/bin/python3
"""Prints the version details of a Windows program or DLL, read with pefile:
  version-details.py FILE
as NAME=VALUE lines, the fixed file and product versions as FixedFileVersion
and FixedProductVersion, then the strings of its string tables. Fails, saying
so, when the file has none. Debian's python3 runs it, with python3-pefile.
"""
import sys

import versiondetails


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    pe = versiondetails.load(sys.argv[1])
    if pe is None:
        sys.exit(f"{sys.argv[1]}: no version details")
    print(f"FixedFileVersion={versiondetails.file_version(pe)}")
    print(f"FixedProductVersion={versiondetails.product_version(pe)}")
    for key, value in versiondetails.strings(pe):
        print(f"{key}={value}")


if __name__ == "__main__":
    main()
