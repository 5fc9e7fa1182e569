/*
 * Draws, moves, measures and stores a part, handing most of the work to the data block that holds
 * its elements. The base point lies outside that block, so Transform has to map both or the two
 * drift apart. The block's extent drives the outline, the middle point, the fastener frame and the
 * area of a saved image.
 */
#include "CZqPartDatas.h"

#include "ZqGeometry.h"
#include "ZqImageExport.h"
#include "ZqPaint.h"
#include "ZqSerial.h"
#include "ZqTags.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr quint16 kPartVersion = 1;
constexpr int kStoredMatInfoSize = 50;

} // namespace

CZqPartDatas::CZqPartDatas() = default;

QPolygonF CZqPartDatas::GetOutline() const
{
    const ZQRECT rc = GetDataExternalRect();
    if (!ZqGeom::HasExtent(rc))
        return QPolygonF();
    return QPolygonF(QRectF(QPointF(rc.pt1.x, rc.pt1.y), QPointF(rc.pt2.x, rc.pt2.y)));
}

void CZqPartDatas::Transform(const QTransform &t)
{
    Touch(true);
    m_block.Transform(t);
    ZqGeom::MapPoint(t, m_ptBase);
}

void CZqPartDatas::ResetAsNewElement()
{
    Touch(true);
    CZqBase::ResetAsNewElement();
    // The calls are virtual, so a part nested in the block resets its own elements in turn.
    for (int i = 0; i < m_block.GetObjectNum(); ++i)
        m_block.GetObjectPtr(i)->ResetAsNewElement();
}

void CZqPartDatas::MoveToNewBasePoint(const CZqPoint &pt)
{
    Touch(true);
    // An unset point holds kNoPoint, and an offset taken from it would throw the part far away.
    // With base (10, 5) and pt (12, 9) the offset is (2, 4).
    if (m_ptBase.IsInfPt() || pt.IsInfPt())
        return;
    TransferCoordinate(CZqPoint(pt.x - m_ptBase.x, pt.y - m_ptBase.y, 0.0));
}

CZqPoint CZqPartDatas::DaoGetMiddlePoint() const
{
    const ZQRECT rc = GetDataExternalRect();
    if (!ZqGeom::HasExtent(rc))
        return CZqPoint();
    return CZqPoint((rc.pt1.x + rc.pt2.x) / 2.0, (rc.pt1.y + rc.pt2.y) / 2.0, 0.0);
}

void CZqPartDatas::Draw(QPainter *painter, double scale, const ZQRECT &clip)
{
    if (!BeginDraw(painter, scale, clip))
        return;
    m_block.Draw(painter, 1.0, clip);
    if (m_nIsDrawBasePoint)
        m_ptBase.Draw(painter, 1.0);
    if (m_nPartKind == KindFastener)
        DrawFastenerFrame(painter);
    EndDraw(painter, scale);
}

void CZqPartDatas::DrawFastenerFrame(QPainter *painter) const
{
    const QRectF extent = GetOutline().boundingRect();
    // Only an extent with neither width nor height is skipped: a part that is one flat line, 100
    // by 0, still gets a frame, drawn on its edge.
    if (extent.width() <= 0.0 && extent.height() <= 0.0)
        return;
    // A dash-dot orange frame a few pixels inside the extent (where a redraw of the part reaches):
    // a selection only dashes the elements themselves, so a fastener reads as one whatever is
    // selected. An extent too thin for that takes the frame on its edge.
    const double inset = 3.0 / std::max(1e-9, std::abs(painter->transform().m11()));
    // At 2 pixels per unit the inset is 1.5 units, so both sides must exceed 6 units for the inner
    // frame.
    const QRectF frame = extent.width() > 4 * inset && extent.height() > 4 * inset
                             ? extent.adjusted(inset, inset, -inset, -inset)
                             : extent;
    painter->save();
    painter->setBrush(Qt::NoBrush);
    painter->setPen(
        ZqPaint::CosmeticPen(ZqPaint::VisibleColour(painter, kFastenerFrameColour), 1.0, Qt::DashDotLine));
    painter->drawRect(frame);
    painter->restore();
}

int CZqPartDatas::SaveImageFile(const QString &path, COLORREF bg, const QString &ext)
{
    // The block is drawn directly rather than through Draw, so the picture shows neither the base
    // point nor the fastener frame.
    return ZqImageExport::Save([this](QPainter *p) { m_block.Draw(p, 1.0, ZQRECT{}); }, GetDataExternalRect(),
                               path, bg, ext);
}

// One sequence serves both loading and storing, so the order of the calls is the stored layout:
// moving or inserting a field makes existing data read wrongly. m_nDisplayState is left out on
// purpose of being memory only.
void CZqPartDatas::SerializeFields(CArchive &ar, const QString &version)
{
    using ZqSerial::Io;
    Io(ar, m_strClassCode);
    Io(ar, m_strFixNumber);
    Io(ar, m_strWidth);
    Io(ar, m_strLength);
    Io(ar, m_strAngleLength);
    Io(ar, m_strPlaceMethod);
    Io(ar, m_strPosition);
    Io(ar, m_strNote);
    Io(ar, m_strContainerName);
    Io(ar, m_strPartName);
    Io(ar, m_nPartNum);
    Io(ar, m_nPartID);
    Io(ar, m_nPartKind);
    Io(ar, m_nPartType);
    Io(ar, m_nMatMark);
    Io(ar, m_nModeValue);
    Io(ar, m_nDaKongFlag);
    Io(ar, m_peiJian);
    Io(ar, m_ptBase);
    Io(ar, m_nIsDrawBasePoint);
    ZqSerial::IoEach(ar, m_matInfos, kStoredMatInfoSize, [&ar](StruMatInfo &info) { info.Serialize(ar); });
    m_block.Serialize(ar, version);
}

void CZqPartDatas::Serialize(CArchive *ar, const QString &version)
{
    // A piece stored where a part is read loads as its part; the frame end skips the rest.
    const quint32 tag =
        (ar && ar->IsLoading() && ar->PeekTag() == ZqTags::kPiece) ? ZqTags::kPiece : ZqTags::kPart;
    // Without an opened frame no field is touched, and EndSerialize runs only after a successful
    // BeginSerialize.
    if (!BeginSerialize(ar, tag, kPartVersion))
        return;
    SerializeFields(*ar, version);
    EndSerialize(ar);
}
