#pragma once

#include "PreparedReport.h"

class QPagedPaintDevice;
class QPainter;

// Paints laid-out pages: the one painting for the printer and for PDF files.
namespace ReportPainter {

// One page on a painter whose device has the given resolution (dots per inch).
void paintPage(QPainter &painter, const PreparedPage &page, double deviceDpi);
// Every page on a printer or PDF writer, each with its own paper size; false when the
// device could not be painted on.
bool render(QPagedPaintDevice &device, const QList<PreparedPage> &pages);

} // namespace ReportPainter
