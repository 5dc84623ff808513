#!/usr/bin/python3
"""The version details (VERSIONINFO) of a Windows program or DLL, read with
pefile (Debian's python3-pefile): imported by scripts/msi-file-versions, which
writes them into an MSI's File table; run by the checks, it prints them:
  scripts/lib/versiondetails.py FILE
as NAME=VALUE lines, the fixed file and product versions as FixedFileVersion
and FixedProductVersion, then the strings of its string tables. Fails, saying
so, when the file has none.
"""
import sys

import pefile


def load(path):
    """The PE file at PATH with its resources parsed, or None when it has no
    version details."""
    pe = pefile.PE(path, fast_load=True)
    pe.parse_data_directories([pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_RESOURCE"]])
    return pe if hasattr(pe, "VS_FIXEDFILEINFO") else None


def dotted(ms, ls):
    """A version's two 32-bit halves as a.b.c.d."""
    return f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"


def file_version(pe):
    """The fixed file version, a.b.c.d."""
    fixed = pe.VS_FIXEDFILEINFO[0]
    return dotted(fixed.FileVersionMS, fixed.FileVersionLS)


def product_version(pe):
    """The fixed product version, a.b.c.d."""
    fixed = pe.VS_FIXEDFILEINFO[0]
    return dotted(fixed.ProductVersionMS, fixed.ProductVersionLS)


def strings(pe):
    """The NAME, VALUE pairs of the string tables, in their order."""
    for info in getattr(pe, "FileInfo", [[]])[0]:
        for table in getattr(info, "StringTable", []):
            for key, value in table.entries.items():
                yield key.decode(), value.decode()


def languages(pe):
    """The languages of the translations, as decimal numbers."""
    found = []
    for info in getattr(pe, "FileInfo", []):
        for entry in info:
            for var in getattr(entry, "Var", []):
                # pefile gives a translation as "0xLANG 0xCODEPAGE".
                translation = var.entry.get(b"Translation", var.entry.get("Translation"))
                if translation:
                    found.append(int(translation.split()[0], 16))
    return found


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    pe = load(sys.argv[1])
    if pe is None:
        sys.exit(f"{sys.argv[1]}: no version details")
    print(f"FixedFileVersion={file_version(pe)}")
    print(f"FixedProductVersion={product_version(pe)}")
    for key, value in strings(pe):
        print(f"{key}={value}")


if __name__ == "__main__":
    main()
