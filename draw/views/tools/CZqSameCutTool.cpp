// Copying loose elements, whole cut pieces and their lists.
#include "CZqSameCutTool.h"

#include "CollectRegionsOnSelection.h"

#include "kernel/CQoGroup.h"
#include "kernel/CZqLayer.h"
#include "libs/sqldb/AfxMessageBox.h"

namespace {

// Duplicates loose elements and whole cut pieces from the bound source layer into the attached
// layer. BindSourceLayer comes first, since the lookups go through the pointers it stores. For a
// piece, CopyCutPieceGroup copies the member curves and texts with their nets, then links
// chamfers, creates the group record, and finally fills the group's info lists, which need that
// record. Loose elements go through CopyElements, which also remembers old and new ids so that
// fills can follow. Since both layers may be the same one, elements are mostly copied by value
// before anything is added.
const QOELEMENTINFO kNone = GetInfoBy3Val(-1, -1, -1);
const int kPieceLineBits = ZQ_LM_JB | ZQ_LM_INNER_LINE | ZQ_LM_INNER_CLOSED;

// Gives null for a null layer, an unknown reference or an index outside the array, so callers need
// only one test. The pointer leads into the array and should not be kept across an add.
template <typename T> T *ElementIn(CZqLayer *layer, ZqArray<T> &array, const QOELEMENTINFO &info)
{
    const int index = layer ? layer->GetIndex(info) : -1;
    return index >= 0 && index < array.GetSize() ? array.GetPtr(index) : nullptr;
}

} // namespace

CZqSameCutPieceTool::CZqSameCutPieceTool() = default;

CZqSameCutPieceTool::~CZqSameCutPieceTool() = default;

int CZqSameCutPieceTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    return 1;
}

// A null layer leaves an earlier binding as it was. The stored pointers belong to the layer, which
// must outlive their use here.
int CZqSameCutPieceTool::BindSourceLayer(CZqLayer *layer)
{
    if (!layer)
        return 0;
    m_pSrcLayer = layer;
    m_SrcCmdOpCp.Init(layer);
    m_SrcCmdFuncSet.Init(layer);
    m_pSrcCurves = &layer->GetCurveApt();
    m_pSrcTexts = &layer->GetTextApt();
    m_pSrcCircles = &layer->GetCircleApt();
    m_pSrcParts = &layer->GetPartApt();
    m_pSrcGroups = &layer->GetGroupApt();
    m_pSrcParaFb = &layer->GetStruParaFbApt();
    return 1;
}

CQoGroup *CZqSameCutPieceTool::SourceGroup(const QOELEMENTINFO &group) const
{
    return group.kind == ZQ_KIND_GROUP && m_pSrcGroups ? ElementIn(m_pSrcLayer, *m_pSrcGroups, group)
                                                       : nullptr;
}

CZqCurve *CZqSameCutPieceTool::SourceCurve(const QOELEMENTINFO &curve) const
{
    return curve.kind == ZQ_KIND_CURVE && m_pSrcCurves ? ElementIn(m_pSrcLayer, *m_pSrcCurves, curve)
                                                       : nullptr;
}

// The output lists are cleared only after the binding succeeds; with a null layer they keep their
// contents. A group that cannot be copied still uses up its mark.
void CZqSameCutPieceTool::CopyGroups(RefList &newGroups, RefList &newElements, const RefList &groups,
                                     RefList &elements, CZqLayer *layer)
{
    if (!BindSourceLayer(layer) || !m_pLayer)
        return;
    newGroups.clear();
    newElements.clear();
    for (const QOELEMENTINFO &group : groups) {
        if (group.kind != ZQ_KIND_GROUP)
            continue;
        const int mark = ++m_pLayer->GetCounters().sameCpMark;
        // The id is taken at once, because the next group added may move the groups and leave the
        // pointer stale.
        if (CQoGroup *copy = CopyCutPieceGroup(group, mark))
            newGroups.append(GetInfoBy3Val(copy->GetID(), ZQ_KIND_GROUP, 0));
    }
    // The layer is already bound, hence bind 0; mark -1 stands for belonging to no piece.
    if (!elements.isEmpty())
        CopyElements(newElements, elements, layer, 0, -1);
}

