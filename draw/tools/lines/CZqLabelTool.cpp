/*
 * Turns a clicked leader into the baseline of a new text and hands that text to an input dialog.
 * m_bIdle decides what a right click means: idle, it edits the text under the cursor; otherwise it
 * ends the leader and runs through BaselineOf and OpenDialog. The dialog receives this tool and
 * stays open after the handler returns, so the mouse and key handlers first ask
 * RefusedWhileDialogOpen and leave the tool's state alone while a dialog is up.
 */
#include "CZqLabelTool.h"
#include "draw/views/family/TextInputSettings.h"

#include "CQoBaseView.h"
#include "CQoViewHost.h"
#include "CTextInputDlg.h"
#include "CZqLineLabelView.h"
#include "CZqObjectLabelView.h"
#include "KeyCodes.h"
#include "LabelGeometry.h"

#include "kernel/CZqLayer.h"
#include "kernel/ZqLabel.h"
#include "kernel/ZqPointGeometry.h"

namespace {

// Baseline ends closer than this count as one point, which gives the text no direction.
constexpr double kSamePointTolerance = 0.1;

} // namespace

CZqLabelTool::CZqLabelTool() : m_leader(2, 0, 1, 0)
{
    m_leader.SetColor(kLeaderColour);
    m_leader.SetPenStyle(2);
}

void CZqLabelTool::SetLabelRole(int labelKind, int textMode, int labelType)
{
    // The kind steers BaselineOf; the type becomes the dialog's mode in OpenDialog.
    m_nLabelKind = labelKind;
    m_nTextMode = textMode;
    m_nLabelType = labelType;
}

bool CZqLabelTool::RefusedWhileDialogOpen()
{
    if (!CTextInputDlg::IsOpen(Host()))
        return false;
    Host().Settings<TextInputSettings>().textDialogFlag = 1;
    return true;
}

void CZqLabelTool::OnLButtonDown(unsigned, ZQPOINT point)
{
    if (RefusedWhileDialogOpen())
        return;
    // The first click after an idle spell starts a fresh leader.
    if (m_bIdle) {
        m_bIdle = 0;
        m_leader.Clear();
    }
    // The 1 marks a clicked point; OnMouseMove passes 0 for the point that follows the cursor.
    m_leader.Add(CZqPoint(point.x, point.y, point.z), 1);
    Refresh();
}

void CZqLabelTool::OnMouseMove(unsigned, ZQPOINT point)
{
    if (RefusedWhileDialogOpen() || m_bIdle)
        return;
    m_leader.Add(CZqPoint(point.x, point.y, point.z), 0);
    Refresh();
}

void CZqLabelTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (RefusedWhileDialogOpen())
        return;
    if (key == static_cast<unsigned>(VK_CONTROL))
        m_leader.SetDZCState(m_leader.GetDZCState() ? 0 : 1);
}

int CZqLabelTool::OnRButtonDown(unsigned flags, ZQPOINT point)
{
    return FinishLabel(flags, CZqPoint(point.x, point.y, point.z)) ? 1 : 0;
}

CZqCurve CZqLabelTool::BaselineOf(const CZqCurve &leader) const
{
    // Free text is tested first, so it keeps its leader in whatever view it runs. After that the
    // view's type decides, and a missing view falls through to the single label because
    // qobject_cast of null gives null.
    if (m_nLabelKind == FreeText || qobject_cast<CZqObjectLabelView *>(GetView()))
        return leader;
    if (qobject_cast<CZqLineLabelView *>(GetView()))
        return LabelGeometry::LineLabelBaseline(leader);
    return LabelGeometry::SingleLabelBaseline(leader, m_ptAnchor);
}

