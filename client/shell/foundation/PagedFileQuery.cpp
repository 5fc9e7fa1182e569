#include "PagedFileQuery.h"

#include "PageCuts.h"
#include "platform/ado/Dialect.h"

#include <QRegularExpression>

namespace {

const QString CutParameter = QStringLiteral("pageCut");

// The condition "MID > skipped key" of a page after the given cut: the skipped key is the
// cut itself when the page follows it, else the largest MID of the rows in between.
QString afterSkippedRows(const qelvo::ado::Dialect &dialect, const QString &table, const QString &where,
                         qlonglong rowsAfterCut)
{
    const QString cut = u':' + CutParameter;
    if (rowsAfterCut == 0)
        return QStringLiteral(" AND MID > ") + cut;
    const QString skippedKeys =
        dialect.limited(QStringLiteral("SELECT MID FROM %1").arg(table) + where +
                            QStringLiteral(" AND MID > ") + cut + QStringLiteral(" ORDER BY MID"),
                        static_cast<int>(rowsAfterCut));
    return QStringLiteral(" AND MID > COALESCE((SELECT MAX(MID) FROM (%1) skipped_rows), %2)")
        .arg(skippedKeys, cut);
}

const QString StylePictures =
    QStringLiteral("SELECT s.cCompStyleNo, p.MID, p.LID, p.iMinPicture, p.cPictureName "
                   "FROM JqBasicStyle s JOIN jqerppictur.JqPicture p ON p.LID = s.MID "
                   "WHERE p.cFileType = 'Plate' AND p.LID <> ''");
const QString ProductPictures =
    QStringLiteral("SELECT MID AS TProductPicMID, LID AS TLID, iMinPicture AS iProductPic, "
                   "cPictureName AS cProductPicName FROM jqerppictur.JqPicture WHERE LID <> ''");
const QString FourGridPictures =
    QStringLiteral("SELECT tp.LID AS LID_, p.MID AS MID_, p.iMinPicture FROM JqTempletPic tp "
                   "JOIN jqerppictur.JqPicture p ON p.LID = tp.MID "
                   "WHERE tp.cPicCode = 'Product' AND tp.LID IN (SELECT MID FROM JqTemplete)");

QString drawingState(const QString &alias)
{
    return QStringLiteral(
               "CASE WHEN %1.MID IS NULL THEN 'UnStart' WHEN COALESCE(%1.cAuditMan, '') <> '' "
               "THEN 'Audit' WHEN COALESCE(%1.bIssuanced, 0) = 1 THEN 'Issue' ELSE 'InProcess' END")
        .arg(alias);
}

} // namespace

const QString PagedFileQuery::BaseFileColumns = QStringLiteral(
    "MID, LID, bBinded, cFileName, cFileType, cFileExt, tLastAccessTime, cBranchcode, iFileVersion, cUnit, "
    "cSort, cCustomer, cTaskSource, cSynchState, cConfirmState, bPrinted, SerialNo, iFileSize, cFilePath, "
    "cIP, "
    "cComputerName, cUploadType, cState, cTempletNo, cStyleNo, cBasicSize, cPaperState, cNotifier, "
    "tNotifyTime, cConfirmDesc, cConfirmMan, cAuditMan, tAuditDate, cMaker, tMakeDate, cModifyMan, "
    "tModifyDate, cType, cDescription, cStyleCode, iMinPicture, cStyleA, cStyleB, cStyleTypeMID, "
    "cGradingMan, tGradingDate, cFileType_");

const QString PagedFileQuery::BaseSheetJoinColumns =
    QStringLiteral(
        "b.MID AS TMID, b.iMinPicture, b.cPictureName, c.TProductPicMID, c.iProductPic, "
        "c.cProductPicName, d.MID AS SpecMID, d.iMinPicture AS SpecMinPic, d.cFileName AS SpecName, ") +
    drawingState(QStringLiteral("d")) +
    QStringLiteral(" AS SpecState, e.MID AS WorkUpMID, e.iMinPicture AS WorkUpMinPic, "
                   "e.cFileName AS WorkUpName, ") +
    drawingState(QStringLiteral("e")) +
    QStringLiteral(" AS WorkUpState, f.MID AS AccessoryPicMID, f.iMinPicture AS AccessoryPic, "
                   "f.cFileName AS AccessoryPicName");

