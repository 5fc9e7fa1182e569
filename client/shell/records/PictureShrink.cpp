/*
 * Scales pictures down for upload, either by the size setting stored in the database or to a
 * longest side given by the caller. Both ways read the image, work out a target size and save
 * through one helper to a single fixed path. A later result therefore replaces an earlier one, and
 * a caller must use the file before shrinking the next picture.
 */
#include "PictureShrink.h"

#include "DatabaseErrorStop.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "platform/Kilobytes.h"
#include "platform/ado/Recordset.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

#include <cmath>

namespace {

QString saveThumbnail(const QImage &picture, const QSize &size)
{
    // An empty size, such as a setting with width 0, fails here before the previous file is
    // touched.
    if (picture.isNull() || size.isEmpty())
        return {};
    const QString path = ShrunkPicturePath();
    QDir().mkpath(QFileInfo(path).path());
    QImageWriter writer(path, "jpeg");
    if (!writer.write(picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)))
        return {};
    return QFileInfo::exists(path) ? path : QString();
}

QImage readPicture(const QString &path)
{
    QImageReader reader(path);
    // Sizes and pixels are taken as stored; an orientation tag in the file is not applied.
    reader.setAutoTransform(false);
    return reader.read();
}

} // namespace

bool PictureFitsLimit(qint64 bytes, int limitKb)
{
    // With a limit of 1, a file of 1024 bytes fits, while 1025 bytes count as 2 and do not.
    return limitKb < 0 || KilobytesRoundedUp(bytes) <= limitKb;
}

QString ShrunkPicturePath()
{
    return QDir(SysMgr().programFolder()).filePath(QStringLiteral("TempFolder/ViewFiles/tmp.jpg"));
}

QSize ShrunkSize(const PictureSizeSetting &setting, const QSize &size)
{
    switch (setting.mode) {
    case 0: {
        // Both sides get the same factor, so the area changes by its square. For limitKb 1024 and
        // 1024 x 1024 pixels: 1048576 / 4194304 = 0.25, the root is 0.5, and the result of 512 x
        // 512 at 4 bytes is again 1048576.
        const double scale = std::sqrt(double(setting.limitKb) * 1024.0 /
                                       (double(size.width()) * 4.0 * double(size.height())));
        return {int(std::lround(size.width() * scale)), int(std::lround(size.height() * scale))};
    }
    case 1:
        return {setting.width, setting.height};
    case 2:
        // 50 percent of 801 x 600 gives 400.5 and 300, rounded to 401 x 300.
        return {int(std::lround(setting.percent * size.width() / 100.0)),
                int(std::lround(setting.percent * size.height() / 100.0))};
    default:
        return size;
    }
}

QString ShrinkPictureBySetting(const QString &path)
{
    qelvo::ado::Recordset row =
        SelectOrStop(DataModule2().ADOConnection1(),
                     QStringLiteral("SELECT cSize, i1, i2, i3, i4 FROM FilePathExt WHERE iType = 5"));
    if (row.recordCount() == 0)
        return path;
    // The aggregate is filled by position, so the SELECT columns and the members of
    // PictureSizeSetting must keep the same order.
    const PictureSizeSetting setting{row.field(0).toInt(), row.field(1).toInt(), row.field(2).toInt(),
                                     row.field(3).toInt(), row.field(4).toInt()};
    const QImage picture = readPicture(path);
    if (picture.isNull())
        return {};
    return saveThumbnail(picture, ShrunkSize(setting, picture.size()));
}

QString ShrinkPictureToJpeg(const QString &path, int limit)
{
    const QImage picture = readPicture(path);
    if (picture.isNull())
        return {};
    const int width = picture.width();
    const int height = picture.height();
    if (width <= limit && height <= limit) {
        // The file name decides here, not the content: a PNG within the limit is re-encoded at its
        // own size, a .jpg goes back untouched.
        const QString suffix = QFileInfo(path).suffix();
        if (suffix.compare(u"jpg", Qt::CaseInsensitive) == 0 ||
            suffix.compare(u"jpeg", Qt::CaseInsensitive) == 0)
            return path;
        return saveThumbnail(picture, picture.size());
    }
    // The longer side is set to the limit and the other follows from the ratio. With limit 800,
    // 1600 x 1200 has ratio 1.333 and becomes 800 x 600; 600 x 1200 has ratio 0.5 and becomes 400
    // x 800. A square takes the second branch.
    const double ratio = double(width) / double(height);
    QSize size;
    if (height < width) {
        const int shrunkWidth = qMin(width, limit);
        size = {shrunkWidth, int(std::lround(shrunkWidth / ratio))};
    } else {
        const int shrunkHeight = qMin(height, limit);
        size = {int(std::lround(shrunkHeight * ratio)), shrunkHeight};
    }
    return saveThumbnail(picture, size);
}
