/*
 * Builds cut pieces directly in a layer's lists so that a test knows every reference it may look
 * up. Each builder raises a layer counter for the piece's mark, adds the curves, texts and circles
 * to the layer, and notes the returned references in the piece struct and in a local CQoGroup.
 * AddGroupRecord comes last because it hands that group to the layer: members and list entries
 * have to be in it by then. Elements already stored are changed through CurveOf, since the local
 * curves they came from are separate objects.
 */
#include "CutPartFixture.h"

#include "kernel/CQoGroup.h"

namespace {

QOELEMENTINFO Ref(int id, int kind, int sub = 0)
{
    return GetInfoBy3Val(id, kind, sub);
}

// The lookup result is dereferenced unchecked, so info must name a curve that is already in this
// layer.
CZqCurve &CurveOf(CZqLayer &layer, const QOELEMENTINFO &info)
{
    return *layer.GetCurveByInfo(info.id, info.kind, info.sub);
}

// The curve is taken by value, so the caller's own object keeps its old mark and line mode. The
// role goes into the returned reference and is not set on the curve.
QOELEMENTINFO AddMarkedCurve(CZqLayer &layer, CZqCurve curve, int mark, int lineMode, int role = 0)
{
    curve.SetSameCpMark(mark);
    curve.SetLineMode(lineMode, 1);
    return Ref(layer.AddCurve(curve), ZQ_KIND_CURVE, role);
}

// A notch across the host at the point, numbered by the layer's counter, listed in the layer's
// notch list and in the host's notch numbers.
QOELEMENTINFO AddNotch(CZqLayer &layer, const QOELEMENTINFO &host, double x, double y, int mark)
{
    // The notch is 4 long and centred on the point: for the FB notch of a piece at (0, 0) it runs
    // from (40, -12) to (40, -8) and crosses the seam edge at y = -10.
    CZqCurve notch = PieceLine(x, y - 2, x, y + 2);
    notch.SetDaoKouState(1);
    notch.SetSameCpMark(mark);
    notch.m_notch.number = ++layer.GetCounters().notch;
    CZqCurve &owner = CurveOf(layer, host);
    // One owner slot is filled, and the FengBian state is tested first, so a host with both that
    // state and the MaiWei mode would land in ownerFb.
    if (owner.GetFengBianState())
        notch.m_notch.ownerFb = host;
    else if (owner.GetLineMode() & ZQ_LM_MAIWEI)
        notch.m_notch.ownerSpecial = host;
    else
        notch.m_notch.ownerPlain = host;
    const QOELEMENTINFO info = Ref(layer.AddCurve(notch), ZQ_KIND_CURVE, ZQ_ROLE_NOTCH);
    layer.GetDaoKouApt().Add(info);
    // The host is looked up again instead of using owner, because a curve has been added to the
    // layer since that reference was taken.
    CurveOf(layer, host).m_notch.notchIds.Add(notch.m_notch.number);
    return info;
}

// FB and JB linked by a seam-width record of width 10.
void LinkSeamWidth(CZqLayer &layer, const QOELEMENTINFO &fb, const QOELEMENTINFO &jb)
{
    StruFbJbWid link;
    link.linkNo = ++layer.GetCounters().seamLink;
    link.jb = jb;
    link.fb = fb;
    link.width.width = 10.0;
    layer.GetStFJWApt().Add(link);
    // Both ends carry the same link number and both references, so the partner and the width can
    // be found from either curve.
    for (const QOELEMENTINFO &end : {fb, jb}) {
        CZqCurve &curve = CurveOf(layer, end);
        curve.m_link.linkNumber = link.linkNo;
        curve.m_link.jbRef = jb;
        curve.m_link.ownFbRef = fb;
        curve.m_link.fbWidth = link.width;
    }
}

// FB (role 5) around a JB of the rectangle, linked; the JB goes into the info's outline list.
void AddOutline(CZqLayer &layer, CQoGroup &group, CSameCpInfo &info, int mark, double x, double y, double w,
                double h, int symmetric, QOELEMENTINFO &fb, QOELEMENTINFO &jb)
{
    // Both curves must be in the layer before LinkSeamWidth looks them up. The FB becomes a group
    // member, while the JB is reached through the info's list and the link.
    CZqCurve net = PieceRectangle(x, y, w, h);
    net.SetSymCPState(symmetric);
    jb = AddMarkedCurve(layer, net, mark, ZQ_LM_JB);
    // The seam lies 10 outside on every side, matching the linked width: a net square from (0, 0)
    // to (100, 100) gets a seam from (-10, -10) to (110, 110).
    CZqCurve seam = PieceRectangle(x - 10, y - 10, w + 20, h + 20);
    seam.SetFengBianState(1);
    seam.SetSymCPState(symmetric);
    fb = AddMarkedCurve(layer, seam, mark, ZQ_LM_OUTLINE, ZQ_ROLE_FB_CURVE);
    LinkSeamWidth(layer, fb, jb);
    group.AddObject(fb);
    info.AddJbInfo(jb);
}

QOELEMENTINFO AddPieceText(CZqLayer &layer, const QString &value, double x, double y, int mark)
{
    CZqText text;
    text.SetText(value);
    text.SetStartPt(CZqPoint(x, y, 0.0));
    text.SetSameCpMark(mark);
    return Ref(layer.AddText(text), ZQ_KIND_TEXT);
}

int AddGroupRecord(CZqLayer &layer, CQoGroup &group, int mark, double x, double y)
{
    group.SetSameCpMark(mark);
    StruCaiPian &record = group.GetStruCaiPian();
    record.nSameCpMark = mark;
    record.texts[0] = QStringLiteral("前片");
    record.point = CZqPoint(x + 50, y + 50, 1.0);
    // Both frames assume a net area of 100 by 100, which holds for the plain square and for two
    // symmetric halves of 50 side by side. A builder of another size would need other frames.
    record.outlineFrame = {CZqPoint(x, y, 2.0), CZqPoint(x + 100, y + 100, 2.0)};
    record.seamFrame = {CZqPoint(x - 10, y - 10, 3.0), CZqPoint(x + 110, y + 110, 3.0)};
    const int id = layer.AddGroup(group);
    CQoGroup &added = *layer.GetGroupByID(id);
    // The id is known only after AddGroup, so it is written into the layer's group and not the
    // local one. The record list is filled after that, so its entry carries the id too.
    added.GetStruCaiPian().nGroupID = id;
    layer.GetStruCpApt().Add(added.GetStruCaiPian());
    return id;
}

} // namespace

