// Copies of cut pieces and loose elements against the layer the copy should leave.
#include "CutPartFixture.h"
#include "ViewTestSupport.h"

#include "CZqSameCutTool.h"
#include "CollectRegionsOnSelection.h"

#include "kernel/CQoGroup.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <gtest/gtest.h>

namespace {

struct CopyFixture : ViewFixture
{
    CopyFixture()
    {
        Show();
        tool.Attach(view.get());
    }
    CZqCurve &Curve(const QOELEMENTINFO &info) { return *layer.GetCurveByInfo(info.id, info.kind, info.sub); }
    CQoGroup &Group(const QOELEMENTINFO &info) { return *layer.GetGroupByID(info.id); }
    CZqBase &Element(const QOELEMENTINFO &info) { return *layer.GetElementByInfo(info); }
    // Copies the groups alone; the new groups.
    RefList CopyPieces(const RefList &groups)
    {
        RefList newGroups, newElements, none;
        tool.CopyGroups(newGroups, newElements, groups, none, &layer);
        return newGroups;
    }
    RefList CopyLoose(RefList elements)
    {
        RefList newGroups, newElements;
        tool.CopyGroups(newGroups, newElements, RefList(), elements, &layer);
        return newElements;
    }
    QOELEMENTINFO MemberOfRole(CQoGroup &group, int role)
    {
        for (const QOELEMENTINFO &member : group.GetGroupDatas())
            if (member.sub == role)
                return member;
        return QOELEMENTINFO();
    }

    CZqSameCutPieceTool tool;
    MessageBoxRecorder boxes;
};

QList<int> Roles(const CQoGroup &group)
{
    QList<int> roles;
    for (const QOELEMENTINFO &member : group.GetGroupDatas())
        roles << member.sub;
    return roles;
}

} // namespace

TEST(CopyGroups, TwoPiecesTakeConsecutiveMarksOnEveryCopy)
{
    CopyFixture fx;
    const PlainPiece a = AddPlainPiece(fx.layer);
    const PlainPiece b = AddPlainPiece(fx.layer, 200, 0);
    const int counter = fx.layer.GetCounters().sameCpMark;
    const RefList copies = fx.CopyPieces({a.group, GetInfoBy3Val(a.jb.id, ZQ_KIND_CURVE, 0), b.group});
    ASSERT_EQ(copies.GetSize(), 2);
    EXPECT_EQ(fx.layer.GetCounters().sameCpMark, counter + 2);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const int mark = counter + 1 + k;
        CQoGroup &copy = fx.Group(copies[k]);
        EXPECT_EQ(copy.GetSameCpMark(), mark);
        EXPECT_EQ(copy.GetStruCaiPian().nSameCpMark, mark);
        EXPECT_EQ(copy.GetStruCaiPian().nGroupID, copy.GetID());
        EXPECT_EQ(copy.GetStruCaiPian().texts[0], QStringLiteral("前片"));
        EXPECT_EQ(fx.layer.GetCpGrpByMarkVal(mark), &copy);
        // The piece's record is listed by the layer.
        EXPECT_EQ(CZqCmdFuncSet::GetStruCpIndex(mark, fx.layer.GetStruCpApt()), 2 + k);
        RefList owned;
        fx.tool.CollectCutPieceRefs(owned, copy.GetSameCpInfo());
        for (const QOELEMENTINFO &member : copy.GetGroupDatas())
            owned.append(member);
        EXPECT_GE(owned.GetSize(), 14);
        for (const QOELEMENTINFO &info : owned) {
            // The notches of the MaiWei curve keep the source MaiWei curve's mark.
            const int expected = info.id == copy.GetSameCpInfo().GetDaoKouInfo()[0].id ? a.mark + k : mark;
            EXPECT_EQ(fx.Element(info).GetSameCpMark(), expected)
                << "element " << info.id << " kind " << info.kind;
        }
    }
}