// References gone from the source are removed from elements, while kinds that cannot be copied
// stay in it and raise a message. Copied notches go to the layer's notch list and not to out.
void CZqSameCutPieceTool::CopyElements(RefList &out, RefList &elements, CZqLayer *layer, int bind, int mark)
{
    if (bind)
        BindSourceLayer(layer);
    if (!m_pSrcLayer || !m_pLayer)
        return;
    std::map<int, int> ids;
    for (int i = 0; i < elements.GetSize();) {
        const QOELEMENTINFO source = elements.at(i);
        if (m_pSrcLayer->GetIndex(source) < 0) {
            elements.removeAt(i);
            continue;
        }
        ++i;
        CZqBase *element = m_pSrcLayer->GetElementByInfo(source);
        QOELEMENTINFO made = kNone;
        if (element && source.kind == ZQ_KIND_CURVE) {
            CZqCurve copy = *static_cast<CZqCurve *>(element);
            // Loose copies lose their role in a piece. A curve whose mode is only ZQ_LM_JB would
            // be left with 0 and so becomes ZQ_LM_PLAIN; one with further bits keeps those. Curves
            // without piece bits keep mode and mark unchanged.
            if (copy.GetLineMode() & kPieceLineBits) {
                copy.SetSameCpMark(mark);
                const int mode = copy.GetLineMode() & ~kPieceLineBits;
                copy.SetLineMode(mode ? mode : ZQ_LM_PLAIN, 1);
            }
            made = GetInfoBy3Val(m_pLayer->AddCurve(copy), ZQ_KIND_CURVE, 0);
            // The added curve still lists the source's notch numbers at this point;
            // CopyCurveNotches replaces them with those of the copies.
            if (!copy.m_notch.notchIds.isEmpty()) {
                RefList notches;
                CopyCurveNotches(notches, made, mark);
                for (const QOELEMENTINFO &notch : notches)
                    m_pLayer->GetDaoKouApt().append(notch);
            }
        } else if (element && source.kind == ZQ_KIND_TEXT) {
            CZqText copy = *static_cast<CZqText *>(element);
            // A mark of 0 or more means the text belongs to a piece. Only then does it take the
            // new mark and lose its dimension and CpProty flags.
            if (copy.GetSameCpMark() >= 0) {
                copy.SetSameCpMark(mark);
                copy.SetIsDimensionText(0);
                copy.SetIsCpProtyText(0);
            }
            made = GetInfoBy3Val(m_pLayer->AddText(copy), ZQ_KIND_TEXT, 0);
        } else if (element && source.kind == ZQ_KIND_CIRCLE) {
            CZqCircle copy = *static_cast<CZqCircle *>(element);
            if (copy.GetSameCpMark() >= 0)
                copy.SetSameCpMark(mark);
            made = GetInfoBy3Val(m_pLayer->AddCircle(copy), ZQ_KIND_CIRCLE, 0);
        } else if (element && source.kind == ZQ_KIND_PART) {
            CZqPartDatas copy = *static_cast<CZqPartDatas *>(element);
            if (copy.GetSameCpMark() >= 0)
                copy.SetSameCpMark(mark);
            made = GetInfoBy3Val(m_pLayer->AddPart(copy), ZQ_KIND_PART, 0);
        } else {
            AfxReportFormB(QStringLiteral("some kinds of selected entities can't be copied"));
            continue;
        }
        if (made.id >= 0 && made.kind >= 0) {
            out.append(made);
            // If an element is listed twice it is copied twice, but emplace keeps the first copy's
            // id for the fills.
            if (source.id >= 0)
                ids.emplace(source.id, made.id);
        }
    }
    if (!ids.empty())
        CopyFillRegions(elements, ids);
}

