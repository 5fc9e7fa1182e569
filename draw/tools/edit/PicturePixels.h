// Pixel work on placed pictures: the mapping from layer units to a picture's pixels, outline
// paths built from curves, and clearing, keeping or cutting out what lies inside an outline.
// Pictures are 32-bit ARGB (not premultiplied); a path is rasterised once into a mask.
#pragma once

#include "kernel/CZqCurve.h"
#include "kernel/CZqRect.h"
#include "kernel/ZqList.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPoint>
#include <QRect>
#include <QTransform>

struct DaoElementRegion;

// Told how far a pixel loop has come: the number of pixels it walks, then after each row the
// pixels done so far.
class PixelProgress
{
public:
    virtual void Begin(int pixels) = 0;
    virtual void Done(int pixels) = 0;

protected:
    ~PixelProgress() = default;
};

// The picture's pixels as 32-bit ARGB; a null image for bytes that do not decode or a picture
// without pixels.
QImage DecodePixels(const QByteArray &bytes);
QByteArray EncodePng(const QImage &image);
// Layer units to the pixels of a picture of the given size laid over bounds; false (and the
// identity) when the bounds have no width or height.
bool LayerToPicture(const CZqRect &bounds, const QSize &pixels, QTransform *transform);
// The outline of a list of curves: the first curve's drawn path with each further curve's
// connected to its end, filled odd-even; in the units of the transform's result.
QPainterPath OutlinePath(const QList<CZqCurve> &curves, const QTransform &transform = QTransform());
// A path through the points in order, odd-even.
QPainterPath PolygonPath(const QList<QPoint> &points);
// The pixels of the given size that lie inside the path (255) and outside it (0).
QImage PathMask(const QPainterPath &path, const QSize &size);
// The path's whole-pixel bounds held to the image.
QRect PathPixelBounds(const QPainterPath &path, const QSize &size);
// Alpha 0 for every pixel inside the path (within its bounds); the progress, when given, walks
// those bounds.
void ClearInside(QImage &image, const QPainterPath &path, PixelProgress *progress = nullptr);
// Alpha 0 for every pixel outside the path.
void ClearOutside(QImage &image, const QPainterPath &path);
// The part of the image inside the path's bounds (held to the image), transparent outside the
// path; a null image when the bounds hold no pixel. The progress, when given, walks the bounds.
QImage CutOut(const QImage &image, const QPainterPath &path, PixelProgress *progress = nullptr);
// The picture's bytes replaced by the PNG of the image, its decoded picture dropped.
void StorePicture(DaoElementRegion &picture, const QImage &image);
// The index of the topmost picture (the last in the list) whose bounds, whole units, meet the
// area inside the path (layer units); -1 when none does.
int TopmostPictureMeeting(const ZqList<DaoElementRegion> &pictures, const QPainterPath &area);
