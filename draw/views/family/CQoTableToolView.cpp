#include "CQoTableToolView.h"

#include "CQoViewHost.h"
#include "CZqSelectTool.h"
#include "KeyCodes.h"
#include "ToolMembers.h"
#include "ViewCursors.h"

#include "kernel/CZqLayer.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

CQoTableToolView::CQoTableToolView(CQoViewDocument *document, const ToolViewClass &viewClass, QWidget *parent)
    : CQoBaseView(document, parent), m_class(viewClass)
{
    for (const ToolViewMemberSpec &spec : viewClass.row->members) {
        if (!spec.role)
            continue;
        MemberSlot member;
        member.role = QString::fromLatin1(spec.role);
        member.toolClass = QString::fromLatin1(spec.toolClass);
        if (member.toolClass == QLatin1String("m_ZipSewTool")) {
            member.tool = GetZipSewTool();
            if (!member.tool) {
                member.owned = std::make_unique<CZqToolObject>();
                member.tool = member.owned.get();
            }
        } else {
            member.owned = MakeToolMember(member.toolClass, *viewClass.makers, &m_trace);
            member.tool = member.owned.get();
            member.logsItself = IsSeamMember(member.tool);
        }
        m_members.push_back(std::move(member));
    }
    setMouseTracking(true);
}

CQoTableToolView::~CQoTableToolView()
{
    while (!m_members.empty())
        m_members.pop_back();
}

QString CQoTableToolView::GetViewClassName() const
{
    return QString::fromLatin1(m_class.row->viewClass);
}

CZqToolObject *CQoTableToolView::Member(const QString &role) const
{
    const MemberSlot *member = Find(role);
    return member ? member->tool : nullptr;
}

const CQoTableToolView::MemberSlot *CQoTableToolView::Find(const QString &role) const
{
    for (const MemberSlot &member : m_members)
        if (member.role == role)
            return &member;
    return nullptr;
}

void CQoTableToolView::LogCall(const MemberSlot &member, const QString &call, const CZqPoint &point)
{
    // Callers on the mouse and paint paths test IsEnabled first, so no names are built
    // while nothing is traced.
    if (!member.logsItself)
        m_trace.Log(member.toolClass + QStringLiteral("::") + call, point);
}

void CQoTableToolView::OnInitialUpdate()
{
    CQoBaseView::OnInitialUpdate();
    const int cursor = m_class.row->cursor;
    if (cursor == ToolViewRow::kCursorNone) {
        SetViewCursor(nullptr);
    } else if (cursor == ToolViewRow::kCursorCross) {
        const QCursor cross(Qt::CrossCursor);
        SetViewCursor(&cross);
    } else if (cursor != ToolViewRow::kNoCursorEntry) {
        const QCursor viewCursor = LoadViewCursor(cursor);
        SetViewCursor(&viewCursor);
    }
    for (const QString &role : m_class.attach) {
        const MemberSlot *member = Find(role);
        LogCall(*member, QStringLiteral("Attach*"), CZqPoint());
        member->tool->Attach(this);
    }
    for (const QString &step : m_class.initExtra) {
        if (step == QLatin1String("Erase")) {
            ++m_nInvalidates;
            InvalidateRect(true);
        } else if (step == QLatin1String("ZipSew")) {
            if (CZqToolObject *zipSew = GetZipSewTool())
                zipSew->Attach(this);
        } else if (step == QLatin1String("Post")) {
            QCoreApplication::postEvent(this, new QMouseEvent(QEvent::MouseButtonPress, QPointF(0, 0),
                                                              QPointF(0, 0), Qt::LeftButton, Qt::LeftButton,
                                                              Qt::NoModifier));
        } else if (step == QLatin1String("Fit")) {
            GetViewRectTool().ZoomToFit();
        } else if (step == QLatin1String("R")) {
            RefreshView();
        }
    }
}

