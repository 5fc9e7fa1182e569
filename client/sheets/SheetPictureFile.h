#pragma once

#include "SheetServices.h"

#include <QByteArray>
#include <QString>

// A picture file chosen for a sheet window: its name, the bytes to store (JPEG, shrunk by
// the setting when the file is over the size limit and shrinking is on) and a thumbnail of
// at most 128 pixels.
struct ChosenPicture
{
    QString path;
    QString fileName;
    QByteArray picture;
    QByteArray thumbnail;
};

// The file dialog with the catalogue's picture filter, then the size limit of the settings
// (kind 2, default 3 KB) and the shrinking switch "bCheck": too large without shrinking,
// or unreadable, refuses with texts 27 and 22; a cancelled dialog stops silently.
ChosenPicture ChooseSheetPicture(const SheetServices &services);

// The picture file's bytes as stored: a JPEG file as it is, another picture converted to
// JPEG; empty when it is no readable picture.
QByteArray PictureFileAsJpeg(const QString &path);
// A JPEG thumbnail of the picture file of at most 128 pixels; empty when it cannot be made.
QByteArray PictureThumbnail(const QString &path);
