#pragma once

#include <QImage>
#include <QString>

// The picture stretched to width x height.
void StretchJpeg(QImage &jpeg, int width, int height);

// The bitmap saved as a JPEG under path with every ".bmp" replaced by ".jpg"; that path,
// or empty when the bitmap cannot be read, the JPEG written or the name has no ".bmp" (the
// bitmap is never overwritten).
QString ConvertBmpToJpeg(const QString &path);

// The JPEG saved as a bitmap under path with its extension changed to ".bmp"; that path,
// or empty on failure.
QString ConvertJpegToBmp(const QString &path);

// The JPEG stretched to size x size, saved as a bitmap named path without extension + "-"
// + size + ".bmp"; that path, or empty on failure.
QString MakeSquareBitmap(const QString &jpegPath, int size);
