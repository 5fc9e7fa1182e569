/*
 * Draws and handles every kind of button the preview pane uses, with m_nMode choosing the drawing
 * and the reaction to a press. Thumbnails and list entries act directly on a left press: they
 * check m_nDocIndex against the host's drawings, call the host and then update the pane through
 * messages or its members. The list button and the arrows leave the press to the base class, whose
 * clicked signal the pane turns into a command.
 */
#include "CPreviewThumbButton.h"

#include "CNewPreviewDlg.h"
#include "LayerPreview.h"
#include "PaneHost.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/MenuPresenter.h"
#include "draw/dialogs/MenuResources.h"
#include "draw/dialogs/controls/ControlMessages.h"
#include "draw/views/base/CQoBaseView.h"
#include "draw/views/base/MaterialTipWindows.h"
#include "guikit/BitmapResource.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/AfxTexts.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr QColor ArrowBlue(35, 190, 255);

void RegisterMenu()
{
    // Each button's constructor calls this, and the function's static makes the registration run
    // once.
    static const bool registered = [] {
        MenuResources::registerMenu(CPreviewThumbButton::MenuNumber, [](QMenu &menu) {
            QMenu *preview = menu.addMenu(QStringLiteral("预览图菜单"));
            SetCommandId(preview->addAction(QStringLiteral("复制新建")), CPreviewThumbButton::CommandCopyNew);
            SetCommandId(preview->addAction(QStringLiteral("新增颜色")),
                         CPreviewThumbButton::CommandAddColour);
        });
        return true;
    }();
    Q_UNUSED(registered);
}

void FillTriangle(QPainter &painter, QPointF a, QPointF b, QPointF c)
{
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(b);
    path.lineTo(c);
    path.closeSubpath();
    painter.fillPath(path, ArrowBlue);
}

} // namespace

CPreviewThumbButton::CPreviewThumbButton(CNewPreviewDlg &pane, QWidget *parent, int controlId, int mode)
    : COwnerDrawButton(parent, controlId), m_nMode(mode), m_nCtrlId(controlId), m_pane(pane)
{
    RegisterMenu();
    m_crBack = m_crNormal;
}

void CPreviewThumbButton::SetBackColour(COLORREF colour)
{
    // Both colours change, so that OnMouseLeave returns to the new colour and not to the old one.
    m_crBack = m_crNormal = colour;
    update();
}

void CPreviewThumbButton::OnMouseEnter()
{
    m_crBack = 0xDFBEC2;
}

void CPreviewThumbButton::OnMouseLeave()
{
    m_crBack = m_crNormal;
}

void CPreviewThumbButton::DrawItem(QPainter &painter, const QRect &itemRect)
{
    // Selection wins over the hover colour, because m_crBack is used only for an unselected
    // button.
    painter.fillRect(itemRect, ColorOfRef(m_bSelected ? 0xDB9369 : m_crBack));
    const double w = itemRect.width();
    switch (m_nMode) {
    case ListButton:
        FillTriangle(painter, {0, 45}, {w, 45}, {w / 2, 55});
        painter.fillRect(QRectF(0, 40, w, 3), ArrowBlue);
        break;
    case BackArrow:
        // Back points right and forward points left, since the row grows to the left and lower
        // indexes lie to the right.
        FillTriangle(painter, {3, 38}, {w, 46}, {3, 54});
        break;
    case ForwardArrow:
        FillTriangle(painter, {w - 3, 38}, {3, 46}, {w - 3, 54});
        break;
    case Thumbnail:
        DrawThumbnail(painter, itemRect);
        break;
    case ListEntry:
        DrawListEntry(painter, itemRect);
        break;
    default:
        break;
    }
}

void CPreviewThumbButton::DrawThumbnail(QPainter &painter, const QRect &itemRect)
{
    PaneHost &host = m_pane.Host();
    // The index may have gone out of range if drawings were closed since the row was built; then
    // only the background is drawn.
    if (m_nDocIndex < 0 || m_nDocIndex >= host.DrawingCount())
        return;
    const OpenDrawing drawing = host.Drawing(m_nDocIndex);
    const ItemRect r = ItemRect::of(itemRect);
    const int w = r.width(), h = r.height();
    if (!isNotHovered()) {
        const QImage close = LoadBitmapResource(438);
        painter.drawImage(QPoint(r.right - close.width() - r.left, 0), close);
    }
    painter.drawImage(QPoint(80, 0), LoadBitmapResource(541));
    if (drawing.paperState == 2)
        painter.drawImage(QPoint(20, 0), LoadPngResource(542));
    else if (drawing.paperState == 3)
        painter.drawImage(QPoint(20, 0), LoadPngResource(543));
    // The mark comes from the button's own copy, which the pane fills on a rebuild and MarkThumb
    // sets in between.
    if (m_bStoredMark)
        painter.drawImage(QPoint(0, 0), LoadPngResource(449));
    // A QRect made from two points includes both corners, hence the -1: at a width of 120 the
    // field covers x 5 to 114.
    painter.fillRect(QRect(QPoint(5, 15), QPoint(w - 5 - 1, h - 15 - 1)), Qt::white);
    // Taken from the host on each paint, so a changed title shows at the next one.
    m_strTitle = drawing.title;
    QColor title = m_bSelected      ? QColor(Qt::yellow)
                   : isNotHovered() ? QColor(Qt::black)
                                    : QColor(206, 149, 58);
    // A drawing's own colour replaces the selected, normal and hover title colours alike.
    if (drawing.colour)
        title = ColorOfRef(*drawing.colour);
    DrawTextAt(painter, PixelFont(QStringLiteral("Times New Roman"), 13), title, QPointF(5, h - 14),
               m_strTitle);
    DrawLayerPreviews(painter, drawing.toolViews, ItemRect{7, 17, w - 7, h - 17},
                      ItemRect{7, 17, w - 7, h - 17});
}

