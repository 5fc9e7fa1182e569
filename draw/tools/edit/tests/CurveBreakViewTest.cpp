// The curve break view with its real engine, driven by window events: right clicks on the
// selected line (0,0)-(100,0), typed distances from the picked end, Ctrl at the crossings of a
// picked reference curve; and the split at a point that the corner dart uses. The drawing lies
// 20 units in from the window's corner.
#include "CZqCurveBreakTool.h"
#include "ReshapeFixture.h"

#include "kernel/CZqLayer.h"
#include "kernel/ZqPointGeometry.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <gtest/gtest.h>

namespace {

constexpr double Bo = 20.0;

struct BreakFixture : ReshapeFixture
{
    BreakFixture() : ReshapeFixture(QStringLiteral("CZqCurveBreakView"))
    {
        line = AddCurve({{Bo, Bo}, {Bo + 100, Bo}});
        tool = view->MemberAs<CZqCurveBreakTool>(QStringLiteral("E"));
    }
    // The line selected with its pick point at x along it.
    void SelectLine(double pickX)
    {
        layer.GetDragInfoApt().append(GetInfoBy3Val(line, ZQ_KIND_CURVE, 0));
        CurveById(line)->SetSelPosPt(CZqPoint(Bo + pickX, Bo, 0.0));
    }
    // A notch across the line at x, numbered and listed as the kernel lists one.
    int AddNotch(double x, double length)
    {
        CZqCurve notch(1, 0, 1.0, 255);
        notch.m_ptArray.append(CZqPoint(Bo + x, Bo - length / 2, 0.0));
        notch.m_ptArray.append(CZqPoint(Bo + x, Bo + length / 2, 0.0));
        notch.SetDaoKouState(1);
        notch.m_notch.number = ++layer.GetCounters().notch;
        notch.m_notch.posOnHost = x;
        notch.m_notch.host = GetInfoBy3Val(line, ZQ_KIND_CURVE, 0);
        const int id = layer.AddCurve(notch);
        layer.GetDaoKouApt().Add(GetInfoBy3Val(id, ZQ_KIND_CURVE, ZQ_ROLE_NOTCH));
        CurveById(line)->m_notch.notchIds.Add(notch.m_notch.number);
        return id;
    }
    // Ctrl with the reference curve picked and the line selected.
    void CtrlBreak(std::initializer_list<QPointF> reference)
    {
        const int ref = AddCurve(reference);
        Settle();
        layer.GetDragInfoApt().append(GetInfoBy3Val(line, ZQ_KIND_CURVE, 0));
        layer.GetLInfoApt().append(GetInfoBy3Val(ref, ZQ_KIND_CURVE, 0));
        Key(Qt::Key_Control);
    }
    // The curves other than the reference (the last one added before the break), in order.
    QList<const CZqCurve *> Lines(int skipId = -1)
    {
        QList<const CZqCurve *> lines;
        for (int i = 0; i < layer.GetCurveApt().GetSize(); ++i)
            if (Curve(i).GetID() != skipId && !Curve(i).GetDaoKouState())
                lines << &Curve(i);
        return lines;
    }

    CZqCurveBreakTool *tool = nullptr;
    int line = -1;
};

void ExpectLines(const QList<const CZqCurve *> &lines, std::initializer_list<std::pair<double, double>> spans,
                 const char *name)
{
    ASSERT_EQ(lines.size(), static_cast<int>(spans.size())) << name;
    int i = 0;
    for (const auto &[from, to] : spans) {
        ExpectPoints(*lines.at(i), {{Bo + from, Bo}, {Bo + to, Bo}}, 1e-6);
        ++i;
    }
}

} // namespace

