#pragma once

#include "PreparedReport.h"

class QPagedPaintDevice;
class QPainter;

// Paints laid-out pages: the one painting for the printer and for PDF files.
namespace ReportPainter {

// One page on a painter whose device has the given resolution (dots per inch).
void paintPage(QPainter &painter, const PreparedPage &page, double deviceDpi);
// A place marked on one page (a hit of a search), in the page's pixels.
struct Mark
{
    int page = -1;
    QRectF rect;
};

// Every page on a printer or PDF writer, each with its own paper size, the mark over its page;
// false when the device could not be painted on.
bool render(QPagedPaintDevice &device, const QList<PreparedPage> &pages, const Mark &mark = {});

} // namespace ReportPainter
