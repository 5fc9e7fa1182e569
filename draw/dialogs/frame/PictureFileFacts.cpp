/*
 * Turns a picture's path, pixel size and byte length into display texts, the type coming from the
 * path's suffix alone and the units and the verdict from the string table.
 */
#include "PictureFileFacts.h"

#include "draw/shell/DrawStrings.h"
#include "libs/sqldb/AfxTexts.h"

#include <QFileInfo>

namespace {

QString TypeText(const QString &path)
{
    const QString extension = QFileInfo(path).suffix();
    if (extension.compare(QLatin1String("jpg"), Qt::CaseInsensitive) == 0)
        return AfxStrToUniCodeStr(IDS_PICTURE_JPG_FORMAT);
    return extension + AfxStrToUniCodeStr(IDS_PICTURE_FORMAT);
}

} // namespace

PictureFileFacts DescribePictureFile(const QString &path, QSize pixels, qint64 bytes)
{
    // The division drops the remainder, so 103423 bytes count as 100 KB and are still usable,
    // while 103424 bytes give 101 and are not.
    const qint64 kilobytes = bytes / 1024;
    const QString pixelText = AfxStrToUniCodeStr(IDS_PICTURE_PIXELS);
    PictureFileFacts facts;
    facts.type = TypeText(path);
    facts.width = QString::number(pixels.width()) + pixelText;
    facts.height = QString::number(pixels.height()) + pixelText;
    facts.size = QStringLiteral("%1KB").arg(kilobytes);
    facts.usable =
        AfxStrToUniCodeStr(kilobytes <= StylePictureKilobytes ? IDS_PICTURE_USABLE : IDS_PICTURE_NOT_USABLE);
    return facts;
}
