#include "CZqFreePenView.h"

#include "CQoViewHost.h"
#include "KeyCodes.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/MenuResources.h"
#include "draw/views/CZhiNengInPutDlg.h"
#include "draw/views/ToolViewClasses.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqPartDatas.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace {

constexpr int VK_C = 67;
constexpr int VK_D = 68;
constexpr int VK_H = 72;
constexpr int VK_J = 74;
constexpr int VK_Q = 81;

// A member reached through its tool-object slots (virtual), not through its own operations.
CZqToolObject &Slots(CZqToolObject &member)
{
    return member;
}

} // namespace

CZqFreePenView::CZqFreePenView(CQoViewDocument *document, QWidget *parent) : CQoBaseView(document, parent)
{
    m_lineTool.SetMenuCommandSink([this](int command) { OnCommand(command); });
    if (!HasMainWindow())
        return;
    if (CZhiNengInPutDlg *bar = CQoViewHost::Current().InputBar()) {
        bar->UpdateData(true);
        bar->m_strField1 = bar->m_strField2 = bar->m_strField3 = QStringLiteral("0");
        bar->m_nInputMode = 0;
        bar->UpdateData(false);
    }
}

CZqFreePenView::~CZqFreePenView() = default;

QStringList CZqFreePenView::MemberClasses()
{
    return {QStringLiteral("CZqPenLineTool"),
            QStringLiteral("CZqSelectTool"),
            QStringLiteral("CZqPenEllipseTool"),
            QStringLiteral("CZqPenConstructTool"),
            QStringLiteral("CZqPenChamferTool"),
            QStringLiteral("CZqPenCurveJoinTool"),
            QStringLiteral("CZqPenAngleTransferTool"),
            QStringLiteral("CZqCrossPointTool"),
            QStringLiteral("CZqPenPreviewTool"),
            QStringLiteral("CZqPenStretchTool"),
            QStringLiteral("CZqPenStraightenTool"),
            QStringLiteral("CZqPenSegmentSplitTool"),
            QStringLiteral("CZqPenCornerRoundTool"),
            QStringLiteral("CZqToolObject"),
            QStringLiteral("CZqCurveBreakTool"),
            QStringLiteral("CZqPenFrameTool"),
            QStringLiteral("CZqEntityMoveTool"),
            QStringLiteral("CZqPenAdjustTool"),
            QStringLiteral("CZqArtPenTool")};
}

void CZqFreePenView::Register(ViewRegistry &registry)
{
    MenuResources::registerMenu(CZqPenLineTool::kMenuNumber, [](QMenu &menu) {
        QMenu *popup = menu.addMenu(QStringLiteral("画线"));
        const std::pair<int, const char *> items[] = {{CZqPenLineTool::kAnyPointCommand, "任意点"},
                                                      {CZqPenLineTool::kSingleCompassCommand, "单圆规"},
                                                      {CZqPenLineTool::kPerpendicularCommand, "垂  线"}};
        for (const auto &[command, text] : items)
            SetCommandId(popup->addAction(QString::fromUtf8(text)), command);
    });
    registry.Register(QLatin1String(ClassName), QStringLiteral("CQoBaseView"),
                      ToolViewFactory<CZqFreePenView>());
}

void CZqFreePenView::OnInitialUpdate()
{
    CQoBaseView::OnInitialUpdate();
    static const QCursor penCursor(Qt::CrossCursor);
    SetViewCursor(&penCursor);
    for (CZqToolObject *member : std::initializer_list<CZqToolObject *>{
             &m_lineTool, &m_selectTool, &m_ellipseTool, &m_adjustTool, &m_constructTool, &m_chamferTool,
             &m_curveJoinTool, &m_angleTransferTool, &m_crossPointTool, &m_stretchTool, &m_cornerRoundingTool,
             &m_curveBreakTool, &m_plainTool, &m_frameTool, &m_artPenTool, &m_entityMoveTool})
        member->Attach(this);
    m_entityMoveTool.m_bArmed = 1;
}

bool CZqFreePenView::HasMainWindow()
{
    return CQoViewHost::Current().HasMainWindow();
}

