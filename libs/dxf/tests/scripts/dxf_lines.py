"""The lines of DXF records as the DXF writer writes them (code page 936, CR LF, "%f" reals,
"0 " and a bare "EOF" at the end of a document)."""


def point(name, layer, x, y):
    return ["0", name, "8", layer, "10", "%f" % x, "20", "%f" % y]


def line(layer, x1, y1, x2, y2):
    return ["0", "LINE", "8", layer, "10", "%f" % x1, "20", "%f" % y1, "11", "%f" % x2, "21", "%f" % y2]


def polyline(layer, flags, vertices, vertex_layer="0"):
    lines = ["0", "POLYLINE", "8", layer, "10", "0", "20", "0", "66", "1", "70", "%d" % flags]
    for x, y in vertices:
        lines += point("VERTEX", vertex_layer, x, y)
    return lines + ["0", "SEQEND"]


def text(layer, x, y, height, angle, value):
    return ["0", "TEXT", "8", layer, "10", "%f" % x, "20", "%f" % y, "40", "%f" % height,
            "50", "%f" % angle, "1", value]


def insert(name):
    return ["0", "INSERT", "8", "1", "2", name, "10", "0.000000", "20", "0.000000",
            "41", "1.000000", "42", "1.000000", "50", "0.000000"]


def block(layer, name, flags, x, y, records):
    return (["0", "BLOCK", "8", layer, "2", name, "70", "%d" % flags, "10", "%f" % x, "20", "%f" % y]
            + records + ["0", "ENDBLK"])


def document(blocks=(), entities=()):
    lines = ["0", "SECTION", "2", "HEADER", "9", "$PDSIZE", "40", "5.000000000000000", "0", "ENDSEC"]
    lines += ["0", "SECTION", "2", "BLOCKS"] + list(blocks) + ["0", "ENDSEC"]
    lines += ["0", "SECTION", "2", "ENTITIES"] + list(entities) + ["0", "ENDSEC"]
    return ("\r\n".join(lines + ["0 "]) + "\r\nEOF").encode("cp936")
