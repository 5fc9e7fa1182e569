#include "CComboImageItem.h"

#include "guikit/BitmapResource.h"
#include "guikit/ProgramPictures.h"

#include <QPainter>

void CComboImageItem::DrawItem(QPainter &painter, const QRect &rect, bool selected) const
{
    const QImage strip =
        LoadBitmapResource(selected ? ProgramPictures::CurveStripSelected : ProgramPictures::CurveStrip);
    if (strip.isNull())
        return;
    const int bandHeight = strip.height() / BandCount;
    const QImage band = strip.copy(0, m_nBand * bandHeight, strip.width(), bandHeight);
    painter.drawImage(rect, band);
}
