#include "FileTypeTable.h"

#include "PathText.h"
#include "PictureConvert.h"
#include "TSysMgr.h"
#include "platform/ado/Connection.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSqlQuery>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace {

QPixmap scaled(const QImage &image, int size)
{
    return QPixmap::fromImage(image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QString captionWord(const TSysMgr &sysMgr, const QString &fileType)
{
    static const QList<std::pair<QString, int>> words = {
        {u"Pattern"_s, 66}, {u"Layout"_s, 67}, {u"PLT"_s, 68}, {u"Graph"_s, 69}, {u"Grading"_s, 102}};
    for (const auto &[type, text] : words) {
        if (type.compare(fileType, Qt::CaseInsensitive) == 0)
            return sysMgr.Text(text);
    }
    return {};
}

} // namespace

void FileTypeTable::clear()
{
    FileExts.clear();
    FileTypeCaptions.clear();
    FileIconIndexes.clear();
    FileIsPattern.clear();
    MarkerExts.clear();
    MarkerIconIndexes.clear();
    ImgLst_Icon.clear();
    ImgLst_Tree_CAD.clear();
}

void FileTypeTable::Build(qelvo::ado::Connection &connection, const TSysMgr &sysMgr,
                          const QString &programFolder, const QString &user)
{
    const QString pictures =
        WithOneTrailingSlash(QDir::fromNativeSeparators(programFolder)) + u"TempFolder/Pic/"_s;
    QDir().mkpath(pictures);
    clear();
    FileExts << u".qod"_s;
    FileTypeCaptions << u"DrawFile"_s;
    ImgLst_Icon << QApplication::style()->standardIcon(QStyle::SP_FileIcon).pixmap(24, 24);
    FileIconIndexes << 0;
    FileIsPattern << false;

    const std::unique_ptr<QSqlQuery> rows = connection.select(
        u"SELECT cName, cFileType, iIcon FROM FilePathExt WHERE COALESCE(iType, 0) = 0 AND cFileType IS NOT "
        u"NULL "
        "AND cFileType <> '' AND MID IN (SELECT LID FROM FilePathExt WHERE iType = 4 AND cLogUser = ?) "
        "ORDER BY cFileType, cName"_s,
        QVariantList{user});
    if (!rows)
        return;
    while (rows->next()) {
        const QString name = rows->value(0).toString();
        const QString type = rows->value(1).toString();
        const QByteArray icon = rows->value(2).toByteArray();
        const QString word = captionWord(sysMgr, type);
        const bool layout = type.compare(u"Layout"_s, Qt::CaseInsensitive) == 0;
        if (layout) {
            MarkerExts << name.toLower();
            MarkerIconIndexes << -1;
        }
        int iconIndex = -1;
        const QImage image = QImage::fromData(icon);
        if (!rows->value(2).isNull() && !image.isNull()) {
            const QString jpeg = pictures + word + u"("_s + name + u").jpg"_s;
            QFile file(jpeg);
            if (file.open(QIODevice::WriteOnly))
                file.write(icon);
            file.close();
            ImgLst_Tree_CAD << scaled(image, 20);
            if (layout) {
                imlPouMenu << scaled(image, 16);
                MarkerIconIndexes.last() = int(imlPouMenu.size()) - 1;
            }
            MakeSquareBitmap(jpeg, 24);
            ImgLst_Icon << scaled(image, 24);
            iconIndex = int(ImgLst_Icon.size()) - 1;
            ConvertJpegToBmp(jpeg);
        }
        FileExts << name;
        FileTypeCaptions << word + u"("_s + name + u")"_s;
        FileIconIndexes << iconIndex;
        FileIsPattern << (type.compare(u"Pattern"_s, Qt::CaseInsensitive) == 0);
    }
    rows->finish();
}
