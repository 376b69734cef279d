#!/usr/bin/env python3
"""Writes small ZIP archives that hold files of the fuzz sandbox (FuzzSandbox.cpp), as
seeds for fuzz_zip_check:  make_zip_seeds.py CORPUS"""
import io
import os
import sys
import zipfile

# Entry names and contents as the sandbox has them. "cafZ.txt" becomes the raw bytes of
# the host name "caf\xe9.txt" (not UTF-8) once the archive is written.
FILES = [('Report.doc', b'the same words'), ('sub/Report.doc', b'the same words'),
         ('cafZ.txt', b'not UTF-8'), ('odd\\name?.tmp', b'a DOS name cannot hold these')]


def archive(method, files=FILES, zip64=False):
    out = io.BytesIO()
    with zipfile.ZipFile(out, 'w', compression=method, compresslevel=9 if method == zipfile.ZIP_DEFLATED else None) as z:
        for name, data in files:
            info = zipfile.ZipInfo(name, date_time=(2024, 1, 5, 10, 22, 32))
            info.compress_type = method
            with z.open(info, 'w', force_zip64=zip64) as entry:
                entry.write(data)
    return out.getvalue().replace(b'cafZ.txt', b'caf\xe9.txt')


folder = sys.argv[1]
os.makedirs(folder, exist_ok=True)
seeds = {
    'deflated.zip': archive(zipfile.ZIP_DEFLATED),
    'stored.zip': archive(zipfile.ZIP_STORED),
    'zip64.zip': archive(zipfile.ZIP_DEFLATED, zip64=True),
    'other-content.zip': archive(zipfile.ZIP_STORED, [('Report.doc', b'other contents')]),
    'empty.zip': archive(zipfile.ZIP_STORED, []),
}
for name, data in seeds.items():
    with open(os.path.join(folder, name), 'wb') as out:
        out.write(data)
