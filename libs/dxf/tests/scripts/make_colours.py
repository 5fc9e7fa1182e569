#!/usr/bin/env python3
"""Writes colours.dxf with ezdxf into the given folder: one LINE a colour number, 0 to 256, line
n running from (0, n) to (10, n); colours.json gives ezdxf's RGB of each number it knows."""
import json
import pathlib
import sys

import ezdxf
from ezdxf.colors import aci2rgb

folder = pathlib.Path(sys.argv[1])
folder.mkdir(parents=True, exist_ok=True)
doc = ezdxf.new("R12")
msp = doc.modelspace()
rgb = {}
for number in range(0, 257):
    msp.add_line((0, number), (10, number), dxfattribs={"color": number})
    if 1 <= number <= 255:
        rgb[str(number)] = list(aci2rgb(number))
doc.saveas(folder / "colours.dxf")
(folder / "colours.json").write_text(json.dumps(rgb), encoding="utf-8")
