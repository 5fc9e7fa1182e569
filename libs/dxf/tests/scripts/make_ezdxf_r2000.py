#!/usr/bin/env python3
"""Writes the files another program leaves: data/ezdxf_r2000_unicode.dxf as ezdxf saves an
R2000 drawing in its default code page (ANSI_1252, so Chinese characters become \\U+XXXX
escapes) with a piece outline, a line, a Chinese TEXT and MTEXT 5 units high and a circle, an
arc and a spline of fit points only; ezdxf_r2000_cut.dxf, its first half; ezdxf_r2000_damaged.dxf,
one of its group code lines overwritten; png_renamed.dxf, a PNG picture named .dxf."""
import pathlib
import struct
import zlib

import ezdxf

data = pathlib.Path(__file__).resolve().parent.parent / "data"

doc = ezdxf.new("R2000")
msp = doc.modelspace()
msp.add_lwpolyline([(0, 0), (200, 0), (200, 300), (0, 300)], close=True)
msp.add_line((100, 20), (100, 280))
msp.add_text("后片 BACK", dxfattribs={"insert": (20, 150), "height": 5})
msp.add_mtext("前片 FRONT", dxfattribs={"insert": (20, 120), "char_height": 5})
msp.add_circle((150, 250), 10)
msp.add_arc((150, 60), 20, 0, 90)
msp.add_spline([(20, 200), (40, 220), (60, 200), (80, 220)])
whole_path = data / "ezdxf_r2000_unicode.dxf"
doc.saveas(whole_path)

whole = whole_path.read_bytes()
(data / "ezdxf_r2000_cut.dxf").write_bytes(whole[: len(whole) // 2])

lines = whole.split(b"\n")
circle = lines.index(b"CIRCLE\r") if b"CIRCLE\r" in lines else lines.index(b"CIRCLE")
lines[circle + 1] = b"#\xff!\r"
(data / "ezdxf_r2000_damaged.dxf").write_bytes(b"\n".join(lines))


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 2, 2, 8, 2, 0, 0, 0))
png += chunk(b"IDAT", zlib.compress(b"\x00" + b"\xff\x00\x00" * 2 + b"\x00" + b"\x00\x00\xff" * 2))
png += chunk(b"IEND", b"")
(data / "png_renamed.dxf").write_bytes(png)