TEST(CurveBreakView, ARightClickBreaksTheLineAndTheNotchesBeyondMoveToTheNewPiece)
{
    BreakFixture fx;
    ASSERT_NE(fx.tool, nullptr);
    const int notch = fx.AddNotch(70, 6);
    fx.AddNotch(20, 6);
    fx.Settle();
    fx.SelectLine(50);
    fx.RightClick(Bo + 40, Bo);

    EXPECT_EQ(fx.layer.GetCurveByInfo(notch, ZQ_KIND_CURVE, 0), nullptr);
    ExpectLines(fx.Lines(), {{0, 40}, {40, 100}}, "point break");
    const CZqCurve &piece = *fx.Lines().at(1);
    ASSERT_EQ(piece.m_notch.notchIds.GetSize(), 1);
    ZqList<QOELEMENTINFO> moved;
    fx.layer.GetCurveDaoKou(moved, piece.m_notch.notchIds, -1);
    ASSERT_EQ(moved.GetSize(), 1);
    const CZqCurve &remade = *fx.layer.GetCurveByInfo(moved.first().id, ZQ_KIND_CURVE, moved.first().sub);
    EXPECT_DOUBLE_EQ(remade.m_notch.posOnHost, 30.0);
    EXPECT_NEAR(remade.GetPoint(0).x, Bo + 70, 1e-6);
    EXPECT_NEAR(GetDistanceP2P(remade.GetPoint(0), remade.GetPoint(1)), 6.0, 1e-6);
    EXPECT_EQ(remade.GetColor(), COLORREF(255)) << "unset: the moved notch's colour";
    EXPECT_EQ(fx.CurveById(fx.line)->m_notch.notchIds.GetSize(), 1) << "the notch at 20 stays";
    EXPECT_EQ(fx.view->OpMode().current, -1);
    EXPECT_TRUE(fx.layer.GetDragInfoApt().isEmpty());
    fx.ExpectOneUndoStep();
}

TEST(CurveBreakView, TheNotchSettingsGiveTheRemadeNotchesHalfLengthAndColour)
{
    BreakFixture fx;
    ASSERT_NE(fx.tool, nullptr);
    fx.barHost.notchLength = QStringLiteral("4");
    fx.barHost.notchLineProperty = 0x00FF00;
    fx.AddNotch(70, 6);
    fx.Settle();
    fx.SelectLine(50);
    fx.RightClick(Bo + 40, Bo);

    const CZqCurve &piece = *fx.Lines().at(1);
    ZqList<QOELEMENTINFO> moved;
    fx.layer.GetCurveDaoKou(moved, piece.m_notch.notchIds, -1);
    ASSERT_EQ(moved.GetSize(), 1);
    const CZqCurve &remade = *fx.layer.GetCurveByInfo(moved.first().id, ZQ_KIND_CURVE, moved.first().sub);
    EXPECT_NEAR(GetDistanceP2P(remade.GetPoint(0), remade.GetPoint(1)), 8.0, 1e-6);
    EXPECT_EQ(remade.GetColor(), COLORREF(0x00FF00));
}

TEST(CurveBreakView, TypedDistancesCutFromThePickedEnd)
{
    struct Case
    {
        const char *name;
        const char *typed;
        double pickX;
        double clickX;
        double cut; // 0: nothing breaks
    };
    const Case cases[] = {
        {"near the last point", "3", 90, 50, 70},   {"near the first point", "3", 10, 50, 30},
        {"midway: from the last", "3", 50, 50, 70}, {"longer than the line", "10.5", 90, 50, 0},
        {"the whole length", "10", 90, 50, 0},      {"no distance: at the click", "0", 90, 1.5, 0},
        {"no distance, clicked", "", 90, 65, 65},
    };
    for (const Case &c : cases) {
        BreakFixture fx;
        fx.Settle();
        fx.Type(QString::fromLatin1(c.typed), QString());
        fx.SelectLine(c.pickX);
        fx.RightClick(Bo + c.clickX, Bo);
        if (c.cut == 0) {
            ExpectLines(fx.Lines(), {{0, 100}}, c.name);
        } else {
            ExpectLines(fx.Lines(), {{0, c.cut}, {c.cut, 100}}, c.name);
            EXPECT_TRUE(fx.Lines().at(1)->m_link.copyLinks.isEmpty()) << c.name;
        }
        EXPECT_EQ(fx.layer.GetCurFileIndex(), fx.step + 1) << c.name;
        EXPECT_EQ(fx.barHost.lostEdits, QStringList()) << c.name;
    }
}

TEST(CurveBreakView, NetEdgeAndPlacementLinesAreNotBrokenByAClick)
{
    for (const int mode : {0x4000, 0x1000000}) {
        BreakFixture fx;
        MessageBoxRecorder boxes;
        fx.CurveById(fx.line)->SetLineMode(mode, 1);
        fx.Settle();
        fx.SelectLine(90);
        fx.RightClick(Bo + 40, Bo);
        ASSERT_EQ(boxes.boxes().size(), 1) << mode;
        EXPECT_EQ(boxes.boxes().at(0).text, QStringLiteral("净边线或埋位线不允许打断，请重新选择其它曲线！"));
        ExpectLines(fx.Lines(), {{0, 100}}, "refused");
        EXPECT_TRUE(fx.layer.GetDragInfoApt().isEmpty());
    }
}