TEST(CopyGroups, RolesNotchesAndLinksOfAPlainPiece)
{
    CopyFixture fx;
    const PlainPiece p = AddPlainPiece(fx.layer);
    fx.Group(p.group).GetSameCpInfo().AddFbWText(p.text);
    const CZqLayer::Counters before = fx.layer.GetCounters();
    const int notchesBefore = fx.layer.GetDaoKouApt().GetSize();
    const RefList copies = fx.CopyPieces({p.group});
    ASSERT_EQ(copies.GetSize(), 1);
    CQoGroup &copy = fx.Group(copies[0]);
    CSameCpInfo &info = copy.GetSameCpInfo();
    EXPECT_EQ(Roles(copy), (QList<int>{ZQ_ROLE_FB_CURVE, ZQ_ROLE_GRAIN_LINE, ZQ_ROLE_CHAMFER, 0}));
    const QOELEMENTINFO fb = fx.MemberOfRole(copy, ZQ_ROLE_FB_CURVE);
    const QOELEMENTINFO grain = fx.MemberOfRole(copy, ZQ_ROLE_GRAIN_LINE);
    const QOELEMENTINFO chamfer = fx.MemberOfRole(copy, ZQ_ROLE_CHAMFER);
    EXPECT_NE(fb.id, p.fb.id);
    EXPECT_EQ(fx.Curve(fb).GetFengBianState(), 1);
    EXPECT_EQ(fx.layer.GetTextApt().GetSize(), 4);

    // The net outline, copied with role 7 and listed, not a member.
    ASSERT_EQ(info.GetJbInfo().GetSize(), 1);
    const QOELEMENTINFO jb = info.GetJbInfo()[0];
    EXPECT_EQ(jb.sub, ZQ_ROLE_JB_COPY);
    EXPECT_EQ(fx.Curve(jb).GetLineMode(), ZQ_LM_JB);

    // Fresh notch numbers, the owners' lists rewritten, the owner in the slot of its kind.
    ASSERT_EQ(info.GetDaoKouInfo().GetSize(), 2);
    // The MaiWei curve is copied with the net outline, before the FB.
    const QOELEMENTINFO mwNotch = info.GetDaoKouInfo()[0];
    const QOELEMENTINFO fbNotch = info.GetDaoKouInfo()[1];
    EXPECT_EQ(fbNotch.sub, ZQ_ROLE_NOTCH);
    EXPECT_EQ(fx.Curve(fbNotch).m_notch.number, before.notch + 2);
    EXPECT_EQ(fx.Curve(fbNotch).m_notch.numberExtra, 0);
    EXPECT_EQ(fx.Curve(fb).m_notch.notchIds, ZqList<int>{before.notch + 2});
    EXPECT_EQ(fx.Curve(fbNotch).m_notch.ownerFb.id, fb.id);
    ASSERT_EQ(info.GetMaiWei().GetSize(), 2);
    EXPECT_EQ(info.GetMaiWei()[1].id, jb.id);
    const QOELEMENTINFO maiWei = info.GetMaiWei()[0];
    EXPECT_EQ(fx.Curve(mwNotch).m_notch.number, before.notch + 1);
    EXPECT_EQ(fx.Curve(maiWei).m_notch.notchIds, ZqList<int>{before.notch + 1});
    EXPECT_EQ(fx.Curve(maiWei).GetSameCpMark(), copy.GetSameCpMark());
    EXPECT_EQ(fx.Curve(mwNotch).m_notch.ownerSpecial.id, maiWei.id);
    EXPECT_EQ(fx.Curve(p.fb).m_notch.notchIds, ZqList<int>{fx.Curve(p.fbNotch).m_notch.number});
    EXPECT_EQ(fx.layer.GetDaoKouApt().GetSize(), notchesBefore + 2);
    EXPECT_EQ(fx.layer.GetDaoKouApt().last().id, fbNotch.id);
    EXPECT_EQ(fx.layer.GetCounters().notch, before.notch + 2);

    // The links take their counters.
    const CZqLayer::Counters after = fx.layer.GetCounters();
    EXPECT_EQ(after.seamLink, before.seamLink + 1);
    EXPECT_EQ(after.maiWei, before.maiWei + 1);
    EXPECT_EQ(after.chamfer, before.chamfer + 1);
    EXPECT_EQ(fx.Curve(fb).m_link.linkNumber, after.seamLink);
    EXPECT_EQ(fx.Curve(fb).m_link.jbRef.id, jb.id);
    EXPECT_EQ(fx.Curve(jb).m_link.linkNumber, after.seamLink);
    CZqCmdOpCp op;
    op.Init(&fx.layer);
    EXPECT_EQ(op.GetJBInfoByFBInfo(fb).id, jb.id);
    EXPECT_DOUBLE_EQ(op.GetFbWidthByJbInfo(jb).width, 10.0);
    EXPECT_EQ(fx.Curve(jb).GetMwJbMark(), after.maiWei);
    EXPECT_EQ(op.GetMWeiByJbInfo(jb).id, maiWei.id);
    EXPECT_EQ(fx.Curve(chamfer).GetChamMark(), after.chamfer);
    EXPECT_EQ(fx.Curve(fb).GetChamMark(), after.chamfer);
    EXPECT_EQ(fx.Curve(p.fb).GetChamMark(), before.chamfer);
    const StruParaFb &record = fx.layer.GetStruParaFbApt().last();
    EXPECT_EQ(record.chamMark, after.chamfer);
    EXPECT_EQ(record.fb.id, fb.id);
    EXPECT_EQ(record.chamfer.id, chamfer.id);
    EXPECT_DOUBLE_EQ(record.pt.x, fx.layer.GetStruParaFbApt()[p.chamferRecord].pt.x);
    EXPECT_EQ(fx.layer.GetBuWenLInfoApt().last().id, grain.id);
    EXPECT_EQ(fx.layer.GetBuWenLInfoApt().last().sub, ZQ_ROLE_GRAIN_LINE);

    // The lists are rebuilt for the copies; the FB width texts are not carried.
    ASSERT_EQ(info.GetInLine().GetSize(), 1);
    EXPECT_NE(info.GetInLine()[0].info.id, p.innerLine.id);
    EXPECT_EQ(info.GetInLine()[0].color, 0x00FF00u);
    for (const RefList *list : {&info.GetInClose(), &info.GetInText(), &info.GetDaKong(), &info.GetKongSign(),
                                &info.GetInPart(), &info.GetCutCur()})
        EXPECT_EQ(list->GetSize(), 1);
    EXPECT_EQ(info.GetInText()[0].kind, ZQ_KIND_TEXT);
    EXPECT_EQ(info.GetInPart()[0].kind, ZQ_KIND_PART);
    EXPECT_EQ(info.GetDaKong()[0].kind, ZQ_KIND_CIRCLE);
    EXPECT_TRUE(info.GetFbWText().isEmpty());
    EXPECT_EQ(copy.GetSymCpFlag(), 0);
}