int CZqFreePenView::QuickInputOption()
{
    CZhiNengInPutDlg *bar = CQoViewHost::Current().InputBar();
    if (!bar)
        return 0;
    bar->UpdateData(true);
    return bar->m_nInputMode < 0 ? 0 : bar->m_nInputMode;
}

CZqPoint CZqFreePenView::LayerPoint(QPoint device, bool snap)
{
    CZqPoint pt = MakeClickPoint(device);
    DeviceToLayer(pt);
    if (snap)
        SnapPoint(&pt, kSnapRadius);
    return pt;
}

void CZqFreePenView::Trace(const char *entry)
{
    if (m_pDispatchTrace)
        m_pDispatchTrace->append(QLatin1String(entry));
}

void CZqFreePenView::OnLButtonDown(unsigned flags, QPoint point)
{
    const CZqPoint pt = LayerPoint(point, true);
    if (HasMainWindow()) {
        const int option = QuickInputOption();
        if (option == 2) {
            Trace("art pen OnLButtonDown");
            m_artPenTool.OnLButtonDown(flags, pt);
        } else {
            Trace("line OnLButtonDown");
            m_lineTool.OnLButtonDown(flags, pt);
            Trace("select SetDragPoints");
            m_selectTool.SetDragPoints(flags, pt);
            Trace("ellipse slot 4");
            Slots(m_ellipseTool).OnLButtonDown(flags, pt);
            Trace("construction OnLButtonDown");
            m_constructTool.OnLButtonDown(flags, pt);
            Trace("adjust slot 4");
            Slots(m_adjustTool).OnLButtonDown(flags, pt);
            Trace("curve join HandleLButtonDown");
            m_curveJoinTool.HandleLButtonDown(flags, pt);
            Trace("stretch HandleLButtonDown");
            m_stretchTool.HandleLButtonDown(flags, pt);
            Trace("cross point slot 4");
            Slots(m_crossPointTool).OnLButtonDown(flags, pt);
            Trace("corner rounding slot 4");
            Slots(m_cornerRoundingTool).OnLButtonDown(flags, pt);
            Trace("frame slot 4");
            Slots(m_frameTool).OnLButtonDown(flags, pt);
            Trace("entity move OnLButtonDown");
            m_entityMoveTool.OnLButtonDown(flags, pt);
            if (option == 1 && m_nInputStartCurve == -1 && m_pLayer)
                m_nInputStartCurve = m_pLayer->GetCurveApt().GetSize();
            else if (option == 0)
                m_nInputStartCurve = -1;
        }
    }
    CQoBaseView::OnLButtonDown(flags, point);
}

void CZqFreePenView::OnLButtonUp(unsigned flags, QPoint point)
{
    CZqPoint pt = LayerPoint(point, false);
    CQoBaseView::OnLButtonUp(flags, point);
    SnapPoint(&pt, kSnapRadius);
    if (!HasMainWindow())
        return;
    if (QuickInputOption() == 2) {
        Trace("art pen slot 8");
        Slots(m_artPenTool).OnLButtonUp(flags, pt);
        return;
    }
    Trace("adjust slot 8");
    Slots(m_adjustTool).OnLButtonUp(flags, pt);
    Trace("line OnLButtonUp");
    m_lineTool.OnLButtonUp(flags, pt);
    Trace("select OnLButtonUp");
    m_selectTool.OnLButtonUp(flags, pt);
    Trace("ellipse slot 8");
    Slots(m_ellipseTool).OnLButtonUp(flags, pt);
    Trace("stretch HandleLButtonUp");
    m_stretchTool.HandleLButtonUp(flags, pt);
    Trace("curve join HandleLButtonUp");
    m_curveJoinTool.HandleLButtonUp(flags, pt);
    Trace("cross point slot 8");
    Slots(m_crossPointTool).OnLButtonUp(flags, pt);
    Trace("corner rounding slot 8");
    Slots(m_cornerRoundingTool).OnLButtonUp(flags, pt);
    Trace("frame slot 8");
    Slots(m_frameTool).OnLButtonUp(flags, pt);
    Trace("entity move OnLButtonUp");
    m_entityMoveTool.OnLButtonUp(flags, pt);
}

