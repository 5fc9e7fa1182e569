#include "CZqLSHGongjuTool.h"

#include "CStretchDlg.h"

#include "CQoBaseView.h"
#include "CQoViewHost.h"

#include "kernel/CZqLayer.h"
#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqPointGeometry.h"

#include <QSet>

#include <cmath>

namespace {

// What the copies drawn while stretching look like: green, dotted for curves and parts.
constexpr COLORREF StretchCopyColour = 65280;
constexpr int StretchCopyPenStyle = 2;
// Outline lines of a cut piece.
constexpr int StretchPieceOutlineMode = 0x4000;

CZqPoint WindowPoint(const ZQPOINT &point)
{
    return CZqPoint(point.x, point.y, 0.0);
}

void ShowAsCopy(CZqBase &element, bool dotted)
{
    element.SetSelState(0);
    element.SetColor(StretchCopyColour);
    if (dotted)
        element.SetPenStyle(StretchCopyPenStyle);
}

} // namespace

void CZqLSHGongjuTool::OnLButtonDown(unsigned, ZQPOINT point)
{
    if (!m_bLocked)
        m_ptCorner1 = WindowPoint(point);
}

void CZqLSHGongjuTool::OnLButtonUp(unsigned, ZQPOINT point)
{
    if (!m_pLayer)
        return;
    const bool picked = m_pLayer->GetLInfoApt().GetSize() > 0;
    if (picked)
        m_bLocked = true;
    if (!m_bLocked)
        m_ptCorner2 = WindowPoint(point);
    // Every box collects afresh from the whole selection, so that no point is recorded twice.
    if (!picked) {
        ClearWork();
        CollectStretchRecords();
    } else {
        RestoreWindow();
    }
    ExcludePicked();
    Refresh();
}

void CZqLSHGongjuTool::RestoreWindow()
{
    m_ptCorner1 = m_ptSavedCorner1;
    m_ptCorner2 = m_ptSavedCorner2;
}

void CZqLSHGongjuTool::ClearWork()
{
    m_records.clear();
    m_curveSnapshots.clear();
    m_curveLengths.clear();
    m_notches.Clear();
    m_circles.RemoveAll();
    m_circleCopies.clear();
    m_texts.RemoveAll();
    m_textCopies.clear();
    m_parts.RemoveAll();
    m_partCopies.clear();
    m_elements.RemoveAll();
}

void CZqLSHGongjuTool::CollectStretchRecords()
{
    if (ToolInputFields *bar = Host().InputFields())
        m_nMode = bar->ReadInputFields().radio;
    m_ptSavedCorner1 = m_ptCorner1;
    m_ptSavedCorner2 = m_ptCorner2;
    m_nSelectionCount = m_pDragInfo->GetSize();
    for (const QOELEMENTINFO &info : *m_pDragInfo) {
        CZqBase *element = m_pLayer->GetElementByInfo(info);
        if (!element)
            continue;
        switch (info.kind) {
        case ZQ_KIND_CURVE: {
            const CZqCurve &curve = static_cast<const CZqCurve &>(*element);
            m_elements.Add(info);
            m_curveLengths.append({info, GetCurveLength(&curve)});
            if (m_nMode == Whole && curve.GetPtSize() > 2)
                CollectCurveWhole(info, curve);
            else if (m_nMode == Whole)
                CollectLineEnds(info, curve);
            else if (m_nMode == Local)
                CollectPointsInWindow(info, curve);
            break;
        }
        case ZQ_KIND_CIRCLE:
            m_elements.Add(info);
            m_circles.Add(info);
            m_circleCopies.append(static_cast<const CZqCircle &>(*element));
            ShowAsCopy(m_circleCopies.last(), false);
            break;
        case ZQ_KIND_TEXT: {
            const CZqText &text = static_cast<const CZqText &>(*element);
            if (text.GetIsCpProtyText() || text.GetIsDimensionText())
                break;
            m_texts.Add(info);
            m_textCopies.append(text);
            ShowAsCopy(m_textCopies.last(), false);
            break;
        }
        case ZQ_KIND_PART:
            m_parts.Add(info);
            m_partCopies.append(static_cast<const CZqPartDatas &>(*element));
            ShowAsCopy(m_partCopies.last(), true);
            break;
        default:
            break;
        }
    }
}

