#include "FilePictureCommands.h"

#include "ActionLog.h"
#include "BrowserQueries.h"
#include "ClientDataSet.h"
#include "DatabaseErrorStop.h"
#include "ExcludedFolderScope.h"
#include "FilePathExtRows.h"
#include "FileRoutines.h"
#include "ForeignFileChange.h"
#include "HistoryCopies.h"
#include "ImageFormat.h"
#include "InformationPrompt.h"
#include "KeyText.h"
#include "MessageFormat.h"
#include "NeighbourWindows.h"
#include "PathText.h"
#include "PictureFromField.h"
#include "PictureShrink.h"
#include "PictureViewing.h"
#include "QtTimerClock.h"
#include "SheetRecordEdits.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "TPictrue.h"
#include "TSysMgr.h"
#include "platform/Kilobytes.h"
#include "platform/Shell.h"
#include "platform/ado/Catalogs.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ScopedTransaction.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString PictureFilter = u"All (*.png *.jpg *.jpeg *.emf);;JPEG Image File (*.jpg);;"
                              "JPEG Image File (*.jpeg);;EMF File (*.emf)"_s;

QString formatOf(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return DetectImageFormat(buffer);
}

QString annotationTable()
{
    return qelvo::ado::Catalogs::qualified(QLatin1String(qelvo::ado::Catalogs::picture), u"JqPicture"_s);
}

// A JPEG of at most 200 x 200 pixels from the metafile, or empty when it cannot be drawn.
QByteArray metafileAsJpeg(const QByteArray &metafile)
{
    const QDir temp(SysMgr().TempDir);
    const QString path = temp.filePath(u"tmp.emf"_s);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(metafile) != metafile.size() || !file.commit())
        return {};
    const auto removeCopy = qScopeGuard([&] { QFile::remove(path); });
    const QString jpeg = CompressEmfToJpeg(path, temp.path());
    if (jpeg.isEmpty() || !QFileInfo::exists(jpeg))
        return {};
    const QByteArray bytes = ReadFileBytes(jpeg);
    QFile::remove(jpeg);
    return bytes;
}

} // namespace

FilePictureCommands::FilePictureCommands(TDataModule2 &data, const QStringList &formTexts)
    : m_data(data), m_formTexts(formTexts)
{
    annotate = [this](ClientDataSet &annotation, const QString &title) {
        TPictrue viewer(m_data.formLanguage(), m_data.options().programFolder, QtTimerClock::instance());
        viewer.Editable = true;
        viewer.BindPictureField(&annotation, u"iPicture"_s, nullptr);
        if (QAction *pin = viewer.findChild<QAction *>(u"dxBarButton19"_s))
            pin->setEnabled(false);
        viewer.setWindowTitle(title);
        viewer.exec();
    };
    showInFolder = [](const QString &lastPath) { Shell::openDocument(QFileInfo(lastPath).path()); };
}

bool FilePictureCommands::PictureSizeAllowed(qint64 bytes, int limitKb, bool unlimited)
{
    if (unlimited || limitKb <= 0)
        return true;
    return KilobytesRoundedUp(bytes) <= limitKb;
}

QString FilePictureCommands::currentFile(const ClientDataSet &files) const
{
    if (!files.isActive() || files.recNo() < 0)
        SysMgr().RefuseWith(formText(218));
    return files.field(u"MID"_s).toText();
}

void FilePictureCommands::N_AddPreviewPicClick(const ClientDataSet &files, const QString &hint)
{
    TSysMgr &sys = SysMgr();
    const QString key = currentFile(files);
    if (!files.field(u"cAuditMan"_s).toText().isEmpty())
        sys.RefuseWith(formText(85));
    if (files.field(u"cMaker"_s).toText().compare(m_data.cUserCode, Qt::CaseInsensitive) != 0)
        sys.RefuseWith(FormatMessage(formText(66), {QString()}));

    qelvo::ado::Connection &connection = m_data.ADOConnection1();
    qelvo::ado::Recordset row =
        SelectOrStop(connection,
                     u"SELECT MID, LID, cFileName, cMaker, iImage, iMinPicture, SerialNo, iFileVersion, "
                     "cModifyMan, tModifyDate FROM TBX_File WHERE MID = ?"_s,
                     QVariantList{key});
    if (row.recordCount() == 0)
        sys.RefuseWith(sys.Text(43));
    if (!row.field(u"iImage"_s).isNull() && !row.field(u"iMinPicture"_s).isNull() &&
        !ShowInformationPrompt(sys.Text(30), 2, hint, 0))
        StopSilently();
    const int serialNo = row.field(u"SerialNo"_s).toInt();
    const QString fileName = row.field(u"cFileName"_s).toText();
    const QString maker = row.field(u"cMaker"_s).toText();

    const QString path = Neighbours().choosePicture(u"图片选择"_s, PictureFilter);
    if (path.isEmpty())
        StopSilently();
    const int limit =
        FilePathExtRows(connection, sys).GetSizeSetting(PictureLimitKind, DefaultPictureLimitKb);
    const bool unlimited = FilePathExtRows(connection, sys).ReadSystemFlag(u"bCheck"_s, false);
    const QByteArray picture = ReadFileBytes(path);
    if (picture.isEmpty() || !PictureSizeAllowed(QFileInfo(path).size(), limit, unlimited))
        sys.RefuseWith(formText(24) + formText(38) + u"\r\n"_s + FormatMessage(sys.Text(22), {limit}));

    const QString memo = ConfirmForeignFileChange(key, hint);
    const QString thumbnailPath = ShrinkPictureToJpeg(path, ThumbnailLimit);
    const QByteArray thumbnail = thumbnailPath.isEmpty() ? QByteArray() : ReadFileBytes(thumbnailPath);
    if (!thumbnailPath.isEmpty() && thumbnailPath != path)
        QFile::remove(thumbnailPath);

    {
        const QString now = BrowserQueries(connection).GetServerTimeText();
        ScopedTransaction transaction(connection, ScopedTransaction::Write, StopOnDatabaseError);
        CopyRowToSlaveTable(key, u"TBX_File"_s);
        if (!memo.isEmpty()) {
            SetBackupMemoAndVersion(serialNo, key, memo, u"TBX_File"_s);
            ExecuteOrStop(connection,
                          u"UPDATE TBX_File_Slave SET cBakupType = 'Modify' WHERE SerialNo = ? AND MID = ?"_s,
                          QVariantList{serialNo, key});
        }
        ExecuteOrStop(
            connection,
            u"UPDATE TBX_File SET SerialNo = ?, cModifyMan = ?, tModifyDate = ?, iImage = ?, "
            "iMinPicture = ? WHERE MID = ?"_s,
            QVariantList{serialNo + 1, m_data.cUserCode, now, picture,
                         thumbnail.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : thumbnail, key});
        transaction.commit();
    }
    WriteActionLog(fileName, u"4"_s, u"上传文件预览图"_s, false, key, maker);
    refreshAndReturn(key);
}