void CZqFreePenView::OnMouseMove(unsigned flags, QPoint point)
{
    CZqPoint pt = LayerPoint(point, false);
    ReadInputFields();
    if (HasMainWindow()) {
        if (QuickInputOption() == 2) {
            Trace("art pen slot 6");
            Slots(m_artPenTool).OnMouseMove(flags, pt);
        } else {
            Trace("select OnMouseMove");
            m_selectTool.OnMouseMove(flags, pt);
            SnapPoint(&pt, kSnapRadius);
            Trace("adjust slot 6");
            Slots(m_adjustTool).OnMouseMove(flags, pt);
            Trace("line OnMouseMove");
            m_lineTool.OnMouseMove(flags, pt);
            Trace("ellipse slot 6");
            Slots(m_ellipseTool).OnMouseMove(flags, pt);
            Trace("construction OnMouseMove");
            m_constructTool.OnMouseMove(flags, pt);
            Trace("curve join HandleMouseMove");
            m_curveJoinTool.HandleMouseMove(flags, pt);
            Trace("stretch HandleMouseMove");
            m_stretchTool.HandleMouseMove(flags, pt);
            Trace("cross point slot 6");
            Slots(m_crossPointTool).OnMouseMove(flags, pt);
            Trace("corner rounding slot 6");
            Slots(m_cornerRoundingTool).OnMouseMove(flags, pt);
            Trace("frame slot 6");
            Slots(m_frameTool).OnMouseMove(flags, pt);
            Trace("entity move OnMouseMove");
            m_entityMoveTool.OnMouseMove(flags, pt);
        }
    }
    CQoBaseView::OnMouseMove(flags, point);
}

void CZqFreePenView::OnRButtonDown(unsigned flags, QPoint point)
{
    const CZqPoint pt = LayerPoint(point, true);
    if (HasMainWindow() && QuickInputOption() == 2) {
        Trace("art pen OnRButtonDown");
        m_artPenTool.OnRButtonDown(flags, pt);
    } else if (HasMainWindow()) {
        Trace("adjust OnRButtonDown");
        m_adjustTool.OnRButtonDown(flags, pt);
        Trace("line OnRButtonDown");
        m_lineTool.OnRButtonDown(flags, pt);
        Trace("ellipse slot 3");
        Slots(m_ellipseTool).OnRButtonDown(flags, pt);
        Trace("construction OnRButtonDown");
        m_constructTool.OnRButtonDown(flags, pt);
        Trace("chamfer OnRButtonDown");
        m_chamferTool.OnRButtonDown(flags, pt);
        Trace("curve join HandleRButtonDown");
        m_curveJoinTool.HandleRButtonDown(flags, pt);
        Trace("stretch HandleRButtonDown");
        m_stretchTool.HandleRButtonDown(flags, pt);
        Trace("cross point slot 3");
        Slots(m_crossPointTool).OnRButtonDown(flags, pt);
        Trace("select HandleRButtonDown");
        m_selectTool.HandleRButtonDown(flags, pt);
        Trace("plain slot 3");
        m_plainTool.OnRButtonDown(flags, pt);
        Trace("corner rounding slot 3");
        Slots(m_cornerRoundingTool).OnRButtonDown(flags, pt);
        Trace("frame slot 3");
        Slots(m_frameTool).OnRButtonDown(flags, pt);
        Trace("entity move Cancel");
        m_entityMoveTool.Cancel();
    }
    RefreshView();
    CQoViewHost::Current().MarkDocument(GetViewDocument());
}