void CQoTableToolView::DrawToolOverlay(QPainter *painter)
{
    if (!m_class.overlayOverridden) {
        CQoBaseView::DrawToolOverlay(painter);
        return;
    }
    const auto drawSnapMark = [this, painter] {
        if (!m_SnapPoint.IsInfPt() && m_SnapPoint.color != 255 && painter)
            m_SnapPoint.Draw(painter, 0.0);
    };
    for (const ToolOverlayItem &entry : m_class.overlay) {
        if (entry.gate != ToolGate::None && OverlayGateOpen(entry.word) != (entry.gate == ToolGate::Open))
            continue;
        const QString &item = entry.word;
        if (item == QLatin1String("snap")) {
            m_trace.LogOverlay(QStringLiteral("snap mark"));
            drawSnapMark();
        } else if (item == QLatin1String("near")) {
            m_trace.LogOverlay(QStringLiteral("near mark"));
            if (!m_SnapPoint.IsInfPt()) {
                drawSnapMark();
                if (painter)
                    m_NearPoint.Draw(painter, 0.0);
            }
        } else if (item == QLatin1String("base")) {
            m_trace.LogOverlay(QStringLiteral("base::Draw"));
            CQoBaseView::DrawToolOverlay(painter);
        } else if (item == QLatin1String("Unit")) {
            m_trace.LogOverlay(QStringLiteral("Unit"));
            SetEngineLengthUnit(false);
        } else {
            const MemberSlot &member = *Find(item);
            if (!member.logsItself && m_trace.IsOverlayEnabled())
                m_trace.LogOverlay(member.toolClass + QStringLiteral("::Draw*"));
            if (painter)
                member.tool->Draw(painter);
        }
    }
}

void CQoTableToolView::RefreshView()
{
    ++m_nRefreshes;
    CQoBaseView::RefreshView();
}

void CQoTableToolView::SetEngineLengthUnit(bool logged)
{
    if (logged)
        m_trace.Log(QStringLiteral("Unit"));
    if (const MemberSlot *engine = Find(QStringLiteral("E")))
        SetToolLengthUnit(engine->tool, Host().LengthUnit());
}

void CQoTableToolView::CallOwn(const MemberSlot &member, ToolMessage message, unsigned flags,
                               const CZqPoint &p, unsigned key, unsigned repeat)
{
    if (message == ToolMessage::KeyDown) {
        CallSlot(member, message, flags, p, key, repeat);
        return;
    }
    if (m_trace.IsEnabled())
        LogCall(member, ToolMessageName(message), p);
    if (auto *select = dynamic_cast<CZqSelectTool *>(member.tool)) {
        switch (message) {
        case ToolMessage::LButtonDown:
            select->SetDragPoints(flags, p);
            return;
        case ToolMessage::LButtonUp:
            select->OnLButtonUp(flags, p);
            return;
        case ToolMessage::MouseMove:
            select->OnMouseMove(flags, p);
            return;
        case ToolMessage::RButtonDown:
            select->HandleRButtonDown(flags, p);
            return;
        default:
            return;
        }
    }
    if (auto *own = dynamic_cast<ToolOwnHandlers *>(member.tool))
        own->HandleMessage(message, message == ToolMessage::KeyUp ? key : flags, p);
}

void CQoTableToolView::CallSlot(const MemberSlot &member, ToolMessage message, unsigned flags,
                                const CZqPoint &p, unsigned key, unsigned repeat)
{
    if (m_trace.IsEnabled())
        LogCall(member, ToolMessageName(message) + QLatin1Char('*'), p);
    CZqToolObject *tool = member.tool;
    const ZQPOINT point = p;
    switch (message) {
    case ToolMessage::LButtonDown:
        tool->OnLButtonDown(flags, point);
        break;
    case ToolMessage::LButtonUp:
        tool->OnLButtonUp(flags, point);
        break;
    case ToolMessage::MouseMove:
        tool->OnMouseMove(flags, point);
        break;
    case ToolMessage::RButtonDown:
        tool->OnRButtonDown(flags, point);
        break;
    case ToolMessage::RButtonUp:
        tool->OnRButtonUp(flags, point);
        break;
    case ToolMessage::LButtonDblClk:
        tool->OnLButtonDblClk(flags, point);
        break;
    case ToolMessage::KeyDown:
        tool->OnKeyDown(key, repeat, flags);
        break;
    case ToolMessage::KeyUp:
        tool->OnKeyUp(key, repeat, flags);
        break;
    case ToolMessage::MouseWheel:
        break;
    }
}