CZqCurve PieceLine(double x1, double y1, double x2, double y2)
{
    CZqCurve curve(1, 0, 1.0, 0);
    curve.SetIsDrawStaEndpt(0);
    curve.m_ptArray.append(CZqPoint(x1, y1, 0.0));
    curve.m_ptArray.append(CZqPoint(x2, y2, 0.0));
    return curve;
}

CZqCurve PieceRectangle(double x, double y, double width, double height)
{
    // The first edge comes from PieceLine and three points follow. The fifth point repeats the
    // first, which closes the outline.
    CZqCurve curve = PieceLine(x, y, x + width, y);
    curve.m_ptArray.append(CZqPoint(x + width, y + height, 0.0));
    curve.m_ptArray.append(CZqPoint(x, y + height, 0.0));
    curve.m_ptArray.append(CZqPoint(x, y, 0.0));
    return curve;
}

PlainPiece AddPlainPiece(CZqLayer &layer, double x, double y)
{
    PlainPiece p;
    p.mark = ++layer.GetCounters().sameCpMark;
    CQoGroup group;
    CSameCpInfo &info = group.GetSameCpInfo();
    AddOutline(layer, group, info, p.mark, x, y, 100, 100, 0, p.fb, p.jb);
    p.fbNotch = AddNotch(layer, p.fb, x + 40, y - 10, p.mark);
    info.AddDaoKouInfo(p.fbNotch);

    CZqCurve maiWei = PieceLine(x, y + 5, x + 100, y + 5);
    maiWei.SetMwJbMark(++layer.GetCounters().maiWei);
    p.maiWei = AddMarkedCurve(layer, maiWei, p.mark, ZQ_LM_MAIWEI);
    // The MaiWei curve and the JB are paired by an equal mark. The JB is already stored, so its
    // mark is set in the layer.
    CurveOf(layer, p.jb).SetMwJbMark(maiWei.GetMwJbMark());
    p.maiWeiNotch = AddNotch(layer, p.maiWei, x + 60, y + 5, p.mark);
    info.AddDaoKouInfo(p.maiWeiNotch);
    info.AddMaiWei(p.maiWei);
    info.AddMaiWei(p.jb);

    p.grain = AddMarkedCurve(layer, PieceLine(x + 50, y + 20, x + 50, y + 80), p.mark, ZQ_LM_GRAIN,
                             ZQ_ROLE_GRAIN_LINE);
    group.AddObject(p.grain);
    layer.GetBuWenLInfoApt().Add(p.grain);

    const int chamMark = ++layer.GetCounters().chamfer;
    // The chamfer cuts the seam corner: at (0, 0) it runs from (100, -10) to (110, 0), and the
    // record keeps the corner point (110, -10). Curve, FB and record share one chamfer mark.
    CZqCurve corner = PieceLine(x + 100, y - 10, x + 110, y);
    corner.SetChamMark(chamMark);
    corner.SetFengBianState(1);
    p.chamfer = AddMarkedCurve(layer, corner, p.mark, ZQ_LM_OUTLINE, ZQ_ROLE_CHAMFER);
    group.AddObject(p.chamfer);
    CurveOf(layer, p.fb).SetChamMark(chamMark);
    StruParaFb chamferRecord;
    chamferRecord.chamMark = chamMark;
    chamferRecord.pt = ZQPOINT{x + 110, y - 10, 4.0};
    chamferRecord.fb = p.fb;
    chamferRecord.chamfer = p.chamfer;
    // The size before Add is the index the new record will get; the corner record below is handled
    // the same way.
    p.chamferRecord = layer.GetStruParaFbApt().GetSize();
    layer.GetStruParaFbApt().Add(chamferRecord);
    StruFBJiao cornerRecord;
    cornerRecord.pt = CZqPoint(x - 10, y - 10, 5.0);
    cornerRecord.fb1 = p.fb;
    cornerRecord.fb2 = p.fb;
    cornerRecord.mark = 1;
    p.corner = layer.GetStruFBJiaoApt().GetSize();
    layer.GetStruFBJiaoApt().Add(cornerRecord);

    p.nameText = AddPieceText(layer, QStringLiteral("前片"), x + 10, y + 90, p.mark);
    group.AddObject(p.nameText);

    CZqCurve inner = PieceLine(x + 10, y + 30, x + 90, y + 30);
    inner.SetColor(0x0000FF);
    p.innerLine = AddMarkedCurve(layer, inner, p.mark, ZQ_LM_INNER_LINE);
    // The list entry has its own colour, different from the curve's, so a test can tell which of
    // the two was kept.
    info.AddInLine(StruInfoNColor{p.innerLine, 0x00FF00});
    p.innerClosed = AddMarkedCurve(layer, PieceRectangle(x + 20, y + 40, 20, 20), p.mark, ZQ_LM_INNER_CLOSED);
    info.AddInClose(p.innerClosed);

    p.text = AddPieceText(layer, QStringLiteral("XL"), x + 60, y + 60, p.mark);
    info.AddInText(p.text);
    CZqCircle hole(CZqPoint(x + 70, y + 20, 0.0), 2.0);
    hole.SetSameCpMark(p.mark);
    hole.SetDaKongState(1);
    p.punchHole = Ref(layer.AddCircle(hole), ZQ_KIND_CIRCLE);
    info.AddDaKong(p.punchHole);
    CZqCircle sign(CZqPoint(x + 80, y + 20, 0.0), 1.0);
    sign.SetSameCpMark(p.mark);
    sign.SetDKSignState(1);
    p.holeSign = Ref(layer.AddCircle(sign), ZQ_KIND_CIRCLE);
    info.AddKongSign(p.holeSign);
    CZqPartDatas part;
    part.AddData(new CZqCurve(PieceLine(x + 30, y + 70, x + 40, y + 75)));
    part.SetSameCpMark(p.mark);
    p.part = Ref(layer.AddPart(part), ZQ_KIND_PART);
    info.AddInPart(p.part);
    p.cutCurve = AddMarkedCurve(layer, PieceLine(x + 10, y + 50, x + 90, y + 50), p.mark, ZQ_LM_CUT);
    info.AddCutCur(p.cutCurve);

    FillColorRegion fill;
    fill.fillColor = 0x336699;
    fill.picture = QByteArray("fill picture", 12);
    fill.outlineInfo.Add(p.jb);
    CurveRecord boundary;
    // The boundary is copied from the layer after the JB got its link and MaiWei mark, so the copy
    // includes both.
    boundary.curve = CurveOf(layer, p.jb);
    boundary.sourceId = p.jb.id;
    fill.outlineRecords.Add(boundary);
    p.fill = layer.AddRegion(fill);

    p.group = Ref(AddGroupRecord(layer, group, p.mark, x, y), ZQ_KIND_GROUP);
    return p;
}