// The roles are swapped: the existing region is redirected to the copied outline, and the
// duplicate, taken before that change, is added with the old outline. Both outlines end up filled.
void CZqSameCutPieceTool::CopyFillRegions(const RefList &elements, const std::map<int, int> &ids)
{
    QList<int> indexes;
    CollectRegionsOnSelection(m_pLayer, indexes, elements);
    ZqList<FillColorRegion> &regions = m_pLayer->GetFillRegionApt();
    const int count = regions.GetSize();
    for (int index : indexes) {
        if (index >= count)
            continue;
        FillColorRegion copy = regions.at(index);
        FillColorRegion &source = regions[index];
        // An id without a copy stays as it is: with 7 copied as 31, an outline of 7 and 9 becomes
        // 31 and 9.
        const auto mapped = [&ids](int id) {
            const auto it = ids.find(id);
            return it == ids.end() ? id : it->second;
        };
        if (!source.outlineRecords.isEmpty()) {
            for (CurveRecord &record : source.outlineRecords)
                record.sourceId = mapped(record.sourceId);
        } else if (!source.outlineInfo.isEmpty()) {
            source.outlineInfo[0].id = mapped(source.outlineInfo[0].id);
        }
        // What was rendered belongs to the old outline and must be dropped. All writes through
        // source come before AddRegion, which may move the regions and invalidate the reference.
        source.rendered.Reset();
        m_pLayer->MarkRegionsChanged();
        m_pLayer->AddRegion(copy);
        m_pLayer->SetRegionState(0);
    }
}

// Returns null if the group is not found in the source. The member list is a local copy, so
// dropping stale entries from it does not alter the source group. Members other than curves and
// texts are not copied in this loop; circles and parts come from the info lists.
CQoGroup *CZqSameCutPieceTool::CopyCutPieceGroup(const QOELEMENTINFO &group, int mark)
{
    CQoGroup *source = SourceGroup(group);
    if (!source || !m_pLayer)
        return nullptr;
    RefList members = source->GetGroupDatas();
    RefList newMembers, notches, newJbs, chamfers;
    QList<FbPair> pairs;
    ZqList<StruFbJbWid> widths;
    ZqList<StruJbMw> maiWeis;
    for (int i = 0; i < members.GetSize();) {
        const QOELEMENTINFO member = members.at(i);
        QOELEMENTINFO oldJb = kNone, newJb = kNone;
        // A seam brings its net curve along, with the net's notches and MaiWei curve. The net is
        // copied first because the width record below needs its new reference. A seam without a
        // net curve is left out of the copy altogether.
        if (member.sub == ZQ_ROLE_FB_CURVE) {
            oldJb = m_SrcCmdOpCp.GetJBInfoByFBInfo(member);
            if (oldJb.kind != ZQ_KIND_CURVE) {
                ++i;
                continue;
            }
            const CZqCurve *net = SourceCurve(oldJb);
            if (!net) {
                members.removeAt(i);
                continue;
            }
            CZqCurve copy = *net;
            copy.SetSameCpMark(mark);
            newJb = AddCurveToLayer(copy, ZQ_ROLE_JB_COPY);
            newJbs.append(newJb);
            CopyCurveNotches(notches, newJb, mark);
            CopyMaiWeiCurve(maiWeis, notches, oldJb, newJb, mark);
        }
        // Looked up only now, since the net, notch and MaiWei copies above may have moved the
        // curves.
        CZqBase *element = m_pSrcLayer->GetElementByInfo(member);
        if (!element) {
            members.removeAt(i);
            continue;
        }
        ++i;
        QOELEMENTINFO made = kNone;
        if (member.kind == ZQ_KIND_CURVE) {
            made = AddCurveToLayer(*static_cast<CZqCurve *>(element), member.sub);
            GetLastCurve()->SetSameCpMark(mark);
            // Say seam 12 has net 5, copied as 41 and 40: the pair is 12 and 41, and the width
            // record joins 41 to 40 with the width read for 5.
            if (member.sub == ZQ_ROLE_FB_CURVE) {
                pairs.append(FbPair{member, made});
                CopyCurveNotches(notches, made, mark);
                LinkSeamWidth(widths, made, newJb, oldJb);
            } else if (member.sub == ZQ_ROLE_CHAMFER) {
                chamfers.append(made);
            }
        } else if (member.kind == ZQ_KIND_TEXT) {
            made = GetInfoBy3Val(m_pLayer->AddText(*static_cast<CZqText *>(element)), ZQ_KIND_TEXT, 0);
        }
        if (made.id >= 0)
            newMembers.append(made);
    }
    // Must wait for the end of the loop, as a chamfer may stand before its seam in the member
    // list.
    LinkChamferCurves(pairs, chamfers);
    for (const QOELEMENTINFO &notch : notches)
        m_pLayer->GetDaoKouApt().append(notch);
    CreateGroupRecord(newMembers, group, mark);
    // The new group is the last one in the layer, and the steps that follow add elements but no
    // groups, so this pointer can be used to the end.
    CQoGroup *copy = GetLastGroup();
    CopyCutPieceInfo(group, copy, mark, newJbs);
    AddNotchInfos(copy->GetSameCpInfo(), copy->GetSymCpInfo(), notches);
    RegisterGrainLinesAndWidths(newMembers, widths);
    AddMaiWeiRecords(copy->GetSameCpInfo(), copy->GetSymCpInfo(), maiWeis);
    return copy;
}

