/*
 * Saves laid-out pages to a byte array and rebuilds them from one. write puts the raw mark first
 * and streams the version, pages, items and bands after it; PreparedReader takes the same fields
 * in the same order and checks counts and numbers before it uses them. The stream carries no field
 * names, so a change to the order or type of a field has to be made on both sides and needs a new
 * Version. Any failed check ends the whole read with an empty page list.
 */
#include "PreparedReportFile.h"

#include <QBuffer>
#include <QDataStream>

#include <cmath>

namespace {

const QByteArray Mark = QByteArrayLiteral("QELVO-PREPARED");
// Writer and reader both set this, so the encoding of Qt types does not shift with the Qt release
// in use.
constexpr QDataStream::Version StreamVersion = QDataStream::Qt_6_4;
// The fewest bytes an item and a band take in the stream: a bound on the counts a file claims.
constexpr qint64 ItemBytes = 60;
// Two empty strings take 4 bytes each for their length and two doubles 8 each, which makes 24.
constexpr qint64 BandBytes = 24;

// Refuses infinities and NaN, which a stream of doubles can hold but a layout cannot use.
bool finite(const QRectF &rect)
{
    return std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width()) &&
           std::isfinite(rect.height());
}

// Only family, point size, bold and italic of the font are kept. A null image is written as an
// empty byte array, which readItem takes as no picture.
void writeItem(QDataStream &out, const PreparedItem &item)
{
    QByteArray png;
    if (!item.image.isNull()) {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        item.image.save(&buffer, "PNG");
    }
    out << qint32(item.kind) << item.rect << item.text << item.font.family() << item.font.pointSizeF()
        << item.font.bold() << item.font.italic() << qint32(item.frame) << qint32(item.alignment) << png
        << item.line << item.checked;
}

// Reads one byte array once. It holds a reference to the bytes, so they must outlive the reader.
class PreparedReader
{
public:
    explicit PreparedReader(const QByteArray &bytes) : m_bytes(bytes), m_in(bytes)
    {
        m_in.setVersion(StreamVersion);
    }

    bool run(QList<PreparedPage> &pages, QString *error)
    {
        pages.clear();
        if (!readAll(pages)) {
            // Pages read before the failure are dropped too, so the caller never sees part of a
            // report.
            pages.clear();
            *error = m_error.isEmpty() ? QStringLiteral("文件不完整或已损坏，不是可以打开的报表") : m_error;
            return false;
        }
        return true;
    }

private:
    // Returns false so that a check can record its reason and leave in one statement; a plain
    // false makes run use its general message.
    bool fail(const QString &reason)
    {
        m_error = reason;
        return false;
    }

    qint64 left() const { return m_in.device() ? m_in.device()->bytesAvailable() : 0; }

    bool readAll(QList<PreparedPage> &pages)
    {
        // The mark was stored without a length, so it is compared on the raw bytes and then
        // skipped in the stream.
        if (!m_bytes.startsWith(Mark))
            return fail(QStringLiteral("文件不是本程序保存的报表"));
        m_in.skipRawData(int(Mark.size()));
        quint32 version = 0;
        quint32 count = 0;
        m_in >> version;
        if (m_in.status() != QDataStream::Ok)
            return false;
        if (version != PreparedReportFile::Version)
            return fail(QStringLiteral("不认识的报表文件版本 %1").arg(version));
        m_in >> count;
        // A page takes more than one byte, so a count above the bytes left cannot be true and is
        // refused before the loop starts.
        if (m_in.status() != QDataStream::Ok || count > quint64(left()))
            return false;
        for (quint32 i = 0; i < count; ++i) {
            PreparedPage page;
            if (!readPage(page))
                return false;
            pages.append(page);
        }
        // Bytes left over after the last page also make the file invalid.
        return m_in.status() == QDataStream::Ok && m_in.atEnd();
    }

