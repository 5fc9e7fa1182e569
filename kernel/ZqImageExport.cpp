/*
 * Draws content through a callback into an image fitted to its extent, and saves that image to a
 * file. Save settles the size, Render fills the background and paints under FitTransform, and the
 * result is encoded into a QSaveFile, so a failed write leaves an existing file untouched.
 */
#include "ZqImageExport.h"

#include "ZqGeometry.h"
#include "ZqPaint.h"

#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

namespace ZqImageExport {

namespace {

constexpr int kMaxSide = 4096;
constexpr double kZqImageExportMargin = 4.0;

} // namespace

QTransform FitTransform(const ZQRECT &extent, const QRectF &target, double margin)
{
    // Flat content, such as a single horizontal line, has no height; the tiny minimum keeps the
    // divisions below finite.
    const double w = std::max(extent.pt2.x - extent.pt1.x, 1e-9);
    const double h = std::max(extent.pt2.y - extent.pt1.y, 1e-9);
    const double availW = std::max(target.width() - 2 * margin, 1.0);
    const double availH = std::max(target.height() - 2 * margin, 1.0);
    // The smaller ratio makes both sides fit. An extent of 100 x 50 in a 208 x 208 target with
    // margin 4 gives min(200/100, 200/50) = 2, placed at offsets 4 and 54.
    const double k = std::min(availW / w, availH / h);
    const double ox = target.x() + (target.width() - w * k) / 2.0;
    const double oy = target.y() + (target.height() - h * k) / 2.0;
    QTransform t;
    // QTransform applies the last call first: a point is moved to the extent's corner, then
    // scaled, then shifted into place. Another order would scale the offsets too.
    t.translate(ox, oy);
    t.scale(k, k);
    t.translate(-extent.pt1.x, -extent.pt1.y);
    return t;
}

QImage Render(const DrawFn &draw, const ZQRECT &extent, COLORREF bg, int width, int height)
{
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32_Premultiplied);
    image.fill(ZqPaint::ToQColor(bg));
    // Without an extent there is nothing to fit, so the picture is plain background and draw is
    // not called.
    if (!ZqGeom::HasExtent(extent))
        return image;
    QPainter painter(&image);
    painter.setBackground(ZqPaint::ToQColor(bg));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setTransform(FitTransform(extent, QRectF(0, 0, width, height), kZqImageExportMargin));
    draw(&painter);
    painter.end();
    return image;
}

QByteArray FormatFor(const QString &ext)
{
    QString e = ext.toLower();
    if (e.startsWith(QLatin1Char('.')))
        e.remove(0, 1);
    if (e == QLatin1String("jpg") || e == QLatin1String("jpeg"))
        return "jpeg";
    if (e == QLatin1String("bmp"))
        return "bmp";
    return "png";
}

int Save(const DrawFn &draw, const ZQRECT &extent, const QString &path, COLORREF bg, const QString &ext,
         int width, int height)
{
    if (path.isEmpty())
        return 0;
    if (width <= 0 || height <= 0) {
        const double w = ZqGeom::HasExtent(extent) ? extent.pt2.x - extent.pt1.x : 1.0;
        const double h = ZqGeom::HasExtent(extent) ? extent.pt2.y - extent.pt1.y : 1.0;
        // Content is only ever shrunk. An extent of 8192 x 2048 gives k = 0.5 and a picture of
        // 4104 x 1032, as the margins come on top of kMaxSide.
        const double k = std::min(1.0, double(kMaxSide) / std::max({w, h, 1.0}));
        width = std::max(1, int(std::ceil(w * k + 2 * kZqImageExportMargin)));
        height = std::max(1, int(std::ceil(h * k + 2 * kZqImageExportMargin)));
    }
    const QImage image = Render(draw, extent, bg, width, height);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return 0;
    QImageWriter writer(&file, FormatFor(ext));
    // RGB32 drops the alpha channel, so each format is written from the same opaque pixels.
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32))) {
        file.cancelWriting();
        return 0;
    }
    return file.commit() ? 1 : 0;
}

} // namespace ZqImageExport
