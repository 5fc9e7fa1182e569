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
// A shown picture is drawn at most this many pixels wide or high, and of at most this many
// pixels (a larger one is drawn smaller, in its shape): a tiny picture shown over a huge
// cell area must not take gigabytes.
constexpr int kLargestSide = 8192;
constexpr qint64 kLargestPixels = 2048 * 2048;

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
    int width = picture.width > 0 ? int(std::lround(picture.width * 96 / 72)) : image.width();
    int height = picture.height > 0 ? int(std::lround(picture.height * 96 / 72)) : image.height();
    if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide)
        return {};
    if (qint64(width) * height > kLargestPixels) {
        const double scale = std::sqrt(double(kLargestPixels) / (double(width) * height));
        width = std::max(1, int(width * scale));
        height = std::max(1, int(height * scale));
    }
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

// How many rows (or columns) lie above (or left of) each place, by the running whole-number
// sum of their sizes: one pass over the places in order, so many pictures cost no more than
// the rows they reach.
template <typename Size> QList<int> countsBefore(const QList<double> &places, int limit, Size size)
{
    QList<qsizetype> order(places.size());
    for (qsizetype i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return places[a] < places[b]; });
    QList<int> counts(places.size());
    double total = 0;
    int count = 0;
    for (const qsizetype index : order) {
        const double edge = std::lround(places[index]);
        while (count < limit && total < edge) {
            total = std::lround(total + size(count + 1));
            ++count;
        }
        counts[index] = count;
    }
    return counts;
}

} // namespace

int PictureCount(const Spreadsheet &book)
{
    return int(book.pictures().size());
}

QList<SpreadsheetPictureRow> ExtractPictures(const Spreadsheet &book)
{
    const QList<SpreadsheetPicture> pictures = book.pictures();
    QList<double> tops;
    QList<double> lefts;
    for (const SpreadsheetPicture &picture : pictures) {
        tops << picture.top;
        lefts << picture.left;
    }
    const QList<int> rowsBefore = countsBefore(tops, kMaxRows, [&](int r) { return book.rowHeight(r); });
    const QList<int> columnsBefore =
        countsBefore(lefts, kMaxColumns, [&](int c) { return book.columnWidth(c); });
    QList<SpreadsheetPictureRow> rows;
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        SpreadsheetPictureRow row;
        row.images = bitmapAtShownSize(pictures.at(i));
        row.iRow = rowsBefore.at(i);
        row.iColumn = columnsBefore.at(i);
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
