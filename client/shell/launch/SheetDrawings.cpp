#include "SheetDrawings.h"

#include "DatabaseErrorStop.h"
#include "DrawingPrograms.h"
#include "FirstColumnTexts.h"
#include "HistoryCopies.h"
#include "KeyText.h"
#include "NeighbourWindows.h"
#include "SheetFileChecks.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "UserAccountStore.h"
#include "platform/ado/Catalogs.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ScopedTransaction.h"

using qelvo::ado::Connection;

namespace {

Connection &mainConnection()
{
    return DataModule2().ADOConnection1();
}

QStringList drawingKeys(const QString &kind, const QString &sheetKey)
{
    return FirstColumnTexts(SelectOrStop(
        mainConnection(),
        QStringLiteral("SELECT MID FROM TBX_File WHERE LID = ? AND cType = 'Draw' AND cFileType = ?"),
        QVariantList{sheetKey, kind}));
}

struct StylePicture
{
    QByteArray picture;
    QByteArray thumbnail;
};

// The "Plate" picture of the first basic style with the style number; empty without one.
StylePicture stylePicture(const QString &styleNo)
{
    Connection &connection = mainConnection();
    const qelvo::ado::Recordset style = SelectOrStop(
        connection,
        connection.dialect().limited(
            QStringLiteral("SELECT MID FROM JqBasicStyle WHERE cCompStyleNo = ? ORDER BY MID"), 1),
        QVariantList{styleNo});
    if (style.recordCount() == 0)
        return {};
    const QString pictures = qelvo::ado::Catalogs::qualified(QLatin1String(qelvo::ado::Catalogs::picture),
                                                             QStringLiteral("JqPicture"));
    const qelvo::ado::Recordset picture =
        SelectOrStop(connection,
                     connection.dialect().limited(
                         QStringLiteral("SELECT iPicture, iMinPicture FROM %1 WHERE "
                                        "COALESCE(cFileType, '') = 'Plate' AND LID = ? ORDER BY MID")
                             .arg(pictures),
                         1),
                     QVariantList{style.field(0).toText()});
    if (picture.recordCount() == 0)
        return {};
    return {picture.field(0).toBytes(), picture.field(1).toBytes()};
}

void setStylePicture(const QString &fileKey, const QString &styleNo, bool withThumbnail)
{
    const StylePicture picture = stylePicture(styleNo);
    if (picture.picture.isNull() && picture.thumbnail.isNull())
        return;
    if (withThumbnail)
        ExecuteOrStop(mainConnection(),
                      QStringLiteral("UPDATE TBX_File SET iImage = ?, iMinPicture = ? WHERE MID = ?"),
                      QVariantList{picture.picture, picture.thumbnail, fileKey});
    else
        ExecuteOrStop(mainConnection(), QStringLiteral("UPDATE TBX_File SET iImage = ? WHERE MID = ?"),
                      QVariantList{picture.picture, fileKey});
}

// The columns of a new drawing row and their values; source names the row whose content
// and pictures it copies (then the values follow the source's own columns).
const QString DrawingColumns = QStringLiteral(
    "MID, LID, cFileName, cTempletNo, cStyleNo, cBranchCode, cMaker, cModifyMan, tMakeDate, tModifyDate, "
    "cType, cFileType, cFileExt");

QString drawingValues()
{
    const QString now = mainConnection().dialect().serverTime();
    return QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?, %1, %1, 'Draw', ?, '%2'")
        .arg(now, QLatin1String(DrawingExt));
}

QVariantList drawingParameters(const QString &key, const QString &kind, const SheetNumbers &sheet)
{
    const QString user = DataModule2().cUserCode;
    return {key,           sheet.key,     DrawingKinds::Prefix(kind) + u'_' + sheet.sheetNo,
            sheet.sheetNo, sheet.styleNo, QString::fromLatin1(UserAccountStore::DefaultBranchCode),
            user,          user,          kind};
}

} // namespace

