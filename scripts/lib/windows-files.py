#!/usr/bin/env python3
"""Reads what the Windows checks need from Windows' own file formats:
  windows-files.py version-info    prints the version details of a program's VERSIONINFO
                                   resource (on standard input, from wrestool --raw) as
                                   NAME=VALUE lines, the fixed file and product versions
                                   as FixedFileVersion and FixedProductVersion
  windows-files.py shortcut FILE   prints the target of a shell link (.lnk)
  windows-files.py reg-values      prints the values of the first key of a file made
                                   by "reg export" (on standard input, UTF-16) as
                                   NAME=VALUE lines, DWORDs in decimal
"""
import re
import struct
import sys


def version_info(data):
    """The string values and fixed versions of a VS_VERSIONINFO block."""
    values = {}

    def node(off):
        length, value_length, kind = struct.unpack_from("<3H", data, off)
        end = off + length
        key_end = off + 6
        while data[key_end:key_end + 2] != b"\0\0":
            key_end += 2
        key = data[off + 6:key_end].decode("utf-16-le")
        pos = (key_end + 2 + 3) & ~3
        if kind == 1:
            value = data[pos:pos + value_length * 2].decode("utf-16-le").rstrip("\0")
            pos += value_length * 2
        else:
            value = data[pos:pos + value_length]
            pos += value_length
        children = []
        pos = (pos + 3) & ~3
        while pos < end:
            child, pos = node(pos)
            children.append(child)
            pos = (pos + 3) & ~3
        return (key, value, children), end

    (key, fixed, children), _ = node(0)
    if key != "VS_VERSION_INFO" or len(fixed) < 52:
        sys.exit("not a VS_VERSION_INFO resource")
    signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<6I", fixed)
    if signature != 0xFEEF04BD:
        sys.exit("no VS_FIXEDFILEINFO")

    def dotted(ms, ls):
        return f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"

    values["FixedFileVersion"] = dotted(file_ms, file_ls)
    values["FixedProductVersion"] = dotted(product_ms, product_ls)
    for name, _, tables in children:
        if name == "StringFileInfo":
            for table, _, strings in tables:
                values["StringTable"] = table
                for string_name, string_value, _ in strings:
                    values[string_name] = string_value
    return values


def shortcut_target(data):
    """The local path that a shell link points to (its LinkInfo)."""
    if data[:4] != b"L\0\0\0":
        sys.exit("not a shell link")
    flags = struct.unpack_from("<I", data, 0x14)[0]
    pos = 0x4C
    if flags & 0x1:  # HasLinkTargetIDList
        pos += 2 + struct.unpack_from("<H", data, pos)[0]
    if not flags & 0x2:  # HasLinkInfo
        sys.exit("the shell link has no LinkInfo")
    header_size = struct.unpack_from("<I", data, pos + 4)[0]
    if header_size >= 0x24:  # LocalBasePathOffsetUnicode
        unicode_offset = struct.unpack_from("<I", data, pos + 0x1C)[0]
        if unicode_offset:
            start = pos + unicode_offset
            end = start
            while data[end:end + 2] != b"\0\0":
                end += 2
            return data[start:end].decode("utf-16-le")
    base_offset = struct.unpack_from("<I", data, pos + 0x10)[0]
    start = pos + base_offset
    return data[start:data.index(b"\0", start)].decode("mbcs" if sys.platform == "win32" else "latin-1")


def reg_values(text):
    """The values of the first key of a .reg file: strings and DWORDs."""
    values = {}
    keys = 0
    for line in text.splitlines():
        if line.startswith("["):
            keys += 1
            if keys > 1:
                break
            continue
        match = re.match(r'^("(?:[^"\\]|\\.)*"|@)=(.*)$', line)
        if not match:
            continue
        name = "" if match[1] == "@" else re.sub(r"\\(.)", r"\1", match[1][1:-1])
        value = match[2]
        if value.startswith('"'):
            values[name] = re.sub(r"\\(.)", r"\1", value[1:-1])
        elif value.startswith("dword:"):
            values[name] = str(int(value[6:], 16))
    return values


def main():
    if sys.argv[1:] == ["version-info"]:
        values = version_info(sys.stdin.buffer.read())
    elif len(sys.argv) == 3 and sys.argv[1] == "shortcut":
        print(shortcut_target(open(sys.argv[2], "rb").read()))
        return
    elif sys.argv[1:] == ["reg-values"]:
        values = reg_values(sys.stdin.buffer.read().decode("utf-16"))
    else:
        sys.exit(__doc__)
    for name, value in values.items():
        print(f"{name}={value}")


if __name__ == "__main__":
    main()
