// The parallel line view with its real engine over the source (0,50)-(100,50) and the
// boundaries x = 10 and x = 90: welded copies between the boundaries on the press side, added
// at the release as one undo step; free copies by a right click.
#include "CZqParalTool.h"

#include "LineToolsFixture.h"

#include "kernel/CZqLayer.h"
#include "kernel/CZqText.h"

#include "draw/views/tests/InputBarViewFixture.h"

#include <gtest/gtest.h>

namespace {

// Its three bytes all differ, so a copy left in a plain default colour or with its channels
// swapped fails the comparison.
constexpr COLORREF kSourceColour = 0x3366CC;

QOELEMENTINFO CurveRef(int id)
{
    return GetInfoBy3Val(id, ZQ_KIND_CURVE, 0);
}

// Adds its three curves in a fixed order: 0 is the source, 1 and 2 are the boundaries, and Added()
// takes everything from index 3 on as the tool's work. A test that adds a further curve itself
// would see it counted as a copy.
struct ParallelFixture : InputBarViewFixture
{
    ParallelFixture() : InputBarViewFixture(QStringLiteral("CZqParalView"), LineAndFrameworkTools())
    {
        tool = view->MemberAs<CZqParalTool>(QStringLiteral("E"));
        source = AddCurve({{0, 50}, {100, 50}});
        left = AddCurve({{10, 0}, {10, 100}});
        right = AddCurve({{90, 0}, {90, 100}});
    }
    // Mode (0 free, 1 weld), count, first distance and spacing in the input bar (in the
    // program's unit, ten layer units each).
    void Input(int mode, const QString &count, const QString &distance, const QString &spacing)
    {
        // Reads the controls into the members first, so that writing them back below changes these
        // four values and not the bar's other fields.
        barHost.bar->UpdateData(true);
        barHost.bar->m_nInputMode = mode;
        barHost.bar->m_strField1 = count;
        barHost.bar->m_strField2 = distance;
        barHost.bar->m_strField3 = spacing;
        barHost.bar->UpdateData(false);
    }
    // The two lists have different roles in a weld: dragged holds the curve to copy, clicked the
    // two boundaries. A free copy needs no clicked entries.
    void Select(const QList<QOELEMENTINFO> &dragged, const QList<QOELEMENTINFO> &clicked)
    {
        for (const QOELEMENTINFO &info : dragged)
            layer.GetDragInfoApt().append(info);
        for (const QOELEMENTINFO &info : clicked)
            layer.GetLInfoApt().append(info);
        Settle();
    }
    // The engine's own press and release, as the view hands them on after its selection tool.
    void WeldAt(double x, double y)
    {
        tool->HandleMessage(ToolMessage::LButtonDown, 0, CZqPoint(x, y, 0));
        tool->HandleMessage(ToolMessage::LButtonUp, 0, CZqPoint(x, y, 0));
    }
    QList<QList<QPointF>> Added()
    {
        QList<QList<QPointF>> added;
        for (int i = 3; i < layer.GetCurveApt().GetSize(); ++i) {
            QList<QPointF> points;
            // Rounds to a thousandth, so 59.9996 becomes 60 and whole lists can be compared with
            // EXPECT_EQ. qRound yields an int, which limits coordinates to about two million units
            // either way.
            for (const CZqPoint &p : Curve(i).m_ptArray)
                points << QPointF(qRound(p.x * 1000) / 1000.0, qRound(p.y * 1000) / 1000.0);
            added << points;
        }
        return added;
    }

    // With no copies the loop checks nothing, so the tests compare Added() before they call this.
    void ExpectAddedInTheSourcesColour()
    {
        for (int i = 3; i < layer.GetCurveApt().GetSize(); ++i)
            EXPECT_EQ(Curve(i).GetColor(), kSourceColour) << "copy " << i - 3;
    }

    CZqParalTool *tool = nullptr;
    int source = -1, left = -1, right = -1;
};

} // namespace

