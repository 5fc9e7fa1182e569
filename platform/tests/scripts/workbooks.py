#!/usr/bin/env python3
"""Writes and reads the test workbooks of the spreadsheet tests with independent tools.

  workbooks.py cells-xlsx PATH     the cell table (openpyxl), a cached formula value added
  workbooks.py cells-xls PATH      the same cells as a binary workbook (xlwt)
  workbooks.py pictures PATH       rows 15 pt, columns 48 pt, three 320 x 320 PNG pictures
  workbooks.py marks PATH          prints the fonts, fills, comments and values as JSON
  workbooks.py rows PATH JSON      a sheet of the given rows (lists of cell values) from A1
  workbooks.py book PATH JSON      worksheets {"name", "cells": [[row, column, value]],
                                   "pictures": [[row, column, side, [r, g, b]]]}, rows 15 pt,
                                   columns 48 pt, each picture 1 pt inside its cell
  workbooks.py dates PATH JSON     ISO date-times in row 1 as dates, stored as serial numbers
                                   or, after a third argument "iso", as ISO texts
"""
import datetime
import io
import json
import sys
import zipfile


def fill_cells(put):
    """Values in A1:G20, each cell written once (freexl refuses a workbook with a cell twice)."""
    cells = {(row, column): f"r{row}c{column}" for row in range(1, 21) for column in range(1, 8)}
    cells.update({(1, 1): 70.5, (2, 1): 3, (3, 1): 0.1 + 0.2, (4, 1): datetime.date(2024, 3, 7),
                  (5, 1): None, (6, 1): datetime.datetime(2024, 3, 7, 8, 30, 5), (7, 1): "中文 text",
                  (1, 2): True, (2, 2): "=1+2"})
    for (row, column), value in cells.items():
        if value is not None:
            put(row, column, value)


def cells_xlsx(path):
    import openpyxl
    from openpyxl.styles import Font
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "数据"
    fill_cells(lambda r, c, v: sheet.cell(row=r, column=c, value=v))
    sheet["Z99"].font = Font(bold=True)
    book.create_sheet("Second")["A1"] = "second"
    book.create_sheet("第三")["B2"] = 5
    book.active = 1
    book.save(path)
    # openpyxl keeps no cached formula results: give =1+2 the value a spreadsheet program stores.
    with zipfile.ZipFile(path) as source:
        parts = [(info, source.read(info.filename)) for info in source.infolist()]
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as target:
        for info, data in parts:
            if info.filename == "xl/worksheets/sheet1.xml":
                data = data.replace(b"<f>1+2</f><v></v>", b"<f>1+2</f><v>3</v>").replace(
                    b"<f>1+2</f></c>", b"<f>1+2</f><v>3</v></c>")
            target.writestr(info.filename, data)


def cells_xls(path):
    import xlwt
    book = xlwt.Workbook()
    sheet = book.add_sheet("数据")
    dates = xlwt.easyxf(num_format_str="yyyy-mm-dd")
    moments = xlwt.easyxf(num_format_str="yyyy-mm-dd hh:mm:ss")

    def put(row, column, value):
        if value is None:
            return
        if isinstance(value, bool) or (isinstance(value, str) and value.startswith("=")):
            sheet.write(row - 1, column - 1, str(value))
        elif isinstance(value, datetime.datetime):
            sheet.write(row - 1, column - 1, value, moments)
        elif isinstance(value, datetime.date):
            sheet.write(row - 1, column - 1, value, dates)
        else:
            sheet.write(row - 1, column - 1, value)

    fill_cells(put)
    book.add_sheet("Second").write(0, 0, "second")
    book.add_sheet("第三").write(1, 1, 5)
    book.save(path)


