#!/usr/bin/env python3
"""Opens DXF files with ezdxf (code page 936), audits them and prints as JSON, per file, what
ezdxf sees: the audit's errors and, per block and for the model space, its lines, points,
polylines (with flags and vertices), texts and inserts."""
import json
import sys

import ezdxf


def records(layout):
    out = {"lines": [], "points": [], "polylines": [], "texts": [], "inserts": []}
    for e in layout:
        kind = e.dxftype()
        layer = e.dxf.layer
        if kind == "LINE":
            out["lines"].append({"layer": layer, "start": list(e.dxf.start)[:2], "end": list(e.dxf.end)[:2]})
        elif kind == "POINT":
            out["points"].append({"layer": layer, "at": list(e.dxf.location)[:2]})
        elif kind == "POLYLINE":
            out["polylines"].append({"layer": layer, "flags": e.dxf.flags,
                                     "vertices": [list(v.dxf.location)[:2] for v in e.vertices]})
        elif kind == "TEXT":
            out["texts"].append({"layer": layer, "at": list(e.dxf.insert)[:2], "height": e.dxf.height,
                                 "angle": e.dxf.rotation, "text": e.dxf.text})
        elif kind == "INSERT":
            out["inserts"].append({"layer": layer, "name": e.dxf.name})
    return out


def dump(path):
    doc = ezdxf.readfile(path, encoding="cp936")
    auditor = doc.audit()
    layouts = ("*model_space", "*paper_space", "$model_space", "$paper_space")
    return {
        "errors": [str(error.message) for error in auditor.errors],
        "modelspace": records(doc.modelspace()),
        "blocks": {block.name: records(block) for block in doc.blocks
                   if not block.name.lower().startswith(layouts)},
    }


json.dump({path: dump(path) for path in sys.argv[1:]}, sys.stdout, ensure_ascii=False)