SymmetricPiece AddSymmetricPiece(CZqLayer &layer, double x, double y)
{
    SymmetricPiece p;
    p.mark = ++layer.GetCounters().sameCpMark;
    CQoGroup group;
    group.SetSymCpFlag(1);
    // The halves meet at x + 50 and their seams overlap there: at x = 0 the left seam ends at 60
    // and the right one starts at 40. Both halves use the same mark and group but separate info
    // lists.
    AddOutline(layer, group, group.GetSameCpInfo(), p.mark, x, y, 50, 100, 0, p.fb, p.jb);
    AddOutline(layer, group, group.GetSymCpInfo(), p.mark, x + 50, y, 50, 100, 1, p.symFb, p.symJb);
    CZqCurve axis = PieceLine(x + 50, y, x + 50, y + 100);
    axis.SetSymmetryState(1);
    p.symLine = AddMarkedCurve(layer, axis, p.mark, ZQ_LM_PLAIN);
    group.GetSymCpInfo().SetSymLineInfo(p.symLine);
    p.innerLine = AddMarkedCurve(layer, PieceLine(x + 10, y + 30, x + 40, y + 30), p.mark, ZQ_LM_INNER_LINE);
    group.GetSameCpInfo().AddInLine(StruInfoNColor{p.innerLine, 0x0000FF});
    // This is the left inner line mirrored about the axis: 10 to 40 becomes 60 to 90 around x =
    // 50.
    CZqCurve mirrored = PieceLine(x + 60, y + 30, x + 90, y + 30);
    mirrored.SetSymCPState(1);
    p.symInnerLine = AddMarkedCurve(layer, mirrored, p.mark, ZQ_LM_INNER_LINE);
    group.GetSymCpInfo().AddInLine(StruInfoNColor{p.symInnerLine, 0xFF0000});
    p.group = Ref(AddGroupRecord(layer, group, p.mark, x, y), ZQ_KIND_GROUP);
    return p;
}
