// Pictures of drawn content: fitted into a size, written atomically in a format chosen by
// extension (".emf" requests are written as PNG content; readers detect by content).
#pragma once

#include "ZqTypes.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <functional>

class QPainter;

namespace ZqImageExport {

using DrawFn = std::function<void(QPainter *)>;

// Maps the extent into target, aspect kept, centred, with margin pixels on each side.
QTransform FitTransform(const ZQRECT &extent, const QRectF &target, double margin);
// A width x height picture on background bg with the content fitted into it.
QImage Render(const DrawFn &draw, const ZQRECT &extent, COLORREF bg, int width, int height);
// The picture at one pixel per layer unit (capped at a sane size), or fitted into
// width x height when both are positive. Non-zero on success.
int Save(const DrawFn &draw, const ZQRECT &extent, const QString &path, COLORREF bg, const QString &ext,
         int width = 0, int height = 0);
// Qt's writer format for an extension ("jpg", "jpeg", "png", "bmp"; others give "png").
QByteArray FormatFor(const QString &ext);

} // namespace ZqImageExport
