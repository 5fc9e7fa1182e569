#include "ClientPictures.h"

QImage ClientPictures::picture(const char *name)
{
    return QImage(QStringLiteral(":/%1/%2").arg(QLatin1String(ResourceType), QLatin1String(name)));
}
