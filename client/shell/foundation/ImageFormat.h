#pragma once

#include <QString>

#include <QByteArray>
#include <QSize>

class QImage;
class QIODevice;

// The picture format named by the first two bytes of the stream, read as a
// little-endian word from its start: "BMP", "JPEG", "GIF", "PCX", "PNG", "PSD", "RAS",
// "SGI", "TIFF", "EMF", otherwise "ERR"; an empty stream gives an empty text.
QString DetectImageFormat(QIODevice &stream);

// The size scaled so that its longer side is limit, proportions kept and rounded (at
// least one pixel); the size itself when neither side exceeds limit.
QSize SizeWithin(const QSize &size, int limit);

// The picture as a JPEG of that quality (-1: the writer's default); empty when it cannot
// be written.
QByteArray JpegBytes(const QImage &picture, int quality = -1);

// Loads the picture (a metafile, or any other picture the program reads),
// scales it to fit 200 x 200 when larger, and saves it as "TmpCompressEMF.jpg" in the
// given folder. Returns that path, or an empty text when it could not be written.
QString CompressEmfToJpeg(const QString &picturePath, const QString &outputFolder);