void CZqLSHGongjuTool::AddRecord(const QOELEMENTINFO &info, const CZqCurve &curve, int index, double factorX,
                                 double factorY)
{
    StretchRecord record;
    record.element = info;
    record.pointIndex = index;
    record.factorX = factorX;
    record.factorY = factorY;
    record.saved = curve.m_ptArray.at(index);
    record.anchorData.tracking = record.saved;
    m_records.append(record);
}

void CZqLSHGongjuTool::CollectPointsInWindow(const QOELEMENTINFO &info, const CZqCurve &curve)
{
    for (int i = 0; i < curve.GetPtSize(); ++i)
        if (IsInStretchWindow(curve.m_ptArray.at(i), m_ptCorner1, m_ptCorner2))
            AddRecord(info, curve, i);
}

void CZqLSHGongjuTool::CollectLineEnds(const QOELEMENTINFO &info, const CZqCurve &curve)
{
    const int last = curve.GetPtSize() - 1;
    if (last < 0)
        return;
    if (IsInStretchWindow(curve.m_ptArray.at(0), m_ptCorner1, m_ptCorner2))
        AddRecord(info, curve, 0);
    if (last > 0 && IsInStretchWindow(curve.m_ptArray.at(last), m_ptCorner1, m_ptCorner2))
        AddRecord(info, curve, last);
}

void CZqLSHGongjuTool::CollectCurveWhole(const QOELEMENTINFO &info, const CZqCurve &curve)
{
    const int last = curve.GetPtSize() - 1;
    const bool firstIn = IsInStretchWindow(curve.m_ptArray.at(0), m_ptCorner1, m_ptCorner2);
    const bool lastIn = IsInStretchWindow(curve.m_ptArray.at(last), m_ptCorner1, m_ptCorner2);
    if (firstIn && lastIn) {
        AddRecord(info, curve, 0);
        AddRecord(info, curve, last);
        for (int i = 1; i < last; ++i)
            AddRecord(info, curve, i);
        return;
    }
    if (!firstIn && !lastIn)
        return;
    const int anchorIndex = firstIn ? 0 : last;
    const CZqPoint end = curve.m_ptArray.at(anchorIndex);
    const CZqPoint fixed = curve.m_ptArray.at(firstIn ? last : 0);
    AddRecord(info, curve, anchorIndex);
    StretchRecord &anchor = m_records.last();
    anchor.anchor = 1;
    anchor.anchorData.fixedEnd = fixed;
    anchor.anchorData.startDistance = PointDistance(fixed, end);
    anchor.anchorData.currentDistance = anchor.anchorData.startDistance;
    const double spanX = std::fabs(end.x - fixed.x);
    const double spanY = std::fabs(end.y - fixed.y);
    for (int i = 1; i < last; ++i) {
        const CZqPoint &p = curve.m_ptArray.at(i);
        AddRecord(info, curve, i, StretchShare(p.x - fixed.x, spanX), StretchShare(p.y - fixed.y, spanY));
    }
}

void CZqLSHGongjuTool::ExcludePicked()
{
    RefList &picks = m_pLayer->GetLInfoApt();
    if (picks.GetSize() == 0)
        return;
    const QOELEMENTINFO picked = picks.at(0);
    picks.RemoveAll();
    if (picked.kind == ZQ_KIND_CIRCLE) {
        for (int i = m_circles.GetSize() - 1; i >= 0; --i) {
            if (m_circles.at(i).id == picked.id) {
                m_circles.removeAt(i);
                m_circleCopies.removeAt(i);
            }
        }
    } else if (picked.kind == ZQ_KIND_CURVE) {
        m_records.removeIf([&picked](const StretchRecord &r) { return r.element.id == picked.id; });
        m_curveLengths.removeIf(
            [&picked](const StretchNotches::CurveLength &c) { return c.curve.id == picked.id; });
    } else {
        return;
    }
    if (CZqBase *element = m_pLayer->GetElementByInfo(picked))
        element->SetSelState(0);
}

CZqPoint *CZqLSHGongjuTool::LivePoint(const StretchRecord &record) const
{
    CZqCurve *curve = GetCurve(record.element.id, ZQ_KIND_CURVE, record.element.sub);
    if (!curve || record.pointIndex < 0 || record.pointIndex >= curve->GetPtSize())
        return nullptr;
    return &curve->m_ptArray[record.pointIndex];
}

