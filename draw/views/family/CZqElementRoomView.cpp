#include "CZqElementRoomView.h"

#include "ElementSave.h"
#include "StackingMenu.h"

#include "ElementRoomEngine.h"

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

ElementRoomEngine *CZqElementRoomView::Engine() const
{
    return MemberAs<ElementRoomEngine>(QStringLiteral("E"));
}

void CZqElementRoomView::BeginPlaceElement()
{
    if (ElementRoomEngine *engine = Engine())
        engine->SetPlacing(1);
}

void CZqElementRoomView::ShowAllElementFrames()
{
    if (ElementRoomEngine *engine = Engine()) {
        engine->SetPlacing(0);
        engine->SetShowAllFrames(1);
        RefreshView();
    }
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
        SaveSelectionAsElement(Host(), *m_pLayer, device, m_strElementCategory, this);
        RefreshView();
        return;
    }
    ElementRoomEngine *engine = Engine();
    CZqToolObject *member = Member(QStringLiteral("E"));
    if (!engine || !member)
        return;
    member->OnRButtonDown(flags, ZQPOINT{point.x, point.y, point.z});
    const int selected = engine->SelectedIndex();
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
        void (ElementRoomEngine::*action)();
    };
    static constexpr MenuCommand commands[] = {
        {CommandToBack, &ElementRoomEngine::MoveToBack},
        {CommandToFront, &ElementRoomEngine::MoveToFront},
        {CommandBackward, &ElementRoomEngine::MoveBackward},
        {CommandForward, &ElementRoomEngine::MoveForward},
        {CommandOutline, &ElementRoomEngine::ExtractOutline},
        {CommandSkeleton, &ElementRoomEngine::ExtractSkeleton},
        {CommandRestore, &ElementRoomEngine::RestorePicture},
    };
    for (const MenuCommand &entry : commands) {
        if (entry.command != command)
            continue;
        if (ElementRoomEngine *engine = Engine())
            (engine->*entry.action)();
        return true;
    }
    return CQoTableToolView::OnViewCommand(command);
}
