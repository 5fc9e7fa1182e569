// Moving cut pieces and loose elements by an offset, with everything the layer keeps about them.
#include "CutPartFixture.h"
#include "ViewTestSupport.h"

#include "CZqGroupMoveTool.h"

#include "kernel/CQoGroup.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <gtest/gtest.h>

namespace {

// The three parts differ and none is zero, so a swapped axis or a dropped z shows up in the
// checks.
const CZqPoint kOffset(10, 5, 1);

// A shown view with the move tool attached to it. The view belongs to the base, so it is still
// there when the tool is destroyed. Show() comes before Attach() because the tool takes the bare
// view pointer.
struct MoveFixture : ViewFixture
{
    MoveFixture()
    {
        Show();
        tool.Attach(view.get());
    }
    // Dereferences the lookup at once, so the reference must name a curve that is in the layer.
    CZqCurve &Curve(const QOELEMENTINFO &info) { return *layer.GetCurveByInfo(info.id, info.kind, info.sub); }
    // Returns a copy, so a point read before a move keeps its old values. The curve must have at
    // least one point.
    CZqPoint First(const QOELEMENTINFO &info) { return Curve(info).m_ptArray.first(); }

    CZqGroupMoveTool tool;
    MessageBoxRecorder boxes;
};

// The offset is written out here and not read from kOffset, so the two have to be changed
// together. The label tells which element failed when the check runs in a loop.
void ExpectMoved(const CZqPoint &after, const CZqPoint &before, const char *what)
{
    EXPECT_DOUBLE_EQ(after.x, before.x + 10) << what;
    EXPECT_DOUBLE_EQ(after.y, before.y + 5) << what;
    EXPECT_DOUBLE_EQ(after.z, before.z + 1) << what;
}

} // namespace

// A notch can be reached both as a member of the group and through its curve. An element shifted
// twice would be 20 off in x instead of 10, which the exact comparisons catch.
TEST(MoveGroup, EverythingOfThePieceMovesOnce)
{
    MoveFixture fx;
    const PlainPiece p = AddPlainPiece(fx.layer);
    // The second piece is never named in the move. Its outline, corner and record are the control
    // that the offset stays within the first piece.
    const PlainPiece other = AddPlainPiece(fx.layer, 300, 0);
    struct Watched
    {
        const char *name;
        QOELEMENTINFO info;
        CZqPoint before;
    };
    // Filled before the move with copied points; the same references are looked up again
    // afterwards.
    QList<Watched> watched;
    for (const auto &[name, info] :
         std::initializer_list<std::pair<const char *, QOELEMENTINFO>>{{"FB", p.fb},
                                                                       {"JB", p.jb},
                                                                       {"FB notch", p.fbNotch},
                                                                       {"MaiWei curve", p.maiWei},
                                                                       {"MaiWei notch", p.maiWeiNotch},
                                                                       {"grain line", p.grain},
                                                                       {"chamfer", p.chamfer},
                                                                       {"inner line", p.innerLine},
                                                                       {"inner closed line", p.innerClosed},
                                                                       {"cut curve", p.cutCurve}})
        watched.append({name, info, fx.First(info)});
    // The hole and the text are kept in arrays of their own, so they are read by index and not
    // through the curve lookup.
    const CZqPoint hole = fx.layer.GetCircleApt()[fx.layer.GetIndex(p.punchHole)].GetCenterPt();
    const CZqPoint textStart = fx.layer.GetTextApt()[fx.layer.GetIndex(p.text)].GetStartPt();
    const CZqPoint otherFb = fx.First(other.fb);
    // A full copy of the record. A reference would show the moved values on both sides of the
    // later comparisons.
    const StruCaiPian record = fx.layer.GetGroupByID(p.group.id)->GetStruCaiPian();
    const CZqPoint corner = fx.layer.GetStruFBJiaoApt()[p.corner].pt;
    const ZQPOINT chamferPt = fx.layer.GetStruParaFbApt()[p.chamferRecord].pt;
    const CZqPoint otherCorner = fx.layer.GetStruFBJiaoApt()[other.corner].pt;

    fx.tool.MoveGroup(p.group, &kOffset);

    for (const Watched &w : watched)
        ExpectMoved(fx.First(w.info), w.before, w.name);
    const CZqCircle &punch = fx.layer.GetCircleApt()[fx.layer.GetIndex(p.punchHole)];
    EXPECT_DOUBLE_EQ(punch.GetCenterPt().x, hole.x + 10);
    EXPECT_DOUBLE_EQ(punch.GetCenterPt().y, hole.y + 5);
    // A move is a pure shift, so the radius has to come out unchanged.
    EXPECT_DOUBLE_EQ(punch.GetRadius(), 2.0);
    const CZqPoint movedText = fx.layer.GetTextApt()[fx.layer.GetIndex(p.text)].GetStartPt();
    // The text's start is compared within 1e-9, where the curve points have to agree almost to the
    // last bit.
    EXPECT_NEAR(movedText.x, textStart.x + 10, 1e-9);
    EXPECT_NEAR(movedText.y, textStart.y + 5, 1e-9);
    // Compared exactly, because no arithmetic at all should have touched the other piece.
    EXPECT_EQ(fx.First(other.fb).x, otherFb.x);

    // The group's point moves in z too, its boxes only in x and y; the layer's record follows.
    const StruCaiPian &moved = fx.layer.GetGroupByID(p.group.id)->GetStruCaiPian();
    ExpectMoved(moved.point, record.point, "group point");
    for (int k = 0; k < 2; ++k) {
        EXPECT_DOUBLE_EQ(moved.outlineFrame[k].x, record.outlineFrame[k].x + 10);
        EXPECT_DOUBLE_EQ(moved.outlineFrame[k].y, record.outlineFrame[k].y + 5);
        EXPECT_DOUBLE_EQ(moved.outlineFrame[k].z, record.outlineFrame[k].z);
        EXPECT_DOUBLE_EQ(moved.seamFrame[k].y, record.seamFrame[k].y + 5);
        EXPECT_DOUBLE_EQ(moved.seamFrame[k].z, record.seamFrame[k].z);
    }
    // Entry 0 is the first piece added. It is compared with the group's own record, so the two
    // must agree after the move and not just each have changed.
    const StruCaiPian &listed = fx.layer.GetStruCpApt()[0];
    EXPECT_DOUBLE_EQ(listed.point.x, moved.point.x);
    EXPECT_DOUBLE_EQ(listed.seamFrame[1].y, moved.seamFrame[1].y);
    // The second piece's record has to stay where it was set up, at x 350; a stray shift would
    // give 360.
    EXPECT_DOUBLE_EQ(fx.layer.GetStruCpApt()[1].point.x, 350.0);
    ExpectMoved(fx.layer.GetStruFBJiaoApt()[p.corner].pt, corner, "corner record");
    // Only the position of the corner record changes; its mark is still 1 after the move.
    EXPECT_EQ(fx.layer.GetStruFBJiaoApt()[p.corner].mark, 1);
    const ZQPOINT movedChamfer = fx.layer.GetStruParaFbApt()[p.chamferRecord].pt;
    EXPECT_DOUBLE_EQ(movedChamfer.x, chamferPt.x + 10);
    EXPECT_DOUBLE_EQ(movedChamfer.y, chamferPt.y + 5);
    EXPECT_DOUBLE_EQ(movedChamfer.z, chamferPt.z + 1);
    EXPECT_DOUBLE_EQ(fx.layer.GetStruFBJiaoApt()[other.corner].pt.x, otherCorner.x);
    // Nothing in a plain piece is of a kind that the tool refuses, so no message appears.
    EXPECT_TRUE(fx.boxes.boxes().isEmpty());
}

