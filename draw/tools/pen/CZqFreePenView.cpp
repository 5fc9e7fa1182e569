#include "CZqFreePenView.h"

#include "CQoViewHost.h"
#include "KeyCodes.h"
#include "PictureProgressStrip.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/MenuResources.h"
#include "draw/tools/edit/FillBaking.h"
#include "draw/tools/edit/MoveGeometry.h"
#include "draw/tools/edit/PictureCuts.h"
#include "draw/tools/edit/PicturePixels.h"
#include "draw/views/family/CZhiNengInPutDlg.h"
#include "draw/views/family/ToolViewClasses.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqPartDatas.h"
#include "kernel/FillColorRegion.h"
#include "libs/sqldb/AfxMessageBox.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QSaveFile>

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
    if (CZhiNengInPutDlg *bar = Host().InputBar()) {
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
    MenuResources::registerMenu(CZqPenConstructTool::kMenuNumber, [](QMenu &menu) {
        QMenu *popup = menu.addMenu(QStringLiteral("两点模式"));
        const std::pair<int, const char *> items[] = {{CZqPenConstructTool::kArcCommand, "圆弧"},
                                                      {CZqPenConstructTool::kCircleCommand, "直径圆"},
                                                      {CZqPenConstructTool::kCompassCommand, "双圆规"},
                                                      {CZqPenConstructTool::kPerpendicularCommand, "垂线"},
                                                      {CZqPenConstructTool::kBisectorCommand, "角平分线"},
                                                      {CZqPenConstructTool::kDividingCommand, "平分点"}};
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

void CZqFreePenView::CancelOpenEdit()
{
    if (OpMode().current == CZqPenAdjustTool::kAdjustOpMode)
        m_adjustTool.CancelEdit();
}

bool CZqFreePenView::HasMainWindow() const
{
    return Host().HasMainWindow();
}

int CZqFreePenView::QuickInputOption(const CQoViewHost &host)
{
    CZhiNengInPutDlg *bar = host.InputBar();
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

void CZqFreePenView::Dispatch(std::initializer_list<MemberCall> calls, unsigned flags, const CZqPoint &point)
{
    for (const auto &[entry, call] : calls) {
        Trace(entry);
        call(flags, point);
    }
}

void CZqFreePenView::OnLButtonDown(unsigned flags, QPoint point)
{
    const CZqPoint pt = LayerPoint(point, true);
    if (HasMainWindow()) {
        const int option = QuickInputOption(Host());
        if (option == 2) {
            Trace("art pen OnLButtonDown");
            m_artPenTool.OnLButtonDown(flags, pt);
        } else {
            const bool constructing = m_constructTool.IsCurrent();
            Dispatch(
                {
                    {"line OnLButtonDown",
                     [this](unsigned f, const CZqPoint &p) { m_lineTool.OnLButtonDown(f, p); }},
                    {"select SetDragPoints",
                     [this](unsigned f, const CZqPoint &p) { m_selectTool.SetDragPoints(f, p); }},
                    {"ellipse slot 4",
                     [this](unsigned f, const CZqPoint &p) { Slots(m_ellipseTool).OnLButtonDown(f, p); }},
                    {"construction OnLButtonDown",
                     [this](unsigned f, const CZqPoint &p) { m_constructTool.OnLButtonDown(f, p); }},
                    {"adjust slot 4",
                     [this](unsigned f, const CZqPoint &p) { Slots(m_adjustTool).OnLButtonDown(f, p); }},
                    {"curve join HandleLButtonDown",
                     [this](unsigned f, const CZqPoint &p) { m_curveJoinTool.HandleLButtonDown(f, p); }},
                    {"stretch HandleLButtonDown",
                     [this](unsigned f, const CZqPoint &p) { m_stretchTool.HandleLButtonDown(f, p); }},
                    {"cross point slot 4",
                     [this](unsigned f, const CZqPoint &p) { Slots(m_crossPointTool).OnLButtonDown(f, p); }},
                    {"corner rounding slot 4",
                     [this](unsigned f, const CZqPoint &p) {
                         Slots(m_cornerRoundingTool).OnLButtonDown(f, p);
                     }},
                    {"frame slot 4",
                     [this](unsigned f, const CZqPoint &p) { Slots(m_frameTool).OnLButtonDown(f, p); }},
                    {"entity move OnLButtonDown",
                     [this](unsigned f, const CZqPoint &p) { m_entityMoveTool.OnLButtonDown(f, p); }},
                },
                flags, pt);
            m_bConstructionFinished = constructing && !m_constructTool.IsCurrent();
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
    if (QuickInputOption(Host()) == 2) {
        Trace("art pen slot 8");
        Slots(m_artPenTool).OnLButtonUp(flags, pt);
        return;
    }
    Dispatch(
        {
            {"adjust slot 8",
             [this](unsigned f, const CZqPoint &p) { Slots(m_adjustTool).OnLButtonUp(f, p); }},
            {"line OnLButtonUp",
             [this](unsigned f, const CZqPoint &p) {
                 // The release of the click that finished a construction starts no line.
                 if (!m_bConstructionFinished)
                     m_lineTool.OnLButtonUp(f, p);
             }},
            {"select OnLButtonUp", [this](unsigned f, const CZqPoint &p) { m_selectTool.OnLButtonUp(f, p); }},
            {"ellipse slot 8",
             [this](unsigned f, const CZqPoint &p) { Slots(m_ellipseTool).OnLButtonUp(f, p); }},
            {"stretch HandleLButtonUp",
             [this](unsigned f, const CZqPoint &p) { m_stretchTool.HandleLButtonUp(f, p); }},
            {"curve join HandleLButtonUp",
             [this](unsigned f, const CZqPoint &p) { m_curveJoinTool.HandleLButtonUp(f, p); }},
            {"cross point slot 8",
             [this](unsigned f, const CZqPoint &p) { Slots(m_crossPointTool).OnLButtonUp(f, p); }},
            {"corner rounding slot 8",
             [this](unsigned f, const CZqPoint &p) { Slots(m_cornerRoundingTool).OnLButtonUp(f, p); }},
            {"frame slot 8", [this](unsigned f, const CZqPoint &p) { Slots(m_frameTool).OnLButtonUp(f, p); }},
            {"entity move OnLButtonUp",
             [this](unsigned f, const CZqPoint &p) { m_entityMoveTool.OnLButtonUp(f, p); }},
        },
        flags, pt);
    m_bConstructionFinished = false;
}

void CZqFreePenView::OnMouseMove(unsigned flags, QPoint point)
{
    CZqPoint pt = LayerPoint(point, false);
    ReadInputFields();
    if (HasMainWindow()) {
        if (QuickInputOption(Host()) == 2) {
            Trace("art pen slot 6");
            Slots(m_artPenTool).OnMouseMove(flags, pt);
        } else {
            Trace("select OnMouseMove");
            m_selectTool.OnMouseMove(flags, pt);
            SnapPoint(&pt, kSnapRadius);
            Dispatch(
                {
                    {"adjust slot 6",
                     [this](unsigned f, const CZqPoint &p) { Slots(m_adjustTool).OnMouseMove(f, p); }},
                    {"line OnMouseMove",
                     [this](unsigned f, const CZqPoint &p) { m_lineTool.OnMouseMove(f, p); }},
                    {"ellipse slot 6",
                     [this](unsigned f, const CZqPoint &p) { Slots(m_ellipseTool).OnMouseMove(f, p); }},
                    {"construction OnMouseMove",
                     [this](unsigned f, const CZqPoint &p) { m_constructTool.OnMouseMove(f, p); }},
                    {"curve join HandleMouseMove",
                     [this](unsigned f, const CZqPoint &p) { m_curveJoinTool.HandleMouseMove(f, p); }},
                    {"stretch HandleMouseMove",
                     [this](unsigned f, const CZqPoint &p) { m_stretchTool.HandleMouseMove(f, p); }},
                    {"cross point slot 6",
                     [this](unsigned f, const CZqPoint &p) { Slots(m_crossPointTool).OnMouseMove(f, p); }},
                    {"corner rounding slot 6",
                     [this](unsigned f, const CZqPoint &p) {
                         Slots(m_cornerRoundingTool).OnMouseMove(f, p);
                     }},
                    {"frame slot 6",
                     [this](unsigned f, const CZqPoint &p) { Slots(m_frameTool).OnMouseMove(f, p); }},
                    {"entity move OnMouseMove",
                     [this](unsigned f, const CZqPoint &p) { m_entityMoveTool.OnMouseMove(f, p); }},
                },
                flags, pt);
        }
    }
    CQoBaseView::OnMouseMove(flags, point);
}

void CZqFreePenView::OnRButtonDown(unsigned flags, QPoint point)
{
    const CZqPoint pt = LayerPoint(point, true);
    const quint64 editsBefore = m_pLayer ? m_pLayer->GetEditCount() : 0;
    const int stepsBefore = m_pLayer ? m_pLayer->GetParity() : 0;
    if (HasMainWindow() && QuickInputOption(Host()) == 2) {
        Trace("art pen OnRButtonDown");
        m_artPenTool.OnRButtonDown(flags, pt);
    } else if (HasMainWindow()) {
        Dispatch(
            {
                {"adjust OnRButtonDown",
                 [this](unsigned f, const CZqPoint &p) { m_adjustTool.OnRButtonDown(f, p); }},
                {"line OnRButtonDown",
                 [this](unsigned f, const CZqPoint &p) { m_lineTool.OnRButtonDown(f, p); }},
                {"ellipse slot 3",
                 [this](unsigned f, const CZqPoint &p) { Slots(m_ellipseTool).OnRButtonDown(f, p); }},
                {"construction OnRButtonDown",
                 [this](unsigned f, const CZqPoint &p) { m_constructTool.OnRButtonDown(f, p); }},
                {"chamfer OnRButtonDown",
                 [this](unsigned f, const CZqPoint &p) { m_chamferTool.OnRButtonDown(f, p); }},
                {"curve join HandleRButtonDown",
                 [this](unsigned f, const CZqPoint &p) { m_curveJoinTool.HandleRButtonDown(f, p); }},
                {"stretch HandleRButtonDown",
                 [this](unsigned f, const CZqPoint &p) { m_stretchTool.HandleRButtonDown(f, p); }},
                {"cross point slot 3",
                 [this](unsigned f, const CZqPoint &p) { Slots(m_crossPointTool).OnRButtonDown(f, p); }},
                {"select HandleRButtonDown",
                 [this](unsigned f, const CZqPoint &p) { m_selectTool.HandleRButtonDown(f, p); }},
                {"plain slot 3", [this](unsigned f, const CZqPoint &p) { m_plainTool.OnRButtonDown(f, p); }},
                {"corner rounding slot 3",
                 [this](unsigned f, const CZqPoint &p) { Slots(m_cornerRoundingTool).OnRButtonDown(f, p); }},
                {"frame slot 3",
                 [this](unsigned f, const CZqPoint &p) { Slots(m_frameTool).OnRButtonDown(f, p); }},
                {"entity move Cancel", [this](unsigned, const CZqPoint &) { m_entityMoveTool.Cancel(); }},
            },
            flags, pt);
    }
    RefreshView();
    // The star says the drawing changed: a right press that changed nothing leaves it.
    if (m_pLayer && (m_pLayer->GetEditCount() != editsBefore || m_pLayer->GetParity() != stepsBefore))
        Host().MarkDocument(GetViewDocument());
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
        if (QuickInputOption(Host()) == 2) {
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

void CZqFreePenView::ClipPicture()
{
    if (!m_pLayer)
        return;
    const QList<CZqCurve> outline = CurvesFrom(*m_pLayer, m_nInputStartCurve);
    if (outline.isEmpty())
        return;
    const int index = FindPictureUnder(*m_pLayer, outline);
    if (index < 0) {
        // No picture under them: the curves turn red and stay, as one step.
        for (int i = m_nInputStartCurve; i < m_pLayer->GetCurveApt().GetSize(); ++i)
            m_pLayer->GetCurveApt()[i].SetColor(255);
        CommitEdit();
        RefreshView();
        return;
    }
    PictureProgressStrip progress(this);
    if (!ClearPictureInside(*m_pLayer, index, outline, &progress))
        return;
    DeleteCurvesFrom(*m_pLayer, m_nInputStartCurve);
    CommitEdit();
    RefreshView();
}

void CZqFreePenView::CutOutPictures()
{
    if (!m_pLayer)
        return;
    const QList<CZqCurve> curves = CurvesFrom(*m_pLayer, m_nInputStartCurve);
    if (curves.isEmpty())
        return;
    QList<int> sources;
    for (const QList<CZqCurve> &outline : GroupOutlines(curves)) {
        const int index = FindPictureUnder(*m_pLayer, outline);
        PictureProgressStrip progress(this);
        if (index >= 0 && AppendCutOut(*m_pLayer, index, outline, &progress))
            sources.append(index);
    }
    DeleteCurvesFrom(*m_pLayer, m_nInputStartCurve);
    RemovePictures(*m_pLayer, sources);
    CommitEdit();
    RefreshView();
}

QString CZqFreePenView::ComposedPicturePath(const CQoViewHost &host)
{
    return QDir(host.ProgramFolder()).filePath(QStringLiteral("stylewiseElementFile/SynthesizeImage.bmp"));
}

void CZqFreePenView::ComposeFillPictures()
{
    if (!m_pLayer)
        return;
    RefList selection = m_pLayer->GetLInfoApt();
    selection.append(m_pLayer->GetDragInfoApt());
    const int index = FindPictureAtSelection(*m_pLayer, selection);
    if (index < 0) {
        AfxShowMessageBox(AfxGetAppTitle(), QStringLiteral("找不到所需要合成的位图!"), MB_OK);
        return;
    }
    QSet<int> regions;
    CollectRegionsOnElements(selection, regions, m_pLayer);
    if (regions.isEmpty()) {
        AfxShowMessageBox(AfxGetAppTitle(), QStringLiteral("没有任何框选填充区域!"), MB_OK);
        return;
    }
    QImage canvas;
    if (BakeTextureFills(*m_pLayer, index, regions, &canvas) != FillBakeResult::Baked)
        return;
    DaoElementRegion &picture = m_pLayer->GetElementRegionApt()[index];
    StorePicture(picture, canvas);
    m_pLayer->MarkRegionsChanged();
    // The step is taken with the new picture in it, so redo gives the composition back.
    CommitEdit();
    RefreshView();
    const QString path = ComposedPicturePath(Host());
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(picture.picture);
        file.commit();
    }
    AfxShowMessageBox(AfxGetAppTitle(), QStringLiteral("合成图片成功!"), MB_OK);
}
