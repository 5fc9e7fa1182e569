// Pictures of a drawing written into the element folder, where the row writers take them
// from: the kernel's full picture ("emf", PNG content), that picture stored again as JPEG or
// PNG, the kernel's thumbnail and a picture reduced to a width. Each gives the file's path,
// or an empty text when the file was not written (the writers then skip it).
#pragma once

#include "kernel/ZqTypes.h"

#include <QString>

class CZqLayer;

struct DrawingPictureNames
{
    QString emf;
    QString picture;
    // ElementJpeg or ElementPng of AfxSaveToElementFile.
    int format;
    QString thumbnail;
    int thumbnailSize;
};

struct DrawingPictures
{
    QString emf;
    QString picture;
    QString thumbnail;
};

namespace ElementPictures {

QString Render(CZqLayer &layer, COLORREF background, const QString &name);
QString Convert(const QString &source, const QString &name, int format);
QString Thumbnail(CZqLayer &layer, COLORREF background, const QString &name, int size);
// Width pixels wide, the height in proportion in unsigned integer arithmetic; JPEG.
QString Reduced(const QString &source, const QString &name, unsigned width);
// The full picture, its stored form and the thumbnail, in that order.
DrawingPictures Make(CZqLayer &layer, COLORREF background, const DrawingPictureNames &names);

} // namespace ElementPictures
