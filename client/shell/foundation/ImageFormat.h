#pragma once

#include <QString>

class QIODevice;

// The picture format named by the first two bytes of the stream, read as a
// little-endian word from its start: "BMP", "JPEG", "GIF", "PCX", "PNG", "PSD", "RAS",
// "SGI", "TIFF", "EMF", otherwise "ERR"; an empty stream gives an empty text.
QString DetectImageFormat(QIODevice &stream);

// Loads the picture (the stand-in for a metafile: any picture the program reads),
// scales it to fit 200 x 200 when larger, and saves it as "TmpCompressEMF.jpg" in the
// given folder. Returns that path, or an empty text when it could not be written.
QString CompressEmfToJpeg(const QString &picturePath, const QString &outputFolder);
