// The art pen through its view: a drag sampled on an injected clock along (0,0)-(120,0) makes
// the outlines and caps of the bar's style; on a colour fill the stroke becomes a darker or
// lighter region that the slider re-tunes, one undo step per gesture; the colour rules alone.
#include "ArtPenStroke.h"
#include "CZqArtPenTool.h"

#include "LineToolsFixture.h"

#include "KeyCodes.h"

#include "kernel/CZqLayer.h"

#include "draw/dialogs/controls/COwnerDrawCombo.h"
#include "draw/views/tests/InputBarViewFixture.h"

#include <QSlider>

#include <gtest/gtest.h>

namespace {

// Runs the art pen inside its real view with a clock the test owns, so the sampling interval
// depends on the value of now and not on how fast the test runs.
struct ArtPenFixture : InputBarViewFixture
{
    ArtPenFixture() : InputBarViewFixture(QStringLiteral("CZqArtPenView"), LineAndFrameworkTools())
    {
        tool = view->MemberAs<CZqArtPenTool>(QStringLiteral("E"));
        // The tool reads now through this fixture each time it asks for the time. The lambda holds
        // the fixture's address, so a fixture must stay where it was built.
        tool->SetClock([this] { return now; });
    }
    void SetBar(int slider, int style)
    {
        barHost.bar->m_wndSlider->setValue(slider);
        barHost.bar->m_wndStyleCombo->setCurrentIndex(style);
    }
    // A drag along y from x = 0 to 120, a sample every 10 units, each 40 ms after the last.
    void Drag(Qt::KeyboardModifiers modifiers = Qt::NoModifier, double y = 0)
    {
        // The press and the first move share the point x = 0. The loop sends 13 moves, from 0 to
        // 120, and the release repeats the last point.
        Send(ToolMessage::LButtonDown, Device(0, y), modifiers);
        for (int x = 0; x <= 120; x += 10) {
            // The clock moves before the message goes out, so the tool sees the new time when it
            // decides whether to take the sample.
            now += 40;
            Send(ToolMessage::MouseMove, Device(x, y), modifiers, Qt::LeftButton);
        }
        Send(ToolMessage::LButtonUp, Device(120, y), modifiers);
    }
    static QList<QPointF> Points(const QList<CZqPoint> &points)
    {
        // Rounds to six decimals so that computed coordinates can be compared exactly with
        // whole-number lists such as Row(15).
        QList<QPointF> list;
        for (const CZqPoint &p : points)
            list << QPointF(std::round(p.x * 1e6) / 1e6, std::round(p.y * 1e6) / 1e6);
        return list;
    }
    static QList<QPointF> Points(const CZqCurve &curve)
    {
        QList<CZqPoint> points;
        for (int i = 0; i < curve.GetPtSize(); ++i)
            points << curve.GetPoint(i);
        return Points(points);
    }

    CZqArtPenTool *tool = nullptr;
    qint64 now = 1000;
};

// The expected outline of a straight drag: seven points, 20 units apart, although Drag sends a
// move every 10 units.
QList<QPointF> Row(double y)
{
    QList<QPointF> row;
    for (int x = 0; x <= 120; x += 20)
        row << QPointF(x, y);
    return row;
}

} // namespace

// Slider 20 with style 5 gives a half-width of 15, so the outlines lie at y = 15 and y = -15. The
// caps join them through tips 5 units beyond the ends, at x = -5 and x = 125.
TEST(ArtPen, AStyleFiveStrokeIsABandOfHalfWidthFifteenWithPointedCaps)
{
    ArtPenFixture fx;
    ASSERT_TRUE(fx.tool);
    fx.SetBar(20, 5);
    fx.Settle();
    fx.Drag();
    EXPECT_EQ(ArtPenFixture::Points(fx.tool->Outlines().left), Row(15));
    EXPECT_EQ(ArtPenFixture::Points(fx.tool->Outlines().right), Row(-15));
    // Two outlines and two caps. This has to stop the test on failure, because the next checks
    // read curves 2 and 3.
    ASSERT_EQ(fx.layer.GetCurveApt().GetSize(), 4);
    EXPECT_EQ(ArtPenFixture::Points(fx.Curve(2)), (QList<QPointF>{{0, 15}, {-5, 0}, {0, -15}}));
    EXPECT_EQ(ArtPenFixture::Points(fx.Curve(3)), (QList<QPointF>{{120, 15}, {125, 0}, {120, -15}}));
    // Releasing the button empties the samples but leaves the outlines readable. With no fill
    // under the drag there is no stroke region, which shows as -1.
    EXPECT_TRUE(fx.tool->Samples().isEmpty());
    EXPECT_EQ(fx.tool->StrokeRegion(), -1);
    fx.ExpectOneUndoStep();
}

