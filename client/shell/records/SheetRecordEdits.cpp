#include "SheetRecordEdits.h"

#include "ClientDataSet.h"
#include "DatabaseErrorStop.h"
#include "FilePathExtRows.h"
#include "FileRoutines.h"
#include "FirstColumnTexts.h"
#include "KeyText.h"
#include "MessageFormat.h"
#include "NeighbourWindows.h"
#include "PictureShrink.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "UserAccountStore.h"
#include "UserRightsWords.h"
#include "platform/ado/Catalogs.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Identifier.h"
#include "platform/ado/RecordVersions.h"
#include "platform/ado/ScopedTransaction.h"

#include <QFile>
#include <QFileInfo>

using qelvo::ado::Connection;

namespace {

// Right 9 of the rights word: the sheets and files of other users.
constexpr int OthersSheetsRight = 9;

bool isOthers(const QString &maker)
{
    return !maker.isEmpty() && maker.compare(DataModule2().cUserCode, Qt::CaseInsensitive) != 0;
}

bool hasOthersRight()
{
    return UserRightsWords::HasBit(int(DataModule2().UserRights), OthersSheetsRight);
}

QStringList recentValues(bool pictureCatalog, const QString &table, const QString &column)
{
    TDataModule2 &data = DataModule2();
    Connection &connection = pictureCatalog ? data.ADOConnection2() : data.ADOConnection1();
    const QString sql =
        pictureCatalog
            ? QStringLiteral("SELECT %2 FROM %1 WHERE cModifyMan = ? AND COALESCE(%2, '') <> '' "
                             "ORDER BY tModifyDate DESC")
            : QStringLiteral("SELECT %2, MAX(tModifyDate) FROM %1 WHERE COALESCE(cType, '') <> '' AND "
                             "cType <> 'Draw' AND cModifyMan = ? AND COALESCE(%2, '') <> '' GROUP BY %2");
    return FirstColumnTexts(SelectOrStop(connection, connection.dialect().limited(sql.arg(table, column), 10),
                                         QVariantList{data.cUserCode}));
}

QString pictureTable()
{
    return qelvo::ado::Catalogs::qualified(QLatin1String(qelvo::ado::Catalogs::picture),
                                           QStringLiteral("JqPicture"));
}

// Replaces the sheet's product picture rows by a new link P with its picture Q and the
// sheet's own picture R, in one transaction that raises the edit stamp of the sheet's
// picture entries (the sheet editor's tab "样板图片" lists the link).
void replaceProductRows(const QString &sheetKey, const QString &p, const QString &q, const QString &r)
{
    TDataModule2 &data = DataModule2();
    Connection &connection = data.ADOConnection1();
    const QString now = connection.dialect().serverTime();
    const QString branch = QString::fromLatin1(UserAccountStore::DefaultBranchCode);
    ScopedTransaction transaction(connection, ScopedTransaction::Read, StopOnDatabaseError);
    ExecuteOrStop(
        connection,
        QStringLiteral("DELETE FROM %1 WHERE LID IN (SELECT MID FROM JqTempletPic WHERE LID = ? AND "
                       "cPicCode = 'Product')")
            .arg(pictureTable()),
        QVariantList{sheetKey});
    ExecuteOrStop(connection,
                  QStringLiteral("DELETE FROM JqTempletPic WHERE LID = ? AND cPicCode = 'Product'"),
                  QVariantList{sheetKey});
    ExecuteOrStop(connection, QStringLiteral("DELETE FROM %1 WHERE LID = ?").arg(pictureTable()),
                  QVariantList{sheetKey});
    ExecuteOrStop(
        connection,
        QStringLiteral("INSERT INTO JqTempletPic (MID, LID, cPicCode, cMaker, tMakeDate, cBranchCode) "
                       "VALUES (?, ?, 'Product', ?, %1, ?)")
            .arg(now),
        QVariantList{p, sheetKey, data.cUserCode, branch});
    const QString picture = QStringLiteral("INSERT INTO %1 (MID, LID, cBranchCode, cMaker, tMakeDate) "
                                           "VALUES (?, ?, ?, ?, %2)")
                                .arg(pictureTable(), now);
    ExecuteOrStop(connection, picture, QVariantList{q, p, branch, data.cUserCode});
    ExecuteOrStop(connection, picture, QVariantList{r, sheetKey, branch, data.cUserCode});
    if (!qelvo::ado::RecordVersions::RaiseAny(connection, QStringLiteral("JqTempletPic"), sheetKey,
                                              data.cUserCode))
        StopOnDatabaseError(connection);
    transaction.commit();
}

} // namespace

