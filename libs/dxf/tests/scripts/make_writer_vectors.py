#!/usr/bin/env python3
"""Writes data/writer/*.dxf: the files the DXF writer must produce, line by line from the
dialect's record tables (code page 936, CR LF, "%f" reals, "0 " and a bare "EOF" at the end)."""
import pathlib

from dxf_lines import block, document, insert, line, point, polyline, text

FILES = {
    "empty.dxf": document(),
    "line.dxf": document(entities=line("cut", 1, 2, 3.25, -4)),
    "block_order.dxf": document(
        blocks=block("piece", "P1", 0, 0.5, -0.0,
                     text("0", 1, 1, 8, 0, "A")
                     + polyline("0", 0, [(0, 0), (2, 0), (2, 2)])
                     + point("POINT", "0", 5, 5)
                     + line("0", 0, 0, 1, 1)),
        entities=insert("P1")),
    "closed_polyline.dxf": document(entities=polyline("0", 1, [(0, 0), (10, 0)])),
    "chinese_text.dxf": document(entities=text("图层", 1.5, -2.5, 3, 30, "前片 中文")),
}

folder = pathlib.Path(__file__).resolve().parent.parent / "data" / "writer"
folder.mkdir(exist_ok=True)
for name, content in FILES.items():
    (folder / name).write_bytes(content)
