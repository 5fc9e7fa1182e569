// What the picture open dialog tells about a picture file: its type, size in pixels, size in
// kilobytes and whether it is small enough to be a style picture.
#pragma once

#include <QSize>
#include <QString>

struct PictureFileFacts
{
    QString type;
    QString width;
    QString height;
    QString size;
    QString usable;
};

// A style picture may be this many kilobytes at most.
inline constexpr qint64 StylePictureKilobytes = 100;

// The selected path is asked for into a buffer of this many characters, its end included.
inline constexpr int PicturePathBufferLength = 520;

// The facts of a picture file of that path, size in pixels and length in bytes.
PictureFileFacts DescribePictureFile(const QString &path, QSize pixels, qint64 bytes);
