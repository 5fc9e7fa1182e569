/*
 * Connects the panels and the stacking menu with the texture-fill engine, which it reaches through
 * the TextureFillSettings interface. The view keeps its own copy of the current fill and passes it
 * on at the initial update and again on request. A stacking command travels from OnContextMenu
 * through OnViewCommand to the engine, with the region number held in m_nContextRegion on the way.
 * Calls that find no engine leave it out and carry on.
 */
#include "CZqTextureFillView.h"

#include "CQoViewHost.h"
#include "KeyCodes.h"
#include "StackingMenu.h"
#include "TextureFillSettings.h"

#include "draw/dialogs/MenuPresenter.h"
#include "draw/dialogs/MenuResources.h"
#include "kernel/CZqLayer.h"

#include <QCursor>
#include <QMenu>

CZqTextureFillView::CZqTextureFillView(CQoViewDocument *document, const ToolViewClass &viewClass,
                                       QWidget *parent)
    : CQoTableToolView(document, viewClass, parent), m_nFillValue(Host().CurrentFillValue()),
      m_nFillKind(Host().CurrentFillKind())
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
    // The base class finishes its own initial update before the engine is looked up and given the
    // fill copied in the constructor.
    CQoTableToolView::OnInitialUpdate();
    if (TextureFillSettings *tool = GetTextureTool())
        tool->SetFill(static_cast<COLORREF>(m_nFillValue), m_nFillKind);
}

void CZqTextureFillView::TakeCurrentFill()
{
    m_nFillValue = Host().CurrentFillValue();
    m_nFillKind = Host().CurrentFillKind();
    if (TextureFillSettings *tool = GetTextureTool())
        tool->SetFill(static_cast<COLORREF>(m_nFillValue), m_nFillKind);
}

void CZqTextureFillView::OnContextMenu(unsigned flags, const CZqPoint &, QPoint)
{
    TextureFillSettings *tool = GetTextureTool();
    // Without Ctrl, an engine or a layer, no menu opens.
    if (!(flags & MK_CONTROL) || !tool || !m_pLayer)
        return;
    const int region = tool->SelectedRegion();
    // The engine's index is checked against the layer's present list, so -1 or an index past the
    // end opens no menu.
    if (region < 0 || region >= m_pLayer->GetFillRegionApt().size())
        return;
    // Must be set before the command runs, because OnViewCommand receives only the command number.
    m_nContextRegion = region;
    const int command = TrackLanguageMenu(MenuNumber, 0, QCursor::pos(), this);
    if (command)
        OnViewCommand(command);
}

bool CZqTextureFillView::OnViewCommand(int command)
{
    using Restack = void (TextureFillSettings::*)(int);
    // The switch only chooses the engine method; the call itself is made once below, after the
    // engine and region checks.
    Restack restack = nullptr;
    switch (command) {
    case CommandToBack:
        restack = &TextureFillSettings::SendToBack;
        break;
    case CommandToFront:
        restack = &TextureFillSettings::BringToFront;
        break;
    case CommandBackward:
        restack = &TextureFillSettings::SendBackward;
        break;
    case CommandForward:
        restack = &TextureFillSettings::BringForward;
        break;
    default:
        return CQoTableToolView::OnViewCommand(command);
    }
    TextureFillSettings *tool = GetTextureTool();
    if (tool && m_nContextRegion >= 0)
        (tool->*restack)(m_nContextRegion);
    // The region serves one command. A stacking command that arrives later without a new menu
    // finds -1 and moves nothing, yet still counts as handled.
    m_nContextRegion = -1;
    return true;
}

// Null when the member is absent or is not a TextureFillSettings, so callers test the result.
TextureFillSettings *CZqTextureFillView::GetTextureTool() const
{
    return MemberAs<TextureFillSettings>(QStringLiteral("E"));
}

void CZqTextureFillView::SetTextureTransform(int transparency, int scale, int rotation, int offsetX,
                                             int offsetY)
{
    if (TextureFillSettings *tool = GetTextureTool())
        tool->SetTextureTransform(transparency, scale, rotation, offsetX, offsetY);
    InvalidateRect(false);
}

void CZqTextureFillView::SetTextureMaterial(const StruMatInfo &material)
{
    if (TextureFillSettings *tool = GetTextureTool())
        tool->SetTextureMaterial(material);
    InvalidateRect(false);
}

void CZqTextureFillView::SetTexturePicture(const QByteArray &picture)
{
    if (TextureFillSettings *tool = GetTextureTool())
        tool->SetPicture(picture);
}

void CZqTextureFillView::ArmTexturePick()
{
    if (TextureFillSettings *tool = GetTextureTool())
        tool->ArmPanel();
    InvalidateRect(false);
}

void CZqTextureFillView::SetFabricEditMode(int mode)
{
    // Masking comes before the test: 0x100 switches the mode off, 0x101 switches it on.
    if (TextureFillSettings *tool = GetTextureTool())
        tool->SetFabricEditMode((mode & 0xFF) != 0);
    InvalidateRect(false);
}
