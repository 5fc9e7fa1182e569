/*
 * Builds groups of curves, notches, holes and texts in memory and saves them as DXF files.
 * CutPartSamples pairs each builder with a file name and a save mode; a caller runs the builder on
 * its own layer, then passes that layer and the mode to SavePieces. The builders and the Piece
 * helpers create objects with new and hand the pointers on. A notch curve refers to its notch by
 * ID, so the notch has to be in the group before the curve is made.
 */
#include "CutPartSamples.h"

#include "CQoFileIODXF.h"
#include "CQoFileIOGroup.h"
#include "CZqText.h"
#include "CutPartFixtures.h"

namespace {

// Two groups without outline: a grain line, an inner polyline and texts of two lines; then a
// single text.
void Texts(CQoFileIOLayer &layer)
{
    auto *first = new CQoFileIOGroup;
    CZqCurve *grain = PieceCurve({{10, 0}, {10, 40}}, 1);
    grain->SetLineMode(ZQ_LM_GRAIN, 1);
    first->AddCurve(grain, 0);
    first->AddCurve(PieceCurve({{0, 0}, {5, 5}, {10, 0}}, 2), 0);
    first->AddText(PieceText({0, 0}, QStringLiteral("AB\r\nCD"), 10, 0));
    first->AddText(PieceText({5, 5}, QStringLiteral("前片\n后片"), 4, 90));
    layer.AddGroup(first);
    auto *second = new CQoFileIOGroup;
    second->AddText(PieceText({1, 2}, QStringLiteral("袖"), 3, 45));
    layer.AddGroup(second);
}

// A smooth outline of two arcs with a notch at a curve start and one inside, two drill holes,
// a grain line, a smooth inner line and a Chinese text of two lines.
void Rounded(CQoFileIOLayer &layer)
{
    auto *group = new CQoFileIOGroup;
    CZqCurve *upper = PieceCurve({{0, 0}, {50, 30}, {100, 0}}, 1);
    CZqCurve *lower = PieceCurve({{100, 0}, {50, -30}, {0, 0}}, 2);
    upper->SetCurveStyle(CZqCurve::StyleSmooth);
    lower->SetCurveStyle(CZqCurve::StyleSmooth);
    group->AddCurve(upper, 1);
    group->AddCurve(lower, 1);
    group->AddDaoKou(lower, CZqPoint(100, 0, 0));
    group->AddDaoKou(upper, CZqPoint(50, 30, 0));
    group->AddDaKong(CZqPoint(40, 5, 0));
    group->AddDaKong(CZqPoint(60, -5, 0));
    CZqCurve *grain = PieceCurve({{50, -20}, {50, 20}}, 3);
    grain->SetLineMode(ZQ_LM_GRAIN, 1);
    group->AddCurve(grain, 0);
    CZqCurve *inner = PieceCurve({{20, 0}, {50, 10}, {80, 0}}, 4);
    inner->SetCurveStyle(CZqCurve::StyleSmooth);
    group->AddCurve(inner, 0);
    group->AddText(PieceText({30, -10}, QStringLiteral("前片\r\n尺码 M"), 4, 30));
    layer.AddGroup(group);
}

} // namespace

CQoFileIOGroup *RectangleGroup(bool rightAgainst)
{
    auto *group = new CQoFileIOGroup;
    // The other sides run (0,50) to (100,50), (100,0) to (0,0) and (0,0) to (0,50), so the sense
    // that fits them is from (100,50) down to (100,0).
    CZqCurve *right =
        rightAgainst ? PieceCurve({{100, 0}, {100, 50}}, 3) : PieceCurve({{100, 50}, {100, 0}}, 3);
    group->AddCurve(PieceCurve({{0, 50}, {100, 50}}, 1), 1);
    group->AddCurve(PieceCurve({{100, 0}, {0, 0}}, 2), 1);
    group->AddCurve(right, 1);
    group->AddCurve(PieceCurve({{0, 0}, {0, 50}}, 4), 1);
    group->AddDaoKou(right, CZqPoint(100, 10, 0));
    group->AddDaoKou(right, CZqPoint(100, 30, 0));
    // The IDs are read back by index in the order the notches were added: 0 is the notch at y 10,
    // 1 the one at y 30.
    const int low = group->GetStuDaoKou(0).nDaoKouID, high = group->GetStuDaoKou(1).nDaoKouID;
    // The position is the distance from the stored start of the right side. The notch at y 10 lies
    // 10 from (100,0) but 50 - 10 = 40 from (100,50); the one at y 30 lies 30 or 20 along.
    group->AddCurve(PieceNotchCurve({{100, 10}, {95, 10}}, low, rightAgainst ? 10.0 : 40.0), 0);
    group->AddCurve(PieceNotchCurve({{100, 30}, {95, 30}}, high, rightAgainst ? 30.0 : 20.0), 0);
    group->AddDaKong(CZqPoint(50, 25, 0));
    return group;
}

QList<CutPartSample> CutPartSamples()
{
    const auto rectangle = [](CQoFileIOLayer &layer) { layer.AddGroup(RectangleGroup(true)); };
    // The order counts: the byte comparison with the reference files takes entries 0 and 1 by
    // index, so a sample without a reference file belongs after them.
    return {{"rectangle.dxf", CQoFileIODXF::kSaveNotchCurves, rectangle},
            {"texts.dxf", 0, Texts},
            {"rounded.dxf", CQoFileIODXF::kSaveNotchCurves, Rounded}};
}

CZqText *PieceText(QPointF start, const QString &text, double size, double angle)
{
    auto *t = new CZqText;
    t->SetAngle(angle);
    t->SetStartPt(CZqPoint(start.x(), start.y(), 0.0));
    t->SetSize(size);
    t->SetText(text);
    return t;
}

CZqCurve *PieceNotchCurve(const QList<QPointF> &points, int notchId, double position)
{
    CZqCurve *curve = PieceCurve(points, 0);
    curve->SetLineMode(ZQ_LM_NOTCH, 1);
    curve->m_notch.dxfNotchId = notchId;
    curve->m_notch.dxfPosition = position;
    return curve;
}

int SavePieces(CQoFileIOLayer &layer, const QString &path, int mode)
{
    CQoFileIODXF exchange;
    exchange.SetLayer(&layer);
    return exchange.SaveFile(path, mode);
}