TEST(CopyGroups, SymmetricPieceCopiesItsSymmetryLineAndHalf)
{
    CopyFixture fx;
    const SymmetricPiece p = AddSymmetricPiece(fx.layer);
    const RefList copies = fx.CopyPieces({p.group});
    ASSERT_EQ(copies.GetSize(), 1);
    CQoGroup &copy = fx.Group(copies[0]);
    EXPECT_EQ(copy.GetSymCpFlag(), 1);
    const QOELEMENTINFO axis = copy.GetSymCpInfo().GetSymLineInfo();
    EXPECT_EQ(axis.sub, ZQ_ROLE_SYMMETRY_LINE);
    EXPECT_NE(axis.id, p.symLine.id);
    EXPECT_EQ(fx.Curve(axis).GetSymmetryState(), 1);
    EXPECT_EQ(fx.Curve(axis).GetSameCpMark(), copy.GetSameCpMark());
    ASSERT_EQ(copy.GetSameCpInfo().GetJbInfo().GetSize(), 1);
    ASSERT_EQ(copy.GetSymCpInfo().GetJbInfo().GetSize(), 1);
    EXPECT_EQ(fx.Curve(copy.GetSymCpInfo().GetJbInfo()[0]).GetSymCPState(), 1);
    EXPECT_EQ(fx.Curve(copy.GetSameCpInfo().GetJbInfo()[0]).GetSymCPState(), 0);
    ASSERT_EQ(copy.GetSymCpInfo().GetInLine().GetSize(), 1);
    EXPECT_EQ(copy.GetSymCpInfo().GetInLine()[0].color, 0xFF0000u);
    EXPECT_EQ(fx.Curve(copy.GetSymCpInfo().GetInLine()[0].info).GetSameCpMark(), copy.GetSameCpMark());
    EXPECT_EQ(copy.GetSameCpInfo().GetInLine()[0].color, 0x0000FFu);
    EXPECT_EQ(Roles(copy), (QList<int>{ZQ_ROLE_FB_CURVE, ZQ_ROLE_FB_CURVE}));
}