// The kind decides, not the id. The first call passes a curve of the piece, the second the group's
// real id under the curve kind; a lookup by id alone would move the piece in the second call.
TEST(MoveGroup, AReferenceThatIsNoGroupMovesNothing)
{
    MoveFixture fx;
    const PlainPiece p = AddPlainPiece(fx.layer);
    const CZqPoint before = fx.First(p.fb);
    fx.tool.MoveGroup(p.fb, &kOffset);
    fx.tool.MoveGroups({GetInfoBy3Val(p.group.id, ZQ_KIND_CURVE, 0)}, &kOffset);
    EXPECT_EQ(fx.First(p.fb).x, before.x);
}

// A host curve from (0, 0) to (100, 0) with one notch at x 50. The host moves in each row; the
// flags decide whether the notch goes with it.
TEST(OffsetElements, NotchesOfAMovedCurve)
{
    struct GroupMoveToolCase
    {
        const char *name;
        // Non-zero gives the host the line mode ZQ_LM_JB, which holds its notches back unless
        // moveAll is set.
        int netOutline;
        // Takes the notches along even when moveNotches is 0, as the fourth row shows.
        int moveAll;
        int moveNotches;
        // Puts the notch into the list beside its host, so that it can be reached in two ways.
        bool notchInList;
        bool notchMoves;
    };
    const GroupMoveToolCase cases[] = {
        {"move notches", 0, 0, 1, false, true},
        {"notches stay", 0, 0, 0, false, false},
        {"a net outline keeps its notches", 1, 0, 1, false, false},
        {"move all notches moves a net outline's too", 1, 1, 0, false, true},
        {"a listed notch moves once", 0, 1, 1, true, true},
    };
    for (const GroupMoveToolCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each row, so no curve or notch entry is left over from the row before.
        MoveFixture fx;
        CZqCurve host = PieceLine(0, 0, 100, 0);
        if (c.netOutline)
            host.SetLineMode(ZQ_LM_JB, 1);
        // The host refers to its notch by the notch's number, which is set to 1 below, and not by
        // the id the layer hands out.
        host.m_notch.notchIds = {1};
        const QOELEMENTINFO hostRef = GetInfoBy3Val(fx.layer.AddCurve(host), ZQ_KIND_CURVE, 0);
        CZqCurve notch = PieceLine(50, -2, 50, 2);
        notch.m_notch.number = 1;
        const QOELEMENTINFO notchRef = GetInfoBy3Val(fx.layer.AddCurve(notch), ZQ_KIND_CURVE, ZQ_ROLE_NOTCH);
        fx.layer.GetDaoKouApt().Add(notchRef);
        RefList list{hostRef};
        // The extra entry is written with sub value 3. IsElementInList ignores that value, as its
        // own test shows.
        if (c.notchInList)
            list.append(GetInfoBy3Val(notchRef.id, ZQ_KIND_CURVE, 3));
        fx.tool.OffsetElements(list, &kOffset, c.moveAll, c.moveNotches);
        ExpectMoved(fx.First(hostRef), CZqPoint(0, 0, 0), "host");
        // The notch starts at x 50: 60 means moved once, 50 left alone, and 70 would mean moved
        // through the list and through the host.
        EXPECT_DOUBLE_EQ(fx.First(notchRef).x, c.notchMoves ? 60.0 : 50.0);
    }
}