TEST(ArtPen, StylesSizesAndSamplingDecideWhatTheStrokeAdds)
{
    struct Case
    {
        const char *what;
        int style;
        unsigned key;
        Qt::KeyboardModifiers modifiers;
        int curves;
        // 0 means that the outline height is not checked for this case.
        double leftY;
    };
    // The bracket cases start from the half-width 15 of the test above: 18 is 15 times 1.2, and
    // 13.5 is 15 times 0.9. Four curves are two outlines with two caps, and two curves are the
    // outlines alone.
    const Case cases[] = {
        {"style 3 starts and ends in a point: no caps", 3, 0, Qt::NoModifier, 2, 0},
        {"] grows the half-width to 18", 5, VK_OEM_6, Qt::NoModifier, 4, 18},
        {"[ shrinks it to 13.5", 5, VK_OEM_4, Qt::NoModifier, 4, 13.5},
        {"Shift held samples nothing", 5, 0, Qt::ShiftModifier, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new fixture for each case keeps the curve count from including an earlier stroke and
        // the half-width from carrying over an earlier key.
        ArtPenFixture fx;
        fx.SetBar(20, c.style);
        if (c.key)
            fx.tool->OnKeyDown(c.key, 1, 0);
        fx.Drag(c.modifiers);
        EXPECT_EQ(fx.layer.GetCurveApt().GetSize(), c.curves);
        if (c.leftY != 0) {
            ASSERT_EQ(fx.tool->Outlines().left.size(), 7);
            // Point 3 is the middle of the seven, at x = 60, well away from the ends.
            EXPECT_NEAR(fx.tool->Outlines().left[3].y, c.leftY, 1e-9);
        }
    }
    // Moves 20 ms after a sample are skipped: every second one is taken.
    {
        // The button is never released here, because the release would empty the samples that are
        // counted. The 13 moves leave 7 samples.
        ArtPenFixture fx;
        fx.Send(ToolMessage::LButtonDown, fx.Device(0, 0));
        for (int x = 0; x <= 120; x += 10) {
            fx.now += 20;
            fx.Send(ToolMessage::MouseMove, fx.Device(x, 0), Qt::NoModifier, Qt::LeftButton);
        }
        EXPECT_EQ(fx.tool->Samples().size(), 7);
    }
    // A click without a drag adds nothing and stores no step.
    ArtPenFixture fx;
    fx.Settle();
    fx.Send(ToolMessage::LButtonDown, fx.Device(10, 10));
    fx.Send(ToolMessage::LButtonUp, fx.Device(10, 10));
    EXPECT_EQ(fx.layer.GetCurveApt().GetSize(), 0);
    EXPECT_EQ(fx.layer.GetCurFileIndex(), fx.step);
}

TEST(ArtPen, OnAColourFillTheStrokeRegionFollowsTheSliderOneStepPerGesture)
{
    ArtPenFixture fx;
    FillColorRegion fill;
    fill.fillKind = FillColorRegion::KindColour;
    // The colour keeps red in its lowest byte: 0xC8 is 200, 0x64 is 100 and 0x32 is 50.
    fill.fillColor = 0x3264C8; // (200, 100, 50)
    // Each edge starts where the one before it ends, so the four close a ring from (-50,50) to
    // (200,150). The stroke along y = 100 reaches from -5 to 125 and from 85 to 115, so it lies
    // wholly inside.
    const int square[] = {fx.AddCurve({{-50, 50}, {200, 50}}), fx.AddCurve({{200, 50}, {200, 150}}),
                          fx.AddCurve({{200, 150}, {-50, 150}}), fx.AddCurve({{-50, 150}, {-50, 50}})};
    // The references and the curve records are filled side by side, in the same order and with the
    // same ids.
    for (const int id : square) {
        fill.outlineInfo.append(GetInfoBy3Val(id, ZQ_KIND_CURVE, 0));
        CurveRecord record;
        record.curve = *fx.CurveById(id);
        record.sourceId = id;
        fill.outlineRecords.append(record);
    }
    fx.layer.AddRegion(fill);
    fx.SetBar(20, 5);
    fx.Settle();
    fx.Drag(Qt::NoModifier, 100);
    ASSERT_EQ(fx.layer.GetFillRegionApt().size(), 2);
    EXPECT_EQ(fx.tool->StrokeRegion(), 1);
    EXPECT_EQ(fx.tool->BaseRegion(), 0);
    const FillColorRegion &stroke = fx.layer.GetFillRegionApt()[1];
    // Each channel is 0.3 times that of the base fill: 200 becomes 60, 100 becomes 30 and 50
    // becomes 15.
    EXPECT_EQ(stroke.fillColor, 0x0F1E3Cu); // (60, 30, 15)
    // The square's edges are curves 0 to 3, so the stroke's own curves start at 4 with the left
    // outline, and 5 is the right one.
    EXPECT_EQ(stroke.outlineRecords.size(), 4);
    // The references run right outline, left outline, caps.
    EXPECT_EQ(stroke.outlineInfo.first().id, fx.Curve(5).GetID());
    EXPECT_EQ(stroke.outlineInfo[1].id, fx.Curve(4).GetID());

    // A drag of the thumb stores one step at its end; 80 gives black, back at 20 the first fill.
    fx.step = fx.layer.GetCurFileIndex();
    // Step and bytes are taken again after the stroke, so that the undo check below measures the
    // slider gesture alone.
    fx.before = fx.layer.ToQodBytes();
    // With false the thumb is still moving: the colour may change, but no step is stored. The
    // later call with true ends the gesture and stores it.
    fx.tool->OnLightnessSlider(50, false);
    fx.tool->OnLightnessSlider(80, false);
    EXPECT_EQ(fx.layer.GetCurFileIndex(), fx.step);
    fx.tool->OnLightnessSlider(80, true);
    EXPECT_EQ(fx.layer.GetFillRegionApt()[1].fillColor, 0u);
    fx.ExpectOneUndoStep();
    fx.tool->OnLightnessSlider(20, true);
    EXPECT_EQ(fx.layer.GetFillRegionApt()[1].fillColor, 0x0F1E3Cu);
    fx.Screenshot(QStringLiteral("art-pen-fill"));

    // After an undo the kept regions are forgotten: the slider changes nothing.
    ASSERT_TRUE(fx.view->OnViewCommand(32881));
    // Taken after the undo, so the comparison below shows that even a finished slider gesture
    // leaves the drawing alone.
    const QByteArray undone = fx.layer.ToQodBytes();
    fx.tool->OnLightnessSlider(80, true);
    EXPECT_EQ(fx.tool->StrokeRegion(), -1);
    EXPECT_EQ(fx.layer.ToQodBytes(), undone);
}

TEST(ArtPenStroke, LightnessAndChannelScalingFollowThePercentage)
{
    struct Case
    {
        int percent;
        int pixel;
        int lighter;
        int channel;
    };
    // For 30 percent, lightening moves a grey of 100 by 0.3 of its distance to 255, which is 146.5
    // and is kept as 146. Scaling gives 100 times 0.3, or 30, and a negative percentage gives 0.
    const Case cases[] = {{30, 100, 146, 30}, {-30, 100, 71, 0}, {0, 100, 100, 0}, {100, 0, 255, 0}};
    for (const Case &c : cases) {
        // The alpha of 77 is neither empty nor full, so a result that reset it would be noticed.
        const QRgb adjusted = ArtPenStroke::AdjustLightness(qRgba(c.pixel, c.pixel, c.pixel, 77), c.percent);
        EXPECT_EQ(qRed(adjusted), c.lighter) << c.percent;
        EXPECT_EQ(qAlpha(adjusted), 77);
        EXPECT_EQ(ArtPenStroke::ScaleChannel(c.pixel, c.percent), c.channel) << c.percent;
    }
    // 200 percent of 200 would be 400, so the channel stops at 255.
    EXPECT_EQ(ArtPenStroke::ScaleChannel(200, 200), 255);
    // These are the styles whose caps come to a tip. Style 5 is listed and draws such caps, while
    // style 3, whose band itself narrows to a point and has no caps, is not.
    const int pointed[] = {0, 1, 5, 8, 9, 13, 14, 18, 19};
    for (int style = 0; style < ArtPenStroke::kStyleCount; ++style)
        EXPECT_EQ(ArtPenStroke::HasPointedEnds(style),
                  std::count(std::begin(pointed), std::end(pointed), style) == 1)
            << style;
    // The profile has seven values, as many as the outline has points in the tests above, and it
    // reads the same from both ends.
    EXPECT_EQ(ArtPenStroke::Profile(7), (std::array<double, 7>{0, 10, 5, 0, 5, 10, 0}));
}
