// Keys of every tool view, the Alt keys caught before dispatch, the ten selection groups,
// undo and redo through the layer's snapshots, the tool input bar and the keyboard
// operations.
#include "CQoBaseView.h"

#include "EditScope.h"

#include "CQoViewHost.h"
#include "KeyCodes.h"

#include "draw/dialogs/controls/COwnerDrawCombo.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqMeasure.h"
#include "libs/sqldb/AfxConvert.h"
#include "libs/sqldb/AfxTexts.h"

#include <QKeyEvent>
#include <QSlider>

#include <cmath>
#include <utility>

bool CQoBaseView::KeyArguments(const QKeyEvent *event, unsigned &key, unsigned &repeat, unsigned &flags)
{
    // The numeric pad's digits have codes of their own (0x60 to 0x69).
    constexpr int kNumpadZeroKey = 0x60;
    const bool padDigit =
        (event->modifiers() & Qt::KeypadModifier) && event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9;
    const int vk = padDigit ? kNumpadZeroKey + (event->key() - Qt::Key_0) : VirtualKey(event->key());
    if (vk == 0)
        return false;
    m_keyModifiers = event->modifiers();
    key = static_cast<unsigned>(vk);
    repeat = event->isAutoRepeat() ? 2 : 1;
    flags = 0;
    return true;
}

namespace {

// The name of a routed message for the lost-edit report; null for an event that is not routed.
const char *RoutedMessageName(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
        return "ButtonDown";
    case QEvent::MouseButtonRelease:
        return "ButtonUp";
    case QEvent::MouseButtonDblClick:
        return "DoubleClick";
    case QEvent::MouseMove:
        return "MouseMove";
    case QEvent::KeyPress:
        return "KeyDown";
    case QEvent::KeyRelease:
        return "KeyUp";
    case QEvent::Wheel:
        return "Wheel";
    default:
        return nullptr;
    }
}

} // namespace

bool CQoBaseView::event(QEvent *event)
{
    const char *routed = RoutedMessageName(event->type());
    if (!routed)
        return QWidget::event(event);
    EditScope scope(*this, routed);
    // Work on the drawing ends the fit kept over size changes.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        m_ViewRectTool.EndKeptFit();
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto *key = static_cast<QKeyEvent *>(event);
        m_keyModifiers = key->modifiers();
        const bool alt = key->modifiers() & Qt::AltModifier;
        WindowMessage message;
        message.message = event->type() == QEvent::KeyRelease ? WM_KEYUP : alt ? WM_SYSKEYDOWN : WM_KEYDOWN;
        message.wParam = VirtualKey(key->key());
        PreTranslateMessage(&message);
    }
    ++m_nMessageDepth;
    const bool handled = QWidget::event(event);
    // A snap during the message shows its marks by the message's end: a render in the message
    // that drew them where they are now (the tool's refresh, before or after the snap) already
    // shows them.
    if (--m_nMessageDepth == 0 && std::exchange(m_bSnapMarkPending, false) && !SnapMarksDrawn())
        RefreshView();
    return handled;
}

bool CQoBaseView::PreTranslateMessage(WindowMessage *message)
{
    if (message->message == WM_SYSKEYDOWN) {
        if ((message->wParam == '1' || message->wParam == '2') && m_dInputLength > 0.0) {
            if (SnapToNearPoint(&m_ptCursor, 20.0, 0.0, QString()))
                RefreshView();
        } else if (message->wParam == 'E') {
            DeleteAllFillRegions();
        }
    }
    m_AidLineTool.PreTranslateMessage(message);
    if (m_pZipSewTool)
        m_pZipSewTool->PreTranslateMessage(message);
    return false;
}