def add_picture(sheet, row, row_offset, column, column_offset, side, colour):
    """A side x side PNG of one colour anchored at the zero-based cell, offsets in EMU."""
    from openpyxl.drawing.image import Image
    from openpyxl.drawing.spreadsheet_drawing import AnchorMarker, OneCellAnchor
    from openpyxl.drawing.xdr import XDRPositiveSize2D
    from openpyxl.utils.units import pixels_to_EMU
    from PIL import Image as Picture

    data = io.BytesIO()
    Picture.new("RGB", (side, side), tuple(colour)).save(data, format="PNG")
    image = Image(io.BytesIO(data.getvalue()))
    size = XDRPositiveSize2D(pixels_to_EMU(side), pixels_to_EMU(side))
    image.anchor = OneCellAnchor(_from=AnchorMarker(col=column, colOff=column_offset, row=row,
                                                     rowOff=row_offset), ext=size)
    sheet.add_image(image)


def pictures(path):
    import openpyxl

    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "Pictures"
    sheet.sheet_format.defaultRowHeight = 15
    for column in "ABCDEFGH":
        sheet.column_dimensions[column].width = 9.140625
    for row in range(1, 11):
        sheet.cell(row=row, column=1, value=row)
    for (row, row_offset, column, column_offset, colour) in [
            (3, 0, 2, 0, (255, 0, 0)), (3, 12700, 2, 12700, (0, 255, 0)), (0, 0, 0, 0, (0, 0, 255))]:
        add_picture(sheet, row, row_offset, column, column_offset, 320, colour)
    book.save(path)


def marks(path):
    import openpyxl
    book = openpyxl.load_workbook(path)
    result = {"sheets": book.sheetnames, "values": {}, "fonts": {}, "fills": {}, "comments": {},
              "images": {}}
    for sheet in book.worksheets:
        result["images"][sheet.title] = len(sheet._images)
        values = []
        for row in sheet.iter_rows():
            for cell in row:
                if cell.value is not None:
                    values.append([cell.coordinate, str(cell.value)])
                if cell.comment is not None:
                    result["comments"][f"{sheet.title}!{cell.coordinate}"] = cell.comment.text
                if cell.has_style and cell.font is not None and cell.font.color is not None \
                        and cell.font.color.rgb not in (None, "FF000000") and isinstance(cell.font.color.rgb, str):
                    result["fonts"][f"{sheet.title}!{cell.coordinate}"] = cell.font.color.rgb
        for index, dimension in sheet.row_dimensions.items():
            if dimension.s and dimension.customFormat:
                style = book._cell_styles[dimension.s]
                font = book._fonts[style.fontId]
                fill = book._fills[style.fillId]
                if font.color is not None and isinstance(font.color.rgb, str):
                    result["fonts"][f"{sheet.title}!row{index}"] = font.color.rgb
                if fill.patternType == "solid":
                    # The RGB of a palette index as openpyxl's palette gives it, or the colour
                    # another program made of it.
                    from openpyxl.styles.colors import COLOR_INDEX
                    colour = fill.fgColor
                    rgb = COLOR_INDEX[colour.indexed] if colour.type == "indexed" else colour.rgb
                    result["fills"][f"{sheet.title}!row{index}"] = rgb[-6:]
        result["values"][sheet.title] = values
    print(json.dumps(result, ensure_ascii=False, sort_keys=True))


def rows(path, spec):
    import openpyxl
    book = openpyxl.Workbook()
    sheet = book.active
    for values in json.loads(spec):
        sheet.append(values)
    book.save(path)


def book(path, spec):
    import openpyxl
    from openpyxl.utils import get_column_letter

    workbook = openpyxl.Workbook()
    workbook.remove(workbook.active)
    for described in json.loads(spec):
        sheet = workbook.create_sheet(described["name"])
        sheet.sheet_format.defaultRowHeight = 15
        for column in range(1, 31):
            sheet.column_dimensions[get_column_letter(column)].width = 9.140625
        for row, column, value in described.get("cells", []):
            sheet.cell(row=row, column=column, value=value)
        for row, column, side, colour in described.get("pictures", []):
            add_picture(sheet, row - 1, 12700, column - 1, 12700, side, colour)
    workbook.save(path)


def dates(path, spec, form="serial"):
    import openpyxl
    book = openpyxl.Workbook()
    book.iso_dates = form == "iso"
    book.active.append([datetime.datetime.fromisoformat(text) for text in json.loads(spec)])
    book.save(path)


