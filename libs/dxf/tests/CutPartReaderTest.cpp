/*
 * Pins how the DXF reader turns blocks of polylines, points, lines and texts into piece groups.
 * Each test puts together record lists, wraps them into blocks, writes them to a scratch file,
 * loads that into a fresh layer and looks at the groups that come out. The layer name of a record
 * decides its role, and the process-wide DXF mode decides which roles are read at all. The mode
 * must therefore be set before a file is loaded, and a scope object restores it after each case.
 */
#include "CZqCurve.h"
#include "CZqText.h"
#include "CutPartDxfText.h"
#include "CutPartFixtures.h"
#include "DxfTestFiles.h"
#include "QoFileIODll.h"

#include <QPointF>
#include <cmath>
#include <gtest/gtest.h>

using namespace CutPartDxf;

namespace {

// Layer names as written in the file. The reader takes the role of a record from them; a line or
// polyline on kOther has no special role and becomes an inner line.
const QString kOutline = QStringLiteral("1");
const QString kTurn = QStringLiteral("2");
const QString kNotch = QStringLiteral("4");
const QString kGrain = QStringLiteral("7");
const QString kSew = QStringLiteral("14");
const QString kDrill = QStringLiteral("13");
const QString kOther = QStringLiteral("50");

// Reads a file of one block per record list into a group layer.
class ReadPieces
{
public:
    // The whole load happens in the constructor, so a mode scope must be opened before this object
    // is made. Each record list becomes one block, and each block one group.
    explicit ReadPieces(const QList<QStringList> &blocks)
    {
        result = layer.LoadFromFile(scratch.Write(QStringLiteral("pieces.dxf"), File(blocks)), 0);
    }
    // The index is not checked here; the caller must know that the group exists.
    CQoFileIOGroup &Group(int i = 0) { return *layer.GetGroupPtr(i); }

    DxfScratch scratch;
    CQoFileIOLayer layer;
    int result = 0;
};

QList<QPointF> Points(const CZqCurve *curve)
{
    QList<QPointF> points;
    for (const CZqPoint &pt : curve->m_ptArray)
        points.append(QPointF(pt.x, pt.y));
    return points;
}

QList<QList<QPointF>> OuterCurves(const CQoFileIOGroup &group)
{
    QList<QList<QPointF>> curves;
    for (int i = 0; i < group.GetExternalCurvesNum(); ++i)
        curves.append(Points(group.GetExternalCurvePtr(i)));
    return curves;
}

// A hexagon V0 ... V5.
const QList<QPointF> kHexagon{{0, 0}, {10, 0}, {20, 10}, {20, 20}, {10, 30}, {0, 20}};

// The numbers are indexes into kHexagon, so each turn point has exactly the coordinates of a
// vertex.
QStringList TurnPoints(const QList<int> &at)
{
    QStringList records;
    for (int i : at)
        records += Point(kTurn, kHexagon[i].x(), kHexagon[i].y());
    return records;
}

QStringList CutPartReaderSquare(const QString &layer, double side)
{
    // The square is centred on the origin, so two of them lie evenly inside each other: side 12
    // spans -6 to 6, side 10 spans -5 to 5.
    const double h = side / 2.0;
    return Polyline(layer, 1, {{-h, -h}, {h, -h}, {h, h}, {-h, h}});
}

} // namespace

TEST(CutPartReader, ClosedOutlineSplitsAtTurnPoints)
{
    const QPointF v0 = kHexagon[0], v1 = kHexagon[1], v2 = kHexagon[2], v3 = kHexagon[3], v4 = kHexagon[4],
                  v5 = kHexagon[5];
    const struct
    {
        const char *name;
        QList<int> turns;
        QList<QList<QPointF>> curves;
    } cases[] = {
        {"turns at V0, V2, V4", {0, 2, 4}, {{v0, v1, v2}, {v2, v3, v4}, {v4, v5, v0}}},
        {"turns at V2, V4", {2, 4}, {{v2, v3, v4}, {v4, v5, v0}}},
        {"no turn point", {}, {}},
    };
    // Neighbouring curves share the turn point between them, and the last run ends on V0, the
    // closing vertex. With turns at V2 and V4 the first curve starts at V2; with no turn point
    // there are no outer curves.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ReadPieces read({Block(QStringLiteral("P"), Polyline(kOutline, 1, kHexagon) + TurnPoints(c.turns))});
        ASSERT_EQ(read.result, 1);
        ASSERT_EQ(read.layer.GetGroupNum(), 1);
        EXPECT_EQ(OuterCurves(read.Group()), c.curves);
        // The area comes from the whole outline, not from the curves, so it is the same in each
        // case, even without curves. The cross products 0 + 100 + 200 + 400 + 200 + 0 give 900,
        // and half of that is 450.
        EXPECT_DOUBLE_EQ(read.Group().GetGroupArea(), 450.0);
        for (int i = 0; i < read.Group().GetExternalCurvesNum(); ++i) {
            const CZqCurve *curve = read.Group().GetExternalCurvePtr(i);
            EXPECT_EQ(curve->GetLineMode(), ZQ_LM_OUTLINE);
            EXPECT_EQ(curve->GetColor(), COLORREF(0x325AC8));
            EXPECT_EQ(curve->GetFengBianState(), 1);
            EXPECT_EQ(curve->GetCurStyle(), CZqCurve::StylePolyline);
        }
    }
}