void CQoBaseView::OnKeyDown(unsigned key, unsigned repeat, unsigned flags)
{
    m_ViewRectTool.OnKeyDown(key, repeat, flags);
    const int vk = static_cast<int>(key);
    const bool ctrl = m_keyModifiers & Qt::ControlModifier;
    if (vk == VK_END) {
        AfxSourcerMessageBox(61450, 0, 0);
    } else if (vk == VK_F2) {
        ++m_nSnapToggles;
        m_bSnapEnabled = m_nSnapToggles % 2 ? 0 : 1;
    } else if (vk == 'D') {
        ThinCurves();
        DeleteCurvesByPerimeter(0.001, 100000.0);
        CommitEdit();
        ShowSmoothedMessage();
    } else if (vk == 'S') {
        RunRegionSearch();
        RefreshView();
    } else if (vk == 'T' && ctrl) {
        if (m_pLayer) {
            m_pLayer->DaoGetSiFangTitle();
            RefreshView();
            CommitEdit();
        }
    } else if (vk >= '0' && vk <= '9') {
        if (ctrl)
            StoreSelectionGroup(vk - '0');
        else
            RecallSelectionGroup(vk - '0');
    }
}

void CQoBaseView::StoreSelectionGroup(int n)
{
    if (!m_pLayer || n < 0 || n >= kSelectionGroups || m_pLayer->GetLInfoApt().GetSize() == 0)
        return;
    m_SelGroups[n] = m_pLayer->GetLInfoApt();
}

void CQoBaseView::RecallSelectionGroup(int n)
{
    if (!m_pLayer || n < 0 || n >= kSelectionGroups || m_SelGroups[n].GetSize() == 0)
        return;
    const ZqList<QOELEMENTINFO> group = m_SelGroups[n];
    ZqList<QOELEMENTINFO> &selection = m_pLayer->GetLInfoApt();
    for (const QOELEMENTINFO &entry : selection)
        m_pLayer->SetState(entry.id, entry.kind, 0);
    selection = group;
    for (const QOELEMENTINFO &entry : selection)
        m_pLayer->SetState(entry.id, entry.kind, 1);
    InvalidateRect(true);
}

void CQoBaseView::TraceSnapshot(const char *indexText, const char *pathText) const
{
    CQoViewHost &host = Host();
    const int index = m_pLayer->GetCurFileIndex();
    host.Trace(QString::asprintf(indexText, index, m_pLayer->GetFileCount()));
    host.Trace(QString::fromUtf8(pathText) + m_pLayer->GetTempFolder() + QStringLiteral("/") +
               m_pLayer->GetTempPrefix() + QString::number(index) + m_pLayer->GetTempSuffix());
}

void CQoBaseView::ReadSnapshot(int direction, const char *before[2], const char *after[2])
{
    if (!HasActiveDocument()) {
        RefreshView();
        return;
    }
    if (m_pLayer->GetReDoState())
        return;
    TraceSnapshot(before[0], before[1]);
    BeginLocalEdit();
    m_pLayer->DaoTempFileRead(direction);
    EndLocalEditAlong(m_pLayer->GetReadCurveLines());
    TraceSnapshot(after[0], after[1]);
    Host().SetMarkLineColor(m_pLayer->GetMarkLineColor());
    InvalidateRect(false);
    m_pLayer->SetAfterReadState(0);
    RefreshView();
}

void CQoBaseView::OnEditUndo()
{
    const char *before[2] = {"撤销前当前文件下标: %d, 撤销前当前文件的总数: %d", "撤销前路径："};
    const char *after[2] = {"撤销后当前文件下标: %d, 撤销后当前文件的总数: %d", "撤销后路径："};
    ReadSnapshot(1, before, after);
}

void CQoBaseView::OnEditRedo()
{
    const char *before[2] = {"恢复前当前文件下标: %d, 恢复前当前文件的总数: %d", "恢复前路径："};
    const char *after[2] = {"恢复后当前文件下标: %d, 恢复后当前文件的总数: %d", "恢复后路径："};
    ReadSnapshot(2, before, after);
}

void CQoBaseView::OnUpdateEditUndo(bool &enabled) const
{
    if (!HasActiveDocument())
        enabled = false;
    else if (!m_pLayer->GetReDoState())
        enabled = m_pLayer->GetCanUndo() != 0;
}

void CQoBaseView::OnUpdateEditRedo(bool &enabled) const
{
    if (!HasActiveDocument())
        enabled = false;
    else if (!m_pLayer->GetReDoState())
        enabled = m_pLayer->GetCanRedo() != 0;
}

