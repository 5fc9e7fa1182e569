/*
 * Shows the active tool view's layer, scaled to fit the button, in a colour scheme of its own.
 * SetColors and SetScheme store the colours, the regions and the region indexes; DrawItem hands
 * them to the layer's DaoPermuDraw at paint time.
 */
#include "CSchemeButton.h"

#include "LayerFit.h"

#include "draw/dialogs/controls/OwnerDraw.h"

#include "draw/views/base/CQoBaseView.h"
#include "draw/views/base/CQoViewHost.h"
#include "kernel/CZqLayer.h"

#include <QPainter>

CSchemeButton::CSchemeButton(CQoViewHost &host, QWidget *parent, int controlId)
    : COwnerDrawButton(parent, controlId), m_host(host)
{
}

void CSchemeButton::SetColors(const QVector<int> &colours)
{
    m_colours = colours;
    update();
}

void CSchemeButton::SetScheme(const ZqList<FillColorRegion> &regions, const QVector<int> &regionIndexes)
{
    m_regions = regions;
    m_regionIndexes = regionIndexes;
    update();
}

void CSchemeButton::DrawItem(QPainter &painter, const QRect &itemRect)
{
    const QColor background = ColorOfRef(m_host.BackgroundColor());
    painter.fillRect(itemRect, background);
    painter.setBackground(background);
    CQoBaseView *view = m_host.ActiveToolView();
    // Without an active view or layer the button shows just the background colour.
    if (!view || !view->GetLayer())
        return;
    // The fit uses the whole button less a margin of 2, while itemRect, mapped back to layer
    // coordinates, gives the area to draw.
    const ItemRect fitInto = ItemRect::of(rect()).shrunk(2);
    const LayerFit fit =
        LayerFit::Of(view->GetLayerBoundsRect(), fitInto.left, fitInto.top, fitInto.right, fitInto.bottom);
    const QRectF area = fit.ToLayer(itemRect);
    // Keeps the transform set by Apply from reaching later drawing with this painter.
    painter.save();
    fit.Apply(painter);
    view->GetLayer()->DaoPermuDraw(
        m_regions, m_regionIndexes, m_colours, &painter, 1.0,
        ZQRECT{ZQPOINT{area.left(), area.top(), 0.0}, ZQPOINT{area.right(), area.bottom(), 0.0}});
    painter.restore();
}