SheetNumbers ReadSheetNumbers(const QString &sheetKey, const QString &missingText)
{
    const qelvo::ado::Recordset sheet =
        SelectOrStop(mainConnection(),
                     QStringLiteral("SELECT MID, cTempleteNo, cCompStyleNo FROM JqTemplete WHERE MID = ?"),
                     QVariantList{sheetKey});
    if (sheet.recordCount() == 0)
        SysMgr().RefuseWith(missingText);
    return {sheet.field(0).toText(), sheet.field(1).toText(), sheet.field(2).toText()};
}

bool ConfirmReplaceSheetDrawing(const QString &kind, const QString &sheetKey)
{
    const QStringList keys = drawingKeys(kind, sheetKey);
    if (keys.isEmpty())
        return true;
    if (!Neighbours().askYesCancel(QStringLiteral("\r\n所选板单已存在对应的") + DrawingKinds::Prefix(kind) +
                                   QStringLiteral(",继续操作将覆盖原有文件,是否继续操作?")))
        return false;
    Connection &connection = mainConnection();
    ScopedTransaction transaction(connection, ScopedTransaction::Read, StopOnDatabaseError);
    for (const QString &key : keys) {
        CopyRowToSlaveTable(key, QStringLiteral("TBX_File"));
        ExecuteOrStop(connection, QStringLiteral("DELETE FROM TBX_File WHERE MID = ?"), QVariantList{key});
    }
    transaction.commit();
    return true;
}

QString InsertSheetDrawing(const QString &kind, const SheetNumbers &sheet)
{
    const QString key = NewGuidText();
    ExecuteOrStop(
        mainConnection(),
        QStringLiteral("INSERT INTO TBX_File (%1) VALUES (%2)").arg(DrawingColumns, drawingValues()),
        drawingParameters(key, kind, sheet));
    setStylePicture(key, sheet.styleNo, true);
    return key;
}

void CreateSheetDrawing(const QString &kind, const QString &sheetKey)
{
    const QString program = GetProgramForExt(QLatin1String(DrawingExt));
    const SheetNumbers sheet =
        ReadSheetNumbers(sheetKey, QStringLiteral("所选板单已被删除或不存在,无法继续操作"));
    if (!ConfirmReplaceSheetDrawing(kind, sheet.key))
        return;
    const QString key = InsertSheetDrawing(kind, sheet);
    LaunchOnFileRow(program, key, kind, sheetKey, LaunchForm::Full);
}

void OpenOrCreateDrawingFile(const QString &sheetKey, const QString &kind)
{
    const QString other = DrawingKinds::Other(kind);
    ShowFilesOfKindForSheet(kind, sheetKey);
    const QString program = GetProgramForExt(QLatin1String(DrawingExt));
    const SheetNumbers sheet =
        ReadSheetNumbers(sheetKey, QStringLiteral("当前文件关联的板单已被删除或不存在,无法继续操作"));
    const QString source = FindSheetDrawingOfType(other, sheet.key);
    const QString key = NewGuidText();
    if (source.isEmpty()) {
        ExecuteOrStop(
            mainConnection(),
            QStringLiteral("INSERT INTO TBX_File (%1) VALUES (%2)").arg(DrawingColumns, drawingValues()),
            drawingParameters(key, kind, sheet));
        setStylePicture(key, sheet.styleNo, false);
    } else {
        ExecuteOrStop(
            mainConnection(),
            QStringLiteral("INSERT INTO TBX_File (%1, iFile, iImage, iMinPicture) SELECT %2, iFile, "
                           "iImage, iMinPicture FROM TBX_File WHERE MID = ?")
                .arg(DrawingColumns, drawingValues()),
            drawingParameters(key, kind, sheet) << source);
    }
    LaunchOnFileRow(program, key, kind, sheetKey, LaunchForm::Full);
}
