#include "BitmapResource.h"

#include "ProgramPictures.h"

#include <QFile>
#include <QString>

namespace {

QImage fromResourceTree(const QString &stem, std::initializer_list<const char *> extensions)
{
    for (const char *extension : extensions) {
        const QString path = stem + QLatin1String(extension);
        if (QFile::exists(path))
            return QImage(path);
    }
    return {};
}

} // namespace

QImage LoadBitmapResource(int id)
{
    const QImage own = fromResourceTree(QStringLiteral(":/bitmaps/%1").arg(id), {".bmp", ".png"});
    return own.isNull() ? ProgramPictures::picture(ProgramPictures::Kind::Bitmap, id) : own;
}

QImage LoadPngResource(int id)
{
    const QImage own = fromResourceTree(QStringLiteral(":/pngload/%1").arg(id), {".png"});
    return own.isNull() ? ProgramPictures::picture(ProgramPictures::Kind::PngLoad, id) : own;
}
