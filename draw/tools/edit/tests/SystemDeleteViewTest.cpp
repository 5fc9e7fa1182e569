// The system delete view with its real engine over a cut piece, driven by window events: the
// right click deletes the selection with its notches and topstitch lines taken off their hosts
// and pieces first, never a group, and the fills whose reference points the last box caught;
// one undo step.
#include "CZqSystemDelTool.h"
#include "EditViewFixture.h"

#include "draw/views/tests/CutPartFixture.h"
#include "kernel/CQoGroup.h"
#include "kernel/FillColorRegion.h"
#include "kernel/ZqNotches.h"

#include <gtest/gtest.h>

namespace {

struct SystemDeleteFixture : EditViewFixture
{
    explicit SystemDeleteFixture(std::initializer_list<QPointF> referencePoints = {})
    {
        piece = AddPlainPiece(layer, 400, 400);
        // The piece's own fill comes first.
        firstRegion = layer.GetFillRegionApt().size();
        for (const QPointF &p : referencePoints) {
            FillColorRegion region;
            // A point at or beyond 1e20 is a fill without a reference point.
            if (p.x() < 1e19)
                region.refPoint = CZqPoint(p.x(), p.y(), 0.0);
            layer.AddRegion(region);
        }
        // Saved after the piece and the fills are in, so the step read below counts from the
        // finished setup.
        layer.DaoSaveTempFile();
        Show(QStringLiteral("CZqSystemDelView"), 600, 400);
        tool = view->MemberAs<CZqSystemDelTool>(QStringLiteral("E"));
        step = layer.GetCurFileIndex();
    }
    CQoGroup &Group() { return *layer.GetCpGrpByMarkVal(piece.mark); }
    CZqCurve &Fb() { return *layer.GetCurveByInfo(piece.fb.id, ZQ_KIND_CURVE, piece.fb.sub); }
    // Looks the element up by id and kind; the reference's sub value plays no part.
    bool Exists(const QOELEMENTINFO &ref) { return layer.GetIndex(ref.id, ref.kind) >= 0; }
    // Appends to the selection list directly and in the order given, so no box is drawn and no
    // fill is picked along the way.
    void Select(std::initializer_list<QOELEMENTINFO> refs)
    {
        for (const QOELEMENTINFO &ref : refs)
            layer.GetDragInfoApt().append(ref);
    }
    void RightClick()
    {
        Send(ToolMessage::RButtonDown, Device(20, 20));
        Send(ToolMessage::RButtonUp, Device(20, 20));
    }
    // Moves in four equal parts with the left button held, the last one reaching the far corner
    // before the release there.
    void Box(double x1, double y1, double x2, double y2)
    {
        Send(ToolMessage::LButtonDown, Device(x1, y1));
        for (int i = 1; i <= 4; ++i)
            Send(ToolMessage::MouseMove, Device(x1 + (x2 - x1) * i / 4, y1 + (y2 - y1) * i / 4),
                 Qt::NoModifier, Qt::LeftButton);
        Send(ToolMessage::LButtonUp, Device(x2, y2));
    }
    static bool Lists(const ZqList<QOELEMENTINFO> &list, const QOELEMENTINFO &ref)
    {
        for (const QOELEMENTINFO &entry : list)
            if (IsSameElement(entry, ref))
                return true;
        return false;
    }
    // A host curve lists its notches by this number, not by their ids. It is read from the notch's
    // own curve, so it must be asked for while the notch still exists.
    int NumberOf(const QOELEMENTINFO &notch)
    {
        return layer.GetCurveByInfo(notch.id, ZQ_KIND_CURVE, notch.sub)->m_notch.number;
    }
    void ExpectOneUndoStep()
    {
        EXPECT_EQ(layer.GetCurFileIndex(), step + 1);
        EXPECT_EQ(host.lostEdits, QStringList());
    }

    PlainPiece piece;
    int firstRegion = 0;
    CZqSystemDelTool *tool = nullptr;
    int step = 0;
};

} // namespace

