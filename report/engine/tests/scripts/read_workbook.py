#!/usr/bin/env python3
"""Prints what openpyxl reads from an .xlsx workbook as JSON: the first sheet's cells (with
their font and borders), merged ranges, column widths, row heights and picture anchors."""
import json
import sys

import openpyxl

book = openpyxl.load_workbook(sys.argv[1])
sheet = book.worksheets[0]
cells = {}
for row in sheet.iter_rows():
    for cell in row:
        if cell.value is None:
            continue
        cells[cell.coordinate] = {
            "value": cell.value,
            "bold": bool(cell.font.b),
            "framed": all(getattr(cell.border, side).style for side in ("left", "top", "right", "bottom")),
        }
out = {
    "sheet": sheet.title,
    "cells": cells,
    "merged": sorted(str(r) for r in sheet.merged_cells.ranges),
    "widths": {k: v.width for k, v in sheet.column_dimensions.items()},
    "heights": {str(k): v.height for k, v in sheet.row_dimensions.items() if v.height},
    "pictures": [[p.anchor._from.col, p.anchor._from.row] for p in sheet._images],
    "breaks": [b.id for b in sheet.row_breaks.brk],
}
json.dump(out, sys.stdout, ensure_ascii=False)
