#include "SpreadsheetPictures.h"

#include "ClientDataSet.h"
#include "EmfRenderer.h"

#include "platform/Spreadsheet.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMaxRows = 65536;
constexpr int kMaxColumns = 256;
// A shown picture is drawn at most this many pixels wide or high.
constexpr int kLargestSide = 8192;

QImage decoded(const QByteArray &bytes)
{
    QImage image = QImage::fromData(bytes);
    if (image.isNull())
        image = RenderEmf(bytes, kLargestSide);
    return image;
}

QByteArray bitmapAtShownSize(const SpreadsheetPicture &picture)
{
    const QImage image = decoded(picture.bytes);
    if (image.isNull())
        return {};
    // Points to pixels at 96 dots an inch; a picture without a shown size keeps its own.
    const int width = picture.width > 0 ? int(std::lround(picture.width * 96 / 72)) : image.width();
    const int height = picture.height > 0 ? int(std::lround(picture.height * 96 / 72)) : image.height();
    if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide)
        return {};
    QImage flat(width, height, QImage::Format_RGB888);
    flat.fill(Qt::white);
    {
        QPainter painter(&flat);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(0, 0, width, height), image);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    return writer.write(flat) ? bytes : QByteArray();
}

// How many rows (or columns) lie above (or left of) a place, by the running whole-number sum
// of their sizes.
template <typename Size> int countBefore(double place, int limit, Size size)
{
    const double edge = std::lround(place);
    double total = 0;
    int count = 0;
    while (count < limit && total < edge) {
        total = std::lround(total + size(count + 1));
        ++count;
    }
    return count;
}

} // namespace

int PictureCount(const Spreadsheet &book)
{
    return int(book.pictures().size());
}

QList<SpreadsheetPictureRow> ExtractPictures(const Spreadsheet &book)
{
    QList<SpreadsheetPictureRow> rows;
    for (const SpreadsheetPicture &picture : book.pictures()) {
        SpreadsheetPictureRow row;
        row.images = bitmapAtShownSize(picture);
        row.iRow = countBefore(picture.top, kMaxRows, [&](int r) { return book.rowHeight(r); });
        row.iColumn = countBefore(picture.left, kMaxColumns, [&](int c) { return book.columnWidth(c); });
        rows << row;
    }
    std::stable_sort(
        rows.begin(), rows.end(),
        [](const SpreadsheetPictureRow &a, const SpreadsheetPictureRow &b) { return a.iColumn < b.iColumn; });
    return rows;
}

bool CopyBlobField(const QByteArray &source, ClientDataSet &target, const QString &targetField)
{
    return target.setFieldValue(targetField, source);
}
