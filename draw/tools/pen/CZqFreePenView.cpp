/*
 * Decides for each event which of the pen's tools may act, and does the view's own work around
 * them. OnViewStepsAhead notes the input mode, whether a construction is in progress and the
 * layer's counters; GateOpen answers from these notes while the tools are served, and OnViewSteps
 * compares the state afterwards with them. Key commands then work on the layer directly: C and D
 * on the curves from m_nInputStartCurve on, H, J and Q on the selection lists. Menu commands
 * travel from the line tool to the view and back to the line tool as a number from 1 to 3.
 */
#include "CZqFreePenView.h"

#include "CQoViewHost.h"
#include "CZqCurveBreakTool.h"
#include "KeyCodes.h"
#include "PictureProgressStrip.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/MenuResources.h"
#include "draw/tools/edit/FillBaking.h"
#include "draw/tools/edit/MoveGeometry.h"
#include "draw/tools/edit/PictureCuts.h"
#include "draw/tools/edit/PicturePixels.h"
#include "draw/views/family/CZhiNengInPutDlg.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqPartDatas.h"
#include "kernel/FillColorRegion.h"
#include "libs/sqldb/AfxMessageBox.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSaveFile>

namespace {

constexpr int VK_C = 67;
constexpr int VK_D = 68;
constexpr int VK_H = 72;
constexpr int VK_J = 74;
constexpr int VK_Q = 81;

// The role must name a member of type Tool in the view's table row, since the pointer is
// dereferenced straight away.
template <class Tool> Tool &Role(const CQoTableToolView &view, const char *role)
{
    return *view.MemberAs<Tool>(QLatin1String(role));
}

} // namespace

CZqFreePenView::CZqFreePenView(CQoViewDocument *document, const ToolViewClass &viewClass, QWidget *parent)
    : CQoTableToolView(document, viewClass, parent)
{
    // A chosen command takes the way through the view: kSingleCompassCommand reaches OnCommand,
    // then OnSingleCompass, which calls the line tool's OnMenuCommand(2).
    LineTool().SetMenuCommandSink([this](int command) { OnCommand(command); });
    if (!Host().HasMainWindow())
        return;
    if (CZhiNengInPutDlg *bar = Host().InputBar()) {
        // The controls are read into the members first, so that writing back changes just the
        // three fields and the option and leaves the bar's other entries as the user set them.
        bar->UpdateData(true);
        bar->m_strField1 = bar->m_strField2 = bar->m_strField3 = QStringLiteral("0");
        bar->m_nInputMode = 0;
        bar->UpdateData(false);
    }
}

CZqFreePenView::~CZqFreePenView() = default;

