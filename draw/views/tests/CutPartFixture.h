// Small cut pieces built by hand for the tests of the tools that copy, move and edit pieces:
// a plain piece with one of everything a piece can own, and a symmetric piece with its
// symmetry line. Each builder takes the next same-cut-piece mark of the layer.
#pragma once

#include "kernel/CZqLayer.h"
#include "kernel/ZqRecords.h"

// A square net outline (JB) of side 100 at (x, y), its seam allowance (FB) 10 outside it,
// linked to each other, and everything the piece lists.
struct PlainPiece
{
    int mark = -1;
    QOELEMENTINFO group;
    QOELEMENTINFO fb;      // group member, role 5, FengBian state, one notch
    QOELEMENTINFO jb;      // the FB's net outline (line mode 0x4000), with its MaiWei link
    QOELEMENTINFO fbNotch; // notch on the FB (owner in its FB slot)
    QOELEMENTINFO maiWei;  // MaiWei curve of the JB (line mode 0x1000000), one notch
    QOELEMENTINFO maiWeiNotch;
    QOELEMENTINFO grain;     // group member, role 6, in the layer's grain line list
    QOELEMENTINFO chamfer;   // group member, role 9, with its chamfer record
    QOELEMENTINFO nameText;  // group member text
    QOELEMENTINFO innerLine; // inner line listed with colour 0x00FF00
    QOELEMENTINFO innerClosed;
    QOELEMENTINFO text;
    QOELEMENTINFO punchHole; // circle
    QOELEMENTINFO holeSign;  // circle
    QOELEMENTINFO part;
    QOELEMENTINFO cutCurve;
    int fill = -1;          // index of the fill region bounded by the JB
    int corner = -1;        // index of the seam-allowance corner record
    int chamferRecord = -1; // index of the chamfer record
};

PlainPiece AddPlainPiece(CZqLayer &layer, double x = 0.0, double y = 0.0);

// Two halves of a piece: the own half (FB and JB on the left of x = 50) and the symmetric
// half (FB and JB with the symmetric state, on the right), the symmetry line x = 50 and an
// inner line in each half's lists.
struct SymmetricPiece
{
    int mark = -1;
    QOELEMENTINFO group;
    QOELEMENTINFO fb, jb;
    QOELEMENTINFO symFb, symJb;
    QOELEMENTINFO symLine;
    QOELEMENTINFO innerLine, symInnerLine;
};

SymmetricPiece AddSymmetricPiece(CZqLayer &layer, double x = 0.0, double y = 0.0);

// A two-point polyline (style 1) in colour 0.
CZqCurve PieceLine(double x1, double y1, double x2, double y2);
// A closed polyline through the corners of the rectangle.
CZqCurve PieceRectangle(double x, double y, double width, double height);
