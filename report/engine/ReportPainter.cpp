/*
 * Draws laid-out pages with one QPainter on a paged device such as a printer or PDF writer. render
 * sets each page's paper before that page begins, has paintPage draw its items in list order, so
 * later items cover earlier ones, and then lays the mark on top. Layout coordinates are pixels at
 * 96 per inch and are multiplied by the device resolution over 96: at 600 dpi, 20 pixels become
 * 125 dots.
 */
#include "ReportPainter.h"

#include "ReportModel.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {

constexpr double TextPadding = 2;

QRectF scaled(const QRectF &rect, double factor)
{
    return QRectF(rect.left() * factor, rect.top() * factor, rect.width() * factor, rect.height() * factor);
}

void paintFrame(QPainter &painter, const QRectF &rect, int frame)
{
    // The sides are independent bits: a frame of 5 is FrameLeft + FrameRight and draws the two
    // vertical lines only.
    if (frame & ReportModel::FrameLeft)
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
    if (frame & ReportModel::FrameTop)
        painter.drawLine(rect.topLeft(), rect.topRight());
    if (frame & ReportModel::FrameRight)
        painter.drawLine(rect.topRight(), rect.bottomRight());
    if (frame & ReportModel::FrameBottom)
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
}

// A square box at the item's top left corner, with a tick when checked.
void paintCheckBox(QPainter &painter, const QRectF &rect, bool checked)
{
    // The shorter side sets the size: a 50 by 20 item gets a 20 by 20 box, its tick running from
    // (4, 10) through (8.4, 15) to (16, 5).
    const double side = std::min(rect.width(), rect.height());
    const QRectF box(rect.topLeft(), QSizeF(side, side));
    painter.drawRect(box);
    if (!checked)
        return;
    const QPointF a(box.left() + side * 0.2, box.top() + side * 0.5);
    const QPointF b(box.left() + side * 0.42, box.top() + side * 0.75);
    const QPointF c(box.left() + side * 0.8, box.top() + side * 0.25);
    painter.drawLine(a, b);
    painter.drawLine(b, c);
}

QPageLayout layoutOf(const PreparedPage &page)
{
    const QPageSize size(QSizeF(page.paperWidth, page.paperHeight), QPageSize::Millimeter);
    // Portrait leaves width and height as given, so a page wider than high keeps its shape without
    // a change of orientation.
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

} // namespace

namespace ReportPainter {

void paintPage(QPainter &painter, const PreparedPage &page, double deviceDpi)
{
    const double factor = deviceDpi / ReportModel::PixelsPerInch;
    painter.save();
    QPen pen(Qt::black);
    // One layout pixel wide at any resolution, for instance 6.25 dots at 600 dpi.
    pen.setWidthF(factor);
    painter.setPen(pen);
    for (const PreparedItem &item : page.items) {
        const QRectF rect = scaled(item.rect, factor);
        switch (item.kind) {
        case PreparedItem::Kind::Text: {
            // Not multiplied by the factor: a font sized in points is already resolved against the
            // device's resolution, and scaling it again would enlarge the text twice.
            painter.setFont(item.font);
            // Scaled with the rectangle so that the wrap width keeps its proportion: a text 100
            // pixels wide wraps within 96.
            const double padding = TextPadding * factor;
            painter.drawText(rect.adjusted(padding, padding, -padding, -padding),
                             int(item.alignment) | Qt::TextWordWrap, item.text);
            paintFrame(painter, rect, item.frame);
            break;
        }
        case PreparedItem::Kind::Picture:
            if (!item.image.isNull()) {
                // Fits the image inside the rectangle without distortion, at its top left: 40 by
                // 30 in a place of 100 by 60 prints as 80 by 60.
                const QSizeF fitted = QSizeF(item.image.size()).scaled(rect.size(), Qt::KeepAspectRatio);
                painter.drawImage(QRectF(rect.topLeft(), fitted), item.image);
            }
            break;
        case PreparedItem::Kind::Line:
            painter.drawLine(QLineF(item.line.p1() * factor, item.line.p2() * factor));
            break;
        case PreparedItem::Kind::CheckBox:
            paintCheckBox(painter, rect, item.checked);
            break;
        }
    }
    painter.restore();
}

bool render(QPagedPaintDevice &device, const QList<PreparedPage> &pages, const Mark &mark)
{
    if (pages.isEmpty())
        return false;
    // Must come before begin, which starts the first page. Later pages likewise need their layout
    // set before newPage, as it applies to the page started next.
    device.setPageLayout(layoutOf(pages.first()));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (qsizetype index = 0; index < pages.size(); ++index) {
        if (index > 0) {
            device.setPageLayout(layoutOf(pages.at(index)));
            device.newPage();
        }
        paintPage(painter, pages.at(index), device.logicalDpiX());
        // The default mark has page -1, which equals no index. The fill is translucent so the text
        // under it stays readable, and the pen width of 0 gives a line one device pixel wide.
        if (index == mark.page) {
            const QRectF marked = scaled(mark.rect, device.logicalDpiX() / ReportModel::PixelsPerInch);
            painter.fillRect(marked, QColor(255, 214, 0, 110));
            painter.setPen(QPen(QColor(230, 120, 0), 0));
            painter.drawRect(marked);
        }
    }
    return painter.end();
}

} // namespace ReportPainter
