#include "CZqElementRoomView.h"

#include "CZqElementRoomTool.h"
#include "ElementSave.h"
#include "StackingMenu.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/MenuPresenter.h"
#include "draw/dialogs/MenuResources.h"
#include "kernel/CZqLayer.h"

#include <QCursor>
#include <QMenu>

void CZqElementRoomView::RegisterMenu()
{
    MenuResources::registerMenu(MenuNumber, [](QMenu &menu) {
        QMenu *popup = AddStackingMenu(menu, CommandToBack, CommandToFront, CommandBackward, CommandForward);
        SetCommandId(popup->addAction(QStringLiteral("得到位图轮廓")), CommandOutline);
        SetCommandId(popup->addAction(QStringLiteral("得到位图骨架")), CommandSkeleton);
        SetCommandId(popup->addAction(QStringLiteral("还原图像")), CommandRestore);
    });
}

CZqElementRoomTool *CZqElementRoomView::Engine() const
{
    return MemberAs<CZqElementRoomTool>(QStringLiteral("E"));
}

void CZqElementRoomView::BeginPlaceElement()
{
    if (CZqElementRoomTool *engine = Engine())
        engine->m_bPlaceOnNextClick = 1;
}

void CZqElementRoomView::DrawToolOverlay(QPainter *painter)
{
    if (CZqToolObject *member = Member(m_bSaveMode ? QStringLiteral("Sel") : QStringLiteral("E"))) {
        if (CallTrace().IsOverlayEnabled() && m_bSaveMode)
            CallTrace().LogOverlay(QStringLiteral("CZqSelectTool::Draw*"));
        if (painter)
            member->Draw(painter);
    }
    CallTrace().LogOverlay(QStringLiteral("base::Draw"));
    CQoBaseView::DrawToolOverlay(painter);
}

void CZqElementRoomView::OnContextMenu(unsigned flags, const CZqPoint &point, QPoint device)
{
    if (!m_pLayer)
        return;
    if (m_bSaveMode) {
        SaveSelectionAsElement(*m_pLayer, device, m_strElementCategory, this);
        RefreshView();
        return;
    }
    CZqElementRoomTool *engine = Engine();
    if (!engine)
        return;
    engine->HandleMessage(ToolMessage::RButtonDown, flags, point);
    const int selected = engine->m_nSelectedElement;
    if (selected < 0 || selected >= m_pLayer->GetElementRegionApt().size())
        return;
    if (const int command = TrackLanguageMenu(MenuNumber, 0, QCursor::pos(), this))
        OnViewCommand(command);
}

bool CZqElementRoomView::OnViewCommand(int command)
{
    struct MenuCommand
    {
        int command;
        void (CZqElementRoomTool::*action)();
    };
    static constexpr MenuCommand commands[] = {
        {CommandToBack, &CZqElementRoomTool::MoveToBack},
        {CommandToFront, &CZqElementRoomTool::MoveToFront},
        {CommandBackward, &CZqElementRoomTool::MoveBackward},
        {CommandForward, &CZqElementRoomTool::MoveForward},
        {CommandOutline, &CZqElementRoomTool::GetBitmapOutline},
        {CommandSkeleton, &CZqElementRoomTool::GetBitmapSkeleton},
        {CommandRestore, &CZqElementRoomTool::RestoreImage},
    };
    for (const MenuCommand &entry : commands) {
        if (entry.command != command)
            continue;
        if (CZqElementRoomTool *engine = Engine())
            (engine->*entry.action)();
        return true;
    }
    return CQoTableToolView::OnViewCommand(command);
}
