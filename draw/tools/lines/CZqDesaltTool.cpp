/*
 * Lightens a placed picture along a dragged brush. The press picks an element and decodes its
 * picture, moves with the left button down collect the points inside its bounds, and the release
 * maps them to picture pixels, lightens those and writes the result back. A finished stroke drops
 * the decoded picture, so the next one needs a new press on an element.
 */
#include "CZqDesaltTool.h"

#include "FillEdits.h"

#include "CQoBaseView.h"
#include "KeyCodes.h"

#include "kernel/CZqLayer.h"

#include <QBuffer>
#include <QPainter>

int CZqDesaltTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    return 1;
}

void CZqDesaltTool::Draw(QPainter *painter)
{
    if (painter) {
        // Integer division: with a size of 15 and the cursor at 100, half is 7 and the circle runs
        // from 93 to 108.
        const int half = m_nBrushSize / 2;
        painter->save();
        painter->setPen(QPen(QColor(0, 0, 0), 0));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(
            QRectF(int(m_Cursor.x - half), int(m_Cursor.y - half), m_nBrushSize, m_nBrushSize));
        painter->restore();
    }
    CZqToolObject::Draw(painter);
}

void CZqDesaltTool::HandleLButtonDown(unsigned, CZqPoint point)
{
    if (!m_pLayer)
        return;
    ZqList<DaoElementRegion> &elements = m_pLayer->GetElementRegionApt();
    // Walks backwards, so the last element in the list wins where several overlap.
    for (int i = elements.size() - 1; i >= 0; --i) {
        if (!elements[i].bounds.IsPtInRect(point))
            continue;
        m_nPicked = i;
        m_Picture = QImage::fromData(elements[i].picture);
        return;
    }
}

void CZqDesaltTool::OnMouseMove(unsigned flags, ZQPOINT point)
{
    m_Cursor = CZqPoint(point.x, point.y, point.z);
    Refresh();
    if (!m_pLayer || m_nPicked < 0 || m_nPicked >= m_pLayer->GetElementRegionApt().size() ||
        !(flags & MK_LBUTTON))
        return;
    if (m_pLayer->GetElementRegionApt()[m_nPicked].bounds.IsPtInRect(CZqPoint(point.x, point.y, 0.0)))
        m_Stroke.append(QPoint(int(point.x), int(point.y)));
}

void CZqDesaltTool::OnLButtonUp(unsigned, ZQPOINT)
{
    // A single point, an undecodable picture or an index outside the list changes nothing; the
    // points are still cleared so they cannot run into the next stroke.
    if (m_Stroke.size() < 2 || m_Picture.isNull() || !m_pLayer || m_nPicked < 0 ||
        m_nPicked >= m_pLayer->GetElementRegionApt().size()) {
        m_Stroke.clear();
        return;
    }
    DaoElementRegion &element = m_pLayer->GetElementRegionApt()[m_nPicked];
    const CZqPoint start = element.bounds.GetStartPt();
    const QRectF bounds(start.x, start.y, element.bounds.GetWidth(), element.bounds.GetHeight());
    QList<QPoint> pixels;
    // Points that map to no pixel are dropped. If none is left, the element keeps its bytes and no
    // undo step is stored.
    for (const QPoint &point : Dodge::DenseStroke(m_Stroke)) {
        QPoint pixel;
        if (Dodge::MapToPixel(point, bounds, element.angle, m_Picture.size(), pixel))
            pixels.append(pixel);
    }
    m_Stroke.clear();
    if (pixels.isEmpty())
        return;
    Dodge::LightenPixels(m_Picture, Dodge::BrushPixels(pixels, m_nBrushSize, m_Picture.size()));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    m_Picture.save(&buffer, "PNG");
    element.picture = png;
    // The cache was rendered from the old bytes, so it is emptied along with them, before the
    // change is stored.
    element.aux = ZqRenderCache();
    m_Picture = QImage();
    m_pLayer->MarkRegionsChanged();
    StoreFillChange(*this);
    RefreshAndInvalidate(*this);
}

void CZqDesaltTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (key == kSmallerKey)
        m_nBrushSize = Dodge::SmallerBrush(m_nBrushSize);
    else if (key == kLargerKey)
        m_nBrushSize = Dodge::LargerBrush(m_nBrushSize);
    else
        return;
    Refresh();
}

ToolEntry CZqDesaltTool::PressEntry()
{
    return {.row = {53, "CZqDesaltView", "减淡工具", "Create ZqDesaltView"},
            .searchWords = {{33036, "减淡工具", "减淡 淡化"}},
            .paneCommands = {{.command = 33036}}};
}