def huge_png(side):
    """A valid black-and-white PNG of side x side pixels, written by hand (zlib): a few KB."""
    import struct
    import zlib

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    row = b"\0" * (1 + (side + 7) // 8)
    packer = zlib.compressobj(9)
    rows = b"".join(packer.compress(row) for _ in range(side)) + packer.flush()
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 1, 0, 0, 0, 0)) +
            chunk(b"IDAT", rows) + chunk(b"IEND", b""))


def hostile_pictures(path, count, points, picture="dot"):
    """One PNG placed `count` times (one a row, down column B), each shown `points` square:
    a small file whose pictures ask for much. The picture is 1 x 1 ("dot") or 20,000 x 20,000
    pixels ("huge")."""
    import zipfile
    from PIL import Image as Picture

    data = io.BytesIO()
    if picture == "huge":
        data.write(huge_png(20000))
    else:
        Picture.new("RGB", (1, 1), (255, 0, 0)).save(data, format="PNG")
    main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
    rels = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
    package = "http://schemas.openxmlformats.org/package/2006/relationships"
    drawing_ns = "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing"
    a_ns = "http://schemas.openxmlformats.org/drawingml/2006/main"
    side = int(float(points) * 12700)
    anchors = "".join(
        f'<xdr:oneCellAnchor><xdr:from><xdr:col>1</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>{row}</xdr:row>'
        f'<xdr:rowOff>0</xdr:rowOff></xdr:from><xdr:ext cx="{side}" cy="{side}"/><xdr:pic><xdr:nvPicPr>'
        f'<xdr:cNvPr id="{row + 2}" name="p{row}"/><xdr:cNvPicPr/></xdr:nvPicPr><xdr:blipFill>'
        f'<a:blip r:embed="rId1"/></xdr:blipFill><xdr:spPr/></xdr:pic><xdr:clientData/></xdr:oneCellAnchor>'
        for row in range(int(count)))
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("[Content_Types].xml",
                   '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
                   '<Default Extension="png" ContentType="image/png"/></Types>')
        z.writestr("_rels/.rels", f'<Relationships xmlns="{package}"><Relationship Id="rId1" '
                   f'Type="{rels}/officeDocument" Target="xl/workbook.xml"/></Relationships>')
        z.writestr("xl/workbook.xml", f'<workbook xmlns="{main}" xmlns:r="{rels}"><sheets>'
                   '<sheet name="S" sheetId="1" r:id="rId1"/></sheets></workbook>')
        z.writestr("xl/_rels/workbook.xml.rels", f'<Relationships xmlns="{package}"><Relationship Id="rId1" '
                   f'Type="{rels}/worksheet" Target="worksheets/sheet1.xml"/></Relationships>')
        z.writestr("xl/worksheets/sheet1.xml", f'<worksheet xmlns="{main}" xmlns:r="{rels}"><sheetData/>'
                   '<drawing r:id="rId1"/></worksheet>')
        z.writestr("xl/worksheets/_rels/sheet1.xml.rels", f'<Relationships xmlns="{package}">'
                   f'<Relationship Id="rId1" Type="{rels}/drawing" Target="../drawings/drawing1.xml"/>'
                   '</Relationships>')
        z.writestr("xl/drawings/drawing1.xml", f'<xdr:wsDr xmlns:xdr="{drawing_ns}" xmlns:a="{a_ns}" '
                   f'xmlns:r="{rels}">{anchors}</xdr:wsDr>')
        z.writestr("xl/drawings/_rels/drawing1.xml.rels", f'<Relationships xmlns="{package}">'
                   f'<Relationship Id="rId1" Type="{rels}/image" Target="../media/image1.png"/></Relationships>')
        z.writestr("xl/media/image1.png", data.getvalue())


if __name__ == "__main__":
    {"cells-xlsx": cells_xlsx, "cells-xls": cells_xls, "pictures": pictures, "marks": marks, "rows": rows,
     "book": book, "dates": dates, "hostile-pictures": hostile_pictures}[sys.argv[1]](*sys.argv[2:])