TEST(CurveBreakView, CtrlBreaksTheSelectionWhereTheReferenceCrossesIt)
{
    struct Case
    {
        const char *name;
        std::initializer_list<QPointF> reference;
        std::initializer_list<std::pair<double, double>> lines;
    };
    const Case cases[] = {
        {"two crossings",
         {{Bo + 30, Bo - 10}, {Bo + 30, Bo + 10}, {Bo + 60, Bo + 10}, {Bo + 60, Bo - 10}},
         {{60, 100}, {0, 30}, {30, 60}}},
        {"one crossing near the first point", {{Bo + 2, Bo - 10}, {Bo + 2, Bo + 10}}, {{2, 100}}},
        {"the last crossing near the last point",
         {{Bo + 30, Bo - 10}, {Bo + 30, Bo + 10}, {Bo + 98.5, Bo + 10}, {Bo + 98.5, Bo - 10}},
         {{30, 100}, {0, 30}}},
    };
    for (const Case &c : cases) {
        BreakFixture fx;
        fx.CtrlBreak(c.reference);
        const int reference = fx.Curve(1).GetID();
        QList<const CZqCurve *> lines = fx.Lines(reference);
        ExpectLines(lines, c.lines, c.name);
        EXPECT_EQ(fx.view->OpMode().current, -1) << c.name;
        fx.ExpectOneUndoStep();
    }
}

TEST(CurveBreakView, CtrlLeavesCopyLinkedLinesAndFreesNetEdgePieces)
{
    const std::initializer_list<QPointF> reference{{Bo + 40, Bo - 10}, {Bo + 40, Bo + 10}};
    {
        BreakFixture fx;
        fx.CurveById(fx.line)->m_link.copyLinks.Add(GetInfoBy3Val(99, ZQ_KIND_CURVE, 0));
        fx.CtrlBreak(reference);
        ExpectLines(fx.Lines(fx.Curve(1).GetID()), {{0, 100}}, "copy linked");
    }
    {
        BreakFixture fx;
        fx.CurveById(fx.line)->SetLineMode(0x4000, 1);
        fx.CurveById(fx.line)->SetSameCpMark(3);
        fx.CtrlBreak(reference);
        const QList<const CZqCurve *> lines = fx.Lines(fx.Curve(1).GetID());
        ExpectLines(lines, {{40, 100}, {0, 40}}, "net edge");
        EXPECT_TRUE(ContainsRef(GetInfoBy3Val(fx.line, ZQ_KIND_CURVE, 0), fx.layer.GetAdjustJBInfoApt()));
        EXPECT_EQ(lines.at(0)->GetLineMode(), 0x4000) << "the broken line keeps its role";
        EXPECT_EQ(lines.at(1)->GetSameCpMark(), -1);
        EXPECT_EQ(lines.at(1)->GetLineMode(), 1);
        EXPECT_EQ(lines.at(1)->GetColor(), 0xFFFFFFu);
    }
}

TEST(CurveBreak, SplitAtAPointGivesThePartBeforeIt)
{
    struct Case
    {
        const char *name;
        ZqList<CZqPoint> points;
        CZqPoint at;
        ZqList<CZqPoint> first;
        ZqList<CZqPoint> rest;
    };
    const Case cases[] = {
        {"polyline",
         {{0, 0, 0}, {50, 0, 0}, {100, 0, 0}},
         {53, 0, 0},
         {{0, 0, 0}, {53, 0, 0}},
         {{53, 0, 0}, {100, 0, 0}}},
        {"line", {{0, 0, 0}, {100, 0, 0}}, {40, 0, 0}, {{0, 0, 0}, {40, 0, 0}}, {{40, 0, 0}, {100, 0, 0}}},
        {"off the curve", {{0, 0, 0}, {100, 0, 0}}, {40, 9, 0}, {}, {{0, 0, 0}, {100, 0, 0}}},
    };
    for (const Case &c : cases) {
        CZqCurve curve(1, 0, 1.0, 255);
        curve.m_ptArray = c.points;
        CZqCurveBreakTool tool;
        const CZqCurve first = tool.SplitAtPoint(c.at, &curve);
        EXPECT_EQ(first.m_ptArray, c.first) << c.name;
        EXPECT_EQ(curve.m_ptArray, c.rest) << c.name;
        if (c.points.GetSize() == 2 && !c.first.isEmpty()) {
            EXPECT_EQ(first.GetColor(), 0x00FF00u) << c.name;
        }
    }
}
