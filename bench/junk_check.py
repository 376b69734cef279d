#!/usr/bin/env python3
"""Checks the output of `kestrix-bench junk` against an independent walk.

usage: junk_check.py ROOT OUTPUT [--keep-hidden] [--keep-readonly] [--keep-empty]

Walks ROOT as the junk search does (never leaving its file system, never through a
symlinked folder, hidden folders entered), selects the entries whose names match the
Normal masks under the DOS wildcard rules of shared/bench/masks.py and that the ignore
options (by default all on, as the program's defaults) let through, and compares that
set of host paths (as bytes) with the last field of every line of OUTPUT. Prints the
counts and up to ten differences each way; exits 1 when the sets differ.
"""
import os
import stat
import sys

sys.path.insert(0, os.environ.get("KX_SHARED_BENCH", "/work/shared/bench"))
import masks  # noqa: E402

FIRST_LOGIN_UID = 1000


def unescape(field):
    out = bytearray()
    i = 0
    while i < len(field):
        b = field[i]
        if b == 0x5C and i + 1 < len(field):
            nxt = field[i + 1]
            out += {0x5C: b"\\", ord("t"): b"\t", ord("n"): b"\n", ord("r"): b"\r"}[nxt]
            i += 2
            continue
        out.append(b)
        i += 1
    return bytes(out)


def dos_attributes(path):
    """The stored DOS attribute bits of user.DOSATTRIB, or None."""
    try:
        value = os.getxattr(path, "user.DOSATTRIB", follow_symlinks=False)
    except OSError:
        return None
    text = value.split(b"\0")[0]
    if text.lower().startswith(b"0x"):
        try:
            return int(text, 16)
        except ValueError:
            return None
    return None


def expected(root, keep_hidden, keep_readonly, keep_empty):
    me = os.geteuid()
    root_dev = os.stat(root).st_dev
    found = set()
    stack = [root]
    while stack:
        folder = stack.pop()
        try:
            names = os.listdir(folder)
        except OSError:
            continue
        for name in names:
            path = os.path.join(folder, name)
            try:
                st = os.lstat(path)
            except OSError:
                continue
            if stat.S_ISDIR(st.st_mode):
                if st.st_dev == root_dev:
                    stack.append(path)
                continue
            if not masks.DOS_ANY.fullmatch(name):
                continue
            if stat.S_ISLNK(st.st_mode):
                try:
                    if stat.S_ISDIR(os.stat(path).st_mode):
                        continue
                except OSError:
                    pass
            readonly = not (st.st_mode & stat.S_IWUSR)
            hidden = name.startswith(b".")
            system = st.st_uid < FIRST_LOGIN_UID and st.st_uid != me
            stored = dos_attributes(path) if stat.S_ISREG(st.st_mode) else None
            if stored is not None:
                readonly, hidden, system = bool(stored & 1), bool(stored & 2), bool(stored & 4)
            if (readonly and not keep_readonly) or (hidden and not keep_hidden) or system:
                continue
            if st.st_size == 0 and not keep_empty:
                continue
            found.add(path)
    return found


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    flags = set(a for a in sys.argv[1:] if a.startswith("--"))
    if len(args) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    root, output = os.fsencode(os.path.realpath(args[0])), args[1]
    want = expected(root, "--keep-hidden" in flags, "--keep-readonly" in flags, "--keep-empty" in flags)
    with open(output, "rb") as f:
        got_lines = [line.rstrip(b"\n") for line in f if line.strip()]
    got = [unescape(line.rsplit(b"\t", 1)[-1]) for line in got_lines]
    got_set = set(got)
    print(f"expected {len(want)}  listed {len(got)}  distinct {len(got_set)}")
    missing = sorted(want - got_set)
    extra = sorted(got_set - want)
    for label, items in (("missing", missing), ("extra", extra)):
        print(f"{label}: {len(items)}")
        for item in items[:10]:
            print("   ", os.fsdecode(item))
    return 0 if not missing and not extra and len(got) == len(got_set) else 1


if __name__ == "__main__":
    sys.exit(main())
