#include "EnhancedMetafile.h"

#include <QBuffer>
#include <QDataStream>
#include <QSaveFile>

namespace {

constexpr quint32 HeaderRecord = 1;
constexpr quint32 StretchDIBitsRecord = 81;
constexpr quint32 EndRecord = 14;
constexpr quint32 Signature = 0x464D4520; // " EMF"
constexpr quint32 Version = 0x10000;
constexpr quint32 HeaderBytes = 88;
constexpr quint32 StretchBytes = 80;
constexpr quint32 BitmapInfoBytes = 40;
constexpr quint32 EndBytes = 20;
constexpr quint32 SourceCopy = 0x00CC0020;
// A reference device of 1024 x 768 pixels on 320 x 240 millimetres: 3.2 pixels a millimetre,
// near 96 dots per inch.
constexpr qint32 DevicePixels[] = {1024, 768};
constexpr qint32 DeviceMillimetres[] = {320, 240};

} // namespace

namespace EnhancedMetafile {

QByteArray fromImage(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    const qint32 width = image.width();
    const qint32 height = image.height();
    const quint32 stride = quint32((width * 3 + 3) & ~3);
    const quint32 bitsBytes = stride * quint32(height);
    const quint32 recordBytes = StretchBytes + BitmapInfoBytes + bitsBytes;
    const quint32 total = HeaderBytes + recordBytes + EndBytes;
    // The frame in hundredths of a millimetre at 96 dots per inch.
    const qint32 frameWidth = qint32(qRound64(width * 2540.0 / 96.0));
    const qint32 frameHeight = qint32(qRound64(height * 2540.0 / 96.0));

    QByteArray bytes;
    bytes.reserve(qsizetype(total));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    out.setByteOrder(QDataStream::LittleEndian);
    // EMR_HEADER: bounds (inclusive pixels), frame, signature, version, size, records,
    // handles, reserved, no description, no palette, the reference device.
    out << HeaderRecord << HeaderBytes << qint32(0) << qint32(0) << qint32(width - 1) << qint32(height - 1)
        << qint32(0) << qint32(0) << frameWidth << frameHeight << Signature << Version << total << quint32(3)
        << quint16(1) << quint16(0) << quint32(0) << quint32(0) << quint32(0) << DevicePixels[0]
        << DevicePixels[1] << DeviceMillimetres[0] << DeviceMillimetres[1];
    // EMR_STRETCHDIBITS: bounds, destination, source, the bitmap's places, raster operation.
    out << StretchDIBitsRecord << recordBytes << qint32(0) << qint32(0) << qint32(width - 1)
        << qint32(height - 1) << qint32(0) << qint32(0) << qint32(0) << qint32(0) << width << height
        << StretchBytes << BitmapInfoBytes << StretchBytes + BitmapInfoBytes << bitsBytes << quint32(0)
        << SourceCopy << width << height;
    // BITMAPINFOHEADER: 24 bits, no compression, 3780 pixels a metre (96 dots per inch).
    out << BitmapInfoBytes << width << height << quint16(1) << quint16(24) << quint32(0) << bitsBytes
        << qint32(3780) << qint32(3780) << quint32(0) << quint32(0);
    QByteArray row(qsizetype(stride), '\0');
    for (int y = height - 1; y >= 0; --y) {
        const uchar *line = image.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            row[3 * x] = char(line[3 * x + 2]);
            row[3 * x + 1] = char(line[3 * x + 1]);
            row[3 * x + 2] = char(line[3 * x]);
        }
        out.writeRawData(row.constData(), int(row.size()));
    }
    // EMR_EOF: no palette entries.
    out << EndRecord << EndBytes << quint32(0) << quint32(16) << EndBytes;
    return bytes;
}

bool write(const QImage &image, const QString &path)
{
    if (image.isNull())
        return false;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(fromImage(image)) >= 0 && file.commit();
}

} // namespace EnhancedMetafile
