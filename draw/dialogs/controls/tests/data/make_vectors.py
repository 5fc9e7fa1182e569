# Writes the reference tables of the control tests, computed here independently of the code:
#   fit_inside.csv  picture w, h, target l, t, r, b -> x, y, w, h (single precision, as %.6g)
#   slider.csv      kind (pixel/value), minimum, maximum, track length, left margin, input -> result
#   patterns.csv    pattern, a, b, baseline offset, x1, y1, x2, y2 -> segment count, then per
#                   segment: index, from x, from y, to x, to y
#   row_lines.csv   type, left, top, right, bottom -> segment count, then the segments as above
import math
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


def slider_pixel(lo, hi, length, margin, v):
    return margin + math.trunc(length * (v - lo) / (hi - lo))


def slider_value(lo, hi, length, margin, x):
    return math.trunc((x - margin) / length * (hi - lo) + lo)


slider_cases = [
    ('value', -180, 180, 84, 0, 41), ('value', 0, 10, 84, 0, 42), ('value', 0, 10, 84, 0, 43),
    ('value', 0, 10, 84, 0, 84), ('value', 0, 10, 84, 0, 0), ('value', 1, 100, 84, 0, 1),
    ('value', -50, 50, 84, 0, 13), ('value', -50, 50, 84, 0, 71), ('value', 1, 10, 70, 7, 30),
    ('pixel', 0, 10, 84, 0, 5), ('pixel', -180, 180, 84, 0, -4), ('pixel', 1, 100, 84, 0, 37),
    ('pixel', -50, 50, 84, 0, -49), ('pixel', 1, 10, 70, 7, 9), ('pixel', 0, 100, 84, 0, 100),
]
with open(os.path.join(here, 'slider.csv'), 'w') as out:
    for kind, lo, hi, length, margin, given in slider_cases:
        f = slider_pixel if kind == 'pixel' else slider_value
        out.write('%s,%d,%d,%d,%d,%d,%d\n' % (kind, lo, hi, length, margin, given, f(lo, hi, length, margin, given)))


def double_wave(a, b, x1, y1, x2):
    period = a + 12
    segments = []
    for sign in (1, -1):
        prev = (x1, y1)
        for i in range(x2):
            nxt = (x1 + i, math.trunc(y1 + sign * b * math.sin(2 * math.pi * i / period)))
            segments.append(prev + nxt)
            prev = nxt
    return segments


def square_wave(a, b, d, x1, y1, x2):
    segments = []
    at = (x1, y1)
    for i in range(x2):
        k = i % 4
        nxt = (at[0], at[1] + b) if k == 1 else (at[0], at[1] - b) if k == 3 else (at[0] + a, at[1])
        segments.append(at + nxt)
        at = nxt
    segments.append((x1, y1 + d, at[0], y1 + d))
    return segments


def write_segments(out, head, segments):
    out.write(head + ',%d' % len(segments))
    for i, seg in enumerate(segments):
        out.write(',%d,%d,%d,%d,%d' % ((i,) + tuple(seg)))
    out.write('\n')


pattern_cases = [
    ('wave', 8, 6, 0, 5, 10, 30, 10), ('wave', 8, 6, 0, 7, 15, 215, 15), ('wave', 3, 9, 0, 0, 0, 41, 0),
    ('square', 8, 10, 10, 7, 15, 215, 15), ('square', 5, 3, -2, 0, 4, 9, 4), ('square', 8, 10, 10, 5, 5, 1, 5),
]
with open(os.path.join(here, 'patterns.csv'), 'w') as out:
    for name, a, b, d, x1, y1, x2, y2 in pattern_cases:
        segs = double_wave(a, b, x1, y1, x2) if name == 'wave' else square_wave(a, b, d, x1, y1, x2)
        write_segments(out, '%s,%d,%d,%d,%d,%d,%d,%d' % (name, a, b, d, x1, y1, x2, y2), segs)


def row_line(t, left, top, right, bottom):
    m = (top + bottom) // 2
    hi, lo = top + 3, bottom - 3
    if t == 1:
        return [s for o in range(0, 141, 10) for s in ((left + o, hi, left + o + 8, lo), (left + o, lo, left + o + 8, hi))]
    if t == 2:
        return [(left, m, left + 150, m)]
    if t == 3:
        return [(left + 20 * k, m, left + 20 * k + 10, m) for k in range(8)]
    if t == 4:
        return [(left, m, left + 150, m)] + [(left + o, hi, left + o, lo) for o in range(10, 141, 10)]
    if t == 5:
        return [(left + 10 * k, lo if k % 2 == 0 else hi, left + 10 * k + 10, hi if k % 2 == 0 else lo) for k in range(15)]
    return []


with open(os.path.join(here, 'row_lines.csv'), 'w') as out:
    for t in range(0, 13):
        for rect in ((0, 0, 220, 15), (3, 17, 180, 33)):
            write_segments(out, '%d,%d,%d,%d,%d' % ((t,) + rect), row_line(t, *rect))
