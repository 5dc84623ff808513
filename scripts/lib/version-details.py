#!/usr/bin/python3
"""Prints the version details of a Windows program or DLL, read with pefile:
  version-details.py FILE
as NAME=VALUE lines, the fixed file and product versions as FixedFileVersion
and FixedProductVersion, then the strings of its string tables. Fails, saying
so, when the file has none. Debian's python3 runs it, with python3-pefile.
"""
import sys

import pefile


def dotted(ms, ls):
    return f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    pe = pefile.PE(sys.argv[1], fast_load=True)
    pe.parse_data_directories([pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_RESOURCE"]])
    if not hasattr(pe, "VS_FIXEDFILEINFO"):
        sys.exit(f"{sys.argv[1]}: no version details")
    fixed = pe.VS_FIXEDFILEINFO[0]
    print(f"FixedFileVersion={dotted(fixed.FileVersionMS, fixed.FileVersionLS)}")
    print(f"FixedProductVersion={dotted(fixed.ProductVersionMS, fixed.ProductVersionLS)}")
    for info in getattr(pe, "FileInfo", [[]])[0]:
        for table in getattr(info, "StringTable", []):
            for key, value in table.entries.items():
                print(f"{key.decode()}={value.decode()}")


if __name__ == "__main__":
    main()