void CZqFreePenView::OnKeyDown(unsigned key, unsigned repeat, unsigned flags)
{
    Trace("adjust slot 5");
    m_adjustTool.OnKeyDown(key, repeat, flags);
    switch (static_cast<int>(key)) {
    case VK_CONTROL:
        Trace("curve break HandleCtrlKey");
        m_curveBreakTool.HandleCtrlKey();
        break;
    case VK_C:
        Trace("view ClipPicture");
        ClipPicture();
        break;
    case VK_D:
        Trace("view CutOutPictures");
        CutOutPictures();
        break;
    case VK_H:
        ToggleSelectedFlag();
        break;
    case VK_J:
        TogglePartDisplay();
        break;
    case VK_Q:
        Trace("view ComposeFillPictures");
        ComposeFillPictures();
        break;
    default:
        break;
    }
    const std::pair<const char *, CZqToolObject *> members[] = {
        {"select slot 5", &m_selectTool},
        {"ellipse slot 5", &m_ellipseTool},
        {"line slot 5", &m_lineTool},
        {"construction slot 5", &m_constructTool},
        {"curve join slot 5", &m_curveJoinTool},
        {"cross point slot 5", &m_crossPointTool},
        {"corner rounding slot 5", &m_cornerRoundingTool},
        {"frame slot 5", &m_frameTool},
        {"art pen slot 5", &m_artPenTool},
        {"entity move slot 5", &m_entityMoveTool}};
    for (const auto &[entry, member] : members) {
        Trace(entry);
        member->OnKeyDown(key, repeat, flags);
    }
    Trace("view base OnKeyDown");
    CQoBaseView::OnKeyDown(key, repeat, flags);
}

bool CZqFreePenView::PreTranslateMessage(WindowMessage *message)
{
    m_ellipseTool.PreTranslateMessage(message);
    return CQoBaseView::PreTranslateMessage(message);
}

void CZqFreePenView::DrawToolOverlay(QPainter *painter)
{
    if (HasMainWindow()) {
        if (QuickInputOption() == 2) {
            m_artPenTool.Draw(painter);
        } else {
            for (CZqToolObject *member : std::initializer_list<CZqToolObject *>{
                     &m_lineTool, &m_selectTool, &m_cornerRoundingTool, &m_ellipseTool, &m_constructTool,
                     &m_adjustTool, &m_curveJoinTool, &m_crossPointTool, &m_frameTool, &m_entityMoveTool})
                member->Draw(painter);
        }
    }
    CQoBaseView::DrawToolOverlay(painter);
}

void CZqFreePenView::OnCommand(int command)
{
    if (command == CZqPenLineTool::kAnyPointCommand)
        OnAnyPoint();
    else if (command == CZqPenLineTool::kSingleCompassCommand)
        OnSingleCompass();
    else if (command == CZqPenLineTool::kPerpendicularCommand)
        OnPerpendicular();
}

void CZqFreePenView::mouseDoubleClickEvent(QMouseEvent *) {}

void CZqFreePenView::keyPressEvent(QKeyEvent *event)
{
    unsigned key = 0, repeat = 0, flags = 0;
    if (KeyArguments(event, key, repeat, flags))
        OnKeyDown(key, repeat, flags);
}

void CZqFreePenView::keyReleaseEvent(QKeyEvent *) {}

void CZqFreePenView::ToggleSelectedFlag()
{
    if (!m_pLayer)
        return;
    for (const QOELEMENTINFO &info : m_pLayer->GetDragInfoApt()) {
        switch (info.kind) {
        case ZQ_KIND_CURVE:
        case ZQ_KIND_RECT:
        case ZQ_KIND_CIRCLE:
        case ZQ_KIND_TEXT:
        case ZQ_KIND_PART:
            if (CZqBase *element = m_pLayer->GetElementByInfo(info))
                element->SetHFlag(element->GetHFlag() == 0 ? 1 : 0);
            break;
        default:
            break;
        }
    }
}

void CZqFreePenView::TogglePartDisplay()
{
    if (!m_pLayer)
        return;
    for (const QOELEMENTINFO &info : m_pLayer->GetDragInfoApt()) {
        if (info.kind != ZQ_KIND_PART)
            continue;
        const int index = m_pLayer->GetIndex(info);
        if (index < 0)
            continue;
        CZqPartDatas &part = m_pLayer->GetPartApt()[index];
        part.SetDisplayState(part.GetDisplayState() == 3 ? 1 : 3);
    }
}