TEST(OffsetElements, KindsPunchHolesAndWhatCannotMove)
{
    MoveFixture fx;
    CZqCurve hole = PieceRectangle(0, 0, 4, 4);
    hole.SetDaKongState(1);
    // The centre is stored apart from the curve's points, so it needs its own shift, here from (2,
    // 2, 0) to (12, 7, 1).
    hole.m_measure.centre = CZqPoint(2, 2, 0);
    const QOELEMENTINFO holeRef = GetInfoBy3Val(fx.layer.AddCurve(hole), ZQ_KIND_CURVE, 0);
    CZqCircle circle(CZqPoint(20, 20, 0), 3.5);
    const QOELEMENTINFO circleRef = GetInfoBy3Val(fx.layer.AddCircle(circle), ZQ_KIND_CIRCLE, 0);
    CZqPartDatas part;
    part.AddData(new CZqCurve(PieceLine(0, 0, 10, 0)));
    const QOELEMENTINFO partRef = GetInfoBy3Val(fx.layer.AddPart(part), ZQ_KIND_PART, 0);
    const ZQPOINT partMin = fx.layer.GetPartApt()[0].GetExternalRect().pt1;
    const QOELEMENTINFO rect = GetInfoBy3Val(fx.layer.AddRect(CZqRect()), ZQ_KIND_RECT, 0);
    CQoGroup group;
    const QOELEMENTINFO groupRef = GetInfoBy3Val(fx.layer.AddGroup(group), ZQ_KIND_GROUP, 0);
    // One entry has an id that no curve was given, and the rectangle and the group are kinds this
    // call does not move.
    RefList list{holeRef, GetInfoBy3Val(777, ZQ_KIND_CURVE, 0), circleRef, rect, partRef, groupRef};
    fx.tool.OffsetElements(list, &kOffset, 0, 1);
    // The call edits the caller's list: six entries go in and five are left.
    EXPECT_EQ(list.GetSize(), 5);
    ExpectMoved(fx.Curve(holeRef).m_measure.centre, CZqPoint(2, 2, 0), "hole centre");
    const CZqCircle &moved = fx.layer.GetCircleApt()[0];
    EXPECT_DOUBLE_EQ(moved.GetCenterPt().x, 30.0);
    EXPECT_DOUBLE_EQ(moved.GetCenterPt().y, 25.0);
    EXPECT_DOUBLE_EQ(moved.GetRadius(), 3.5);
    EXPECT_NEAR(fx.layer.GetPartApt()[0].GetExternalRect().pt1.x, partMin.x + 10, 1e-9);
    // Asserted, because the next line indexes into the recorded messages.
    ASSERT_EQ(fx.boxes.boxes().size(), 2);
    EXPECT_EQ(fx.boxes.boxes()[0].text, QStringLiteral("some kinds of selected entities can't be moved"));
    RefList empty;
    fx.tool.OffsetElements(empty, &kOffset, 1, 1);
    // An empty list adds no message, so the count stays at two.
    EXPECT_EQ(fx.boxes.boxes().size(), 2);
}

TEST(IsElementInList, ComparesIdAndKindOnly)
{
    // Id 3 is listed as a curve and id 4 as a text, so looking for id 4 as a curve has to fail
    // although the id is there.
    const RefList list{GetInfoBy3Val(3, ZQ_KIND_CURVE, 10), GetInfoBy3Val(4, ZQ_KIND_TEXT, 0)};
    const RefList empty;
    struct GroupMoveToolCase
    {
        QOELEMENTINFO info;
        const RefList *list;
        int expected;
    };
    const GroupMoveToolCase cases[] = {
        {GetInfoBy3Val(3, ZQ_KIND_CURVE, 0), &list, 1},
        {GetInfoBy3Val(4, ZQ_KIND_TEXT, 7), &list, 1},
        {GetInfoBy3Val(4, ZQ_KIND_CURVE, 0), &list, 0},
        {GetInfoBy3Val(3, ZQ_KIND_CURVE, 10), &empty, 0},
    };
    for (const GroupMoveToolCase &c : cases)
        EXPECT_EQ(IsElementInList(&c.info, c.list), c.expected) << c.info.id << "/" << c.info.kind;
    // A null reference counts as not in the list.
    EXPECT_EQ(IsElementInList(nullptr, &list), 0);
}