void CZqFreePenView::Register(ViewRegistry &registry, const ToolViewTable &table)
{
    MenuResources::registerMenu(CZqPenLineTool::kMenuNumber, [](QMenu &menu) {
        QMenu *popup = menu.addMenu(QStringLiteral("画线"));
        const std::pair<int, const char *> items[] = {{CZqPenLineTool::kAnyPointCommand, "任意点"},
                                                      {CZqPenLineTool::kSingleCompassCommand, "单圆规"},
                                                      {CZqPenLineTool::kPerpendicularCommand, "垂  线"}};
        // The command number is bound to the action itself, so the items can be reordered or
        // reworded without touching the handlers.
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
    // The menus above are registered even when the table has no row for this class; the view
    // itself is not. The factory keeps the pointer to the row, so the table has to outlive the
    // registry.
    const ToolViewClass *viewClass = table.Find(QLatin1String(ClassName));
    if (!viewClass)
        return;
    registry.Register(QLatin1String(ClassName), QStringLiteral("CQoBaseView"),
                      [viewClass](ViewDocument &document, QWidget *parent) -> QWidget * {
                          auto *viewDocument = dynamic_cast<CQoViewDocument *>(&document);
                          // A document of another type, or one without a layer, gives no view, and
                          // the caller gets null.
                          if (!viewDocument || !viewDocument->GetViewLayer())
                              return nullptr;
                          auto *view = new CZqFreePenView(viewDocument, *viewClass, parent);
                          // Run by the factory once the object is complete, not from the
                          // constructor.
                          view->OnInitialUpdate();
                          return view;
                      });
}

void CZqFreePenView::OnInitialUpdate()
{
    CQoTableToolView::OnInitialUpdate();
    EntityMoveTool().m_bArmed = 1;
}

void CZqFreePenView::CancelOpenEdit()
{
    // The check on the operation mode keeps this from touching the adjust tool while another
    // gesture is open.
    if (OpMode().current == CZqPenAdjustTool::kAdjustOpMode)
        AdjustTool().CancelEdit();
}

void CZqFreePenView::OnInputSlider(int position, bool gestureEnd)
{
    ArtPenTool().OnLightnessSlider(position, gestureEnd);
}

CZqPenLineTool &CZqFreePenView::LineTool() const
{
    // The strings given to Role are member names of the table row. "line" and "art" are also what
    // the gates compare with, so renaming one means changing it there too.
    return Role<CZqPenLineTool>(*this, "line");
}

CZqEntityMoveTool &CZqFreePenView::EntityMoveTool() const
{
    return Role<CZqEntityMoveTool>(*this, "move");
}

CZqArtPenTool &CZqFreePenView::ArtPenTool() const
{
    return Role<CZqArtPenTool>(*this, "art");
}

CZqPenAdjustTool &CZqFreePenView::AdjustTool() const
{
    return Role<CZqPenAdjustTool>(*this, "adjust");
}

CZqPenEllipseTool &CZqFreePenView::EllipseTool() const
{
    return Role<CZqPenEllipseTool>(*this, "ellipse");
}

CZqPenCornerRoundTool &CZqFreePenView::CornerRoundingTool() const
{
    return Role<CZqPenCornerRoundTool>(*this, "round");
}

CZqPenAngleTransferTool &CZqFreePenView::AngleTransferTool() const
{
    return Role<CZqPenAngleTransferTool>(*this, "angle");
}

CZqPenConstructTool &CZqFreePenView::ConstructTool() const
{
    return Role<CZqPenConstructTool>(*this, "construct");
}

CZqPenChamferTool &CZqFreePenView::ChamferTool() const
{
    return Role<CZqPenChamferTool>(*this, "chamfer");
}

int CZqFreePenView::QuickInputOption(const CQoViewHost &host)
{
    CZhiNengInPutDlg *bar = host.InputBar();
    if (!bar)
        return 0;
    bar->UpdateData(true);
    // A negative value, as a radio group has with no button chosen, counts as option 0, the same
    // as a missing bar.
    return bar->m_nInputMode < 0 ? 0 : bar->m_nInputMode;
}

CZqFreePenView::InputMode CZqFreePenView::CurrentInputMode(int &option) const
{
    option = 0;
    if (!Host().HasMainWindow())
        return InputMode::None;
    // The option goes out besides the mode because Pen covers both 0 and 1, and OnViewSteps has to
    // tell them apart for the start index.
    option = QuickInputOption(Host());
    return option == 2 ? InputMode::ArtPen : InputMode::Pen;
}

bool CZqFreePenView::GateOpen(const QString &role, ToolMessage message) const
{
    // The art pen is settled first; the other roles share the Pen condition below, so at most one
    // of the two groups is open at a time, and with InputMode::None neither is.
    if (role == QLatin1String("art"))
        return m_inputMode == InputMode::ArtPen;
    if (m_inputMode != InputMode::Pen)
        return false;
    // The release of the click that finished a construction starts no line.
    return !(message == ToolMessage::LButtonUp && role == QLatin1String("line") && m_bConstructionFinished);
}

bool CZqFreePenView::OverlayGateOpen(const QString &role) const
{
    // Painting has no message to wait for, so the line tool's overlay stays visible even while its
    // release is held back.
    return role == QLatin1String("art") ? m_inputMode == InputMode::ArtPen : m_inputMode == InputMode::Pen;
}

void CZqFreePenView::Trace(const char *entry)
{
    CallTrace().Log(QLatin1String(entry));
}

void CZqFreePenView::OnViewStepsAhead(ToolMessage message, unsigned, CZqPoint &, unsigned)
{
    // The mode is read once ahead of the tools, so the gates give the same answer for the whole
    // event even if a tool changes the bar.
    m_inputMode = CurrentInputMode(m_nOption);
    if (message == ToolMessage::LButtonDown) {
        // Has to be noted before the construction tool sees the press, because that press may end
        // the construction.
        m_bPressWhileConstructing = ConstructTool().IsCurrent();
    } else if (message == ToolMessage::RButtonDown) {
        // Two counters, since a right press can change the drawing or move the undo state; a
        // difference in either one marks the document. Without a layer both are 0 and no mark is
        // set.
        m_nEditsBefore = m_pLayer ? m_pLayer->GetEditCount() : 0;
        m_nStepsBefore = m_pLayer ? m_pLayer->GetParity() : 0;
    }
}

void CZqFreePenView::OnViewSteps(ToolMessage message, unsigned, CZqPoint &, unsigned key)
{
    switch (message) {
    case ToolMessage::LButtonDown:
        if (m_inputMode != InputMode::Pen)
            return;
        // True when the construction was current before the press and is not after it, as when the
        // press sets its last point. The line tool then misses the release that follows, and the
        // LButtonUp case lifts the block once that release has gone round.
        m_bConstructionFinished = m_bPressWhileConstructing && !ConstructTool().IsCurrent();
        // The first press with option 1 fixes the index and later ones keep it. In a layer holding
        // 12 curves at that moment it becomes 12, so curves appended afterwards belong to the
        // quick input. A press with option 0 sets it back to -1.
        if (m_nOption == 1 && m_nInputStartCurve == -1 && m_pLayer)
            m_nInputStartCurve = m_pLayer->GetCurveApt().GetSize();
        else if (m_nOption == 0)
            m_nInputStartCurve = -1;
        return;
    case ToolMessage::LButtonUp:
        if (m_inputMode == InputMode::Pen)
            m_bConstructionFinished = false;
        return;
    case ToolMessage::RButtonDown:
        // The star says the drawing changed: a right press that changed nothing leaves it.
        if (m_pLayer &&
            (m_pLayer->GetEditCount() != m_nEditsBefore || m_pLayer->GetParity() != m_nStepsBefore))
            Host().MarkDocument(GetViewDocument());
        return;
    case ToolMessage::KeyDown:
        OwnKey(key);
        return;
    default:
        return;
    }
}

void CZqFreePenView::OwnKey(unsigned key)
{
    switch (static_cast<int>(key)) {
    case VK_CONTROL:
        Trace("CZqCurveBreakTool::HandleCtrlKey");
        Role<CZqCurveBreakTool>(*this, "break").HandleCtrlKey();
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
}

bool CZqFreePenView::PreTranslateMessage(WindowMessage *message)
{
    // The ellipse tool sees the message first, but its answer is not used: the base class gets the
    // message as well and decides the result.
    EllipseTool().PreTranslateMessage(message);
    return CQoTableToolView::PreTranslateMessage(message);
}

void CZqFreePenView::DrawToolOverlay(QPainter *painter)
{
    // A repaint can come without a mouse event before it, so the mode is read again here;
    // otherwise a change of option on the bar would still show the former mode's overlay.
    m_inputMode = CurrentInputMode(m_nOption);
    CQoTableToolView::DrawToolOverlay(painter);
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

void CZqFreePenView::OnAnyPoint()
{
    LineTool().OnMenuCommand(1);
}

void CZqFreePenView::OnSingleCompass()
{
    LineTool().OnMenuCommand(2);
}

void CZqFreePenView::OnPerpendicular()
{
    LineTool().OnMenuCommand(3);
}

void CZqFreePenView::SetCurrentPen(ST_PEN_INFO pen)
{
    LineTool().SetPen(pen);
}

// No double-click message reaches the members: the second press of a quick pair of clicks is a
// press as any other, so a construction's points do not hang on the speed of the clicks.
void CZqFreePenView::mouseDoubleClickEvent(QMouseEvent *event)
{
    mousePressEvent(event);
}

void CZqFreePenView::ToggleSelectedFlag()
{
    if (!m_pLayer)
        return;
    // Takes the box selection, not the clicked picks.
    for (const QOELEMENTINFO &info : m_pLayer->GetDragInfoApt()) {
        switch (info.kind) {
        case ZQ_KIND_CURVE:
        case ZQ_KIND_RECT:
        case ZQ_KIND_CIRCLE:
        case ZQ_KIND_TEXT:
        case ZQ_KIND_PART:
            // A reference can outlast its element, so one that no longer resolves is passed over.
            // A nonzero flag becomes 0, and 0 becomes 1.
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
        // State 3 goes to 1 and every other state to 3, so a part in state 2 also ends at 3 after
        // one press.
        part.SetDisplayState(part.GetDisplayState() == 3 ? 1 : 3);
    }
}

void CZqFreePenView::ClipPicture()
{
    if (!m_pLayer)
        return;
    // These are copies of the curves, so they stay usable when the layer's own are deleted below.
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
    // On false the command stops with the outline curves still in place and no undo step stored.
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
    // Each outline looks for its own picture, so one press can cut from several pictures, or
    // several times from the same one.
    for (const QList<CZqCurve> &outline : GroupOutlines(curves)) {
        const int index = FindPictureUnder(*m_pLayer, outline);
        PictureProgressStrip progress(this);
        if (index >= 0 && AppendCutOut(*m_pLayer, index, outline, &progress))
            sources.append(index);
    }
    // The curves go even when an outline had no picture under it or its cut failed; such an
    // outline adds no source.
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
    // Joined in a copy, clicked picks before boxed ones, so the layer's own lists stay as they
    // are.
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
    // Any result but Baked ends the command before a picture is stored or an undo step is taken.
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
    // QSaveFile writes to a temporary file and swaps it in at commit(), so an interrupted write
    // leaves an earlier composition whole. The drawing already has the picture by now and does not
    // depend on this file.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(picture.picture);
        file.commit();
    }
    AfxShowMessageBox(AfxGetAppTitle(), QStringLiteral("合成图片成功!"), MB_OK);
}

ToolEntry CZqFreePenView::PressEntry()
{
    // 33132 stands here as the current command, in the cell's command list and as the key of the
    // name; the three have to agree.
    return {.row = {0, "CZqFreePenView", "智能笔", ToolRow::PenFailed},
            .currentCommand = 33132,
            .cells = {{.entry = 0,
                       .row = 0,
                       .column = 0,
                       .textId = 61871,
                       .label = "智能笔",
                       .pictures = {165, 163, 166, 168, 167},
                       .inputBar = 24,
                       .commands = {32929, 33037, 33072, 33132}}},
            .names = {{33132, "智能笔"}}};
}
