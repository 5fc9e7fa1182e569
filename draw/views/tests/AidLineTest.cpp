// Aid lines: Alt+S and Alt+D over a line add construction lines through the snapped cursor
// point, over an aid line delete it, and do nothing without Alt or in the local-stretch view.
#include "ToolViewFamilySupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The two ends of an aid line, in the order the curve stores its points.
struct Segment
{
    double x1, y1, x2, y2;
};

// Looks up the curve behind each aid line record, giving one segment per record in list order, so
// sizes and indexes match the layer's list.
QList<Segment> AidSegments(CZqLayer &layer)
{
    QList<Segment> segments;
    for (const QOELEMENTINFO &info : layer.GetAidLInfoApt()) {
        const CZqCurve *curve = layer.GetCurveByInfo(info.id, 1, -1);
        if (!curve || curve->GetPtSize() != 2) {
            // A record without a two-point curve still takes its place, with coordinates no check
            // accepts: its length comes out as 0, not 3000.
            segments.append({1e20, 1e20, 1e20, 1e20});
            continue;
        }
        segments.append(
            {curve->m_ptArray[0].x, curve->m_ptArray[0].y, curve->m_ptArray[1].x, curve->m_ptArray[1].y});
    }
    return segments;
}

// Moves the cursor onto (x, y) of the line, so the view snaps there, and presses a key.
void KeyOverLine(FamilyFixture &fx, double x, double y, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // The move has to come first, because the key click carries no position of its own.
    fx.Send(ToolMessage::MouseMove, fx.Device(x, y));
    QTest::keyClick(fx.view.get(), key, modifiers);
}

} // namespace

TEST(AidLines, AltSAddsTwoLinesSixThousandLongThroughTheSnappedPoint)
{
    FamilyFixture fx;
    fx.Show(QStringLiteral("CZqEntityMoveView"));
    // The cursor is 0.3 above the line at y = 10, so a snapped point and a raw one give different
    // results.
    KeyOverLine(fx, 25, 10.3, Qt::Key_S, Qt::AltModifier);
    const CZqPoint at = fx.view->GetAidLineTool().GetCursorPoint();
    EXPECT_DOUBLE_EQ(at.y, 10.0) << "the snapped point, not the raw one";
    const QList<Segment> segments = AidSegments(fx.layer);
    ASSERT_EQ(segments.size(), 2);
    // The horizontal line is expected first and the vertical second, each reaching 3000 to both
    // sides of the point, 6000 in all.
    EXPECT_DOUBLE_EQ(segments[0].x1, at.x - 3000);
    EXPECT_DOUBLE_EQ(segments[0].x2, at.x + 3000);
    EXPECT_DOUBLE_EQ(segments[0].y1, at.y);
    EXPECT_DOUBLE_EQ(segments[1].y1, at.y - 3000);
    EXPECT_DOUBLE_EQ(segments[1].y2, at.y + 3000);
    EXPECT_DOUBLE_EQ(segments[1].x1, at.x);
    for (const QOELEMENTINFO &info : fx.layer.GetAidLInfoApt()) {
        EXPECT_EQ(info.kind, 1);
        EXPECT_EQ(info.sub, 4);
        const CZqCurve *curve = fx.layer.GetCurveByInfo(info.id, 1, -1);
        EXPECT_EQ(curve->GetAssiState(), 1);
        // A COLORREF holds blue in its high byte, so this is pure blue.
        EXPECT_EQ(curve->GetColor(), COLORREF(0xFF0000));
    }
}

TEST(AidLines, AltDAddsFourLinesThreeThousandLongAlongAndAcross)
{
    FamilyFixture fx;
    fx.Show(QStringLiteral("CZqEntityMoveView"));
    KeyOverLine(fx, 25, 10, Qt::Key_D, Qt::AltModifier);
    const CZqPoint at = fx.view->GetAidLineTool().GetCursorPoint();
    const QList<Segment> segments = AidSegments(fx.layer);
    ASSERT_EQ(segments.size(), 4);
    int horizontal = 0, vertical = 0;
    for (const Segment &s : segments) {
        EXPECT_NEAR(std::hypot(s.x2 - s.x1, s.y2 - s.y1), 3000.0, 1e-6);
        // Either end may be the cursor point, but it must match exactly, without a tolerance.
        const bool throughCursor = (s.x1 == at.x && s.y1 == at.y) || (s.x2 == at.x && s.y2 == at.y);
        EXPECT_TRUE(throughCursor);
        // Each comparison adds 0 or 1. The line under the cursor is horizontal, so two aid lines
        // run along it and two across.
        horizontal += s.y1 == s.y2;
        vertical += s.x1 == s.x2;
    }
    EXPECT_EQ(horizontal, 2);
    EXPECT_EQ(vertical, 2);
}

TEST(AidLines, EitherKeyOnAnAidLineDeletesItAndAddsNothing)
{
    for (const Qt::Key key : {Qt::Key_S, Qt::Key_D}) {
        // Each key gets a fresh fixture, since the deletion uses up one of the two aid lines.
        FamilyFixture fx;
        fx.Show(QStringLiteral("CZqEntityMoveView"));
        KeyOverLine(fx, 25, 10, Qt::Key_S, Qt::AltModifier);
        ASSERT_EQ(fx.layer.GetAidLInfoApt().size(), 2);
        // Counted after the aid lines are added, so the later check expects exactly one curve
        // fewer, which also rules out a new one being added.
        const int curves = fx.layer.GetCurveApt().GetSize();
        fx.view->OnDraw();
        // On the vertical aid line, well away from the drawn line.
        KeyOverLine(fx, fx.view->GetAidLineTool().GetCursorPoint().x, 60, key, Qt::AltModifier);
        EXPECT_EQ(fx.layer.GetAidLInfoApt().size(), 1) << key;
        EXPECT_EQ(fx.layer.GetCurveApt().GetSize(), curves - 1) << key;
    }
}

TEST(AidLines, NothingHappensWithoutAltOffALineOrInTheLocalStretchView)
{
    struct AidLineCase
    {
        const char *view;
        double y;
        Qt::KeyboardModifiers modifiers;
    };
    // Each case changes one thing in the gesture that works above: no Alt, a cursor at y = 80 away
    // from the line, or another view.
    const AidLineCase cases[] = {{"CZqEntityMoveView", 10, Qt::NoModifier},
                                 {"CZqEntityMoveView", 80, Qt::AltModifier},
                                 {"CZqLSHGongjuView", 10, Qt::AltModifier}};
    for (const AidLineCase &c : cases) {
        FamilyFixture fx;
        fx.Show(QString::fromLatin1(c.view));
        // Both keys go to the same fixture, so the checks below cover their combined effect.
        for (const Qt::Key key : {Qt::Key_S, Qt::Key_D})
            KeyOverLine(fx, 25, c.y, key, c.modifiers);
        EXPECT_TRUE(fx.layer.GetAidLInfoApt().isEmpty()) << c.view << " " << c.y;
        // Only the drawn line remains; this would also catch a curve added without an aid line
        // record.
        EXPECT_EQ(fx.layer.GetCurveApt().GetSize(), 1);
    }
}