TEST(SystemDeleteView, NotchesAroundAPlainCurveLeaveTheirHostAndPieceBeforeAllIsDeleted)
{
    SystemDeleteFixture fx;
    const QOELEMENTINFO n1 = fx.piece.fbNotch;
    const QOELEMENTINFO n2 = AfxDoDaoKouOnCur(fx.layer, fx.piece.fb, 150.0, 1e20, 4.0, 0);
    ASSERT_GE(n2.id, 0);
    // Kept from before the deletion, because the notches are gone when the host's list is checked.
    const int numbers[] = {fx.NumberOf(n1), fx.NumberOf(n2)};
    const int c = fx.AddLine(20, 300, 80, 300);
    const QOELEMENTINFO plain = GetInfoBy3Val(c, ZQ_KIND_CURVE, 0);
    // The plain curve stands between the two notches and the group comes last, so the deletion has
    // to cope with mixed kinds in one selection. The group is selected too but must survive,
    // together with the host curve.
    fx.Select({n1, plain, n2, fx.piece.group});
    fx.RightClick();
    for (const QOELEMENTINFO &ref : {n1, plain, n2})
        EXPECT_FALSE(fx.Exists(ref)) << ref.id;
    EXPECT_TRUE(fx.Exists(fx.piece.group));
    EXPECT_TRUE(fx.Exists(fx.piece.fb));
    for (const int number : numbers)
        EXPECT_FALSE(fx.Fb().m_notch.notchIds.contains(number)) << number;
    // A notch is listed in two more places besides its host: the layer's notch list and the
    // piece's own. An entry left in either would refer to a curve that no longer exists.
    for (const QOELEMENTINFO &notch : {n1, n2}) {
        EXPECT_FALSE(SystemDeleteFixture::Lists(fx.layer.GetDaoKouApt(), notch));
        EXPECT_FALSE(SystemDeleteFixture::Lists(fx.Group().GetSameCpInfo().GetDaoKouInfo(), notch));
    }
    // The other notch of the piece stays listed.
    EXPECT_TRUE(SystemDeleteFixture::Lists(fx.Group().GetSameCpInfo().GetDaoKouInfo(), fx.piece.maiWeiNotch));
    fx.ExpectOneUndoStep();
}

TEST(SystemDeleteView, ATopstitchLineLeavesItsHostAndThePiecesInnerLines)
{
    SystemDeleteFixture fx;
    // The topstitch line is set up by hand and tied in at four places: its own serial and source,
    // the layer's topstitch list, the host's serial list with its flag, and the piece's inner
    // lines. The deletion has to undo the last three.
    CZqCurve line = PieceLine(400, 380, 500, 380);
    line.SetJMXState(1);
    line.m_topstitch.serial = 7;
    line.m_topstitch.source = fx.piece.fb;
    const QOELEMENTINFO t = GetInfoBy3Val(fx.layer.AddCurve(line), ZQ_KIND_CURVE, -1);
    fx.layer.GetTopstitchApt().append(t);
    fx.Fb().m_topstitch.serialList = {7};
    fx.Fb().m_topstitch.hasTopstitch = 1;
    fx.Group().GetSameCpInfo().AddInLine(StruInfoNColor{t, 0});
    fx.layer.DaoSaveTempFile();
    // Read again after the save, so the setup above does not count as the test's one undo step.
    fx.step = fx.layer.GetCurFileIndex();

    fx.Select({t});
    fx.RightClick();
    EXPECT_FALSE(fx.Exists(t));
    EXPECT_TRUE(fx.Fb().m_topstitch.serialList.isEmpty());
    // The flag goes back to 0 here because serial 7 was the host's sole topstitch.
    EXPECT_EQ(fx.Fb().m_topstitch.hasTopstitch, 0);
    EXPECT_FALSE(SystemDeleteFixture::Lists(fx.layer.GetTopstitchApt(), t));
    for (const StruInfoNColor &inner : fx.Group().GetSameCpInfo().GetInLine())
        EXPECT_FALSE(IsSameElement(inner.info, t));
    fx.ExpectOneUndoStep();
}

