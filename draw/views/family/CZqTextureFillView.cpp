#include "CZqTextureFillView.h"

#include "CQoViewHost.h"
#include "CZqTextureFillTool.h"
#include "KeyCodes.h"
#include "StackingMenu.h"

#include "draw/dialogs/MenuPresenter.h"
#include "draw/dialogs/MenuResources.h"
#include "kernel/CZqLayer.h"

#include <QCursor>
#include <QMenu>

CZqTextureFillView::CZqTextureFillView(CQoViewDocument *document, const ToolViewClass &viewClass,
                                       QWidget *parent)
    : CQoTableToolView(document, viewClass, parent), m_nFillValue(CQoViewHost::Current().CurrentFillValue()),
      m_nFillKind(CQoViewHost::Current().CurrentFillKind())
{
}

void CZqTextureFillView::RegisterMenu()
{
    MenuResources::registerMenu(MenuNumber, [](QMenu &menu) {
        AddStackingMenu(menu, CommandToBack, CommandToFront, CommandBackward, CommandForward);
    });
}

void CZqTextureFillView::OnInitialUpdate()
{
    CQoTableToolView::OnInitialUpdate();
    if (auto *tool = MemberAs<CZqTextureFillTool>(QStringLiteral("E"))) {
        tool->m_nFillValue = m_nFillValue;
        tool->m_nFillKind = m_nFillKind;
    }
}

void CZqTextureFillView::OnContextMenu(unsigned flags, const CZqPoint &, QPoint)
{
    auto *tool = MemberAs<CZqTextureFillTool>(QStringLiteral("E"));
    if (!(flags & MK_CONTROL) || !tool || !m_pLayer)
        return;
    const int region = tool->m_nSelectedRegion;
    if (region < 0 || region >= m_pLayer->GetFillRegionApt().size())
        return;
    m_nContextRegion = region;
    const int command = TrackLanguageMenu(MenuNumber, 0, QCursor::pos(), this);
    if (command)
        OnViewCommand(command);
}

bool CZqTextureFillView::OnViewCommand(int command)
{
    using Restack = void (CZqTextureFillTool::*)(int);
    Restack restack = nullptr;
    switch (command) {
    case CommandToBack:
        restack = &CZqTextureFillTool::SendToBack;
        break;
    case CommandToFront:
        restack = &CZqTextureFillTool::BringToFront;
        break;
    case CommandBackward:
        restack = &CZqTextureFillTool::SendBackward;
        break;
    case CommandForward:
        restack = &CZqTextureFillTool::BringForward;
        break;
    default:
        return CQoTableToolView::OnViewCommand(command);
    }
    auto *tool = MemberAs<CZqTextureFillTool>(QStringLiteral("E"));
    if (tool && m_nContextRegion >= 0)
        (tool->*restack)(m_nContextRegion);
    m_nContextRegion = -1;
    return true;
}

void CZqTextureFillView::SetTextureTransform(int scale, int rotation, int offsetX, int offsetY, int extra)
{
    if (auto *tool = MemberAs<CZqTextureFillTool>(QStringLiteral("E")))
        tool->SetTextureTransform(scale, rotation, offsetX, offsetY, extra);
    InvalidateRect(false);
}

void CZqTextureFillView::SetTextureMaterial(const StruMatInfo *material)
{
    if (auto *tool = MemberAs<CZqTextureFillTool>(QStringLiteral("E"))) {
        tool->SetTextureMaterial(material);
        tool->m_nChanged = 1;
    }
    InvalidateRect(false);
}

void CZqTextureFillView::SetFabricEditMode(int mode)
{
    const quint8 byte = static_cast<quint8>(mode & 0xFF);
    if (auto *tool = MemberAs<CZqTextureFillTool>(QStringLiteral("E"))) {
        tool->SetFabricEditMode(byte);
        tool->m_nChanged = byte;
    }
    InvalidateRect(false);
}

void CZqTextureFillView::SetTextureMode(int mode)
{
    if (auto *tool = MemberAs<CZqTextureFillTool>(QStringLiteral("E")))
        tool->m_nTextureMode = mode;
}