TEST(ParallelLines, WeldedCopiesRunBetweenTheBoundariesOnThePressSide)
{
    // From the source at y = 50, a typed distance of 1 puts the first copy 10 units off at 60, and
    // the spacing of 0.5 puts the next at 65. A distance of 0 takes the press point's own, 70 - 50
    // = 20, which gives 70 and 75. A press at y = 50 lies on neither side, and the copies go to 40
    // and 35.
    const struct
    {
        const char *name;
        const char *distance;
        QPointF press;
        QList<QList<QPointF>> added;
    } cases[] = {
        {"typed first distance", "1", {50, 70}, {{{10, 60}, {90, 60}}, {{10, 65}, {90, 65}}}},
        {"the press point's distance", "0", {50, 70}, {{{10, 70}, {90, 70}}, {{10, 75}, {90, 75}}}},
        {"a press on the source takes the second side",
         "1",
         {50, 50},
         {{{10, 40}, {90, 40}}, {{10, 35}, {90, 35}}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ParallelFixture fx;
        fx.layer.GetCurveApt()[0].SetColor(kSourceColour);
        fx.Input(CZqParalTool::kWeld, QStringLiteral("2"), QString::fromLatin1(c.distance),
                 QStringLiteral("0.5"));
        fx.Select({CurveRef(fx.source)}, {CurveRef(fx.left), CurveRef(fx.right)});
        // Press and release are sent separately, unlike in WeldAt, to catch the state between
        // them: the engine is ready, yet the layer still holds just its three curves.
        fx.tool->HandleMessage(ToolMessage::LButtonDown, 0, CZqPoint(c.press.x(), c.press.y(), 0));
        EXPECT_EQ(fx.tool->IsReady(), 1);
        EXPECT_EQ(fx.layer.GetCurveApt().GetSize(), 3);
        fx.tool->HandleMessage(ToolMessage::LButtonUp, 0, CZqPoint(c.press.x(), c.press.y(), 0));
        EXPECT_EQ(fx.Added(), c.added);
        fx.ExpectAddedInTheSourcesColour();
        EXPECT_EQ(fx.tool->IsReady(), 0);
        // The release also empties the drag selection, so another weld needs its source selected
        // anew.
        EXPECT_TRUE(fx.layer.GetDragInfoApt().isEmpty());
        fx.ExpectOneUndoStep();
    }
}

TEST(ParallelLines, AWeldPressWithoutItsSelectionOrCopiesAddsNothing)
{
    // Each case breaks one condition of the weld and keeps the others: a single dragged curve,
    // curves as boundaries, weld mode, and a count above zero.
    const struct
    {
        const char *name;
        int mode;
        bool twoDragged;
        bool textBoundary;
        const char *count;
    } cases[] = {
        {"two curves drag-selected", CZqParalTool::kWeld, true, false, "2"},
        {"a text as boundary", CZqParalTool::kWeld, false, true, "2"},
        {"no weld", 0, false, false, "2"},
        {"no copies", CZqParalTool::kWeld, false, false, "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ParallelFixture fx;
        QOELEMENTINFO second = CurveRef(fx.right);
        if (c.textBoundary) {
            CZqText text;
            text.SetText(QStringLiteral("t"));
            // The text takes the right boundary's place, so there are still two clicked entries
            // and only the kind of one is wrong.
            second = GetInfoBy3Val(fx.layer.AddText(text), ZQ_KIND_TEXT, 0);
        }
        fx.Input(c.mode, QString::fromLatin1(c.count), QStringLiteral("1"), QStringLiteral("0.5"));
        QList<QOELEMENTINFO> dragged{CurveRef(fx.source)};
        if (c.twoDragged)
            dragged << CurveRef(fx.left);
        fx.Select(dragged, {CurveRef(fx.left), second});
        // Taken after the text and the selection are in, so that the comparison below sees only
        // what the press does.
        const int step = fx.layer.GetCurFileIndex();
        fx.WeldAt(50, 70);
        EXPECT_TRUE(fx.Added().isEmpty());
        EXPECT_EQ(fx.tool->IsReady(), 0);
        EXPECT_EQ(fx.layer.GetCurFileIndex(), step);
        EXPECT_EQ(fx.host.lostEdits, QStringList());
    }
}

TEST(ParallelLines, AFreeRightClickMakesTheCopiesAsOneStep)
{
    ParallelFixture fx;
    fx.layer.GetCurveApt()[0].SetColor(kSourceColour);
    fx.Input(0, QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("0.5"));
    fx.Select({CurveRef(fx.source)}, {});
    fx.RightClick(50, 80);
    // The click at y = 80 is 30 off the source, but the typed distance wins and the copies start
    // at 60. Without boundaries they keep the source's full length, 0 to 100.
    EXPECT_EQ(fx.Added(),
              (QList<QList<QPointF>>{{{0, 60}, {100, 60}}, {{0, 65}, {100, 65}}, {{0, 70}, {100, 70}}}));
    fx.ExpectAddedInTheSourcesColour();
    fx.ExpectOneUndoStep();
}

TEST(ParallelLines, ARightClickWithNothingToCopyStoresNoStep)
{
    ParallelFixture fx;
    // The same input as in the free copy test above, so the empty selection alone is why nothing
    // is added.
    fx.Input(0, QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("0.5"));
    fx.Settle();
    fx.RightClick(50, 80);
    EXPECT_TRUE(fx.Added().isEmpty());
    EXPECT_EQ(fx.layer.GetCurFileIndex(), fx.step);
}

TEST(ParallelLines, TheViewHandsAWeldPressOverTheSelectionToTheEngine)
{
    ParallelFixture fx;
    fx.Input(CZqParalTool::kWeld, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0.5"));
    fx.Select({CurveRef(fx.source)}, {CurveRef(fx.left), CurveRef(fx.right)});
    // Sent through the view in device coordinates, not straight to the engine, so the selection
    // must outlast the view's own handling of the press for the copy to appear.
    fx.Send(ToolMessage::LButtonDown, fx.Device(50, 75));
    fx.Send(ToolMessage::LButtonUp, fx.Device(50, 75));
    EXPECT_EQ(fx.Added(), (QList<QList<QPointF>>{{{10, 60}, {90, 60}}}));
}

TEST(ParallelLines, ABoxSelectionAndAFreeRightClickOffsetAtTheClicksDistanceWithTheFieldsLeftEmpty)
{
    // A fresh program: the bar's hidden fields hold nothing yet.
    ParallelFixture fx;
    // An empty count still makes one copy, and an empty distance falls back to the click's own, 70
    // - 50 = 20.
    fx.Input(0, QString(), QString(), QString());
    fx.Settle();
    // The box encloses the whole source but only a middle piece of each boundary, and only the
    // source is copied.
    fx.Box(-5, 45, 105, 55);
    fx.RightClick(50, 70);
    EXPECT_EQ(fx.Added(), (QList<QList<QPointF>>{{{0, 70}, {100, 70}}}));
    fx.ExpectOneUndoStep();
}