void CQoBaseView::ReadInputFields()
{
    ToolInputFields *bar = Host().InputFields();
    if (!bar)
        return;
    const ToolInputFields::Values values = bar->ReadInputFields();
    m_strInput0 = values.fields[0];
    m_strInput1 = values.fields[1];
    m_strInput2 = values.fields[2];
    m_strInput3 = values.fields[3];
    const int unit = Host().LengthUnit();
    m_dInputLength = CZqMeasure::LenToPixel(unit, m_strInput0);
    m_dInputLength1 = CZqMeasure::LenToPixel(unit, m_strInput1);
    m_dInputLength2 = CZqMeasure::LenToPixel(unit, m_strInput2);
    m_dInputLength3 = CZqMeasure::LenToPixel(unit, m_strInput3);
    m_nInputSlider = values.slider;
    m_nInputCombo = values.styleIndex;
}

double CQoBaseView::GetInputValue(int index)
{
    ReadInputFields();
    switch (index) {
    case 0:
        return m_dInputLength;
    case 1:
        return m_dInputLength1;
    case 2:
        return m_dInputLength2;
    case 3:
        return m_dInputLength3;
    case 4:
        return m_nInputSlider;
    case 5:
        return m_nInputCombo;
    default:
        return 0.0;
    }
}

QString CQoBaseView::GetInputText(int index)
{
    ReadInputFields();
    switch (index) {
    case 1:
        return m_strInput1;
    case 2:
        return m_strInput2;
    case 3:
        return m_strInput3;
    default:
        return QString();
    }
}

int CQoBaseView::ShowPrompt(int)
{
    return 1;
}

void CQoBaseView::ThinCurves()
{
    if (!m_pLayer)
        return;
    ZqArray<CZqCurve> &curves = m_pLayer->GetCurveApt();
    for (int i = 0; i < curves.GetSize(); ++i) {
        CZqCurve &curve = curves[i];
        curve.DeleteCurvePtNFixLen(0.05, 10, 0.002);
        const int before = curve.GetPtSize();
        curve.m_ptArray.removeIf(
            [](const CZqPoint &p) { return std::fabs(p.x) >= 100000.0 || std::fabs(p.y) >= 100000.0; });
        if (curve.GetPtSize() != before)
            curve.MarkChanged();
    }
}

void CQoBaseView::ShowSmoothedMessage()
{
    Host().ShowPopupMessage(174, AfxStrToUniCodeStr(61491), QStringLiteral("曲线保形删点成功!"),
                            AfxStrToUniCodeStr(32962));
}

void CQoBaseView::SmoothCurves()
{
    if (!m_pLayer)
        return;
    ThinCurves();
    CommitEdit();
    ShowSmoothedMessage();
}

void CQoBaseView::DeleteCurvesByPerimeter(double minimum, double maximum)
{
    if (!m_pLayer)
        return;
    ZqArray<CZqCurve> &curves = m_pLayer->GetCurveApt();
    for (int i = 0; i < curves.GetSize();) {
        CZqCurve &curve = curves[i];
        const double perimeter = curve.GetPerimeter();
        if (perimeter > minimum && perimeter <= maximum) {
            ++i;
            continue;
        }
        if (curve.GetSameCpMark() < 0)
            curves.RemoveAt(i);
        else
            m_pLayer->DeleteObject(GetInfoBy3Val(curve.GetID(), ZQ_KIND_CURVE, 0));
    }
}

void CQoBaseView::DeleteAllFillRegions()
{
    if (!m_pLayer)
        return;
    m_pLayer->GetFillRegionApt().clear();
    m_pLayer->MarkRegionsChanged();
    CommitEdit();
    RefreshView();
}

void CQoBaseView::RunRegionSearch()
{
    if (!m_pLayer)
        return;
    m_pLayer->OnClsState(0);
    const std::optional<QCursor> kept = m_viewCursor;
    const QCursor wait(Qt::WaitCursor);
    SetViewCursor(&wait);
    m_RegionFinder.Rescan(AfxAtoF(m_strInput2));
    SetViewCursor(kept ? &*kept : nullptr);
}

int CQoBaseView::CommitEdit()
{
    if (!m_pLayer || m_pLayer->MatchesCurrentSnapshot())
        return 0;
    const int stored = m_pLayer->DaoSaveTempFile();
    if (stored && m_nEditScopes > 0)
        ++m_nScopeSteps;
    return stored;
}