void CQoTableToolView::CallBase(ToolMessage message, unsigned flags, QPoint point, unsigned key,
                                unsigned repeat, short delta)
{
    if (m_trace.IsEnabled())
        m_trace.Log(QStringLiteral("base::") + ToolMessageName(message), CZqPoint(point));
    switch (message) {
    case ToolMessage::LButtonDown:
        CQoBaseView::OnLButtonDown(flags, point);
        break;
    case ToolMessage::LButtonUp:
        CQoBaseView::OnLButtonUp(flags, point);
        break;
    case ToolMessage::MouseMove:
        CQoBaseView::OnMouseMove(flags, point);
        break;
    case ToolMessage::RButtonDown:
        CQoBaseView::OnRButtonDown(flags, point);
        break;
    case ToolMessage::KeyDown:
        CQoBaseView::OnKeyDown(key, repeat, flags);
        break;
    case ToolMessage::MouseWheel:
        CQoBaseView::OnMouseWheel(flags, delta, point);
        break;
    case ToolMessage::RButtonUp:
    case ToolMessage::LButtonDblClk:
    case ToolMessage::KeyUp:
        break;
    }
}

void CQoTableToolView::RunMessage(ToolMessage message, unsigned flags, QPoint device, unsigned key,
                                  unsigned repeat, short delta)
{
    const int index = static_cast<int>(message);
    m_bDefaultProcessing = false;
    if (!m_class.mapped[index]) {
        // The base view maps no right-button release, double click or key release.
        if (message != ToolMessage::RButtonUp && message != ToolMessage::LButtonDblClk &&
            message != ToolMessage::KeyUp)
            CallBase(message, flags, device, key, repeat, delta);
        return;
    }
    CZqPoint p = MakeClickPoint(device);
    for (const ToolStepItem &item : m_class.cells[index]) {
        if (item.gate != ToolGate::None && GateOpen(item.role, message) != (item.gate == ToolGate::Open))
            continue;
        switch (item.step) {
        case ToolStep::Point:
            p = MakeClickPoint(device);
            DeviceToLayer(p);
            break;
        case ToolStep::Snap:
            SnapPoint(&p, kSnapRadius);
            break;
        case ToolStep::ReadInput:
            ReadInputFields();
            break;
        case ToolStep::Own:
            CallOwn(*Find(item.role), message, flags, p, key, repeat);
            break;
        case ToolStep::Slot:
            CallSlot(*Find(item.role), message, flags, p, key, repeat);
            break;
        case ToolStep::Base:
            CallBase(message, flags, device, key, repeat, delta);
            break;
        case ToolStep::BaseRounded:
            CallBase(message, flags, QPoint(RoundHalfUp(p.x), RoundHalfUp(p.y)), key, repeat, delta);
            break;
        case ToolStep::Refresh:
            RefreshView();
            break;
        case ToolStep::Invalidate:
            ++m_nInvalidates;
            InvalidateRect(false);
            break;
        case ToolStep::Unit:
            SetEngineLengthUnit(true);
            break;
        case ToolStep::EscClear:
            if (key == static_cast<unsigned>(VK_ESCAPE) && m_pLayer)
                m_pLayer->OnClsState(0);
            break;
        case ToolStep::EscPrompt:
            if (key == static_cast<unsigned>(VK_ESCAPE))
                ShowPrompt(61497);
            break;
        case ToolStep::SnapSubstitute:
            if (!m_SnapPoint.IsInfPt() && EngineInputMode() == 0)
                p = m_SnapPoint;
            break;
        case ToolStep::EffectToggle:
            OnEffectToggle();
            break;
        case ToolStep::ContextMenu:
            OnContextMenu(flags, p, device);
            break;
        case ToolStep::ViewRectKey:
            m_trace.Log(QStringLiteral("m_ViewRectTool::KeyDown*"));
            GetViewRectTool().OnKeyDown(key, repeat, flags);
            break;
        case ToolStep::DefaultProcessing:
            m_bDefaultProcessing = true;
            break;
        case ToolStep::FreePen:
            m_trace.Log(QStringLiteral("SwitchTool 0"));
            Host().SwitchTool(0);
            return;
        case ToolStep::Wait:
            if (IsWaiting())
                return;
            break;
        case ToolStep::ViewSteps:
            OnViewSteps(message, flags, p, key);
            break;
        case ToolStep::ViewStepsAhead:
            OnViewStepsAhead(message, flags, p, key);
            break;
        case ToolStep::DragRect:
            if (auto *rect =
                    MemberAs<CZqViewRectTool>(item.role.isEmpty() ? QStringLiteral("E") : item.role)) {
                m_trace.Log(QStringLiteral("DragRect"), p);
                rect->DragRect(flags, p);
            }
            break;
        }
    }
}

