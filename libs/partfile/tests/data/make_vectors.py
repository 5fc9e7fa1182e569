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

# An entry name of 5,000 bytes, longer than the system's path limit.
with zipfile.ZipFile(os.path.join(here, 'longname.zip'), 'w') as z:
    z.writestr('n' * 5000, 'long')

# A name holding a zero byte (zipfile cuts names at zero, so the byte is patched in).
with zipfile.ZipFile(os.path.join(here, 'zeroname.zip'), 'w') as z:
    z.writestr('safe.txt_../evil.txt', 'zero')
with open(os.path.join(here, 'zeroname.zip'), 'rb') as f:
    data = f.read().replace(b'safe.txt_', b'safe.txt\0')
with open(os.path.join(here, 'zeroname.zip'), 'wb') as f:
    f.write(data)

# Two entries whose second central directory record lost its signature.
with zipfile.ZipFile(os.path.join(here, 'damaged.zip'), 'w') as z:
    z.writestr('first.txt', 'one')
    z.writestr('second.txt', 'two')
with open(os.path.join(here, 'damaged.zip'), 'rb') as f:
    data = bytearray(f.read())
second = data.rindex(b'PK\x01\x02')
data[second:second + 4] = b'XXXX'
with open(os.path.join(here, 'damaged.zip'), 'wb') as f:
    f.write(data)
