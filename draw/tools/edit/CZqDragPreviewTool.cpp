/*
 * Gathers copies of the selected things in a buffer that the caller owns. CollectSelection sends
 * the groups of the selection to AddGroupOutlines and the separate elements list to AddElements.
 * Both look their references up in the attached layer, so Attach has to come first, and a
 * reference that finds nothing is skipped.
 */
#include "CZqDragPreviewTool.h"

#include "CZqMoveBuffer.h"

#include "kernel/CQoGroup.h"
#include "kernel/CZqLayer.h"
#include "libs/sqldb/AfxMessageBox.h"

int CZqDragPreviewTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    if (m_pLayer)
        m_pLayer->ClsSelState();
    return 1;
}

void CZqDragPreviewTool::CollectSelection(CZqMoveBuffer &buffer, const RefList &selection,
                                          const RefList &elements)
{
    buffer.Clear();
    // The filter below strips the list in place, so it gets a copy and the caller's selection
    // stays whole.
    RefList groups = selection;
    CZqCmdFuncSet::DelNotSpeTypeInfo(ZQ_KIND_GROUP, groups);
    AddGroupOutlines(buffer, groups);
    AddElements(buffer, elements);
}

void CZqDragPreviewTool::AddGroupOutlines(CZqMoveBuffer &buffer, const RefList &groups)
{
    if (groups.isEmpty() || !m_pLayer)
        return;
    RefList outlines;
    for (const QOELEMENTINFO &info : groups) {
        CQoGroup *group = GetGroup(info.id, info.kind, info.sub);
        if (!group)
            continue;
        const QOELEMENTINFO grainLine = group->GetBwlInfo();
        // A negative index means the layer doesn't hold the grain line, and the piece then shows
        // its outline alone.
        if (m_pLayer->GetIndex(grainLine) >= 0)
            outlines.append(grainLine);
        outlines.append(group->GetSameCpInfo().GetJbInfo());
        if (group->GetSymCpFlag())
            outlines.append(group->GetSymCpInfo().GetJbInfo());
    }
    for (const QOELEMENTINFO &info : outlines) {
        if (info.kind != ZQ_KIND_CURVE)
            continue;
        if (const CZqCurve *curve = GetCurve(info.id, info.kind, info.sub))
            buffer.AddCurve(*curve);
    }
}

void CZqDragPreviewTool::AddElements(CZqMoveBuffer &buffer, const RefList &elements)
{
    if (!m_pLayer)
        return;
    for (const QOELEMENTINFO &info : elements) {
        const CZqBase *element = nullptr;
        switch (info.kind) {
        case ZQ_KIND_CURVE:
        case ZQ_KIND_CIRCLE:
        case ZQ_KIND_PART:
        case ZQ_KIND_TEXT:
            element = m_pLayer->GetElementByInfo(info);
            break;
        default:
            // Reported once for each such element. The continue belongs to the loop and skips the
            // null test, while the breaks above only leave the switch.
            AfxReportFormB(QStringLiteral("some kinds of selected entities can't be recognised"));
            continue;
        }
        if (!element)
            continue;
        // The casts rely on info.kind alone, so this chain must cover the same kinds as the
        // switch.
        if (info.kind == ZQ_KIND_CURVE)
            buffer.AddCurve(*static_cast<const CZqCurve *>(element));
        else if (info.kind == ZQ_KIND_CIRCLE)
            buffer.AddCircle(*static_cast<const CZqCircle *>(element));
        else if (info.kind == ZQ_KIND_PART)
            buffer.AddPart(*static_cast<const CZqPartDatas *>(element));
        else
            buffer.AddText(*static_cast<const CZqText *>(element));
    }
}
