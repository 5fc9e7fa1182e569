#include "ElementPictures.h"

#include "kernel/CZqLayer.h"
#include "libs/sqldb/AfxPictures.h"

#include <QImage>

namespace ElementPictures {

QString Render(CZqLayer &layer, COLORREF background, const QString &name)
{
    const QString path = AfxGetElementFile(name);
    if (path.isEmpty() || !layer.SaveImageFile(path, background, QStringLiteral("emf")))
        return QString();
    return path;
}

QString Convert(const QString &source, const QString &name, int format)
{
    const QImage picture(source);
    if (source.isEmpty() || picture.isNull())
        return QString();
    return AfxSaveToElementFile(&picture, name, format);
}

QString Thumbnail(CZqLayer &layer, COLORREF background, const QString &name, int size)
{
    const QString path = AfxGetElementFile(name);
    if (path.isEmpty() || !layer.SaveThumbImageFile(path, background, QStringLiteral("jpeg"), size, size))
        return QString();
    return path;
}

QString Reduced(const QString &source, const QString &name, unsigned width)
{
    const QImage picture(source);
    if (source.isEmpty() || picture.isNull() || width == 0)
        return QString();
    const unsigned height = unsigned(picture.height()) * width / unsigned(picture.width());
    const QImage reduced =
        picture.scaled(int(width), int(qMax(height, 1u)), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return AfxSaveToElementFile(&reduced, name, ElementJpeg);
}

DrawingPictures Make(CZqLayer &layer, COLORREF background, const DrawingPictureNames &names)
{
    DrawingPictures pictures;
    pictures.emf = Render(layer, background, names.emf);
    pictures.picture = Convert(pictures.emf, names.picture, names.format);
    pictures.thumbnail = Thumbnail(layer, background, names.thumbnail, names.thumbnailSize);
    return pictures;
}

} // namespace ElementPictures
