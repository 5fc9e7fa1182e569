#include "PicturePixels.h"

#include "draw/dialogs/controls/OwnerDraw.h"
#include "kernel/FillColorRegion.h"

#include <QBuffer>
#include <QPainter>

#include <cmath>

QImage DecodePixels(const QByteArray &bytes)
{
    const QImage image = DecodePicture(bytes);
    return image.isNull() ? QImage() : image.convertToFormat(QImage::Format_ARGB32);
}

QByteArray EncodePng(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

bool LayerToPicture(const CZqRect &bounds, const QSize &pixels, QTransform *transform)
{
    *transform = QTransform();
    const double width = bounds.GetWidth(), height = bounds.GetHeight();
    if (!(width > 0.0) || !(height > 0.0) || pixels.isEmpty())
        return false;
    const CZqPoint &start = bounds.GetStartPt();
    *transform = QTransform::fromScale(pixels.width() / width, pixels.height() / height);
    transform->translate(-start.x, -start.y);
    return true;
}

QPainterPath OutlinePath(const QList<CZqCurve> &curves, const QTransform &transform)
{
    QPainterPath path;
    for (int i = 0; i < curves.size(); ++i) {
        const QPainterPath part = transform.map(curves[i].GetDrawPath());
        if (i == 0)
            path = part;
        else
            path.connectPath(part);
    }
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

QPainterPath PolygonPath(const QList<QPoint> &points)
{
    QPainterPath path;
    for (int i = 0; i < points.size(); ++i) {
        if (i == 0)
            path.moveTo(points[i]);
        else
            path.lineTo(points[i]);
    }
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

QImage PathMask(const QPainterPath &path, const QSize &size)
{
    QImage mask(size, QImage::Format_Grayscale8);
    mask.fill(0);
    if (path.isEmpty())
        return mask;
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(path);
    return mask;
}

QRect PathPixelBounds(const QPainterPath &path, const QSize &size)
{
    if (path.isEmpty())
        return QRect();
    const QRectF box = path.boundingRect();
    const QRect whole(
        QPoint(static_cast<int>(std::floor(box.left())), static_cast<int>(std::floor(box.top()))),
        QPoint(static_cast<int>(std::ceil(box.right())) - 1, static_cast<int>(std::ceil(box.bottom())) - 1));
    return whole.intersected(QRect(QPoint(0, 0), size));
}

namespace {

// Alpha 0 for the pixels of the rectangle whose mask value is the given one.
void ClearWhere(QImage &image, const QImage &mask, const QRect &rect, uchar value,
                PixelProgress *progress = nullptr)
{
    if (progress)
        progress->Begin(rect.width() * rect.height());
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        auto *pixels = reinterpret_cast<QRgb *>(image.scanLine(y));
        const uchar *inside = mask.constScanLine(y);
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (inside[x] == value)
                pixels[x] &= 0x00ffffffu;
        if (progress)
            progress->Done((y - rect.top() + 1) * rect.width());
    }
}

} // namespace

void ClearInside(QImage &image, const QPainterPath &path, PixelProgress *progress)
{
    const QRect rect = PathPixelBounds(path, image.size());
    if (rect.isEmpty())
        return;
    ClearWhere(image, PathMask(path, image.size()), rect, 255, progress);
}

void ClearOutside(QImage &image, const QPainterPath &path)
{
    ClearWhere(image, PathMask(path, image.size()), image.rect(), 0);
}

QImage CutOut(const QImage &image, const QPainterPath &path, PixelProgress *progress)
{
    const QRect rect = PathPixelBounds(path, image.size());
    if (rect.isEmpty())
        return QImage();
    QImage part = image.copy(rect);
    const QImage mask = PathMask(path.translated(-rect.topLeft()), part.size());
    ClearWhere(part, mask, part.rect(), 0, progress);
    return part;
}

void StorePicture(DaoElementRegion &picture, const QImage &image)
{
    picture.picture = EncodePng(image);
    picture.aux.Reset();
}

int TopmostPictureMeeting(const ZqList<DaoElementRegion> &pictures, const QPainterPath &area)
{
    if (area.isEmpty())
        return -1;
    for (int i = pictures.size() - 1; i >= 0; --i) {
        const CZqRect &bounds = pictures[i].bounds;
        const CZqPoint &start = bounds.GetStartPt();
        const QRectF box(std::trunc(start.x), std::trunc(start.y), std::trunc(bounds.GetWidth()),
                         std::trunc(bounds.GetHeight()));
        if (!box.isEmpty() && area.intersects(box))
            return i;
    }
    return -1;
}