TEST(CopyGroups, DeadListEntriesArePrunedButADeadInnerLineStays)
{
    CopyFixture fx;
    const PlainPiece p = AddPlainPiece(fx.layer);
    for (const QOELEMENTINFO &gone : {p.text, p.punchHole, p.part, p.cutCurve, p.innerLine})
        ASSERT_TRUE(fx.layer.DeleteObject(gone));
    const RefList copies = fx.CopyPieces({p.group});
    ASSERT_EQ(copies.GetSize(), 1);
    CSameCpInfo &source = fx.Group(p.group).GetSameCpInfo();
    EXPECT_TRUE(source.GetInText().isEmpty());
    EXPECT_TRUE(source.GetDaKong().isEmpty());
    EXPECT_TRUE(source.GetInPart().isEmpty());
    EXPECT_TRUE(source.GetCutCur().isEmpty());
    EXPECT_EQ(source.GetKongSign().GetSize(), 1);
    ASSERT_EQ(source.GetInLine().GetSize(), 1);
    EXPECT_EQ(source.GetInLine()[0].info.id, p.innerLine.id);
    CSameCpInfo &copy = fx.Group(copies[0]).GetSameCpInfo();
    EXPECT_TRUE(copy.GetInLine().isEmpty());
    EXPECT_TRUE(copy.GetInText().isEmpty());
    EXPECT_EQ(copy.GetKongSign().GetSize(), 1);
}

TEST(CopyGroups, AnFbWithoutANetOutlineIsDropped)
{
    CopyFixture fx;
    const PlainPiece p = AddPlainPiece(fx.layer);
    fx.layer.GetStFJWApt().clear();
    const RefList copies = fx.CopyPieces({p.group});
    ASSERT_EQ(copies.GetSize(), 1);
    CQoGroup &copy = fx.Group(copies[0]);
    EXPECT_EQ(Roles(copy), (QList<int>{ZQ_ROLE_GRAIN_LINE, ZQ_ROLE_CHAMFER, 0}));
    EXPECT_TRUE(copy.GetSameCpInfo().GetJbInfo().isEmpty());
    // No FB copy to pair with: the chamfer curve takes its mark, no chamfer record is made.
    EXPECT_EQ(fx.layer.GetStruParaFbApt().GetSize(), 1);
    EXPECT_EQ(fx.Curve(fx.MemberOfRole(copy, ZQ_ROLE_CHAMFER)).GetChamMark(), fx.layer.GetCounters().chamfer);
}

TEST(CopyGroups, AGroupThatIsGoneStillAdvancesTheMark)
{
    CopyFixture fx;
    const PlainPiece p = AddPlainPiece(fx.layer);
    const int counter = fx.layer.GetCounters().sameCpMark;
    EXPECT_TRUE(fx.CopyPieces({GetInfoBy3Val(p.group.id + 500, ZQ_KIND_GROUP, 0)}).isEmpty());
    EXPECT_EQ(fx.layer.GetCounters().sameCpMark, counter + 1);
    RefList newGroups, newElements, elements{p.jb};
    fx.tool.CopyGroups(newGroups, newElements, {p.group}, elements, nullptr);
    EXPECT_TRUE(newGroups.isEmpty());
    EXPECT_TRUE(newElements.isEmpty());
    EXPECT_EQ(fx.layer.GetCounters().sameCpMark, counter + 1);
}

