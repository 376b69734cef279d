#!/usr/bin/env python3
"""Trees of long runs for the duplicate finder: many files of one size and one time
stamp, which share a run key under the default options.

  make_runs_tree.py DEST [--distinct N] [--prefixed M] [--groups G]

- N distinct files of 4096 bytes, all with one modification time;
- M files of 8192 bytes whose first 4096 bytes are equal, with the same time;
- among the prefixed files, G groups of three equal copies (so the sets are not empty).

Deterministic: the same arguments give the same tree. Standard library only.
"""
import argparse
import hashlib
import os
import shutil

STAMP = 1700000000  # one time stamp for every file


def block(seed: str, size: int) -> bytes:
    out = bytearray()
    counter = 0
    while len(out) < size:
        out += hashlib.sha256(f"{seed}:{counter}".encode()).digest()
        counter += 1
    return bytes(out[:size])


def write(path: str, data: bytes) -> None:
    with open(path, "wb") as f:
        f.write(data)
    os.utime(path, (STAMP, STAMP))


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("dest")
    parser.add_argument("--distinct", type=int, default=3000)
    parser.add_argument("--prefixed", type=int, default=2000)
    parser.add_argument("--groups", type=int, default=20)
    args = parser.parse_args()

    shutil.rmtree(args.dest, ignore_errors=True)
    for sub in ("distinct", "prefixed"):
        os.makedirs(os.path.join(args.dest, sub))
    for i in range(args.distinct):
        write(os.path.join(args.dest, "distinct", f"d{i:05}.bin"), block(f"d{i}", 4096))
    prefix = block("prefix", 4096)
    copies = 3 * min(args.groups, args.prefixed // 3)
    for i in range(args.prefixed):
        # The first `copies` files form groups of three equal files.
        tail_seed = f"g{i // 3}" if i < copies else f"p{i}"
        write(os.path.join(args.dest, "prefixed", f"p{i:05}.bin"), prefix + block(tail_seed, 4096))


if __name__ == "__main__":
    main()