void FilePictureCommands::N9Click(const QString &fileKey)
{
    if (!fileKey.isEmpty())
        ShowPreviewPicture(fileKey, true);
}

void FilePictureCommands::N3Click(const ClientDataSet &files)
{
    ShowPreviewPicture(currentFile(files), false);
}

void FilePictureCommands::N_MarkPreviewPicClick(const ClientDataSet &files, const QString &hint)
{
    const QString key = currentFile(files);
    qelvo::ado::Connection &connection = m_data.ADOConnection1();
    qelvo::ado::Recordset row = SelectOrStop(
        connection, u"SELECT MID, iImage, cFileName FROM TBX_File WHERE MID = ?"_s, QVariantList{key});
    const QByteArray preview = row.recordCount() > 0 ? row.field(u"iImage"_s).toBytes() : QByteArray();
    if (preview.isEmpty())
        SysMgr().RefuseWith(u"所选文件尚未添加预览图,无法继续操作"_s);

    ClientDataSet annotation;
    annotation.setConnection(&connection);
    const QString select =
        u"SELECT MID, LID, cPictureName, iPicture FROM %1 WHERE LID = ?"_s.arg(annotationTable());
    if (!annotation.open(select, QVariantList{key}))
        StopOnDatabaseError(annotation.errorText());
    if (annotation.isEmpty()) {
        QByteArray picture = preview;
        if (formatOf(preview) == u"EMF"_s) {
            const QByteArray jpeg = metafileAsJpeg(preview);
            if (!jpeg.isEmpty())
                picture = jpeg;
        }
        if (!annotation.append() || !annotation.setFieldValue(u"MID"_s, NewGuidText()) ||
            !annotation.setFieldValue(u"LID"_s, key) ||
            !annotation.setFieldValue(u"cPictureName"_s,
                                      row.field(u"cFileName"_s).toText() + u'(' + hint + u')') ||
            !annotation.setFieldValue(u"iPicture"_s, picture) || !annotation.post())
            StopOnDatabaseError(annotation.errorText());
    }
    annotation.first();
    annotate(annotation, hint);
}

bool FilePictureCommands::N_AddProductPicClick(const ClientDataSet &sheets)
{
    if (!sheets.isActive() || sheets.recNo() < 0)
        SysMgr().RefuseWith(SysMgr().Text(131));
    SetSheetProductPicture(sheets.field(u"MID"_s).toText());
    return true;
}

void FilePictureCommands::N50Click(bool hasCurrentRow, const QStringList &pictureKeys, const QString &hint)
{
    TSysMgr &sys = SysMgr();
    if (!hasCurrentRow)
        sys.RefuseWith(formText(218));
    if (pictureKeys.isEmpty())
        return;
    QString folder;
    if (!Neighbours().browseForFolder(sys.Text(38), sys.Text(39), folder))
        return;
    folder = WithOneTrailingSlash(folder);
    QStringList saved;
    {
        const ExcludedFolderScope excluded(folder);
        for (const QString &key : pictureKeys) {
            QString name;
            if (SavePictureToFile(folder, key, name))
                saved << QDir(folder).filePath(name);
        }
    }
    if (saved.isEmpty())
        sys.RefuseWith(formText(24));
    QString list;
    for (int i = 0; i < saved.size(); ++i)
        list += u'(' + QString::number(i + 1) + u')' + saved.at(i) + u"\r\n"_s;
    const QString text = FormatMessage(formText(118), {folder}) + u"\r\n"_s +
                         FormatMessage(formText(62), {int(pictureKeys.size()), int(saved.size())}) +
                         u"\r\n"_s + u"已下载文件:"_s + u"\r\n"_s + list;
    if (ShowInformationPrompt(text, 2, hint, 0))
        showInFolder(saved.last());
}

void FilePictureCommands::N20Click(const ClientDataSet *sheet, const QString &hint)
{
    if (!sheet || !sheet->isActive() || sheet->recNo() < 0)
        SysMgr().RefuseWith(formText(218));
    DownloadToChosenFolder(sheet->field(u"TMID"_s).toText(), QString(), hint);
}

void FilePictureCommands::ShowLargePicture(ClientDataSet *dataSet, const QString &title, const QString &field)
{
    if (!dataSet || !dataSet->isActive() || dataSet->recNo() < 0)
        SysMgr().RefuseWith(SysMgr().Text(53));
    ShowPictureFromField(dataSet, title, nullptr, field, false);
}