TEST(CopyElements, LooseElementsFollowTheMarkRules)
{
    CopyFixture fx;
    const PlainPiece p = AddPlainPiece(fx.layer);
    CZqCurve loose = PieceLine(0, 200, 50, 200);
    loose.SetSameCpMark(7);
    loose.SetLineMode(ZQ_LM_TOPSTITCH, 1);
    const QOELEMENTINFO plain = GetInfoBy3Val(fx.layer.AddCurve(loose), ZQ_KIND_CURVE, 0);
    CZqCircle free(CZqPoint(5, 5, 0), 3);
    const QOELEMENTINFO freeCircle = GetInfoBy3Val(fx.layer.AddCircle(free), ZQ_KIND_CIRCLE, 0);
    fx.Element(p.text).SetSameCpMark(p.mark);
    static_cast<CZqText &>(fx.Element(p.text)).SetIsCpProtyText(1);
    struct SameCutToolCase
    {
        const char *name;
        QOELEMENTINFO source;
        int mark;
        int lineMode;
    };
    const SameCutToolCase cases[] = {
        {"inner line loses its piece bits", p.innerLine, -1, ZQ_LM_PLAIN},
        {"closed inner line", p.innerClosed, -1, ZQ_LM_PLAIN},
        {"net outline", p.jb, -1, ZQ_LM_PLAIN},
        {"a curve without piece bits keeps its mark", plain, 7, ZQ_LM_TOPSTITCH},
        {"a MaiWei curve keeps its mark", p.maiWei, p.mark, ZQ_LM_MAIWEI},
        {"text of a piece", p.text, -1, -1},
        {"punch hole", p.punchHole, -1, -1},
        {"free circle", freeCircle, -1, -1},
        {"part", p.part, -1, -1},
    };
    for (const SameCutToolCase &c : cases) {
        SCOPED_TRACE(c.name);
        const RefList made = fx.CopyLoose({c.source});
        ASSERT_EQ(made.GetSize(), 1);
        EXPECT_EQ(made[0].kind, c.source.kind);
        EXPECT_EQ(made[0].sub, 0);
        EXPECT_NE(made[0].id, c.source.id);
        CZqBase &copy = fx.Element(made[0]);
        EXPECT_EQ(copy.GetSameCpMark(), c.mark);
        if (c.lineMode >= 0) {
            EXPECT_EQ(copy.GetLineMode(), c.lineMode);
        }
        if (c.source.kind == ZQ_KIND_TEXT) {
            EXPECT_EQ(static_cast<CZqText &>(copy).GetIsCpProtyText(), 0);
            EXPECT_EQ(static_cast<CZqText &>(copy).GetIsDimensionText(), 0);
        }
    }
    EXPECT_TRUE(fx.boxes.boxes().isEmpty());
}

TEST(CopyElements, OneMessagePerElementOfAnUnsupportedKind)
{
    CopyFixture fx;
    const PlainPiece p = AddPlainPiece(fx.layer);
    const QOELEMENTINFO rect = GetInfoBy3Val(fx.layer.AddRect(CZqRect()), ZQ_KIND_RECT, 0);
    const QOELEMENTINFO arc = GetInfoBy3Val(fx.layer.AddArcCircle(CZqArcCircle()), ZQ_KIND_ARC, 0);
    const QOELEMENTINFO gone = GetInfoBy3Val(9999, ZQ_KIND_CURVE, 0);
    RefList newGroups, newElements, elements{rect, gone, p.grain, p.group, arc};
    fx.tool.CopyGroups(newGroups, newElements, RefList(), elements, &fx.layer);
    ASSERT_EQ(fx.boxes.boxes().size(), 3);
    for (const MessageBoxRequest &box : fx.boxes.boxes()) {
        EXPECT_EQ(box.text, QStringLiteral("some kinds of selected entities can't be copied"));
        EXPECT_EQ(box.type & 0xF, unsigned(MB_OK));
    }
    ASSERT_EQ(newElements.GetSize(), 1);
    EXPECT_EQ(elements.GetSize(), 4);
}

