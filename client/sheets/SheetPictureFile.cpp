#include "SheetPictureFile.h"

#include "FilePathExtRows.h"
#include "FileRoutines.h"
#include "MessageFormat.h"
#include "NeighbourWindows.h"
#include "PathText.h"
#include "PictureShrink.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "TSysMgr.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int PictureLimitKind = 2;
constexpr int DefaultPictureLimitKb = 3;
constexpr int ThumbnailSide = 128;

} // namespace

QByteArray PictureFileAsJpeg(const QString &path)
{
    const QByteArray bytes = ReadFileBytes(path);
    if (QImageReader::imageFormat(path) == "jpeg")
        return bytes;
    QImage picture;
    if (!picture.loadFromData(bytes))
        return {};
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG");
    return jpeg;
}

QByteArray PictureThumbnail(const QString &path)
{
    const QString thumbnailPath = ShrinkPictureToJpeg(path, ThumbnailSide);
    const QByteArray thumbnail = thumbnailPath.isEmpty() ? QByteArray() : ReadFileBytes(thumbnailPath);
    if (!thumbnailPath.isEmpty() && thumbnailPath != path)
        QFile::remove(thumbnailPath);
    return thumbnail;
}

ChosenPicture ChooseSheetPicture(const SheetServices &services)
{
    FilePathExtRows settings(services.data.ADOConnection1(), services.sys);
    const bool shrink = settings.ReadSystemFlag(u"bCheck"_s, false);
    const int limit = settings.GetSizeSetting(PictureLimitKind, DefaultPictureLimitKb);
    const QString chosen =
        services.neighbours.choosePicture(QString(), DialogFileFilter(services.sys.Text(72)));
    if (chosen.isEmpty())
        StopSilently();
    const QString refusal = services.sys.Text(27) + u"\r\n"_s + FormatMessage(services.sys.Text(22), {limit});
    QString stored = chosen;
    if (!PictureFitsLimit(QFileInfo(chosen).size(), limit)) {
        if (!shrink)
            services.sys.RefuseWith(refusal);
        stored = ShrinkPictureBySetting(chosen);
        if (stored.isEmpty())
            services.sys.RefuseWith(refusal);
    }
    ChosenPicture result{chosen, QFileInfo(chosen).fileName(), PictureFileAsJpeg(stored), {}};
    if (stored != chosen)
        QFile::remove(stored);
    if (result.picture.isEmpty())
        services.sys.RefuseWith(refusal);
    result.thumbnail = PictureThumbnail(chosen);
    return result;
}
