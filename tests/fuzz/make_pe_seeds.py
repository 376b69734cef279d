#!/usr/bin/env python3
"""Writes small PE32 and PE32+ images with a version resource into a folder, as seeds
for fuzz_pe_version:  make_pe_seeds.py CORPUS"""
import os
import struct
import sys


def utf16z(text):
    return text.encode('utf-16-le') + b'\0\0'


def pad4(data):
    return data + b'\0' * (-len(data) % 4)


def node(key, value=b'', value_length=0, text=True, children=()):
    body = pad4(b'\0' * 6 + utf16z(key)) + value
    for child in children:
        body = pad4(body) + child
    return struct.pack('<HHH', len(body), value_length, 1 if text else 0) + body[6:]


def version_block():
    strings = [node(name, utf16z(value), len(value) + 1) for name, value in
               [('CompanyName', 'Norvale'), ('FileVersion', '4.3.0.1'), ('ProductName', 'Kestrix 99')]]
    table = node('040904E4', children=strings)
    var = node('Translation', struct.pack('<I', 0x04E40409), 4, text=False)
    fixed = struct.pack('<I', 0xFEEF04BD) + b'\0' * 48
    return node('VS_VERSION_INFO', fixed, len(fixed), text=False,
                children=[node('StringFileInfo', children=[table]), node('VarFileInfo', children=[var])])


def image(wide):
    block = version_block()
    rva, raw, pe = 0x1000, 0x200, 0x80
    res = b''
    for ident, target in ((16, 0x80000018), (1, 0x80000030), (0x409, 0x48)):
        res += b'\0' * 12 + struct.pack('<HHII', 0, 1, ident, target)
    res += struct.pack('<IIII', rva + 0x58, len(block), 0, 0) + block
    optional_size = 240 if wide else 224
    optional = bytearray(optional_size)
    struct.pack_into('<H', optional, 0, 0x20B if wide else 0x10B)
    dirs = 112 if wide else 96
    struct.pack_into('<III', optional, dirs - 4, 16, 0, 0)
    struct.pack_into('<II', optional, dirs + 16, rva, len(res))
    head = bytearray(pe)
    head[0:2] = b'MZ'
    struct.pack_into('<I', head, 0x3C, pe)
    head += b'PE\0\0' + struct.pack('<HHIIIHH', 0x8664 if wide else 0x14C, 1, 0, 0, 0, optional_size, 0x102)
    head += optional + b'.rsrc\0\0\0' + struct.pack('<IIIIIIHHI', len(res), rva, len(res), raw, 0, 0, 0, 0, 0)
    return bytes(head) + b'\0' * (raw - len(head)) + res


folder = sys.argv[1]
os.makedirs(folder, exist_ok=True)
for name, data in (('pe32.exe', image(False)), ('pe64.exe', image(True)), ('block.bin', version_block())):
    with open(os.path.join(folder, name), 'wb') as out:
        out.write(data)
