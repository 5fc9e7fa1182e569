// The cut open view with its real engine, driven by window events: a box over the region and a
// right click, a click on the cut line (50,-10)-(50,110) and a right click, then a drag from
// (30,30) to (10,30) on its left. The drawing lies 20 units in from the window's corner.
#include "CZqCaiKaiTool.h"
#include "ReshapeFixture.h"

#include "kernel/CZqCircle.h"
#include "kernel/CZqText.h"
#include "kernel/ZqCurveGeometry.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace {

constexpr double Ko = 20.0;

struct CutOpenFixture : ReshapeFixture
{
    CutOpenFixture() : ReshapeFixture(QStringLiteral("CZqCaiKaiView"))
    {
        cut = At({{50, -10}, {50, 110}});
        h1 = At({{0, 50}, {100, 50}});
        v1 = At({{20, 0}, {20, 40}});
        farCircle = AddCircle(80, 20);
        nearCircle = AddCircle(10, 10);
        CZqText text;
        text.SetText(QStringLiteral("A"));
        text.SetStartPt(CZqPoint(Ko + 80, Ko + 80, 0.0));
        textId = layer.AddText(text);
        tool = view->MemberAs<CZqCaiKaiTool>(QStringLiteral("E"));
    }
    int At(std::initializer_list<QPointF> points)
    {
        QList<QPointF> shifted;
        for (const QPointF &p : points)
            shifted << p + QPointF(Ko, Ko);
        CZqCurve curve(1, 0, 1.0, 255);
        curve.SetIsDrawStaEndpt(0);
        for (const QPointF &p : shifted)
            curve.m_ptArray.append(CZqPoint(p.x(), p.y(), 0.0));
        return layer.AddCurve(curve);
    }
    int AddCircle(double x, double y)
    {
        CZqCircle circle;
        circle.SetCenterpt(CZqPoint(Ko + x, Ko + y, 0.0));
        circle.SetRadius(5.0);
        return layer.AddCircle(circle);
    }
    // Region, cut line, press: the drag is under way.
    void Start()
    {
        Settle();
        // The band starts at the first move: a short one first.
        Press(Ko - 10, Ko - 15);
        MoveTo(Ko - 9, Ko - 14);
        MoveTo(Ko + 115, Ko + 115);
        Release();
        const int elements =
            layer.GetCurveApt().GetSize() + layer.GetCircleApt().GetSize() + layer.GetTextApt().GetSize();
        ASSERT_EQ(layer.GetDragInfoApt().GetSize(), elements);
        RightClick();
        EXPECT_EQ(tool->HasRegion(), 1);
        Click(Ko + 50, Ko + 100);
        ASSERT_EQ(layer.GetLInfoApt().GetSize(), 1);
        RightClick();
        EXPECT_EQ(tool->GetCurOpMode(), CZqCaiKaiTool::kOpMode);
        Press(Ko + 30, Ko + 30);
        MoveTo(Ko + 10, Ko + 30);
    }
    QList<const CZqCurve *> CurvesOn(double y1, double y2)
    {
        QList<const CZqCurve *> found;
        for (int i = 0; i < layer.GetCurveApt().GetSize(); ++i) {
            const CZqCurve &c = Curve(i);
            if (std::abs(c.GetPoint(0).y - (Ko + y1)) < 1e-6 && std::abs(c.GetPoint(1).y - (Ko + y2)) < 1e-6)
                found << &c;
        }
        return found;
    }
    bool HasLine(double x1, double y1, double x2, double y2)
    {
        for (const CZqCurve *c : CurvesOn(y1, y2))
            if (std::abs(c->GetPoint(0).x - (Ko + x1)) < 1e-6 &&
                std::abs(c->GetPoint(1).x - (Ko + x2)) < 1e-6)
                return true;
        return false;
    }
    CZqPoint CircleCentre(int id)
    {
        auto *circle = static_cast<CZqCircle *>(layer.GetElementByInfo(GetInfoBy3Val(id, ZQ_KIND_CIRCLE, 0)));
        return circle ? circle->GetCenterPt() - CZqPoint(Ko, Ko, 0.0) : CZqPoint();
    }

    CZqCaiKaiTool *tool = nullptr;
    int cut = -1, h1 = -1, v1 = -1, farCircle = -1, nearCircle = -1, textId = -1;
};

} // namespace

TEST(CutOpenView, TheDragSideMovesWithACopyOfTheCutLine)
{
    CutOpenFixture fx;
    ASSERT_NE(fx.tool, nullptr);
    fx.Start();
    fx.Screenshot(QStringLiteral("cut-open-drag"));
    fx.Release();

    EXPECT_TRUE(fx.HasLine(-20, 50, 30, 50));
    EXPECT_TRUE(fx.HasLine(50, 50, 100, 50));
    EXPECT_TRUE(fx.HasLine(0, 0, 0, 40));
    EXPECT_TRUE(fx.HasLine(50, -10, 50, 110)) << "the cut line stays";
    ASSERT_TRUE(fx.HasLine(30, -10, 30, 110)) << "its copy moved";
    const CZqCurve &copy = fx.layer.GetCurveApt()[fx.layer.GetCurveApt().GetSize() - 1];
    EXPECT_EQ(copy.GetColor(), fx.barHost.baseColour);
    EXPECT_EQ(fx.layer.GetCurveApt().GetSize(), 5);
    EXPECT_EQ(fx.CircleCentre(fx.nearCircle), CZqPoint(-10, 10, 0));
    EXPECT_EQ(fx.CircleCentre(fx.farCircle), CZqPoint(80, 20, 0));
    EXPECT_EQ(fx.layer.GetTextApt()[0].GetStartPt(), CZqPoint(Ko + 80, Ko + 80, 0));
    EXPECT_EQ(fx.view->OpMode().current, -1);
    EXPECT_EQ(fx.tool->HasRegion(), 0);
    fx.ExpectOneUndoStep();
}

