/*
 * Converts pictures between JPEG and bitmap files through QImage. Each conversion loads the
 * source, derives the target name from the source path and lets one helper write it; an unreadable
 * source travels on as a null image, which the helper turns into an empty result.
 */
#include "PictureConvert.h"

#include <QFileInfo>
#include <QImageWriter>

namespace {

QString convert(const QImage &picture, const QString &target, const char *format)
{
    if (picture.isNull())
        return {};
    QImageWriter writer(target, format);
    return writer.write(picture) ? target : QString();
}

QString withoutExtension(const QString &path)
{
    const QFileInfo info(path);
    // Only the last suffix and its dot go: "a.b.jpeg" loses 4 + 1 characters and becomes "a.b".
    return info.suffix().isEmpty() ? path : path.left(path.size() - info.suffix().size() - 1);
}

} // namespace

void StretchJpeg(QImage &jpeg, int width, int height)
{
    if (!jpeg.isNull())
        jpeg = jpeg.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QString ConvertBmpToJpeg(const QString &path)
{
    QString target = path;
    target.replace(QStringLiteral(".bmp"), QStringLiteral(".jpg"));
    // An unchanged name would make the target the source itself. The replacement is
    // case-sensitive, so "x.BMP" ends here.
    if (target == path)
        return {};
    return convert(QImage(path, "BMP"), target, "jpeg");
}

QString ConvertJpegToBmp(const QString &path)
{
    return convert(QImage(path), withoutExtension(path) + QStringLiteral(".bmp"), "bmp");
}

QString MakeSquareBitmap(const QString &jpegPath, int size)
{
    QImage picture(jpegPath);
    StretchJpeg(picture, size, size);
    // "a.jpg" with size 64 becomes "a-64.bmp".
    return convert(picture,
                   withoutExtension(jpegPath) + u'-' + QString::number(size) + QStringLiteral(".bmp"), "bmp");
}
