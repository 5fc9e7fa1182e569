#!/usr/bin/env python3
"""Writes data/cutparts/*.dxf: the files the piece writer must make for the first two groups of
CutPartSamples.cpp, built from the writer's rules: per group a BLOCK "M<index>" (layer "0") and an
INSERT; in the block the closed outline of the chained outer curves (each curve without its
last point, each notch point made a vertex), the notch curves along the outline, then the
turn points, notch points and drill holes, and the inner curves as LINEs or open polylines;
texts one TEXT per line. Layer numbers of the first table: outline 1, turn points 2, notches 4,
grain 7, drill holes 13, inner lines 8, texts 19. Only polyline curves occur here, so no
spline is sampled."""
import math
import pathlib

from dxf_lines import block, document, insert, line, point, polyline, text

OUTLINE, TURN, NOTCH, GRAIN, DRILL, INNER, TEXT = "1", "2", "4", "7", "13", "8", "19"
JOIN = 2.0


def meets(a, b):
    return abs(a[0] - b[0]) <= JOIN and abs(a[1] - b[1]) <= JOIN


def chain(outer):
    """Outer curves (dicts with "points" and "notches") in outline order, each with the
    direction it is written in and whether it was turned."""
    placed = [dict(outer[0], reversed=False)]
    left = list(range(1, len(outer)))
    end = outer[0]["points"][-1]
    found = True
    while found:
        found = False
        for i in left:
            points = outer[i]["points"]
            if meets(end, points[0]):
                placed.append(dict(outer[i], reversed=False))
                end = points[-1]
            elif meets(end, points[-1]):
                placed.append(dict(outer[i], points=points[::-1], reversed=True))
                end = points[0]
            else:
                continue
            left.remove(i)
            found = True
            break
    return placed


def with_notch_vertices(points, notches):
    points = list(points)
    for n in notches:
        if n in points:
            continue
        best = min(range(len(points) - 1), key=lambda i: segment_distance(n, points[i], points[i + 1]))
        points.insert(best + 1, n)
    return points


def segment_distance(p, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    t = max(0.0, min(1.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / (dx * dx + dy * dy)))
    return math.hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy)


def text_lines(x, y, height, angle, value):
    records = []
    r = angle * 0.0174532925
    parts = value.split("\n")
    for i, part in enumerate(parts):
        before_line_feed = i + 1 < len(parts) and part.endswith("\r")
        records += text(TEXT, x, y, height, angle, part[:-1] if before_line_feed else part)
        x += math.sin(r) * height
        y -= math.cos(r) * height
    return records


def piece(group, notch_curves):
    outline, turns, notch_points, notch_polylines = [], [], [], []
    placed = chain(group["outer"]) if group["outer"] else []
    for curve in placed:
        turns += point("POINT", TURN, *curve["points"][0])
        outline += with_notch_vertices(curve["points"], curve["notches"])[:-1]
        for n in curve["notches"]:
            notch_points += point("POINT", NOTCH, *n)
        if notch_curves:
            own = sorted(curve["notch_curves"], key=lambda c: c[0], reverse=curve["reversed"])
            notch_polylines += [polyline(INNER, 0, c[1], INNER) for c in own]
    texts = []
    for t in group["texts"]:
        texts += text_lines(*t)
    polylines = polyline(OUTLINE, 1, outline, OUTLINE) + sum(notch_polylines, [])
    lines = []
    for layer, points in group["inner"]:
        if len(points) == 2:
            lines += line(layer, *points[0], *points[1])
        else:
            polylines += polyline(layer, 0, points, layer)
    holes = []
    for h in group["holes"]:
        holes += point("POINT", DRILL, *h)
    return texts + polylines + turns + notch_points + holes + lines


def pieces(groups, notch_curves):
    blocks, inserts = [], []
    for i, group in enumerate(groups):
        blocks += block("0", "M%d" % i, 0, 0, 0, piece(group, notch_curves))
        inserts += insert("M%d" % i)
    return document(blocks, inserts)


NOTCH_A, NOTCH_B = [(100, 10), (95, 10)], [(100, 30), (95, 30)]
RECTANGLE = [{
    "outer": [
        {"points": [(0, 50), (100, 50)], "notches": [], "notch_curves": []},
        {"points": [(100, 0), (0, 0)], "notches": [], "notch_curves": []},
        {"points": [(100, 0), (100, 50)], "notches": [(100, 10), (100, 30)],
         "notch_curves": [(10.0, NOTCH_A), (30.0, NOTCH_B)]},
        {"points": [(0, 0), (0, 50)], "notches": [], "notch_curves": []},
    ],
    "inner": [(INNER, NOTCH_A), (INNER, NOTCH_B)],
    "holes": [(50, 25)],
    "texts": [],
}]
TEXTS = [
    {"outer": [], "inner": [(GRAIN, [(10, 0), (10, 40)]), (INNER, [(0, 0), (5, 5), (10, 0)])], "holes": [],
     "texts": [(0, 0, 10, 0, "AB\r\nCD"), (5, 5, 4, 90, "前片\n后片")]},
    {"outer": [], "inner": [], "holes": [], "texts": [(1, 2, 3, 45, "袖")]},
]

folder = pathlib.Path(__file__).resolve().parent.parent / "data" / "cutparts"
folder.mkdir(exist_ok=True)
(folder / "rectangle.dxf").write_bytes(pieces(RECTANGLE, notch_curves=True))
(folder / "texts.dxf").write_bytes(pieces(TEXTS, notch_curves=False))
