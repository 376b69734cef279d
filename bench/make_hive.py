#!/usr/bin/env python3
"""Writes a large hive file in Wine's registry format for kestrix-bench hive, or a
whole Wine-style prefix for kestrix-bench reg.

usage: make_hive.py OUT [--keys 100000] [--values 300000]
       make_hive.py --world PREFIX [--present 200000] [--missing 200000]

Keys are spread over a tree four levels deep and written depth first, siblings and
values in sorted order, as Wine writes them. Values cycle through every kind: strings
(some with escapes and non-ASCII text), expandable strings, multi-strings, DWORDs and
binary data long enough to wrap.

--world makes PREFIX/dosdevices/c: (a link to PREFIX/drive_c), a folder
drive_c/Big holding PRESENT empty files, and a user.reg whose string values name each
of those files and MISSING names that folder does not hold, 400 values a key.
"""

import argparse
import os


def escape(text, key_name=False):
    out = []
    for i, ch in enumerate(text):
        code = ord(ch)
        following = text[i + 1] if i + 1 < len(text) else ""
        if code > 0x7F:
            pad = following and following in "0123456789abcdefABCDEF"
            out.append("\\x%04x" % code if pad else "\\x%x" % code)
        elif ch == "\\" or (ch in "[]" if key_name else ch == '"'):
            out.append("\\" + ch)
        elif ch == "\n":
            out.append("\\n")
        else:
            out.append(ch)
    return "".join(out)


def hex_value(prefix, data):
    line = prefix
    column = len(prefix)
    for i, byte in enumerate(data):
        line += "%02x" % byte
        column += 2
        if i + 1 < len(data):
            line += ","
            column += 1
            if column > 76:
                line += "\\\n  "
                column = 2
    return line


def value_line(index):
    name = '"Value%06d"=' % index
    kind = index % 6
    if kind == 0:
        return name + '"C:\\\\Program Files\\\\App%d\\\\file%d.dll"' % (index % 97, index)
    if kind == 1:
        return name + 'str(2):"%%USERPROFILE%%\\\\data\\\\%s"' % escape("Müller %d" % index)
    if kind == 2:
        return name + 'str(7):"first\\0second %d\\0"' % index
    if kind == 3:
        return name + "dword:%08x" % (index * 2654435761 % 2**32)
    if kind == 4:
        return hex_value(name + "hex:", bytes((index + i) % 256 for i in range(40)))
    return name + '"%s"' % escape('Line "%d"\nnext' % index)


def key_paths(count):
    # Three levels of 10 keys, then 1000 leaves under each: depth first, sorted.
    width = 10
    result = []

    def walk(prefix, level):
        for i in range(width if level < 3 else 1000):
            if len(result) >= count:
                return
            name = prefix + ["Key%04d %s" % (i, "\u00e9t\u00e9" if i % 50 == 0 else "x")]
            result.append(name)
            if level < 4:
                walk(name, level + 1)

    walk(["Software", "Bench"], 1)
    return result


def write_world(prefix, present, missing):
    big = os.path.join(prefix, "drive_c", "Big")
    os.makedirs(big, exist_ok=True)
    os.makedirs(os.path.join(prefix, "dosdevices"), exist_ok=True)
    link = os.path.join(prefix, "dosdevices", "c:")
    if not os.path.lexists(link):
        os.symlink("../drive_c", link)
    for index in range(present):
        open(os.path.join(big, "present%06d.dll" % index), "wb").close()
    names = ["present%06d.dll" % i for i in range(present)] + ["missing%06d.dll" % i for i in range(missing)]
    with open(os.path.join(prefix, "user.reg"), "w", encoding="ascii", newline="\n") as out:
        out.write("WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\User\\\\S-1-5-21-0-0-0-1000\n\n")
        out.write("#arch=win64\n")
        for key in range(0, len(names), 400):
            out.write("\n[Software\\\\World\\\\Key%05d] 1700000000\n#time=1da1b6e0e4b0000\n" % (key // 400))
            for number, name in enumerate(names[key:key + 400]):
                out.write('"Value%03d"="C:\\\\Big\\\\%s"\n' % (number, name))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("out", nargs="?")
    parser.add_argument("--keys", type=int, default=100000)
    parser.add_argument("--values", type=int, default=300000)
    parser.add_argument("--world")
    parser.add_argument("--present", type=int, default=200000)
    parser.add_argument("--missing", type=int, default=200000)
    args = parser.parse_args()
    if args.world:
        write_world(args.world, args.present, args.missing)
        return
    if not args.out:
        parser.error("OUT or --world is needed")

    paths = key_paths(args.keys)
    per_key, extra = divmod(args.values, len(paths))
    index = 0
    with open(args.out, "w", encoding="ascii", newline="\n") as out:
        out.write("WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\User\\\\S-1-5-21-0-0-0-1000\n\n")
        out.write("#arch=win64\n")
        for number, path in enumerate(paths):
            seconds = 1700000000 + number
            filetime = (seconds + 11644473600) * 10000000 + number
            out.write("\n[%s] %d\n#time=%x\n" % ("\\\\".join(escape(p, True) for p in path), seconds, filetime))
            for _ in range(per_key + (1 if number < extra else 0)):
                out.write(value_line(index) + "\n")
                index += 1


if __name__ == "__main__":
    main()