bool CZqLabelTool::FinishLabel(unsigned, const CZqPoint &point)
{
    if (RefusedWhileDialogOpen())
        return false;
    if (m_bIdle) {
        if (CZqText *text = FindTextAt(point))
            return EditText(text) == 1;
        return false;
    }
    m_leader.Done();
    bool opened = false;
    if (m_leader.GetPtSize() > 1) {
        const CZqCurve baseline = BaselineOf(m_leader);
        // Only the first two baseline points set the start and the angle; a longer leader is still
        // stored whole as the base curve.
        m_ptFirst = baseline.GetPoint(0);
        m_ptSecond = baseline.GetPoint(1);
        m_ptFirst.z = m_ptSecond.z = 0.0;
        m_workText.SetStartPt(m_ptFirst);
        m_workText.SetAngle(LabelGeometry::TextAngle(m_ptFirst, m_ptSecond));
        m_workText.SetBaseCurve(baseline);
        // Ends at (5, 5) and (5.05, 5) lie within the 0.1 tolerance, so no dialog opens and the
        // pending text is dropped.
        if (!Is2PtEqual(m_ptFirst, m_ptSecond, kSamePointTolerance))
            opened = OpenDialog();
        else
            Host().Settings<TextInputSettings>().pendingText.clear();
    }
    // Once OpenDialog succeeds a window is open, so IsOpen alone would keep the leader; opened
    // covers that case. The leader survives only when another input window caused the refusal. A
    // leader of a single point is discarded here too.
    if (opened || !CTextInputDlg::IsOpen(Host())) {
        m_bIdle = 1;
        m_leader.Clear();
    }
    Refresh();
    return opened;
}

bool CZqLabelTool::OpenDialog()
{
    Host().Settings<TextInputSettings>().textDialogFlag = 1;
    if (RefusedWhileDialogOpen())
        return false;
    // Marks the text as new and without an owner before the dialog is given this tool.
    m_pEditedText = nullptr;
    m_nOwnerId = -1;
    auto *dialog = new CTextInputDlg(this, Host());
    // The dialog names the candidates by their numbers in the label table.
    m_ownerCandidates.clear();
    if (CZqLayer *layer = GetLayer()) {
        const QList<ZqLabelRecord> &table = layer->GetLabelTable();
        // Translates text ids into record numbers, keeping the pairs here and giving the dialog
        // the numbers alone. The first numbered record of an id wins, and an id without one is
        // dropped: for ids 7 and 9, with 7 recorded as number 3 and 9 absent, only 3 is offered.
        for (int id : OwnerCandidates())
            for (int i = 0; i < table.size(); ++i)
                if (const int number = LabelRecordNumber(table, i); number >= 0 && table.at(i).textId == id) {
                    m_ownerCandidates << OwnerCandidate{id, number};
                    dialog->m_parentCandidates << number;
                    break;
                }
    }
    dialog->m_nMode = m_nLabelType;
    dialog->Create();
    // The call does not wait for the user, so true means the dialog opened, not that a text was
    // accepted.
    dialog->show();
    return true;
}

QList<int> CZqLabelTool::OwnerCandidates() const
{
    QList<int> candidates;
    CZqLayer *layer = GetLayer();
    if (!layer || m_ptAnchor.IsInfPt())
        return candidates;
    ZqList<ZQLABEL> &labels = layer->GetLabelApt();
    for (int i = 0; i < labels.GetSize(); ++i)
        if (labels[i].rect.IsComplete() && labels[i].rect.IsPtInRect(m_ptAnchor))
            candidates << labels[i].textId;
    return candidates;
}

void CZqLabelTool::Draw(QPainter *painter)
{
    CZqToolObject::Draw(painter);
    if (!painter)
        return;
    if (!m_bIdle) {
        m_leader.Draw(painter, 1.0, ZQRECT{});
    } else if (!m_workText.GetTextAry().isEmpty()) {
        m_workText.DaoDraw(painter, 1.0, ZQRECT{});
        if (const CZqCurve *base = m_workText.GetBaseCurve()) {
            // Drawn through a copy because GetBaseCurve is held as a const pointer.
            CZqCurve shown = *base;
            shown.Draw(painter, 1.0, ZQRECT{});
        }
    }
}

ToolEntry CZqLabelTool::FreeTextEntry()
{
    return {.row = {2, "CZqRYWenZiView", "任意文字", ToolRow::PenFailed},
            .currentCommand = 33134,
            .cells = {{.entry = 1,
                       .row = 1,
                       .column = 0,
                       .textId = 61874,
                       .label = "文字",
                       .pictures = {688, 687, 689, 691, 690},
                       .inputBar = 13,
                       .commands = {32932, 33040, 33102, 33134}}},
            .names = {{33134, "任意文字"}}};
}

ToolEntry CZqLabelTool::ObjectLabelEntry()
{
    return {.row = {29, "CZqObjectLabelView", "文字标注", ToolRow::PenFailed},
            .currentCommand = 33038,
            .cells = {{.entry = -1, .label = "规格标注", .commands = {32931}}},
            .pictures = {{32913, "insert-text"}},
            .names = {{32913, "文字标注"}},
            .paneCommands = {{.command = 32913, .setsCurrent = true, .inputSetup = 13, .pressed = 11}}};
}