TEST(SystemDeleteView, GroupsAloneDeleteNothingAndTakeNoStep)
{
    SystemDeleteFixture fx;
    const int curves = fx.layer.GetCurveApt().GetSize();
    fx.Select({fx.piece.group});
    fx.RightClick();
    EXPECT_TRUE(fx.Exists(fx.piece.group));
    EXPECT_EQ(fx.layer.GetCurveApt().GetSize(), curves);
    // The selection is emptied even though nothing in it could be deleted.
    EXPECT_TRUE(fx.layer.GetDragInfoApt().isEmpty());
    EXPECT_EQ(fx.layer.GetCurFileIndex(), fx.step);
    EXPECT_EQ(fx.host.lostEdits, QStringList());
}

TEST(SystemDeleteView, ABoxPicksFillsByTheirReferencePointsAndTheHighestGoesFirst)
{
    constexpr double none = 1e20;
    // The box below, (50,50) to (100,100), catches the points at places 2 and 5. Place 1 has no
    // reference point, so no box can pick it.
    SystemDeleteFixture fx({{30, 30}, {none, none}, {60, 60}, {30, 200}, {200, 200}, {90, 90}});
    const int first = fx.firstRegion;
    // A reference to the layer's own list, so the reads after the right click show what the
    // deletion left.
    ZqList<FillColorRegion> &regions = fx.layer.GetFillRegionApt();
    const int shown = fx.tool->AllReferencePoints().size();
    // Five of the six added fills have a point. The piece's own fill may show one more, so the
    // later check compares with this number instead of a fixed one.
    EXPECT_GE(shown, 5);
    // The names mark the fills, since places in the list shift when one is removed.
    regions[first + 2].colorName = QStringLiteral("two");
    regions[first + 5].colorName = QStringLiteral("five");
    regions[first + 3].colorName = QStringLiteral("three");
    fx.layer.DaoSaveTempFile();
    fx.step = fx.layer.GetCurFileIndex();

    fx.Box(50, 50, 100, 100);
    EXPECT_EQ(fx.tool->PickedRegions(), QList<int>({first + 2, first + 5}));
    // The order matters: with place 2 removed first, six fills become five and place 5 lies past
    // the end. Taking 5 first leaves place 2 valid.
    fx.RightClick();
    ASSERT_EQ(regions.size(), first + 4);
    for (const FillColorRegion &region : regions) {
        EXPECT_NE(region.colorName, QStringLiteral("two"));
        EXPECT_NE(region.colorName, QStringLiteral("five"));
    }
    // The fill from place 3 has moved down to place 2, which shows that just one fill before it
    // was removed.
    EXPECT_EQ(regions[first + 2].colorName, QStringLiteral("three"));
    QList<QPointF> left;
    for (const CZqPoint &p : fx.tool->AllReferencePoints())
        left << QPointF(p.x, p.y);
    // Just the two picked points leave the shown ones.
    EXPECT_EQ(left.size(), shown - 2);
    EXPECT_FALSE(left.contains(QPointF(60, 60)));
    EXPECT_FALSE(left.contains(QPointF(90, 90)));
    EXPECT_TRUE(left.contains(QPointF(30, 200)));
    EXPECT_TRUE(left.contains(QPointF(200, 200)));
    EXPECT_TRUE(fx.tool->PickedRegions().isEmpty());
    fx.ExpectOneUndoStep();
}

TEST(SystemDeleteView, ANewPressForgetsThePickAndEscKeepsIt)
{
    SystemDeleteFixture fx({{60, 60}, {90, 90}});
    fx.Box(50, 50, 100, 100);
    EXPECT_EQ(fx.tool->PickedRegions().size(), 2);
    // Escape leaves the picked fills as they are; it is the press of the next box that forgets
    // them.
    QTest::keyClick(fx.view.get(), Qt::Key_Escape);
    EXPECT_EQ(fx.tool->PickedRegions().size(), 2);
    fx.Box(300, 300, 310, 310);
    EXPECT_TRUE(fx.tool->PickedRegions().isEmpty());
    fx.RightClick();
    // The second box caught no reference point, so the right click finds no picked fill and both
    // added fills remain.
    EXPECT_EQ(fx.layer.GetFillRegionApt().size(), fx.firstRegion + 2);
}
