/*
 * Turns stored worksheet pictures into BMP bytes while limiting the pixels drawn for each picture,
 * sheet and workbook. For each picture, take reads the size from the header where there is one,
 * tests it against the decoder's limit and the totals, and only then decodes and draws. The caller
 * must call startSheet before the pictures of each further sheet; the workbook total runs on for
 * the life of the object, so one object serves one workbook. Refusals gather along the way for
 * note.
 */
#include "SpreadsheetPictureBitmaps.h"

#include "EmfRenderer.h"
#include "SpreadsheetPictures.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The size a picture is drawn at: its shown size in pixels (its own without one), made
// smaller in its shape to fit the caps.
QSize drawnSize(const SpreadsheetPicture &picture, QSize own)
{
    // Shown sizes are in points, 72 to the inch: 144 points become 192 pixels.
    double width = picture.width > 0 ? picture.width * 96 / 72 : own.width();
    double height = picture.height > 0 ? picture.height * 96 / 72 : own.height();
    // Written as a negated test so that a NaN size is refused too.
    if (!(width >= 0.5 && height >= 0.5))
        return {};
    // The leading 1.0 prevents enlarging. For 8192 x 2048 the side cap allows 1.0 but the pixel
    // cap gives sqrt(4194304 / 16777216) = 0.5, so it is drawn at 4096 x 1024.
    const double scale = std::min(
        {1.0, SpreadsheetPictureBitmaps::LargestSide / width, SpreadsheetPictureBitmaps::LargestSide / height,
         std::sqrt(double(SpreadsheetPictureBitmaps::LargestPixels) / (width * height))});
    // Keeps very thin pictures alive: 20000 x 1 scales by 0.4096, and its height would otherwise
    // round to 0.
    return QSize(std::max(1, int(std::lround(width * scale))), std::max(1, int(std::lround(height * scale))));
}

QByteArray bitmapOf(const QImage &image, QSize size)
{
    QImage flat(size, QImage::Format_RGB888);
    // The target format has no alpha, so transparent parts come out white.
    flat.fill(Qt::white);
    {
        // The inner block ends the painter before the image is written.
        QPainter painter(&flat);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(0, 0), size), image);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    return writer.write(flat) ? bytes : QByteArray();
}

} // namespace

void SpreadsheetPictureBitmaps::startSheet()
{
    m_sheetPixels = 0;
}

QByteArray SpreadsheetPictureBitmaps::take(const SpreadsheetPictureRow &row)
{
    QByteArray stored = row.picture.bytes;
    QBuffer buffer(&stored);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize own = reader.canRead() ? reader.size() : QSize();
    // Qt refuses to decode past its allocation limit (in MB, 0 for none), at 4 bytes a pixel.
    const qint64 limit = qint64(QImageReader::allocationLimit()) << 20;
    // With a limit of 256 MB, a 12000 x 12000 picture needs 576000000 bytes against 268435456 and
    // is refused unread.
    if (own.isValid() && limit > 0 && qint64(own.width()) * own.height() * 4 > limit) {
        const QString name = u"“%1”"_s.arg(row.picture.name);
        m_tooLarge << (row.picture.cell.isEmpty() ? name : name + u"（%1）"_s.arg(row.picture.cell));
        return {};
    }
    // A picture whose size its header gives is refused past the totals before it is decoded.
    QSize size = own.isValid() ? drawnSize(row.picture, own) : QSize();
    if (own.isValid() && !fitsTotals(size))
        return {};
    QImage image;
    if (reader.canRead()) {
        image = reader.read();
    } else {
        // A metafile is drawn at no more than the side it is shown at.
        const QSize shown = drawnSize(row.picture, QSize(LargestSide, LargestSide));
        image = RenderEmf(stored, shown.isValid() ? std::max(shown.width(), shown.height()) : LargestSide);
    }
    if (image.isNull())
        return {};
    // Without a size in the header the totals can be tested only now, on the decoded image.
    if (!own.isValid()) {
        size = drawnSize(row.picture, image.size());
        if (!fitsTotals(size))
            return {};
    }
    const QByteArray bitmap = bitmapOf(image, size);
    // Counted only once a bitmap exists, so a picture that fails to decode uses up none of the
    // totals.
    if (!bitmap.isEmpty()) {
        m_sheetPixels += qint64(size.width()) * size.height();
        m_workbookPixels += qint64(size.width()) * size.height();
    }
    return bitmap;
}

bool SpreadsheetPictureBitmaps::fitsTotals(QSize size)
{
    // An empty size is refused without being counted, since no total was exceeded.
    if (size.isEmpty())
        return false;
    const qint64 pixels = qint64(size.width()) * size.height();
    // Refused pixels are not added, so a smaller picture may still fit later: after 30000000 on a
    // sheet, 4000000 is refused but 1000000 passes.
    if (m_sheetPixels + pixels <= SheetPixels && m_workbookPixels + pixels <= WorkbookPixels)
        return true;
    ++m_pastTotal;
    return false;
}

QString SpreadsheetPictureBitmaps::note() const
{
    QString note;
    if (m_pastTotal > 0)
        note +=
            u"  有%1张图片超出图片总量的上限（每个工作表 %2 万像素，每个工作簿 %3 万像素）"_s.arg(m_pastTotal)
                .arg(SheetPixels / 10000)
                .arg(WorkbookPixels / 10000);
    if (!m_tooLarge.isEmpty())
        note += u"  图片%1超过图像解码的上限（%2 MB）"_s.arg(m_tooLarge.join(u"、"_s))
                    .arg(QImageReader::allocationLimit());
    return note;
}
