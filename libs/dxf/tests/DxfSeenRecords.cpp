/*
 * Turns a record list into JSON and checks a record list against such JSON. Both directions share
 * the same keys and keep the records in index order, so the output of RecordsJson for one list can
 * be handed to ExpectSeen to compare it with another. Inserts take part in neither direction; a
 * test that cares about them has to compare them itself.
 */
#include "DxfSeenRecords.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

// The tolerance is half a unit of the sixth decimal, the most that rounding to six decimals can
// move a value: 12.3456789 printed as 12.345679 is off by 1e-7 and passes, while 12.345680 is off
// by 1.1e-6 and fails.
void ExpectXY(const QJsonValue &pair, double x, double y, const std::string &what)
{
    EXPECT_NEAR(pair.toArray().at(0).toDouble(), x, 5e-7) << what;
    EXPECT_NEAR(pair.toArray().at(1).toDouble(), y, 5e-7) << what;
}

} // namespace

// A wrong count is a fatal failure that leaves this function at once, so later lists are not
// compared, but the calling test carries on. Records are matched by position: the same lines in
// another order fail.
void ExpectSeen(const QJsonObject &seen, const CQoDXFRecordLists &records, const std::string &where)
{
    // A missing key reads as an empty array, so a list may be left out of the JSON only when the
    // records hold none of that kind.
    const QJsonArray lines = seen[u"lines"].toArray();
    ASSERT_EQ(lines.size(), records.GetLineCount()) << where;
    for (int i = 0; i < lines.size(); ++i) {
        const CQoDXFLine line = records.GetLine(i);
        EXPECT_EQ(lines[i][u"layer"].toString(), line.GetLayer()) << where;
        ExpectXY(lines[i][u"start"], line.startX, line.startY, where + " line start");
        ExpectXY(lines[i][u"end"], line.endX, line.endY, where + " line end");
    }
    const QJsonArray points = seen[u"points"].toArray();
    ASSERT_EQ(points.size(), records.GetPointCount()) << where;
    for (int i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i][u"layer"].toString(), records.GetPoint(i).GetLayer()) << where;
        ExpectXY(points[i][u"at"], records.GetPoint(i).x, records.GetPoint(i).y, where + " point");
    }
    const QJsonArray polylines = seen[u"polylines"].toArray();
    ASSERT_EQ(polylines.size(), records.GetPolylineCount()) << where;
    for (int i = 0; i < polylines.size(); ++i) {
        const CQoDXFPolyline polyline = records.GetPolyline(i);
        EXPECT_EQ(polylines[i][u"flags"].toInt(), polyline.flags) << where;
        EXPECT_EQ(polylines[i][u"layer"].toString(), polyline.GetLayer()) << where;
        const QJsonArray vertices = polylines[i][u"vertices"].toArray();
        // The counts must agree before the loop, because it takes its limit from the JSON and uses
        // the index on the polyline.
        ASSERT_EQ(vertices.size(), polyline.GetVertexCount()) << where;
        for (int v = 0; v < vertices.size(); ++v)
            ExpectXY(vertices[v], polyline.GetVertex(v).x, polyline.GetVertex(v).y, where + " vertex");
    }
    const QJsonArray texts = seen[u"texts"].toArray();
    ASSERT_EQ(texts.size(), records.GetTextCount()) << where;
    for (int i = 0; i < texts.size(); ++i) {
        const CQoDXFText text = records.GetText(i);
        EXPECT_EQ(texts[i][u"text"].toString(), text.text) << where;
        EXPECT_EQ(texts[i][u"layer"].toString(), text.GetLayer()) << where;
        ExpectXY(texts[i][u"at"], text.x, text.y, where + " text");
        EXPECT_NEAR(texts[i][u"height"].toDouble(), text.height, 5e-7) << where;
        // Angles are compared as plain numbers, so 0 and 360 count as different.
        EXPECT_NEAR(texts[i][u"angle"].toDouble(), text.angle, 5e-7) << where;
    }
}

// Numbers go in as doubles without rounding; any loss of decimals seen by ExpectSeen therefore
// comes from the records it is given, not from this step.
QJsonObject RecordsJson(const CQoDXFRecordLists &records)
{
    const auto xy = [](double x, double y) { return QJsonArray{x, y}; };
    QJsonArray lines, points, polylines, texts;
    for (int i = 0; i < records.GetLineCount(); ++i) {
        const CQoDXFLine l = records.GetLine(i);
        lines.append(QJsonObject{
            {"layer", l.GetLayer()}, {"start", xy(l.startX, l.startY)}, {"end", xy(l.endX, l.endY)}});
    }
    for (int i = 0; i < records.GetPointCount(); ++i)
        points.append(QJsonObject{{"layer", records.GetPoint(i).GetLayer()},
                                  {"at", xy(records.GetPoint(i).x, records.GetPoint(i).y)}});
    for (int i = 0; i < records.GetPolylineCount(); ++i) {
        const CQoDXFPolyline p = records.GetPolyline(i);
        QJsonArray vertices;
        for (int v = 0; v < p.GetVertexCount(); ++v)
            vertices.append(xy(p.GetVertex(v).x, p.GetVertex(v).y));
        polylines.append(QJsonObject{{"layer", p.GetLayer()}, {"flags", p.flags}, {"vertices", vertices}});
    }
    for (int i = 0; i < records.GetTextCount(); ++i) {
        const CQoDXFText t = records.GetText(i);
        texts.append(QJsonObject{{"layer", t.GetLayer()},
                                 {"text", t.text},
                                 {"at", xy(t.x, t.y)},
                                 {"height", t.height},
                                 {"angle", t.angle}});
    }
    return QJsonObject{{"lines", lines}, {"points", points}, {"polylines", polylines}, {"texts", texts}};
}
