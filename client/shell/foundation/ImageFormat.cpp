#include "ImageFormat.h"

#include "EmfRenderer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <cmath>

QString DetectImageFormat(QIODevice &stream)
{
    if (!stream.isOpen() || stream.size() == 0)
        return {};
    stream.seek(0);
    const QByteArray head = stream.read(2);
    if (head.size() < 2)
        return QStringLiteral("ERR");
    const quint16 word = quint16(quint8(head[0])) | quint16(quint8(head[1])) << 8;
    static const QList<std::pair<quint16, const char *>> formats = {
        {0x4D42, "BMP"}, {0xD8FF, "JPEG"}, {0x4947, "GIF"}, {0x050A, "PCX"},  {0x5089, "PNG"},
        {0x4238, "PSD"}, {0xA659, "RAS"},  {0xDA01, "SGI"}, {0x4949, "TIFF"}, {0x0001, "EMF"}};
    for (const auto &[mark, name] : formats) {
        if (word == mark)
            return QString::fromLatin1(name);
    }
    return QStringLiteral("ERR");
}

QByteArray JpegBytes(const QImage &picture, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(quality);
    return writer.write(picture) ? bytes : QByteArray();
}

QSize SizeWithin(const QSize &size, int limit)
{
    if (size.width() <= limit && size.height() <= limit)
        return size;
    if (size.width() >= size.height())
        return QSize(limit, qMax(1, int(std::lround(double(size.height()) * limit / size.width()))));
    return QSize(qMax(1, int(std::lround(double(size.width()) * limit / size.height()))), limit);
}

QString CompressEmfToJpeg(const QString &picturePath, const QString &outputFolder)
{
    QImageReader reader(picturePath);
    QImage picture = reader.read();
    if (picture.isNull()) {
        QFile metafile(picturePath);
        if (metafile.open(QIODevice::ReadOnly))
            picture = RenderEmf(metafile.readAll(), 200);
    }
    if (picture.isNull())
        return {};
    const QSize size = SizeWithin(picture.size(), 200);
    QImage bitmap(size, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    {
        QPainter painter(&bitmap);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(0, 0), size), picture);
    }
    const QString target = QDir(outputFolder).filePath(QStringLiteral("TmpCompressEMF.jpg"));
    if (!bitmap.save(target, "JPEG"))
        return {};
    return QFile::exists(target) ? target : QString();
}
