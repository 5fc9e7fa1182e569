#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// An enhanced metafile holding one picture: the header, one StretchDIBits record with the
// picture as a 24-bit bottom-up device-independent bitmap at 96 dots per inch, and the end
// record. What the picture export writes for "Emf file".
namespace EnhancedMetafile {

QByteArray fromImage(const QImage &image);
// Written through a temporary file renamed into place; false when it cannot be.
bool write(const QImage &image, const QString &path);

} // namespace EnhancedMetafile
