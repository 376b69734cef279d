#!/usr/bin/env python3
"""Compares the duplicate sets of `kestrix-bench dup` with those of jdupes.

  dup_sets.py KESTRIX_OUTPUT JDUPES_OUTPUT

The kestrix output lists each group's head, then its equals, one entry per line with
the host path last; groups follow each other without a separator, so they are told
apart by content. jdupes separates its sets by blank lines. Prints the number of sets
and files of each, the files only one of them lists, and up to ten sets that differ;
exits 1 when the sets differ (on trees with hidden folders they do: see README.md).
"""
import hashlib
import sys


def unescape(field: str) -> bytes:
    out, i = bytearray(), 0
    raw = field.encode("utf-8", "surrogateescape")
    while i < len(raw):
        if raw[i] == 0x5C and i + 1 < len(raw):
            out += {ord("\\"): b"\\", ord("t"): b"\t", ord("n"): b"\n", ord("r"): b"\r"}[raw[i + 1]]
            i += 2
        else:
            out.append(raw[i])
            i += 1
    return bytes(out)


def kestrix_sets(path: str) -> set:
    groups = {}
    with open(path, "rb") as f:
        for line in f.read().split(b"\n"):
            if not line:
                continue
            host = unescape(line.split(b"\t")[-1].decode("utf-8", "surrogateescape"))
            with open(host, "rb") as content:
                digest = hashlib.sha256(content.read()).digest()
            groups.setdefault(digest, set()).add(host)
    return {frozenset(g) for g in groups.values()}


def jdupes_sets(path: str) -> set:
    sets, current = set(), set()
    with open(path, "rb") as f:
        for line in f.read().split(b"\n"):
            if line:
                current.add(line)
            elif current:
                sets.add(frozenset(current))
                current = set()
    if current:
        sets.add(frozenset(current))
    return sets


def main() -> int:
    ours, theirs = kestrix_sets(sys.argv[1]), jdupes_sets(sys.argv[2])
    our_files, their_files = set().union(*ours), set().union(*theirs)
    print(f"kestrix: {len(ours)} sets of {len(our_files)} files, jdupes: {len(theirs)} sets of {len(their_files)} files")
    print(f"files only in kestrix: {len(our_files - their_files)}, only in jdupes: {len(their_files - our_files)}")
    for s in sorted(ours - theirs, key=sorted)[:10]:
        print("only kestrix:", sorted(s))
    for s in sorted(theirs - ours, key=sorted)[:10]:
        print("only jdupes:", sorted(s))
    return 0 if ours == theirs else 1


if __name__ == "__main__":
    sys.exit(main())