bool EditRemarkText(bool pictureCatalog, const QString &table, const QString &column, QString &text)
{
    if (!qelvo::ado::Identifier::isName(table) || !qelvo::ado::Identifier::isName(column))
        StopOnDatabaseError(QStringLiteral("\"%1.%2\" is no column name.").arg(table, column));
    QString edited = text;
    if (!Neighbours().editRemark(edited, recentValues(pictureCatalog, table, column)))
        return false;
    text = edited;
    return true;
}

void EditTemplateSheet(const ClientDataSet &dataSet)
{
    TSysMgr &sys = SysMgr();
    if (dataSet.state() == ClientDataSet::State::Edit || dataSet.state() == ClientDataSet::State::Insert)
        StopSilently();
    if (dataSet.recNo() < 0)
        sys.RefuseWith(sys.Text(131));
    TDataModule2 &data = DataModule2();
    const qelvo::ado::Recordset sheet = SelectOrStop(
        data.ADOConnection1(),
        QStringLiteral("SELECT MID, cAuditMan, cMaker, cTempleteMan, iAddType, FileMID, ModelName "
                       "FROM JqTemplete WHERE MID = ?"),
        QVariantList{dataSet.field(QStringLiteral("MID")).value()});
    if (sheet.recordCount() == 0)
        sys.RefuseWith(sys.Text(119));
    if (!sheet.field(QStringLiteral("cAuditMan")).toText().isEmpty())
        sys.RefuseWith(sys.Text(117));
    if (isOthers(sheet.field(QStringLiteral("cMaker")).toText()) &&
        !FilePathExtRows(data.ADOConnection1(), sys).ReadSystemFlag(QStringLiteral("b12"), true) &&
        !hasOthersRight())
        sys.RefuseWith(FormatMessage(sys.Text(178), {sys.Text(179)}));
    Neighbours().editSheet(sheet.field(QStringLiteral("MID")).toText(), QStringLiteral("dsEdit"),
                           sys.Text(179));
}

void SetSheetProductPicture(const QString &sheetKey)
{
    TSysMgr &sys = SysMgr();
    TDataModule2 &data = DataModule2();
    const qelvo::ado::Recordset sheet = SelectOrStop(
        data.ADOConnection1(), QStringLiteral("SELECT MID, cMaker FROM JqTemplete WHERE MID = ?"),
        QVariantList{sheetKey});
    if (sheet.recordCount() == 0)
        sys.RefuseWith(QStringLiteral("所选板单已被删除或不存在,无法继续操作,请及时刷新"));
    const QString owner = sheet.field(QStringLiteral("cMaker")).toText();
    if (isOthers(owner) && !hasOthersRight())
        sys.RefuseWith(QStringLiteral("您不具备操作他人[") + owner + QStringLiteral("]所属的板单信息的权限"));
    const bool hasProduct =
        SelectOrStop(data.ADOConnection1(),
                     QStringLiteral("SELECT MID FROM JqTempletPic WHERE LID = ? AND cPicCode = 'Product'"),
                     QVariantList{sheetKey})
            .recordCount() > 0;
    if (hasProduct && !Neighbours().askYesCancel(
                          QStringLiteral("\r\n当前板单已存在对应的成品图,继续操作将覆盖已有图片,继续操作？")))
        return;
    const QString path = Neighbours().choosePicture(QStringLiteral("选择板单成品图"), sys.Text(72));
    if (path.isEmpty())
        StopSilently();
    const QString p = NewGuidText();
    const QString q = NewGuidText();
    const QString r = NewGuidText();
    replaceProductRows(sheetKey, p, q, r);
    const QString reduced = ShrinkPictureToJpeg(path, 128);
    const QByteArray thumbnail = reduced.isEmpty() ? QByteArray() : ReadFileBytes(reduced);
    Connection &pictures = data.ADOConnection2();
    ExecuteOrStop(
        pictures, QStringLiteral("UPDATE JqPicture SET iPicture = ?, iMinPicture = ? WHERE MID = ?"),
        QVariantList{ReadFileBytes(path),
                     thumbnail.isEmpty() ? QVariant(QMetaType::fromType<QByteArray>()) : QVariant(thumbnail),
                     q});
    ExecuteOrStop(
        pictures,
        QStringLiteral("UPDATE JqPicture SET iPicture = (SELECT iPicture FROM JqPicture WHERE MID = ?), "
                       "iMinPicture = (SELECT iMinPicture FROM JqPicture WHERE MID = ?) WHERE MID = ?"),
        QVariantList{q, q, r});
    // A picture already small enough is its own reduced copy: the user's file stays.
    if (!reduced.isEmpty() && QFileInfo(reduced).canonicalFilePath() != QFileInfo(path).canonicalFilePath())
        QFile::remove(reduced);
    sys.SuccessMSNPop(sys.Text(45));
}
