# Writes the reference tables of the control tests, computed here independently of the code:
#   fit_inside.csv  picture w, h, target l, t, r, b -> x, y, w, h (single precision, as %.6g)
import os
import struct

here = os.path.dirname(os.path.abspath(__file__))


def f32(value):
    return struct.unpack('f', struct.pack('f', value))[0]


def fit_inside(pw, ph, l, t, r, b):
    W, H = r - l, b - t
    if H / ph > W / pw:
        h = ph * W / pw
        return l, t + (H - h) / 2, W, h
    w = pw * H / ph
    return l + (W - w) / 2, t, w, H


fit_cases = [
    (200, 100, 0, 0, 100, 100), (100, 200, 0, 0, 100, 100), (100, 100, 0, 0, 100, 100),
    (97, 18, 3, 7, 120, 22), (640, 480, 5, 5, 115, 79), (1, 3, -10, -10, 11, 10),
    (333, 777, 0, 0, 56, 36), (30, 20, 0, 0, 56, 36), (7, 7, 2, 3, 9, 50),
]
with open(os.path.join(here, 'fit_inside.csv'), 'w') as out:
    for case in fit_cases:
        result = [f32(v) for v in fit_inside(*case)]
        out.write(','.join(str(v) for v in case) + ',' + ','.join('%.9g' % v for v in result) + '\n')
