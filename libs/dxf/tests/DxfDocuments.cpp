/*
 * Holds sample documents as pairs of a file name and a function that fills a document through the
 * model. The small helpers in front make records with their fields set, and DxfSampleDocuments
 * hands out the one list of pairs.
 */
#include "DxfDocuments.h"

namespace {

CQoDXFLine Line(const QString &layer, double x1, double y1, double x2, double y2)
{
    CQoDXFLine line;
    line.SetLayer(layer);
    line.startX = x1;
    line.startY = y1;
    line.endX = x2;
    line.endY = y2;
    return line;
}

// The flags are stored as given, and the vertices are added in list order without repeating the
// first one for a closed polyline.
CQoDXFPolyline Polyline(int flags, const QList<CQoDXFVertex> &vertices)
{
    CQoDXFPolyline polyline;
    polyline.flags = flags;
    for (const CQoDXFVertex &v : vertices)
        polyline.AddVertex(v);
    return polyline;
}

CQoDXFText Text(const QString &layer, double x, double y, double height, double angle, const QString &value)
{
    CQoDXFText text;
    text.SetLayer(layer);
    text.x = x;
    text.y = y;
    text.height = height;
    text.angle = angle;
    text.text = value;
    return text;
}

} // namespace

const QList<DxfSampleDocument> &DxfSampleDocuments()
{
    // Built at the first call and kept for the whole run, so the returned reference stays valid.
    // The functions capture nothing and may fill any number of documents.
    static const QList<DxfSampleDocument> documents{
        {"empty.dxf", [](CQoDXFDocument &) {}},
        {"line.dxf",
         [](CQoDXFDocument &d) {
             CQoDXFLine line = Line(QStringLiteral("cut"), 1, 2, 3.25, -4);
             line.color = 5;
             d.m_Entities.AddLine(line);
         }},
        {"block_order.dxf",
         [](CQoDXFDocument &d) {
             CQoDXFBlock block;
             block.SetLayer(QStringLiteral("piece"));
             block.name = QStringLiteral("P1");
             block.baseX = 0.5;
             // Negative zero equals 0 in a comparison but keeps its sign when formatted, so only
             // the written text can show the difference.
             block.baseY = -0.0;
             block.AddLine(Line(QStringLiteral("0"), 0, 0, 1, 1));
             CQoDXFPoint point;
             point.x = point.y = 5;
             block.AddPoint(point);
             block.AddPolyline(Polyline(0, {{0, 0}, {2, 0}, {2, 2}}));
             block.AddText(Text(QStringLiteral("0"), 1, 1, 8, 0, QStringLiteral("A")));
             d.m_Blocks.AddBlock(block);
             CQoDXFInsert insert;
             insert.SetLayer(QStringLiteral("ignored"));
             insert.x = 7;
             insert.blockName = QStringLiteral("P1");
             d.m_Entities.AddInsert(insert);
         }},
        {"closed_polyline.dxf",
         [](CQoDXFDocument &d) {
             // Closed by flag 1 alone: the list ends at (10,0) and does not return to (0,0).
             d.m_Entities.AddPolyline(Polyline(1, {{0, 0}, {10, 0}}));
         }},
        {"chinese_text.dxf",
         [](CQoDXFDocument &d) {
             // Both the layer name and the string hold Chinese characters, so both have to pass
             // through the text encoding.
             d.m_Entities.AddText(
                 Text(QStringLiteral("图层"), 1.5, -2.5, 3, 30, QStringLiteral("前片 中文")));
         }},
    };
    return documents;
}