// Adds the group before anything else, so the caller can rely on GetLastGroup even when the source
// is not found.
void CZqSameCutPieceTool::CreateGroupRecord(const RefList &newMembers, const QOELEMENTINFO &group, int mark)
{
    CQoGroup empty;
    empty.AppendBind(m_pLayer);
    m_pLayer->AddGroup(empty);
    // Fetched after AddGroup, because adding to the same layer may move the source group as well.
    CQoGroup *source = SourceGroup(group);
    if (!source)
        return;
    CQoGroup *copy = GetLastGroup();
    copy->SetSymCpFlag(source->GetSymCpFlag());
    copy->SetSameCpMark(mark);
    StruCaiPian &record = copy->GetStruCaiPian();
    // The assignment brings over the source's mark and group id too. Both must be overwritten
    // before the record is appended, or the layer's list would tie the new record to the old
    // piece.
    record = source->GetStruCaiPian();
    record.nSameCpMark = mark;
    record.nGroupID = copy->GetID();
    m_pLayer->GetStruCpApt().append(record);
    for (const QOELEMENTINFO &member : newMembers) {
        copy->AddObject(member);
        // Member texts get their mark here; the curves received theirs when they were copied.
        if (CZqText *text =
                member.kind == ZQ_KIND_TEXT ? GetText(member.id, member.kind, member.sub) : nullptr)
            text->SetSameCpMark(mark);
    }
}

// The new net curves are sorted by their own symmetry state. The axis and the second set of lists
// are copied only for a source with the symmetry flag; a missing axis does not stop those lists.
void CZqSameCutPieceTool::CopyCutPieceInfo(const QOELEMENTINFO &group, CQoGroup *newGroup, int mark,
                                           const RefList &newJbs)
{
    CQoGroup *source = SourceGroup(group);
    if (!source || !newGroup)
        return;
    for (const QOELEMENTINFO &jb : newJbs) {
        const CZqCurve *net = GetCurve(jb.id, jb.kind, jb.sub);
        (net && net->GetSymCPState() ? newGroup->GetSymCpInfo() : newGroup->GetSameCpInfo()).AddJbInfo(jb);
    }
    CopyInfoLists(newGroup->GetSameCpInfo(), source->GetSameCpInfo(), mark);
    if (!source->GetSymCpFlag())
        return;
    const QOELEMENTINFO axis = source->GetSymCpInfo().GetSymLineInfo();
    if (axis.id >= 0 && axis.kind >= 0) {
        if (const CZqCurve *line = SourceCurve(axis)) {
            CZqCurve copy = *line;
            copy.SetSameCpMark(mark);
            newGroup->GetSymCpInfo().SetSymLineInfo(AddCurveToLayer(copy, ZQ_ROLE_SYMMETRY_LINE));
        }
    }
    CopyInfoLists(newGroup->GetSymCpInfo(), source->GetSymCpInfo(), mark);
}