const QString PagedFileQuery::FileRowsCondition =
    QStringLiteral("AND COALESCE(cType, '') NOT IN ('', 'Draw') AND cFileExt IN (SELECT cName FROM "
                   "FilePathExt WHERE iType = 0 AND COALESCE(cFileType, '') <> '')");

QString PagedFileQuery::table(Kind kind)
{
    return kind == Kind::Files ? QStringLiteral("TBX_File") : QStringLiteral("JqTemplete");
}

QString PagedFileQuery::withoutAlias(const QString &filter)
{
    static const QRegularExpression prefix(QStringLiteral("\\b[aA]\\."));
    return QString(filter).remove(prefix);
}

PagedFileQuery::Statement PagedFileQuery::BuildPagedSelect(const qelvo::ado::Dialect &dialect,
                                                           const List &list, int page, const PageCuts *cuts)
{
    const int rows = rowsPerPage(list.pageSize);
    const QString keyTable = table(list.kind);
    const int pagesBefore = qMax(page, 1) - 1;
    const PageCuts::Cut cut =
        cuts ? cuts->nearest(keyTable, list.filter, rows, pagesBefore) : PageCuts::Cut();
    const QString where = QStringLiteral(" WHERE 1=1 ") + list.filter.sql;
    const QString pageRows =
        where +
        afterSkippedRows(dialect, keyTable, where, static_cast<qlonglong>(pagesBefore - cut.pages) * rows) +
        QStringLiteral(" ORDER BY MID");
    Statement statement;
    statement.parameters = list.filter.parameters;
    // Page 1 starts above the empty text, which must not be bound as NULL.
    statement.parameters.insert(CutParameter, cut.key.isEmpty() ? QStringLiteral("") : cut.key);
    switch (list.kind) {
    case Kind::Files:
        statement.sql =
            dialect.limited(QStringLiteral("SELECT %1 FROM TBX_File").arg(list.columns) + pageRows, rows);
        break;
    case Kind::Sheets:
        statement.sql =
            QStringLiteral(
                "SELECT %1 FROM (%2) a LEFT JOIN (%3) b ON a.cCompStyleNo = b.cCompStyleNo "
                "LEFT JOIN (%4) c ON a.MID = c.TLID "
                "LEFT JOIN TBX_File d ON d.LID = a.MID AND d.cFileType = 'Spec' AND d.cType = 'Draw' "
                "LEFT JOIN TBX_File e ON e.LID = a.MID AND e.cFileType = 'WorkUp' AND e.cType = 'Draw' "
                "LEFT JOIN TBX_File f ON f.LID = a.MID AND f.cFileType = 'AccessoryPic' "
                "ORDER BY a.MID")
                .arg(list.columns,
                     dialect.limited(QStringLiteral("SELECT * FROM JqTemplete") + pageRows, rows),
                     StylePictures, ProductPictures);
        break;
    case Kind::FourGrid:
        statement.sql = QStringLiteral("SELECT a.*, b.MID_ AS TMID, b.iMinPicture FROM (%1) a "
                                       "LEFT JOIN (%2) b ON a.MID = b.LID_ ORDER BY a.MID")
                            .arg(dialect.limited(QStringLiteral("SELECT * FROM JqTemplete") + pageRows, rows),
                                 FourGridPictures);
        break;
    }
    return statement;
}

PagedFileQuery::Statement PagedFileQuery::BuildPagedSelect(const qelvo::ado::Dialect &dialect,
                                                           const QString &columns, const SqlFragment &filter,
                                                           int pageSize, int page)
{
    return BuildPagedSelect(dialect, List{Kind::Files, columns, filter, pageSize}, page);
}
