#!/usr/bin/env python3
"""Writes data/chinese_cp936.dxf: Chinese layer names and texts as code page 936 bytes."""
import pathlib

LINES = [
    "0", "SECTION", "2", "ENTITIES",
    "0", "TEXT", "8", "图层一", "10", "1.5", "20", "2.5", "1", "前片 中文", "40", "3",
    "0", "LINE", "8", "裁片线", "10", "0", "20", "0", "11", "1", "21", "1",
    "0", "MTEXT", "8", "图层一", "1", "\\A1;后片",
    "0", "ENDSEC", "0", "EOF",
]

target = pathlib.Path(__file__).resolve().parent.parent / "data" / "chinese_cp936.dxf"
target.write_bytes("\r\n".join(LINES).encode("cp936") + b"\r\n")