TEST(CopyElements, ALooseCurveWithNotchesGetsNotchCopies)
{
    CopyFixture fx;
    const PlainPiece p = AddPlainPiece(fx.layer);
    const int listed = fx.layer.GetDaoKouApt().GetSize();
    const RefList made = fx.CopyLoose({p.fb});
    ASSERT_EQ(made.GetSize(), 1);
    ASSERT_EQ(fx.layer.GetDaoKouApt().GetSize(), listed + 1);
    const CZqCurve &notch = fx.Curve(fx.layer.GetDaoKouApt().last());
    EXPECT_EQ(notch.m_notch.ownerFb.id, made[0].id);
    EXPECT_EQ(fx.Curve(made[0]).m_notch.notchIds, ZqList<int>{notch.m_notch.number});
    EXPECT_EQ(notch.GetSameCpMark(), -1);
    // A plain owner keeps the notch in its plain slot.
    CZqCurve host = PieceLine(0, 300, 100, 300);
    host.m_notch.notchIds = fx.Curve(p.fb).m_notch.notchIds;
    const QOELEMENTINFO plainHost = GetInfoBy3Val(fx.layer.AddCurve(host), ZQ_KIND_CURVE, 0);
    const RefList again = fx.CopyLoose({plainHost});
    EXPECT_EQ(fx.Curve(fx.layer.GetDaoKouApt().last()).m_notch.ownerPlain.id, again[0].id);
}

TEST(CopyElements, AFillOnTheCopiedOutlineIsDuplicatedAndTheSourceFollowsTheCopy)
{
    CopyFixture fx;
    const PlainPiece p = AddPlainPiece(fx.layer);
    FillColorRegion other;
    other.outlineInfo.Add(p.fb);
    fx.layer.AddRegion(other);
    const RefList made = fx.CopyLoose({p.jb});
    ASSERT_EQ(made.GetSize(), 1);
    ZqList<FillColorRegion> &fills = fx.layer.GetFillRegionApt();
    ASSERT_EQ(fills.GetSize(), 3);
    EXPECT_EQ(fills[p.fill].outlineRecords[0].sourceId, made[0].id);
    EXPECT_EQ(fills[2].outlineRecords[0].sourceId, p.jb.id);
    EXPECT_EQ(fills[2].picture, fills[p.fill].picture);
    EXPECT_EQ(fills[2].fillColor, 0x336699u);
    EXPECT_EQ(fills[1].outlineInfo[0].id, p.fb.id);
    EXPECT_EQ(fx.layer.GetRegionState(), 0);
}

TEST(CopyGroups, ACopiedTopstitchInnerLineIsDetachedFromItsSource)
{
    CopyFixture fx;
    const PlainPiece p = AddPlainPiece(fx.layer);
    CZqCurve &line = fx.Curve(p.innerLine);
    line.SetJMXState(1);
    line.m_topstitch.serial = 4;
    line.m_topstitch.source = p.jb;
    line.MarkChanged();
    const RefList copies = fx.CopyPieces({p.group});
    ASSERT_EQ(copies.GetSize(), 1);
    const CZqCurve &copy = fx.Curve(fx.Group(copies[0]).GetSameCpInfo().GetInLine()[0].info);
    EXPECT_EQ(copy.GetJMXState(), 1);
    EXPECT_EQ(copy.m_topstitch.serial, -1);
    EXPECT_EQ(copy.m_topstitch.source.id, -1);
    EXPECT_EQ(fx.Curve(p.innerLine).m_topstitch.serial, 4);
}

TEST(CopyNotches, TheExtractionToolsCallSkipsAndPrunes)
{
    CopyFixture fx;
    const PlainPiece p = AddPlainPiece(fx.layer);
    const QOELEMENTINFO owner =
        GetInfoBy3Val(fx.layer.AddCurve(PieceLine(0, 400, 100, 400)), ZQ_KIND_CURVE, 0);
    ASSERT_EQ(fx.tool.BindSourceLayer(&fx.layer), 1);
    EXPECT_EQ(fx.tool.BindSourceLayer(nullptr), 0);
    const int counter = fx.layer.GetCounters().notch;
    RefList out;
    RefList notches{p.fbNotch, p.text, GetInfoBy3Val(8888, ZQ_KIND_CURVE, 0), p.maiWeiNotch};
    fx.tool.CopyNotches(out, notches, owner, -1);
    ASSERT_EQ(out.GetSize(), 2);
    EXPECT_EQ(notches.GetSize(), 3);
    EXPECT_EQ(fx.Curve(owner).m_notch.notchIds, (ZqList<int>{counter + 1, counter + 2}));
    for (const QOELEMENTINFO &notch : out) {
        EXPECT_EQ(notch.sub, ZQ_ROLE_NOTCH);
        EXPECT_EQ(fx.Curve(notch).m_notch.ownerPlain.id, owner.id);
        EXPECT_EQ(fx.Curve(notch).GetSameCpMark(), -1);
    }
    // An owner that is no curve gets nothing.
    RefList none;
    fx.tool.CopyNotches(none, notches, p.text, -1);
    EXPECT_TRUE(none.isEmpty());
}