void CPreviewThumbButton::DrawListEntry(QPainter &painter, const QRect &itemRect)
{
    PaneHost &host = m_pane.Host();
    const int h = itemRect.height();
    painter.fillRect(QRect(QPoint(5, 5), QPoint(5 + 90 - 1, h - 5 - 1)), Qt::white);
    // Unlike a thumbnail, an entry draws the m_strTitle it was given and does not ask the host for
    // it.
    DrawTextAt(painter, PixelFont(QStringLiteral("Times New Roman"), 20), Qt::black, QPointF(115, 25),
               m_strTitle);
    if (m_nDocIndex >= 0 && m_nDocIndex < host.DrawingCount())
        DrawLayerPreviews(painter, host.Drawing(m_nDocIndex).toolViews, ItemRect{7, 2, 93, h - 17},
                          ItemRect{7, 2, 93, h - 17});
}

void CPreviewThumbButton::ActivateDocument()
{
    if (m_nDocIndex < 0 || m_nDocIndex >= m_pane.Host().DrawingCount())
        return;
    // Set before the host is called, so that a rebuild during the activation already selects this
    // drawing.
    m_pane.m_nCurrent = m_nDocIndex;
    m_pane.Host().ActivateDrawing(m_nDocIndex);
    // The pane works the drawing index out from this control id and its m_nFirst.
    SendControlNotify(this, WM_PREVIEW_SELECTED, m_nCtrlId, 0);
}

void CPreviewThumbButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        if (m_nMode == Thumbnail) {
            PressThumbnail(event->position().toPoint());
            return;
        }
        if (m_nMode == ListEntry) {
            PressListEntry();
            return;
        }
    }
    // The arrows and the list button need this call for their clicked signal, as do presses of the
    // other mouse buttons.
    COwnerDrawButton::mousePressEvent(event);
}

void CPreviewThumbButton::PressThumbnail(QPoint point)
{
    // Points are relative to the button: x 108 to 120 in the top 13 rows closes the drawing, x 80
    // to 100 at y 4 to 16 opens the menu, and the rest activates it.
    const QRect closeBox(QPoint(108, 0), QPoint(120, 12));
    const QRect menuBox(QPoint(80, 4), QPoint(100, 16));
    if (closeBox.contains(point))
        CloseDrawing();
    else if (menuBox.contains(point))
        ShowMenu(point);
    else
        ActivateDocument();
}

void CPreviewThumbButton::CloseDrawing()
{
    PaneHost &host = m_pane.Host();
    const int index = m_nDocIndex;
    if (index < 0 || index >= host.DrawingCount())
        return;
    // Runs while the drawing's views and layers still exist, before the host closes it.
    for (CQoBaseView *view : host.Drawing(index).toolViews)
        UpdateMaterialTipWindows(view->GetLayer(), nullptr);
    // When SaveModified returns false, the drawing stays open and the row is left as it is.
    if (!host.SaveModified(index))
        return;
    host.CloseDrawing(index);
    // Closing index 3 activates 2. Closing index 0 activates the drawing that has moved up to 0,
    // and if none is left the block is skipped.
    const int neighbour = index > 0 ? index - 1 : 0;
    if (neighbour < host.DrawingCount()) {
        host.ActivateDrawing(neighbour);
        SendControlNotify(this, WM_PREVIEW_SELECTED, m_nCtrlId, 0);
        m_pane.m_nCurrent = neighbour;
    }
    // Sent after m_nCurrent is set, since the rebuild selects that drawing, and also when no
    // drawing is left, so that the row empties. The rebuild deletes thumbnails with deleteLater,
    // so this button outlives its handler.
    SendControlNotify(this, WM_PREVIEW_REBUILD, m_nCtrlId, 0);
}

void CPreviewThumbButton::ShowMenu(QPoint point)
{
    // The menu is placed in screen coordinates, while the press point is relative to the button.
    switch (TrackLanguageMenu(MenuNumber, 0, mapToGlobal(point), this)) {
    case CommandCopyNew:
        AfxShowMessageBox(AfxGetAppTitle(), AfxStrToUniCodeStr(62036), MB_OK);
        break;
    case CommandAddColour:
        AfxShowMessageBox(AfxGetAppTitle(), AfxStrToUniCodeStr(62035), MB_OK);
        break;
    default:
        break;
    }
}

void CPreviewThumbButton::PressListEntry()
{
    if (m_nDocIndex < 0 || m_nDocIndex >= m_pane.Host().DrawingCount())
        return;
    m_pane.Host().ShowDrawingMaximised(m_nDocIndex);
    m_pane.m_nCurrent = m_nDocIndex;
    // With both flags set the rebuild below finds its own start, so the 0 passed to it is not
    // used. They have to be set before that call.
    m_pane.m_bSelectPending = true;
    m_pane.m_bRecomputeFirst = true;
    m_pane.CloseNameList();
    m_pane.RebuildThumbs(0, false, false);
}
