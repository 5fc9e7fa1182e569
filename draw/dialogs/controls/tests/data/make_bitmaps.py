# Writes the numbered test bitmaps (24-bit BMP, bottom-up rows) that stand in for the tab
# and icon bitmaps the owners name:
#   969 tab normal, 23 x 64: key colour (158, 160, 160) in the upper half, white below;
#   967 tab hover, 23 x 64: all green (0, 160, 0), no key colour;
#   968 tab selected, 23 x 64: key colour on the left 10 columns, blue (0, 0, 200) right;
#   900 icon, 12 x 8: all red.
import os
import struct

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'bitmaps')


def bmp(path, width, height, pixel):
    rows = []
    for y in reversed(range(height)):
        row = b''.join(bytes(reversed(pixel(x, y))) for x in range(width))  # BGR
        row += b'\0' * ((4 - len(row) % 4) % 4)
        rows.append(row)
    data = b''.join(rows)
    header = struct.pack('<2sIHHI', b'BM', 54 + len(data), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, 'wb') as f:
        f.write(header + info + data)


KEY = (0x9E, 0xA0, 0xA0)
bmp(os.path.join(here, '969.bmp'), 23, 64, lambda x, y: KEY if y < 32 else (255, 255, 255))
bmp(os.path.join(here, '967.bmp'), 23, 64, lambda x, y: (0, 160, 0))
bmp(os.path.join(here, '968.bmp'), 23, 64, lambda x, y: KEY if x < 10 else (0, 0, 200))
bmp(os.path.join(here, '900.bmp'), 12, 8, lambda x, y: (255, 0, 0))
