#!/usr/bin/env python3
"""Writes Distribute.dat fixtures with their own scramble and PNG pictures, independently
of the C++ code: into this folder, or into the folder given (the login window's fixture)."""
import os
import sys
import struct
import zlib

TABLE = [0x5A3C, 0x1F87, 0xC24E, 0x7B19, 0x3E6D, 0xA5F0, 0x4C92, 0xE16B]


def scramble(text):
    units = text.encode("utf-16-le")
    codes = [units[i] | units[i + 1] << 8 for i in range(0, len(units), 2)]
    return "".join("%04X" % (code ^ TABLE[i % 8]) for i, code in enumerate(codes))


def png(width, height, rgb):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    rows = b"".join(b"\0" + bytes(rgb) * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def short(digits, slot):
    data = digits.encode("ascii")
    assert len(data) < slot
    return bytes([len(data)]) + data + b"\0" * (slot - 1 - len(data))


def distributor(title, contact, group, description, notice, picture_a, picture_b):
    header = (b"\0" * 201 + short(title, 201) + short(contact, 51) + short(group, 51)
              + (description.encode("utf-16-le") + b"\0\0").ljust(2002, b"\0") + short(notice, 206)
              + struct.pack("<qq", len(picture_a), len(picture_b)))
    assert len(header) == 2728
    return header + picture_a + picture_b


CARD = png(300, 200, (40, 90, 170))
BANNER = png(344, 75, (230, 140, 30))
TEXTS = dict(title=scramble("经销商：青禾服装软件"), contact=scramble("12345678"), group=scramble("87654321"),
             description=scramble("青禾用户交流群\r\n欢迎加入"), notice=scramble("http://www.example.com/qinghe"))
fixtures = {
    "Distribute.dat": TEXTS,
    # 4n + 3 digits: the trailing three are ignored.
    "Distribute-4n3.dat": dict(TEXTS, contact=scramble("12345") + "ABC"),
    # A group of the messenger group number that is not hexadecimal.
    "Distribute-nonhex.dat": dict(TEXTS, group=scramble("8765") + "ZZ12" + scramble("4321")),
    # A bad notice, a text only the login window reads.
    "Distribute-badnotice.dat": dict(TEXTS, notice=scramble("http://") + "ZZ12"),
}
folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
if len(sys.argv) > 1:
    fixtures = {"Distribute.dat": TEXTS}
for name, texts in fixtures.items():
    with open(os.path.join(folder, name), "wb") as f:
        f.write(distributor(texts["title"], texts["contact"], texts["group"], texts["description"],
                            texts["notice"], CARD, BANNER))