    bool readPage(PreparedPage &page)
    {
        quint32 items = 0;
        m_in >> page.paperWidth >> page.paperHeight >> items;
        // The sizes are tested in negated form because NaN fails both comparisons and is refused
        // that way. A claim of 1000 items needs at least 60000 bytes left; the 64-bit product
        // cannot overflow.
        if (m_in.status() != QDataStream::Ok || !(page.paperWidth > 0 && page.paperWidth < 1e5) ||
            !(page.paperHeight > 0 && page.paperHeight < 1e5) || qint64(items) * ItemBytes > left())
            return false;
        for (quint32 i = 0; i < items; ++i) {
            PreparedItem item;
            if (!readItem(item))
                return false;
            page.items.append(item);
        }
        quint32 bands = 0;
        m_in >> bands;
        if (m_in.status() != QDataStream::Ok || qint64(bands) * BandBytes > left())
            return false;
        for (quint32 i = 0; i < bands; ++i) {
            PreparedBand band;
            m_in >> band.name >> band.caption >> band.top >> band.height;
            if (m_in.status() != QDataStream::Ok || !std::isfinite(band.top) || !std::isfinite(band.height))
                return false;
            page.bands.append(band);
        }
        return true;
    }

    bool readItem(PreparedItem &item)
    {
        qint32 kind = 0;
        QString family;
        double size = 0;
        bool bold = false;
        bool italic = false;
        qint32 frame = 0;
        qint32 alignment = 0;
        QByteArray png;
        m_in >> kind >> item.rect >> item.text >> family >> size >> bold >> italic >> frame >> alignment >>
            png >> item.line >> item.checked;
        // The kind is checked before the cast to the enum. CheckBox is the upper bound here, so a
        // kind added after it has to move this limit.
        if (m_in.status() != QDataStream::Ok || kind < 0 || kind > qint32(PreparedItem::Kind::CheckBox) ||
            !finite(item.rect) || !std::isfinite(item.line.x1()) || !std::isfinite(item.line.y1()) ||
            !std::isfinite(item.line.x2()) || !std::isfinite(item.line.y2()))
            return false;
        item.kind = PreparedItem::Kind(kind);
        item.font.setFamily(family);
        // Qt reports a point size of -1 for a font sized in pixels; such a size is skipped and the
        // default font size stays.
        if (size > 0 && size <= 1000)
            item.font.setPointSizeF(size);
        item.font.setBold(bold);
        item.font.setItalic(italic);
        // Only the four low bits survive, so 19 becomes 3.
        item.frame = frame & 15;
        item.alignment =
            Qt::Alignment::fromInt(alignment) & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask);
        // An image that does not decode fails the whole file, with a reason of its own.
        if (!png.isEmpty() && !item.image.loadFromData(png, "PNG"))
            return fail(QStringLiteral("报表文件中的图片已损坏"));
        return true;
    }

    const QByteArray &m_bytes;
    QDataStream m_in;
    QString m_error;
};

} // namespace

namespace PreparedReportFile {

QByteArray write(const QList<PreparedPage> &pages)
{
    QByteArray bytes = Mark;
    QBuffer buffer(&bytes);
    // Append makes the stream continue after the mark instead of overwriting it.
    buffer.open(QIODevice::WriteOnly | QIODevice::Append);
    QDataStream out(&buffer);
    out.setVersion(StreamVersion);
    out << Version << quint32(pages.size());
    for (const PreparedPage &page : pages) {
        out << page.paperWidth << page.paperHeight << quint32(page.items.size());
        for (const PreparedItem &item : page.items)
            writeItem(out, item);
        out << quint32(page.bands.size());
        for (const PreparedBand &band : page.bands)
            out << band.name << band.caption << band.top << band.height;
    }
    return bytes;
}

bool read(const QByteArray &bytes, QList<PreparedPage> &pages, QString *error)
{
    // Exactly 256 MB still passes; error has to point to a string, as it is written without a
    // check.
    if (bytes.size() > MaxFileBytes) {
        *error = QStringLiteral("报表文件太大（超过 %1 MB）").arg(MaxFileBytes / 1024 / 1024);
        pages.clear();
        return false;
    }
    return PreparedReader(bytes).run(pages, error);
}

} // namespace PreparedReportFile