void CZqLSHGongjuTool::ApplyStretch(double amount)
{
    if (!m_pLayer || !std::isfinite(amount))
        return;
    if (!m_records.isEmpty())
        MoveCurvePoints(amount);
    if (m_circles.GetSize() > 0)
        MoveCircles(amount);
    if (m_texts.GetSize() > 0)
        MoveTexts(amount);
    if (m_parts.GetSize() > 0)
        MoveParts(amount);
    m_notches.Preview(*m_pLayer, m_CmdOpCp, m_curveLengths);
}

void CZqLSHGongjuTool::MoveCurvePoints(double amount)
{
    m_notches.Clear();
    if (!m_bHorizontal && !m_bVertical)
        return;
    QSet<int> moved;
    for (StretchRecord &record : m_records) {
        CZqPoint *point = LivePoint(record);
        if (!point)
            continue;
        if (record.anchor)
            MoveStretchAnchor(record.anchorData, *point, amount, m_bHorizontal);
        else if (m_bHorizontal)
            point->x += std::fabs(record.factorX) * amount;
        else
            point->y += std::fabs(record.factorY) * amount;
        moved.insert(record.element.id);
    }
    for (int id : moved)
        if (CZqCurve *curve = GetCurve(id, ZQ_KIND_CURVE, 0))
            curve->MarkChanged();
}

CZqPoint CZqLSHGongjuTool::PressOffset(double amount) const
{
    return m_bHorizontal ? CZqPoint(amount, 0.0, 0.0) : CZqPoint(0.0, m_bVertical ? amount : 0.0, 0.0);
}

void CZqLSHGongjuTool::MoveCircles(double amount)
{
    const CZqPoint offset = PressOffset(amount);
    for (const QOELEMENTINFO &info : m_circles) {
        if (CZqCircle *circle = GetCircle(info.id, info.kind, info.sub)) {
            const CZqPoint &centre = circle->GetCenterPt();
            circle->SetCenterpt(CZqPoint(centre.x + offset.x, centre.y + offset.y, 0.0));
        }
    }
}

void CZqLSHGongjuTool::MoveTexts(double amount)
{
    const CZqPoint offset = PressOffset(amount);
    for (const QOELEMENTINFO &info : m_texts)
        if (CZqBase *text = m_pLayer->GetElementByInfo(info))
            text->TransferCoordinate(offset);
}

void CZqLSHGongjuTool::MoveParts(double amount)
{
    const CZqPoint offset = PressOffset(amount);
    for (const QOELEMENTINFO &info : m_parts)
        if (CZqBase *part = m_pLayer->GetElementByInfo(info))
            part->TransferCoordinate(offset);
}

void CZqLSHGongjuTool::SnapshotCurves()
{
    m_curveSnapshots.clear();
    for (const QOELEMENTINFO &info : *m_pDragInfo) {
        if (const CZqCurve *curve = GetCurve(info.id, info.kind, info.sub)) {
            m_curveSnapshots.append(*curve);
            ShowAsCopy(m_curveSnapshots.last(), true);
        }
    }
}

void CZqLSHGongjuTool::Draw(QPainter *painter)
{
    if (m_bStretched && painter) {
        for (CZqText &text : m_textCopies)
            text.Draw(painter, 1.0, ZQRECT{});
        for (CZqPartDatas &part : m_partCopies)
            part.Draw(painter, 1.0, ZQRECT{});
        for (CZqCircle &circle : m_circleCopies)
            circle.Draw(painter, 1.0, ZQRECT{});
        for (CZqCurve &curve : m_curveSnapshots)
            curve.Draw(painter, 1.0, ZQRECT{});
    }
    if (painter)
        m_notches.Draw(painter);
    CZqToolObject::Draw(painter);
}

int CZqLSHGongjuTool::OnRButtonDown(unsigned, ZQPOINT)
{
    if (!m_pLayer)
        return 0;
    m_bLocked = true;
    if (m_pDragInfo->GetSize() == 0) {
        m_bLocked = false;
        return 0;
    }
    SetOpMode(kOpMode);
    ShowPrompt(kDialogPrompt);
    if (m_bDialogOpen)
        return 0;
    SnapshotCurves();
    const bool wasStored = m_pLayer->IsSnapshotCurrent();
    const QByteArray before = wasStored ? m_pLayer->ToQodBytes() : QByteArray();
    m_bDialogOpen = true;
    const int result = RunDialog();
    m_bDialogOpen = false;
    if (result == 1) {
        KeepStretch();
    } else {
        TakeBackStretch();
        // Put back exactly, the drawing is the one its last undo step holds.
        if (wasStored)
            m_pLayer->AcceptRestored(before);
    }
    m_pLayer->ClsSelState();
    m_ptCorner1 = CZqPoint(CZqPoint().x, CZqPoint().y, 0.0);
    m_ptCorner2 = m_ptCorner1;
    m_bLocked = false;
    ShowPrompt(kWaitingPrompt);
    return 1;
}