TEST(CutOpenView, ShiftKeepsTheDrawingAndMakesTheMovedSideACopy)
{
    CutOpenFixture fx;
    fx.Start();
    fx.Key(Qt::Key_Shift);
    fx.Release();
    EXPECT_EQ(fx.layer.GetCurveApt().GetSize(), 6);
    EXPECT_TRUE(fx.HasLine(0, 50, 100, 50)) << "the crossed line as it was";
    EXPECT_TRUE(fx.HasLine(20, 0, 20, 40));
    EXPECT_TRUE(fx.HasLine(-20, 50, 30, 50));
    EXPECT_TRUE(fx.HasLine(0, 0, 0, 40));
    EXPECT_FALSE(fx.HasLine(50, 50, 100, 50)) << "the staying piece went with its original back";
    EXPECT_EQ(fx.layer.GetCircleApt().GetSize(), 3);
    EXPECT_EQ(fx.layer.GetTextApt().GetSize(), 1);
    EXPECT_EQ(fx.tool->HasShift(), 0);
    fx.ExpectOneUndoStep();
}

TEST(CutOpenView, EscAfterShiftLeavesTheNextGestureACopy)
{
    CutOpenFixture fx;
    fx.Key(Qt::Key_Shift);
    fx.Key(Qt::Key_Escape);
    EXPECT_EQ(fx.tool->HasShift(), 1);
    fx.Start();
    fx.Release();
    EXPECT_EQ(fx.layer.GetCurveApt().GetSize(), 6);
}

TEST(CutOpenView, LinesEndingOnTheCutLineMoveWholeAndCrossedPolylinesAreCutIntoPieces)
{
    {
        CutOpenFixture fx;
        fx.At({{50.5, 60}, {20, 60}});
        fx.Start();
        fx.Release();
        EXPECT_TRUE(fx.HasLine(30.5, 60, 0, 60));
    }
    {
        CutOpenFixture fx;
        fx.At({{40, 0}, {60, 0}, {60, 20}, {40, 20}});
        fx.Start();
        fx.Release();
        // The polyline's parts: every curve but the cut line, v1, the parts of h1 and the cut
        // line's copy (the last).
        QList<double> lengths;
        const int count = fx.layer.GetCurveApt().GetSize();
        for (int i = 0; i + 1 < count; ++i) {
            const CZqCurve &c = fx.Curve(i);
            const bool onH1 = c.GetPtSize() == 2 && c.GetPoint(0).y == Ko + 50 && c.GetPoint(1).y == Ko + 50;
            if (c.GetID() != fx.cut && c.GetID() != fx.v1 && !onH1)
                lengths << GetCurveLength(&c);
        }
        std::sort(lengths.begin(), lengths.end());
        ASSERT_EQ(lengths.size(), 3);
        EXPECT_NEAR(lengths.at(0), 10, 1e-6);
        EXPECT_NEAR(lengths.at(1), 10, 1e-6);
        EXPECT_NEAR(lengths.at(2), 40, 1e-6);
        fx.ExpectOneUndoStep();
    }
}

TEST(CutOpenView, ACutNetEdgeGoesOnTheAdjustListAndItsSeamAllowanceIsDeleted)
{
    CutOpenFixture fx;
    const int edge = fx.At({{0, 70}, {25, 70}, {100, 70}});
    fx.CurveById(edge)->SetLineMode(0x4000, 1);
    ASSERT_TRUE(fx.CurveById(edge)->GetLineMode() & 0x4000);
    const int allowance = fx.At({{0, 75}, {100, 75}});
    StruFbJbWid link;
    link.jb = GetInfoBy3Val(edge, ZQ_KIND_CURVE, 0);
    link.fb = GetInfoBy3Val(allowance, ZQ_KIND_CURVE, 0);
    fx.layer.GetStFJWApt().append(link);
    fx.Start();
    fx.Release();

    const ZqList<QOELEMENTINFO> &adjusted = fx.layer.GetAdjustJBInfoApt();
    EXPECT_TRUE(std::any_of(adjusted.begin(), adjusted.end(),
                            [edge](const QOELEMENTINFO &info) { return info.id == edge; }));
    EXPECT_EQ(fx.CurveById(allowance), nullptr) << "the allowance no longer fits its edge";
    EXPECT_TRUE(fx.layer.GetStFJWApt().isEmpty());
    bool pieceFound = false;
    for (int i = 0; i < fx.layer.GetCurveApt().GetSize(); ++i) {
        const CZqCurve &c = fx.Curve(i);
        if (c.GetID() != edge && c.GetPtSize() == 3 && c.GetPoint(0).y == Ko + 70) {
            pieceFound = true;
            EXPECT_EQ(c.GetSameCpMark(), -1);
            EXPECT_FALSE(c.GetLineMode() & 0x4000) << "the piece loses the net-edge role";
            EXPECT_EQ(c.GetColor(), COLORREF(0xFFFFFF));
        }
    }
    EXPECT_TRUE(pieceFound);
    fx.ExpectOneUndoStep();
}
