#include "PictureElement.h"

#include "kernel/CZqLayer.h"

#include <QImage>

bool AddPictureElement(CZqLayer &layer, const QByteArray &picture)
{
    const QImage image = QImage::fromData(picture);
    if (image.isNull())
        return false;
    DaoElementRegion element;
    element.bounds.SetStartPt(CZqPoint(0, 0, 0));
    element.bounds.SetEndPt(CZqPoint(image.width(), image.height(), 0));
    element.picture = picture;
    layer.AddDaoElement(element);
    return true;
}
