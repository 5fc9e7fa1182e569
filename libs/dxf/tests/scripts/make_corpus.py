#!/usr/bin/env python3
"""Writes DXF files with ezdxf into the given folder (code page 936): r12.dxf and r2000.dxf
with the entities of the reader's dialect, blocks and inserts, and entities outside it
(CIRCLE, ARC, HATCH, DIMENSION); corpus.json tells what each file holds for the reader, and
how many entities of each kind outside the dialect the file holds."""
import json
import pathlib
import sys

import ezdxf


def empty():
    return {"lines": [], "points": [], "polylines": [], "texts": [], "inserts": []}


def fill(layout, want, version):
    r2000 = version != "R12"
    layout.add_line((0, 0), (10, 5), dxfattribs={"layer": "线"})
    want["lines"].append({"layer": "线", "start": [0, 0], "end": [10, 5]})
    layout.add_point((3, 4), dxfattribs={"layer": "点"})
    want["points"].append({"layer": "点", "at": [3, 4]})
    heavy = [(0, 0), (5, 1.5), (9, -2.25)]
    layout.add_polyline2d(heavy, close=True, dxfattribs={"layer": "重"})
    want["polylines"].append({"layer": "重", "flags": 1, "vertices": [list(v) for v in heavy]})
    if r2000:
        for closed in (False, True):
            points = [(1, 1), (4, 1), (4, 6.5)]
            layout.add_lwpolyline(points, close=closed, dxfattribs={"layer": "轻"})
            want["polylines"].append({"layer": "轻", "flags": 1 if closed else 0,
                                      "vertices": [list(p) for p in points]})
        control = [(0, 0), (2, 3), (5, 3), (7, 0)]
        spline = layout.add_open_spline(control, degree=3, dxfattribs={"layer": "样条"})
        spline.fit_points = [(0, 0), (7, 0)]
        want["polylines"].append({"layer": "样条", "flags": spline.dxf.flags,
                                  "vertices": [list(p) for p in control]})
        layout.add_mtext("多行文字", dxfattribs={"layer": "文字", "insert": (2, 8), "char_height": 2.5})
        want["texts"].append({"layer": "文字", "text": "多行文字", "at": [2, 8], "height": 2.5, "angle": 0.0})
    layout.add_text("前片 中文", dxfattribs={"layer": "文字", "insert": (1.5, 2.5), "height": 3.5,
                                          "rotation": 30})
    want["texts"].append({"layer": "文字", "text": "前片 中文", "at": [1.5, 2.5], "height": 3.5, "angle": 30.0})
    # Outside the dialect: passed over by the reader.
    layout.add_circle((20, 20), 5, dxfattribs={"layer": "圆"})
    layout.add_arc((20, 20), 6, 0, 90)


# The entity kinds the reader reads, and those that are no drawing content of their own.
DIALECT = {"LINE", "POINT", "POLYLINE", "LWPOLYLINE", "SPLINE", "TEXT", "MTEXT", "ATTDEF", "INSERT", "VIEWPORT"}


def passed_over(doc):
    counts = {}
    layouts = [doc.modelspace()] + [b for b in doc.blocks if not b.name.lower().startswith(("*model", "*paper"))]
    for layout in layouts:
        for entity in layout:
            kind = entity.dxftype()
            if kind not in DIALECT:
                counts[kind] = counts.get(kind, 0) + 1
    return counts


def make(version, folder):
    doc = ezdxf.new(version)
    doc.encoding = "cp936"
    files = {"blocks": {}, "modelspace": empty()}
    for name in ("裁片一", "PIECE2"):
        block = doc.blocks.new(name=name)
        want = empty()
        fill(block, want, version)
        files["blocks"][name] = want
    msp = doc.modelspace()
    fill(msp, files["modelspace"], version)
    for x in (0, 50):
        msp.add_blockref("裁片一", (x, 0))
        files["modelspace"]["inserts"].append({"name": "裁片一"})
    if version != "R12":
        hatch = msp.add_hatch(color=2)
        hatch.paths.add_polyline_path([(0, 0), (10, 0), (10, 10)], is_closed=True)
    dim = msp.add_linear_dim(base=(0, 20), p1=(0, 0), p2=(10, 0))
    dim.render()
    path = folder / f"{version.lower()}.dxf"
    doc.saveas(path, encoding="cp936")
    files["passed_over"] = passed_over(doc)
    return path.name, files


folder = pathlib.Path(sys.argv[1])
folder.mkdir(parents=True, exist_ok=True)
corpus = dict(make(version, folder) for version in ("R12", "R2000"))
(folder / "corpus.json").write_text(json.dumps(corpus, ensure_ascii=False), encoding="utf-8")
