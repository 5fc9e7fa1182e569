#!/usr/bin/env python3
"""Writes the update packet vectors with struct, independently of the C++ code."""
import os
import struct

SIZE = 33136


def short(text, field):
    return bytes([len(text)]) + text + b"\0" * (field - 1 - len(text))


def packet(command=b"", data=b"", name=b"", file_size=0, time=b"", sub=b"", total=0, file_done=0, all_done=0):
    out = struct.pack(
        "<21s32768s3xi256si21s51siBB2x",
        short(command, 21), data, len(data), short(name, 256), file_size,
        short(time, 21), short(sub, 51), total, file_done, all_done)
    assert len(out) == SIZE
    return out


LIST = b"1;a.txt;1KB;5;sha256:00;\r\n"
vectors = {
    "command-getIsUpdate-list.bin": packet(command=b"getIsUpdate", file_size=1),
    "command-getUpdateFile-nolist.bin": packet(command=b"getUpdateFile", file_size=0),
    "list-data.bin": packet(data=LIST, name=b"UpdateList.dat", file_size=len(LIST), total=len(LIST)),
    "list-end.bin": packet(file_done=1),
    "server-file-data.bin": packet(data=b"hello", name="说明.txt".encode("cp936"), file_size=5,
                                   sub="文档\\".encode("cp936"), total=12),
    "server-file-end.bin": packet(file_done=1, time=b"2024-03-05 14:07:09"),
}
folder = os.path.dirname(os.path.abspath(__file__))
for name, data in vectors.items():
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)