TEST(CutPartReader, FlagsOtherThanOneReadAsOpenAndClosePointsMerge)
{
    // Flag 129 has bit 1 set but is not equal to 1, so the outline stays open: one curve with no
    // return to (0, 0). The point (10.05, 0.05) is about 0.07 from the one before it and is merged
    // away. The line on kOther is not thinned and keeps both of its equal points.
    ReadPieces read(
        {Block(QStringLiteral("P"), Polyline(kOutline, 129, {{0, 0}, {10, 0}, {10.05, 0.05}, {10, 10}}) +
                                        Point(kTurn, 0, 0) + Line(kOther, {5, 5}, {5, 5}))});
    ASSERT_EQ(read.result, 1);
    EXPECT_EQ(OuterCurves(read.Group()), (QList<QList<QPointF>>{{{0, 0}, {10, 0}, {10, 10}}}));
    ASSERT_EQ(read.Group().GetInternalCurvesNum(), 1);
    EXPECT_EQ(Points(read.Group().GetInternalCurvePtr(0)), (QList<QPointF>{{5, 5}, {5, 5}}));
}

TEST(CutPartReader, OpenPolylinesOnOtherLayersNeedEndsApart)
{
    const struct
    {
        const char *name;
        QPointF last;
        int mode;
        int inner;
    } cases[] = {
        {"1.5 on both axes", {1.5, 1.5}, 0xE9, 0},
        {"2.5 on one axis", {2.5, 0}, 0xE9, 1},
        {"2.0 on both axes", {2.0, 2.0}, 0xE9, 0},
        {"2.5 without bit 0x40", {2.5, 0}, 0xE9 & ~0x40, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // This must come before the read below, which loads the file as it is constructed.
        DxfModeScope mode(c.mode);
        ReadPieces read(
            {Block(QStringLiteral("P"), Polyline(kOther, 0, {{0, 0}, {0, 20}, {20, 20}, c.last}))});
        // The gap is measured from the start (0, 0) to the last point, axis by axis. A gap of 2.0
        // on both axes is still too small, while 2.5 on one axis alone is enough. Bit 0x40 of the
        // mode must also be set, or the curve is left out whatever its gap.
        ASSERT_EQ(read.Group().GetInternalCurvesNum(), c.inner);
        if (c.inner) {
            EXPECT_EQ(read.Group().GetInternalCurvePtr(0)->GetLineMode(), ZQ_LM_INNER_LINE);
            EXPECT_EQ(read.Group().GetInternalCurvePtr(0)->GetColor(), COLORREF(0x5A6478));
        }
    }
    // The gap rule does not hold for the sew layer: these ends are only 1 apart on each axis and
    // the curve is still read.
    ReadPieces sew({Block(QStringLiteral("P"), Polyline(kSew, 0, {{0, 0}, {0, 20}, {1, 1}}))});
    ASSERT_EQ(sew.Group().GetInternalCurvesNum(), 1);
    EXPECT_EQ(sew.Group().GetInternalCurvePtr(0)->GetLineMode(), ZQ_LM_JB);
    EXPECT_EQ(sew.Group().GetInternalCurvePtr(0)->GetColor(), COLORREF(0x14BEF0));
}

TEST(CutPartReader, NotchPointsCountOnlyExactlyOnAVertex)
{
    const struct
    {
        const char *name;
        QPointF notch;
        int curve;
    } cases[] = {
        {"on V1", {10, 0}, 0},
        {"on V3", {20, 20}, 1},
        {"0.001 off V1", {10.001, 0}, -1},
        {"on the turn point V2", {20, 10}, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ReadPieces read({Block(QStringLiteral("P"), Polyline(kOutline, 1, kHexagon) + TurnPoints({0, 2, 4}) +
                                                        Point(kNotch, c.notch.x(), c.notch.y()))});
        CQoFileIOGroup &group = read.Group();
        // A negative curve index marks the case in which the point is no notch: being 0.001 off
        // the vertex is enough.
        if (c.curve < 0) {
            EXPECT_EQ(group.GetDaoKouNum(), 0);
            continue;
        }
        ASSERT_EQ(group.GetDaoKouNum(), 1);
        const tagQO_FILE_IO_DAO_KOU notch = group.GetStuDaoKou(0);
        EXPECT_EQ(notch.ptDaoKou.x, c.notch.x());
        EXPECT_EQ(notch.ptDaoKou.y, c.notch.y());
        // V2 ends curve 0 and starts curve 1; a notch on such a shared point belongs to the curve
        // that starts there.
        const CZqCurve *carrier = group.GetExternalCurvePtr(c.curve);
        EXPECT_EQ(carrier->GetDaoKouState(), 1);
        EXPECT_TRUE(carrier->m_notch.notchIds.contains(notch.nDaoKouID));
    }
    ReadPieces open(
        {Block(QStringLiteral("P"), Polyline(kOutline, 0, {{0, 0}, {5, 0}, {9, 0}}) + Point(kNotch, 5, 0))});
    ASSERT_EQ(open.Group().GetDaoKouNum(), 1);
    EXPECT_DOUBLE_EQ(open.Group().GetStuDaoKou(0).dLength, 5.0);

    // A vertex repeated at once, as a spline joint is written, marks one notch.
    QList<QPointF> doubled = kHexagon;
    // V1 now stands twice in a row, and the notch point matches both copies.
    doubled.insert(1, kHexagon[1]);
    ReadPieces closedTwice({Block(QStringLiteral("P"), Polyline(kOutline, 1, doubled) +
                                                           TurnPoints({0, 2, 4}) + Point(kNotch, 10, 0))});
    EXPECT_EQ(closedTwice.Group().GetDaoKouNum(), 1);
    ReadPieces openTwice({Block(QStringLiteral("P"), Polyline(kOutline, 0, {{0, 0}, {5, 0}, {5, 0}, {9, 0}}) +
                                                         Point(kNotch, 5, 0))});
    EXPECT_EQ(openTwice.Group().GetDaoKouNum(), 1);
}

TEST(CutPartReader, TextsByLayerTableAndNodeTexts)
{
    const struct
    {
        const char *name;
        int mode;
        QString layer;
        bool onPoint;
        int texts;
        int property;
    } cases[] = {
        {"layer 19, first table", 0xE9, QStringLiteral("19"), false, 1, 0},
        {"layer 0, first table", 0xE9, QStringLiteral("0"), false, 0, 0},
        {"layer 0, second table", 0xEB, QStringLiteral("0"), false, 1, 0},
        {"a name without a number, second table", 0xEB, QStringLiteral("text"), false, 1, 0},
        {"layer 19, second table", 0xEB, QStringLiteral("19"), false, 0, 0},
        {"outline layer is a property text", 0xE9, QStringLiteral("1"), false, 1, 1},
        {"on a point of any layer", 0xE9, QStringLiteral("19"), true, 0, 0},
        {"texts not read without bit 0x20", 0xE9 & ~0x20, QStringLiteral("19"), false, 0, 0},
    };
    // The modes 0xE9 and 0xEB differ only in bit 0x02, which picks the table of text layers: 19 is
    // a text layer in the first table, 0 and names without a number in the second. Bit 0x20
    // switches the reading of texts on. A text on the outline layer is read as well, but marked as
    // a property text.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DxfModeScope mode(c.mode);
        QStringList records = Text(c.layer, 3, 4, 6, 30, QStringLiteral("前片"));
        // A point on the very start of a text suppresses that text, whatever the point's layer. In
        // the other cases the point is moved to x = 8, out of the way.
        records += Point(QStringLiteral("99"), c.onPoint ? 3 : 8, 4);
        ReadPieces read({Block(QStringLiteral("P"), records)});
        ASSERT_EQ(read.Group().GetTextNum(), c.texts);
        if (!c.texts)
            continue;
        const CZqText *text = read.Group().GetText(0);
        EXPECT_EQ(text->GetText(), QStringLiteral("前片"));
        EXPECT_EQ(text->GetStartPt().x, 3.0);
        EXPECT_EQ(text->GetStartPt().y, 4.0);
        EXPECT_EQ(text->GetSize(), 6.0);
        EXPECT_EQ(text->GetAngle(), 30.0);
        EXPECT_EQ(text->GetIsCpProtyText(), c.property);
    }
}

TEST(CutPartReader, FbWidthFromOutlineAndSewLine)
{
    const struct
    {
        const char *name;
        QStringList records;
        double width;
    } cases[] = {
        {"squares 12 and 10", CutPartReaderSquare(kOutline, 12) + CutPartReaderSquare(kSew, 10), 1.0},
        {"no sew line", CutPartReaderSquare(kOutline, 12), 0.0},
        {"one vertex each", Polyline(kOutline, 1, {{1, 1}}) + Polyline(kSew, 1, {{2, 2}}), 0.0},
        {"the last of each counts",
         CutPartReaderSquare(kOutline, 40) + CutPartReaderSquare(kOutline, 12) +
             CutPartReaderSquare(kSew, 10),
         1.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ReadPieces read({Block(QStringLiteral("P"), c.records)});
        // The width is the distance between the two lines: for squares of 12 and 10 it is (12 -
        // 10) / 2 = 1. In the last case the outline of 40 is replaced by the later one of 12; had
        // it counted, the width would be 15. If either line is missing or has no extent, the width
        // is 0.
        EXPECT_DOUBLE_EQ(read.Group().GetFBWidth(), c.width);
    }
}

TEST(CutPartReader, GrainLineGivesAngleAndArrow)
{
    ReadPieces read({Block(QStringLiteral("P"), Line(kGrain, {0, 0}, {0, 50}) + Point(kDrill, 7, 8))});
    CQoFileIOGroup &group = read.Group();
    EXPECT_DOUBLE_EQ(group.GetBuWenAngle(), 90.0);
    // The grain line itself comes first, followed by the two barbs of its arrow. All three have
    // (0, 50) as their second point.
    ASSERT_EQ(group.GetInternalCurvesNum(), 3);
    const CZqPoint end(0, 50, 0);
    for (int i = 0; i < 3; ++i) {
        const CZqCurve *curve = group.GetInternalCurvePtr(i);
        EXPECT_EQ(curve->GetLineMode(), ZQ_LM_GRAIN);
        EXPECT_EQ(curve->GetColor(), COLORREF(0xC832C8));
        EXPECT_NEAR(curve->GetPoint(1).x, 0.0, 1e-9);
        EXPECT_NEAR(curve->GetPoint(1).y, 50.0, 1e-9);
    }
    // Each barb starts 10 from the tip, at about x = 1.74 or -1.74 and y = 40.15. As dy is
    // negative there, -dy is the part along the line, and the arc tangent of 1.74 / 9.85 gives the
    // 10 degrees.
    for (int i = 1; i < 3; ++i) {
        const CZqPoint start = group.GetInternalCurvePtr(i)->GetPoint(0);
        const double dx = start.x - end.x, dy = start.y - end.y;
        EXPECT_NEAR(std::hypot(dx, dy), 10.0, 1e-9);
        // The barb points back along the line, turned 10 degrees to either side.
        EXPECT_NEAR(std::atan2(std::fabs(dx), -dy) * 180.0 / M_PI, 10.0, 1e-9);
    }
    // A negative product means that the barbs lie on opposite sides of the line x = 0.
    EXPECT_LT(group.GetInternalCurvePtr(1)->GetPoint(0).x * group.GetInternalCurvePtr(2)->GetPoint(0).x, 0.0);
    ASSERT_EQ(group.GetDaKongNum(), 1);
    EXPECT_EQ(group.GetPtDaKong(0).x, 7.0);

    // Without bit 0x40 the grain line is skipped altogether, so it gives neither curves nor an
    // angle.
    DxfModeScope mode(0xE9 & ~0x40);
    ReadPieces without({Block(QStringLiteral("P"), Line(kGrain, {0, 0}, {0, 50}))});
    EXPECT_EQ(without.Group().GetInternalCurvesNum(), 0);
    EXPECT_EQ(without.Group().GetBuWenAngle(), 0.0);
}

TEST(CutPartReader, EveryBlockIsAGroupAndBadFilesAddNothing)
{
    ReadPieces read(
        {Block(QStringLiteral("A"), {}), Block(QStringLiteral("B"), CutPartReaderSquare(kOutline, 4))});
    // A block without records still makes a group, which keeps group indexes in step with the
    // blocks.
    ASSERT_EQ(read.result, 1);
    EXPECT_EQ(read.layer.GetGroupNum(), 2);

    CQoFileIOLayer layer;
    // A group added beforehand shows that a failed load leaves the layer's content alone.
    layer.AddGroup(new CQoFileIOGroup);
    EXPECT_EQ(layer.LoadFromFile(read.scratch.Path(QStringLiteral("missing.dxf")), 0), 0);
    EXPECT_EQ(layer.GetGroupNum(), 1);
    // A file cut off in mid-record, one with numbers that are not finite, and one of binary bytes.
    // The length 10 is given for the last because QByteArray would otherwise stop at the first
    // zero byte.
    const QByteArray damaged[] = {
        File({Block(QStringLiteral("A"), CutPartReaderSquare(kOutline, 4))}).left(60),
        QByteArray(
            "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n0\nPOLYLINE\n8\n1\n70\n1\n0\nVERTEX\n10\nnan\n20\n1e999\n"),
        QByteArray("\0\0\0garbage", 10),
    };
    for (const QByteArray &bytes : damaged) {
        // A file that can be opened counts as read and gives 1 however damaged it is; only the
        // missing one above gave 0.
        EXPECT_EQ(layer.LoadFromFile(read.scratch.Write(QStringLiteral("bad.dxf"), bytes), 0), 1);
    }
}

TEST(CutPartReader, NotchDistancesRunAlongTheirCurveFromItsStart)
{
    QStringList hexagonNotches;
    for (const QPointF &vertex : kHexagon)
        hexagonNotches += Point(kNotch, vertex.x(), vertex.y());
    QList<QPointF> ring;
    for (int i = 0; i < 360; ++i)
        ring.append(QPointF(100 * std::cos(i * M_PI / 180), 100 * std::sin(i * M_PI / 180)));
    // The single turn point makes the ring one curve from vertex 0 round to itself, so distances
    // run on without starting again.
    QStringList ringNotches = Point(kTurn, ring[0].x(), ring[0].y());
    QList<double> ringDistances;
    // The vertices are one degree apart on a radius of 100, so all chords are equal, about 1.745,
    // and vertex i lies i chords from the start. Summing chords differs from the arc length, which
    // is why the chord is measured here.
    const double chord = std::hypot(ring[1].x() - ring[0].x(), ring[1].y() - ring[0].y());
    for (int i = 0; i < ring.size(); i += 7) {
        ringNotches += Point(kNotch, ring[i].x(), ring[i].y());
        ringDistances.append(i * chord);
    }
    const struct
    {
        const char *name;
        QStringList records;
        QList<double> distances;
    } cases[] = {
        // Curves V0-V2, V2-V4, V4-V0: a notch on a turn point starts the next curve.
        {"hexagon",
         Polyline(kOutline, 1, kHexagon) + TurnPoints({0, 2, 4}) + hexagonNotches,
         {0, 10, 0, 10, 0, std::sqrt(200.0)}},
        {"open",
         Polyline(kOutline, 0, {{0, 0}, {5, 0}, {9, 3}, {2, 7}}) + Point(kNotch, 9, 3) + Point(kNotch, 2, 7),
         {10, 10 + std::sqrt(65.0)}},
        {"ring of 360", Polyline(kOutline, 1, ring) + ringNotches, ringDistances},
    };
    // On the hexagon, V1 is 10 from V0 and V3 is 10 from V2, while V5 is the square root of 200
    // from V4. On the open outline, (9, 3) lies 5 + 5 = 10 along, and the last leg, 7 by 4, adds
    // the square root of 65.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ReadPieces read({Block(QStringLiteral("P"), c.records)});
        CQoFileIOGroup &group = read.Group();
        // Distances are compared by index, so each list must follow the order of the notches along
        // the outline.
        ASSERT_EQ(group.GetDaoKouNum(), c.distances.size());
        for (int n = 0; n < group.GetDaoKouNum(); ++n)
            EXPECT_NEAR(group.GetStuDaoKou(n).dLength, c.distances[n], 1e-9) << "notch " << n;
    }
}
