/*
 * Reads picture bytes from the database and either passes them to the neighbour viewer or writes
 * them to a folder. The picture catalog JqPicture is read on ADOConnection2, the other tables on
 * ADOConnection1. The format is detected from the bytes themselves: it tells the viewer whether it
 * gets an EMF, and it decides whether a picture may be saved and under which extension.
 */
#include "PictureViewing.h"

#include "DatabaseErrorStop.h"
#include "ImageFormat.h"
#include "InformationPrompt.h"
#include "MessageFormat.h"
#include "NeighbourWindows.h"
#include "PathText.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Identifier.h"
#include "platform/ado/Recordset.h"

#include <Shell.h>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>

namespace {

// QBuffer takes a pointer to a modifiable array, hence the copy of the const bytes.
QString formatOf(const QByteArray &bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return DetectImageFormat(buffer);
}

// The first picture sets the EMF flag for the whole list. value(0) yields an empty array for an
// empty list, where at(0) would be out of range.
void show(const QList<QByteArray> &pictures, const QString &caption)
{
    Neighbours().showPictures(pictures, caption, formatOf(pictures.value(0)) == QLatin1String("EMF"));
}

} // namespace

void ShowBlobPicture(const QString &mid, const QString &caption, const QString &table, const QString &field)
{
    // The qualified name is only a marker for the picture connection; the query there uses the
    // bare table name, which also has to pass the name check below.
    const bool picture = table.compare(u"JqErpPictur.dbo.JqPicture", Qt::CaseInsensitive) == 0;
    const QString name = picture ? QStringLiteral("JqPicture") : table;
    // A table name cannot be bound as a parameter, so it is checked before it goes into the SQL
    // text. The code below relies on StopOnDatabaseError not returning.
    if (!qelvo::ado::Identifier::isName(name) || !qelvo::ado::Identifier::isName(field))
        StopOnDatabaseError(QStringLiteral("\"%1.%2\" is no column name.").arg(table, field));
    TDataModule2 &data = DataModule2();
    qelvo::ado::Recordset row =
        SelectOrStop(picture ? data.ADOConnection2() : data.ADOConnection1(),
                     QStringLiteral("SELECT * FROM %1 WHERE MID = ?").arg(name), QVariantList{mid});
    // Without a row nothing opens and no message appears, unlike in ShowPreviewPicture.
    if (row.recordCount() > 0)
        show({row.field(field).toBytes()}, caption);
}

void ShowPreviewPicture(const QString &mid, bool isFile)
{
    TDataModule2 &data = DataModule2();
    TSysMgr &sys = SysMgr();
    if (isFile) {
        qelvo::ado::Recordset row = SelectOrStop(
            data.ADOConnection1(),
            QStringLiteral("SELECT MID, iImage, cFileName FROM TBX_File WHERE MID = ?"), QVariantList{mid});
        // A missing row and an empty image end in the same warning.
        const QByteArray image = row.recordCount() > 0 ? row.field(1).toBytes() : QByteArray();
        if (image.isEmpty()) {
            sys.WarningMSNPop(sys.Text(50));
            return;
        }
        show({image}, FormatMessage(sys.Text(48), {row.field(2).toText()}));
        return;
    }
    qelvo::ado::Recordset rows = SelectOrStop(
        data.ADOConnection2(),
        QStringLiteral("SELECT MID, iPicture, cPictureName FROM JqPicture WHERE LID = ?"), QVariantList{mid});
    if (rows.recordCount() == 0) {
        sys.WarningMSNPop(sys.Text(51));
        return;
    }
    QList<QByteArray> pictures;
    rows.moveFirst();
    // The caption takes the name of the first row, so it must be read before the loop moves on.
    const QString caption = FormatMessage(sys.Text(49), {rows.field(2).toText()});
    for (; !rows.isEof(); rows.moveNext())
        pictures << rows.field(1).toBytes();
    show(pictures, caption);
}

// name is purely an output here: its incoming value is not read, and it is set only once the file
// has been committed.
bool SavePictureToFile(const QString &folder, const QString &pictureMID, QString &name)
{
    qelvo::ado::Recordset row =
        SelectOrStop(DataModule2().ADOConnection2(), QStringLiteral("SELECT * FROM JqPicture WHERE MID = ?"),
                     QVariantList{pictureMID});
    if (row.recordCount() == 0 || row.field(QStringLiteral("iPicture")).isNull()) {
        SysMgr().WarningMSNPop(SysMgr().Text(33));
        return false;
    }
    const QByteArray bytes = row.field(QStringLiteral("iPicture")).toBytes();
    const QString format = formatOf(bytes);
    static const QStringList saved = {QStringLiteral("JPG"), QStringLiteral("JPEG"), QStringLiteral("PNG"),
                                      QStringLiteral("BMP"), QStringLiteral("EMF")};
    // The comparison is case-sensitive against upper-case names. An unlisted format, including an
    // unrecognised one, returns false without a message.
    if (!saved.contains(format))
        return false;
    // The stored name may not lead the file out of the chosen folder.
    const QString fileName =
        QFileInfo(row.field(QStringLiteral("cPictureName")).toText()).fileName() + u'.' + format.toLower();
    const QString path = QDir(folder).filePath(fileName);
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write
    // leaves an existing file of that name as it was. A PNG stored as "front" becomes "front.png".
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return false;
    name = fileName;
    return QFileInfo::exists(path);
}

void DownloadToChosenFolder(const QString &pictureMID, QString name, const QString &caption)
{
    TSysMgr &sys = SysMgr();
    if (name.isEmpty())
        name = QStringLiteral("Untitled.jpg");
    QString folder;
    if (!Neighbours().browseForFolder(sys.Text(38), sys.Text(39), folder))
        return;
    // Normalised before the exclusion, so that adding and removing use the same text. The guard
    // holds folder by reference, so it must not change after this.
    folder = WithOneTrailingSlash(folder);
    sys.AddExcludedPath(folder);
    // Takes the exclusion back on each way out of the scope, a failed save or an exception
    // included. The prompt below still runs while the folder is excluded.
    const auto keepWatching = qScopeGuard([&] { sys.RemoveExcludedPath(folder); });
    if (SavePictureToFile(folder, pictureMID, name)) {
        const QString text = sys.Text(40) + QStringLiteral("\n\n") + FormatMessage(sys.Text(41), {folder}) +
                             u'\n' + FormatMessage(sys.Text(42), {name});
        if (ShowInformationPrompt(text, 2, caption, 0))
            Shell::openDocument(folder);
    }
}