int CZqLSHGongjuTool::RunDialog()
{
    CStretchDlg dialog(this, GetView());
    return dialog.Run();
}

bool CZqLSHGongjuTool::AnyPointMoved() const
{
    for (const StretchRecord &record : m_records) {
        const CZqPoint *point = LivePoint(record);
        if (point && !Is2PtEqual(*point, record.saved, 1.0))
            return true;
    }
    return false;
}

void CZqLSHGongjuTool::SelectMovedPieces()
{
    RefList lines;
    m_CmdOpCp.GetModeLine2Ary(lines, m_elements, StretchPieceOutlineMode);
    RefList pieces;
    for (const QOELEMENTINFO &line : lines) {
        const QOELEMENTINFO piece = m_CmdOpCp.GetCpGrpInfoByJbInfo(line);
        if (piece.id >= 0 && !ContainsRef(piece, pieces))
            pieces.Add(piece);
    }
    if (pieces.GetSize() == 0)
        return;
    m_pDragInfo->RemoveAll();
    m_pDragInfo->Add(pieces.last());
}

void CZqLSHGongjuTool::KeepStretch()
{
    m_curveSnapshots.clear();
    m_curveLengths.clear();
    m_notches.Replace(*m_pLayer, m_CmdOpCp);
    if (m_CmdOpCp.IsLineModeInAry(StretchPieceOutlineMode, m_elements) && AnyPointMoved())
        SelectMovedPieces();
    for (const QOELEMENTINFO &info : m_elements)
        m_pLayer->AdjustFillAreaAryCur(info, 1);
    ClearWork();
    m_bStretched = false;
    // The undo step holds the drawing without the selection of the gesture.
    m_pLayer->ClsSelState();
    CommitEdit();
    ShowPrompt(kWaitingPrompt);
    Refresh();
}

void CZqLSHGongjuTool::TakeBackStretch()
{
    QSet<int> restored;
    for (const StretchRecord &record : m_records) {
        if (CZqPoint *point = LivePoint(record)) {
            *point = record.saved;
            restored.insert(record.element.id);
        }
    }
    for (int id : restored)
        if (CZqCurve *curve = GetCurve(id, ZQ_KIND_CURVE, 0))
            curve->MarkChanged();
    for (int i = 0; i < m_circles.GetSize(); ++i) {
        const QOELEMENTINFO &info = m_circles.at(i);
        if (CZqCircle *circle = GetCircle(info.id, info.kind, info.sub)) {
            circle->SetCenterpt(m_circleCopies.at(i).GetCenterPt());
            circle->SetRadius(m_circleCopies.at(i).GetRadius());
        }
    }
    for (int i = 0; i < m_texts.GetSize(); ++i) {
        if (auto *text = dynamic_cast<CZqText *>(m_pLayer->GetElementByInfo(m_texts.at(i))))
            text->TransferCoordinate(m_textCopies.at(i).GetStartPt() - text->GetStartPt());
    }
    for (int i = 0; i < m_parts.GetSize(); ++i) {
        if (auto *part = dynamic_cast<CZqPartDatas *>(m_pLayer->GetElementByInfo(m_parts.at(i))))
            part->TransferCoordinate(m_partCopies.at(i).GetBasePoint() - part->GetBasePoint());
    }
    ClearWork();
    m_bStretched = false;
}

ToolEntry CZqLSHGongjuTool::PressEntry()
{
    return {.row = {1, "CZqLSHGongjuView", "拉伸", ToolRow::PenFailed},
            .currentCommand = 33147,
            .cells = {{.entry = 17,
                       .row = 7,
                       .column = 1,
                       .textId = 61876,
                       .label = "局位拉伸",
                       .pictures = {754, 753, 755, 752, 756},
                       .inputBar = 10,
                       .steps = PaletteEntry::OpTypeBeforeClose,
                       .opType = 11021,
                       .commands = {32934, 33086, 33147}}},
            .names = {{33147, "局部拉伸", true}}};
}
