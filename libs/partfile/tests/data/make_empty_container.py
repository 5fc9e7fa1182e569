# Writes empty.qoprt: the header of a part container and a count of 0, from the format table.
import struct, sys
def text(s):
    b = s.encode('utf-16-le')
    return b'\xff' + struct.pack('<H', 0xfffe) + bytes([len(s)]) + b
open(sys.argv[1], 'wb').write(text("1.0.0.1") + text("20.12.07.09") + text("qoprt") + struct.pack('<i', 0))
