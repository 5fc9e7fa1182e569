#include "NewDrawingSheet.h"

#include "DatabaseErrorStop.h"
#include "DrawingPrograms.h"
#include "KeyText.h"
#include "NeighbourWindows.h"
#include "TDataModule2.h"
#include "UserAccountStore.h"
#include "platform/Shell.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ScopedTransaction.h"

#include <QFile>
#include <QFileInfo>

using qelvo::ado::Connection;

namespace {

void insertSheet(Connection &connection, const QString &key, const NewDrawingSheetChoice &choice)
{
    const QString now = connection.dialect().serverTime();
    ExecuteOrStop(connection,
                  QStringLiteral("INSERT INTO JqTemplete (MID, cMaker, tMakeDate, cModifyMan, tModifyDate, "
                                 "cBranchCode, cTempleteNo, cCompStyleNo, cStyleType, cStyleSeries, cSize, "
                                 "cStandardSize, cTempleteType, iAddType) "
                                 "VALUES (?, ?, %1, ?, %1, ?, ?, ?, ?, ?, ?, ?, ?, 0)")
                      .arg(now),
                  QVariantList{key, choice.followUpMan, choice.followUpMan,
                               QString::fromLatin1(UserAccountStore::DefaultBranchCode), choice.sheetNo,
                               choice.styleNo, choice.category, choice.series, choice.sizes,
                               choice.standardSize, choice.progressVersion});
    if (choice.sizes.isEmpty())
        return;
    int serial = 0;
    for (const QString &size : choice.sizes.split(u'|'))
        ExecuteOrStop(connection,
                      QStringLiteral("INSERT INTO JqStyleSize (LID, cSize, iSerialNo) VALUES (?, ?, ?)"),
                      QVariantList{key, size, ++serial});
}

// Stores the chosen size file as the sheet's attachment; false when there is no such file.
bool storeSizeFile(const QString &key, const QString &path)
{
    const QFileInfo info(path);
    QFile file(path);
    if (path.isEmpty() || !info.isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = file.readAll();
    Connection &pictures = DataModule2().ADOConnection2();
    const QString now = pictures.dialect().serverTime();
    const QString user = DataModule2().cUserCode;
    ExecuteOrStop(
        pictures,
        QStringLiteral("INSERT INTO JqFileStorage (MID, LID, FileName, FileType, FileUser, cModifyMan, "
                       "FileDate, tModifyDate, FileSize, Files) VALUES (?, ?, ?, ?, ?, ?, %1, %1, ?, ?)")
            .arg(now),
        QVariantList{NewGuidText(), key, QStringLiteral("板单尺寸信息附件"),
                     info.suffix().isEmpty() ? QString() : u'.' + info.suffix(), user, user,
                     info.size() / 1024, content});
    return true;
}

} // namespace

NewDrawingSheet ChooseSheetForNewDrawing()
{
    NewDrawingSheetChoice choice;
    if (!Neighbours().chooseNewDrawingSheet(QStringLiteral("新增工艺图形文件"), choice))
        return {};
    QStringList kinds;
    if (choice.spec)
        kinds << QLatin1String(DrawingKinds::Spec);
    if (choice.workUp)
        kinds << QLatin1String(DrawingKinds::WorkUp);
    NewDrawingSheet result{kinds.join(u';'), !choice.existingSheet, choice.sheetNo, choice.styleNo,
                           choice.sheetKey};
    if (choice.existingSheet)
        return result;
    result.sheetKey = NewGuidText();
    Connection &connection = DataModule2().ADOConnection1();
    {
        ScopedTransaction transaction(connection, ScopedTransaction::Read, StopOnDatabaseError);
        insertSheet(connection, result.sheetKey, choice);
        transaction.commit();
    }
    if (storeSizeFile(result.sheetKey, choice.sizeFile) &&
        Neighbours().askYesCancel(QStringLiteral("\r\n新增板单同时上传了尺寸信息附件,是否打开？")))
        Shell::openDocument(choice.sizeFile);
    return result;
}
