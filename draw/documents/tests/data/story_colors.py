#!/usr/bin/env python3
"""Writes the storyboard colour test pictures (plain zlib PNGs) and, independently of the
program, the main and other colour lists expected from each, as story_colors.json."""
import json
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def png(path, width, height, pixels):
    raw = b"".join(b"\0" + bytes(c for p in pixels[y * width:(y + 1) * width] for c in p)
                   for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                  + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def value(rgb):
    return rgb[0] + 256 * rgb[1] + 65536 * rgb[2]


def expected(pixels):
    counts = {}
    for p in pixels:
        counts[value(p)] = counts.get(value(p), 0) + 1
    clusters = []  # [value, count], founded in ascending value
    for v in sorted(counts):
        if counts[v] < 3:
            continue
        r, g, b = v & 255, (v >> 8) & 255, (v >> 16) & 255
        for c in clusters:
            cr, cg, cb = c[0] & 255, (c[0] >> 8) & 255, (c[0] >> 16) & 255
            if abs(cr - r) < 40 and abs(cg - g) < 40 and abs(cb - b) < 40:
                c[1] += 1
                break
        else:
            clusters.append([v, counts[v]])
    kept = sorted([c for c in clusters if c[1] > 1], key=lambda c: -c[1])
    half = len(kept) // 2
    return {"main": [c[0] for c in kept[:half]], "other": [c[0] for c in kept[half:]]}


def picture(runs):
    """runs: (rgb, pixel count) in order, laid out row by row, 10 pixels wide."""
    pixels = [rgb for rgb, n in runs for _ in range(n)]
    while len(pixels) % 10:
        pixels.append(runs[0][0])
    return pixels


CASES = {
    "one-colour": picture([((200, 30, 30), 100)]),
    # 39 apart in every channel: one cluster; 40 apart in one channel: two.
    "near-39": picture([((10, 10, 10), 50), ((49, 49, 49), 10), ((120, 0, 0), 20), ((120, 0, 40), 20)]),
    "two-pixel-colours": [(i, 2 * i % 256, 100) for i in range(0, 100, 2) for _ in range(2)],
    "mixed": picture([((250, 250, 250), 40), ((0, 0, 255), 12), ((0, 0, 230), 3), ((10, 200, 10), 30),
                      ((40, 230, 40), 4), ((128, 64, 0), 8), ((90, 90, 90), 2), ((200, 100, 0), 5)]),
}

result = {}
for name, pixels in CASES.items():
    width = 10
    png(os.path.join(HERE, name + ".png"), width, len(pixels) // width, pixels)
    result[name] = expected(pixels)
with open(os.path.join(HERE, "story_colors.json"), "w") as out:
    json.dump(result, out, indent=1, sort_keys=True)
