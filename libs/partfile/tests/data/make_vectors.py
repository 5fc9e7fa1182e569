# Writes the fixed test files: empty.qoprt (a part container's header and a count of 0,
# from the format table) and escape.zip (one entry that would land outside its folder).
import os
import struct
import zipfile

here = os.path.dirname(os.path.abspath(__file__))


def text(s):
    # 0xFF, 16-bit 0xFFFE (wide mark), a length byte, UTF-16LE characters.
    return b'\xff' + struct.pack('<H', 0xfffe) + bytes([len(s)]) + s.encode('utf-16-le')


with open(os.path.join(here, 'empty.qoprt'), 'wb') as f:
    f.write(text("1.0.0.1") + text("20.12.07.09") + text("qoprt") + struct.pack('<i', 0))

with zipfile.ZipFile(os.path.join(here, 'escape.zip'), 'w') as z:
    z.writestr('../evil.txt', 'boom')
