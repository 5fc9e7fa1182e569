#pragma once

#include <QImage>
#include <QString>

// Pictures shrunk before they are uploaded, saved as "tmp.jpg" in the folder
// "TempFolder/ViewFiles/" of the program folder (made when missing).

// The size settings of picture uploads (the iType 5 row of FilePathExt).
struct PictureSizeSetting
{
    int limitKb = 0; // cSize
    int width = 0;   // i1
    int height = 0;  // i2
    int percent = 0; // i3
    int mode = 0;    // i4: 0 within the limit at 4 bytes a pixel, 1 fixed size, 2 percentage
};

// The size a picture of width x height gets under the setting.
QSize ShrunkSize(const PictureSizeSetting &setting, const QSize &size);

// The picture at path shrunk by the iType 5 setting, as the path of the JPEG; the path
// itself when there is no setting row; empty when the picture cannot be read or written.
QString ShrinkPictureBySetting(const QString &path);

// A JPEG whose sides stay within limit, proportions kept: a JPEG file within the limit is
// returned itself, anything else re-encoded. Empty when it could not be made.
QString ShrinkPictureToJpeg(const QString &path, int limit);

// Whether a picture file of the bytes may be uploaded under the limit in kilobytes: any
// size when the limit is negative, else at most the limit, counted in whole kilobytes
// rounded up.
bool PictureFitsLimit(qint64 bytes, int limitKb);

// Where the shrunk pictures go.
QString ShrunkPicturePath();