// Net, notch and MaiWei entries are not handled here, since they are rebuilt from the new curves.
// CopyList removes stale entries from the source group's own lists, so this can change the source
// piece.
void CZqSameCutPieceTool::CopyInfoLists(CSameCpInfo &destination, CSameCpInfo &source, int mark)
{
    CopyColouredLines(destination.GetInLine(), source.GetInLine(), mark);
    CopyColouredLines(destination.GetInClose(), source.GetInClose(), mark);
    CopyList(destination.GetInText(), source.GetInText(), mark, ZQ_KIND_TEXT, m_pSrcTexts,
             &CZqLayer::AddText);
    CopyList(destination.GetDaKong(), source.GetDaKong(), mark, ZQ_KIND_CIRCLE, m_pSrcCircles,
             &CZqLayer::AddCircle);
    CopyList(destination.GetKongSign(), source.GetKongSign(), mark, ZQ_KIND_CIRCLE, m_pSrcCircles,
             &CZqLayer::AddCircle);
    CopyList(destination.GetInPart(), source.GetInPart(), mark, ZQ_KIND_PART, m_pSrcParts,
             &CZqLayer::AddPart);
    CopyList(destination.GetCutCur(), source.GetCutCur(), mark, ZQ_KIND_CURVE, m_pSrcCurves,
             &CZqLayer::AddCurve);
}

void CZqSameCutPieceTool::CopyColouredLines(ZqList<StruInfoNColor> &destination,
                                            const ZqList<StruInfoNColor> &source, int mark)
{
    // Walking a private copy keeps the loop bounded even if destination and source are the same
    // list.
    const ZqList<StruInfoNColor> lines = source;
    for (const StruInfoNColor &line : lines) {
        const QOELEMENTINFO made = CopyColouredLine(line.info, mark);
        // The colour is looked up by the old reference, because the new one does not occur in the
        // source list.
        if (made.id >= 0)
            destination.append(StruInfoNColor{made, m_CmdFuncSet.GetColorByInfo(line.info, source)});
    }
}

void CZqSameCutPieceTool::CopyColouredLines(RefList &destination, const RefList &source, int mark)
{
    const RefList lines = source;
    for (const QOELEMENTINFO &line : lines) {
        const QOELEMENTINFO made = CopyColouredLine(line, mark);
        if (made.id >= 0)
            destination.append(made);
    }
}

// Gives an empty reference when the curve is gone; both callers then skip the line but, unlike
// CopyList, leave it in the source list.
QOELEMENTINFO CZqSameCutPieceTool::CopyColouredLine(const QOELEMENTINFO &line, int mark)
{
    const CZqCurve *source = SourceCurve(line);
    if (!source)
        return kNone;
    const CZqCurve copy = *source;
    const QOELEMENTINFO made = GetInfoBy3Val(m_pLayer->AddCurve(copy), ZQ_KIND_CURVE, 0);
    CZqCurve *added = GetLastCurve();
    added->SetSameCpMark(mark);
    m_CmdFuncSet.SetCurCopyState(added, copy);
    // Runs after the add because it needs the copy's own reference; the source curve's reference
    // is not passed.
    if (copy.GetJMXState() || copy.m_measure.jmx)
        m_pLayer->DelJMLInfo(made);
    return made;
}

template <typename T>
void CZqSameCutPieceTool::CopyList(RefList &destination, RefList &source, int mark, int kind,
                                   ZqArray<T> *array, int (CZqLayer::*add)(const T &))
{
    // The index advances only after a copy, since a removal moves the next entry into the same
    // place. An entry of another kind is removed just like one that is gone.
    for (int i = 0; i < source.GetSize();) {
        const T *element =
            source.at(i).kind == kind && array ? ElementIn(m_pSrcLayer, *array, source.at(i)) : nullptr;
        if (!element) {
            source.removeAt(i);
            continue;
        }
        T copy = *element;
        copy.SetSameCpMark(mark);
        destination.append(GetInfoBy3Val((m_pLayer->*add)(copy), kind, 0));
        ++i;
    }
}
