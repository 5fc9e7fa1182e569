# Writes the numbered test bitmaps (24-bit BMP, bottom-up rows): 101 is 8 x 4 with a red
# left half and a blue right half, 102 is 8 x 4 green.
import os
import struct

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'bitmaps')


def bmp(path, width, height, pixel):
    row = b''.join(bytes(reversed(pixel(x))) for x in range(width))  # BGR
    row += b'\0' * ((4 - len(row) % 4) % 4)
    data = row * height
    header = struct.pack('<2sIHHI', b'BM', 54 + len(data), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, 'wb') as f:
        f.write(header + info + data)


bmp(os.path.join(here, '101.bmp'), 8, 4, lambda x: (255, 0, 0) if x < 4 else (0, 0, 255))
bmp(os.path.join(here, '102.bmp'), 8, 4, lambda x: (0, 255, 0))