TEST(CopyLinks, EveryChamferEntryAdvancesTheCounter)
{
    CopyFixture fx;
    const PlainPiece p = AddPlainPiece(fx.layer);
    ASSERT_EQ(fx.tool.BindSourceLayer(&fx.layer), 1);
    const int counter = fx.layer.GetCounters().chamfer;
    QList<CZqSameCutPieceTool::FbPair> pairs{{GetInfoBy3Val(7777, ZQ_KIND_CURVE, 5), p.fb}, {p.fb, p.fb}};
    RefList chamfers{p.text, GetInfoBy3Val(9999, ZQ_KIND_CURVE, 9), p.chamfer};
    fx.tool.LinkChamferCurves(pairs, chamfers);
    EXPECT_EQ(fx.layer.GetCounters().chamfer, counter + 3);
    EXPECT_EQ(chamfers.GetSize(), 2);
    // The pair whose old FB is gone was pruned on the way.
    EXPECT_EQ(pairs.size(), 1);
    EXPECT_EQ(fx.Curve(p.chamfer).GetChamMark(), counter + 3);
    EXPECT_EQ(fx.layer.GetStruParaFbApt().last().chamMark, counter + 3);
    const CZqSameCutPieceTool::FbPair none = fx.tool.FindChamferPair(pairs, -5);
    EXPECT_EQ(none.oldFb.id, -1);
    EXPECT_EQ(none.newFb.kind, -1);
}

TEST(CopyLinks, ASeamWidthRecordReplacesTheFirstOneOfItsNetOutline)
{
    CopyFixture fx;
    const PlainPiece p = AddPlainPiece(fx.layer);
    StruFbJbWid second;
    second.linkNo = 50;
    second.jb = p.jb;
    fx.layer.GetStFJWApt().append(second);
    StruFbJbWid record;
    record.linkNo = 99;
    record.jb = p.jb;
    fx.tool.RegisterGrainLinesAndWidths({GetInfoBy3Val(p.grain.id, ZQ_KIND_CURVE, 6)}, {record});
    const ZqList<StruFbJbWid> &widths = fx.layer.GetStFJWApt();
    ASSERT_EQ(widths.GetSize(), 2);
    EXPECT_EQ(widths[0].linkNo, 50);
    EXPECT_EQ(widths[1].linkNo, 99);
    EXPECT_EQ(fx.layer.GetBuWenLInfoApt().GetSize(), 2);
}

TEST(CollectRegionsOnSelection, RegionsWhoseBoundaryLiesOnTheElements)
{
    CZqLayer layer;
    auto region = [&layer](QList<int> boundary, QList<int> elements) {
        FillColorRegion r;
        for (int id : boundary) {
            CurveRecord record;
            record.sourceId = id;
            r.outlineRecords.Add(record);
        }
        for (int id : elements)
            r.outlineInfo.Add(GetInfoBy3Val(id, ZQ_KIND_CURVE, 0));
        layer.AddRegion(r);
    };
    region({1, 2}, {});
    region({1, 3}, {});
    region({}, {2, 9});
    region({}, {9, 2});
    region({}, {});
    region({2}, {9});
    const ZqList<QOELEMENTINFO> elements{GetInfoBy3Val(1, ZQ_KIND_TEXT, 4),
                                         GetInfoBy3Val(2, ZQ_KIND_CURVE, 0)};
    QList<int> indexes{42};
    CollectRegionsOnSelection(&layer, indexes, elements);
    EXPECT_EQ(indexes, (QList<int>{0, 2, 5}));
    CollectRegionsOnSelection(&layer, indexes, {});
    EXPECT_TRUE(indexes.isEmpty());
    CollectRegionsOnSelection(nullptr, indexes, elements);
    EXPECT_TRUE(indexes.isEmpty());
    EXPECT_EQ(layer.GetFillRegionApt().GetSize(), 6);
}
