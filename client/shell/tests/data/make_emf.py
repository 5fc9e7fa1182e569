#!/usr/bin/env python3
"""Writes the metafile fixtures of the picture tests, record by record as the EMF format
lays them out (little-endian, every record a type, a size and its data)."""
import struct


def record(kind, data):
    return struct.pack("<II", kind, 8 + len(data)) + data


def header(bounds, records, size):
    left, top, right, bottom = bounds
    data = struct.pack("<4i", *bounds)
    data += struct.pack("<4i", 0, 0, (right - left) * 26, (bottom - top) * 26)  # frame, 0.01 mm
    data += struct.pack("<IIIIHHIIIii ii", 0x464D4520, 0x10000, size, records, 3, 0, 0, 0, 0,
                        1920, 1080, 508, 286)
    return record(1, data)


def metafile(bounds, body):
    eof = record(14, struct.pack("<III", 0, 16, 20))
    count = len(body) + 2
    size = len(header(bounds, 0, 0)) + sum(len(r) for r in body) + len(eof)
    return header(bounds, count, size) + b"".join(body) + eof


def pen(handle, colour, width=1):
    return record(38, struct.pack("<IIiiI", handle, 0, width, 0, colour))


def brush(handle, colour):
    return record(39, struct.pack("<IIII", handle, 0, colour, 0))


def select(handle):
    return record(37, struct.pack("<I", handle))


def polyline16(points, kind=87):
    xs = [x for x, _ in points]
    ys = [y for _, y in points]
    data = struct.pack("<4iI", min(xs), min(ys), max(xs), max(ys), len(points))
    data += b"".join(struct.pack("<hh", x, y) for x, y in points)
    return record(kind, data)


def rectangle(box):
    return record(43, struct.pack("<4i", *box))


RED, BLUE = 0x000000FF, 0x00FF0000  # COLORREF 0x00BBGGRR

# 100 x 50: a red outline, a blue box from (10, 10) to (40, 40), a red line across the right.
small = metafile((0, 0, 99, 49), [
    pen(1, RED), select(1), brush(2, BLUE), select(2),
    rectangle((10, 10, 40, 40)),
    select(0x80000005),  # NULL_BRUSH
    polyline16([(60, 25), (95, 25)]),
])
open("box.emf", "wb").write(small)

# 1000 x 500 in logical units mapped by window and viewport extents: one filled box.
wide = metafile((0, 0, 999, 499), [
    record(17, struct.pack("<I", 8)),                  # SETMAPMODE MM_ANISOTROPIC
    record(9, struct.pack("<ii", 100, 50)),            # SETWINDOWEXTEX
    record(11, struct.pack("<ii", 1000, 500)),         # SETVIEWPORTEXTEX
    brush(1, BLUE), select(1), select(0x80000008),     # NULL_PEN
    rectangle((0, 0, 50, 50)),
])
open("wide.emf", "wb").write(wide)