void CQoTableToolView::mousePressEvent(QMouseEvent *event)
{
    const unsigned flags = MouseFlags(event->buttons(), event->modifiers());
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        RunMessage(ToolMessage::LButtonDown, flags, point);
    else if (event->button() == Qt::RightButton)
        RunMessage(ToolMessage::RButtonDown, flags, point);
    else
        CQoBaseView::mousePressEvent(event);
}

void CQoTableToolView::mouseReleaseEvent(QMouseEvent *event)
{
    const unsigned flags = MouseFlags(event->buttons(), event->modifiers());
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        RunMessage(ToolMessage::LButtonUp, flags, point);
    else if (event->button() == Qt::RightButton)
        RunMessage(ToolMessage::RButtonUp, flags, point);
}

void CQoTableToolView::mouseMoveEvent(QMouseEvent *event)
{
    RunMessage(ToolMessage::MouseMove, MouseFlags(event->buttons(), event->modifiers()),
               event->position().toPoint());
}

void CQoTableToolView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A window class of the view's own has no double clicks: the second press is a press.
    if (m_class.row->ownWindowClass || event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    if (m_class.mapped[static_cast<int>(ToolMessage::LButtonDblClk)])
        RunMessage(ToolMessage::LButtonDblClk, MouseFlags(event->buttons(), event->modifiers()),
                   event->position().toPoint());
}

void CQoTableToolView::keyPressEvent(QKeyEvent *event)
{
    // A key with Alt is a system key: only the pre-translation sees it.
    unsigned key = 0, repeat = 0, flags = 0;
    if (!(event->modifiers() & Qt::AltModifier) && KeyArguments(event, key, repeat, flags))
        RunMessage(ToolMessage::KeyDown, flags, QPoint(), key, repeat);
}

void CQoTableToolView::keyReleaseEvent(QKeyEvent *event)
{
    unsigned key = 0, repeat = 0, flags = 0;
    if (m_class.mapped[static_cast<int>(ToolMessage::KeyUp)] && !(event->modifiers() & Qt::AltModifier) &&
        KeyArguments(event, key, repeat, flags))
        RunMessage(ToolMessage::KeyUp, flags, QPoint(), key, repeat);
}

void CQoTableToolView::wheelEvent(QWheelEvent *event)
{
    RunMessage(ToolMessage::MouseWheel, MouseFlags(event->buttons(), event->modifiers()),
               event->position().toPoint(), 0, 0, static_cast<short>(event->angleDelta().y()));
    event->accept();
}
