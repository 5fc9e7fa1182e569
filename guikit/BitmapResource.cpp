#include "BitmapResource.h"

#include <QFile>
#include <QString>

QImage LoadBitmapResource(int id)
{
    for (const char *extension : {".bmp", ".png"}) {
        const QString path = QStringLiteral(":/bitmaps/%1").arg(id) + QLatin1String(extension);
        if (QFile::exists(path))
            return QImage(path);
    }
    return {};
}
