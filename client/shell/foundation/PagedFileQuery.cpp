/*
 * Builds the SQL text and the bound values of one page of a list; running the statement is left to
 * the caller. The page is first cut out of the kind's own table, with filter, cut condition, order
 * and limit, and for the sheet kinds that result is then joined to pictures and drawings. A cut
 * leads to the right rows only while the comparisons behind after and from rank rows as orderBy
 * does, so a change to one needs the same change in the other.
 */
#include "PagedFileQuery.h"

#include "PageCuts.h"
#include "platform/ado/Dialect.h"

#include <QRegularExpression>

namespace {

// The cut's values share one map with the filter's own, so a filter must not use these two names:
// the later insert would replace its value.
const QString CutSortParameter = QStringLiteral("pageCutSort");
const QString CutParameter = QStringLiteral("pageCut");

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

// The first matching case wins. A left join that found no drawing leaves MID NULL and gives
// UnStart; a drawing with an auditor counts as Audit even when bIssuanced is 1, and NULL in either
// column reads as not set.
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

// The letters b to f are the join aliases of the Sheets statement in BuildPagedSelect; renaming
// one there breaks these columns.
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

// Starts with AND because filters are written after "WHERE 1=1 ". A NULL cType is read as the
// empty text and so is left out along with the drawings.
const QString PagedFileQuery::FileRowsCondition =
    QStringLiteral("AND COALESCE(cType, '') NOT IN ('', 'Draw') AND cFileExt IN (SELECT cName FROM "
                   "FilePathExt WHERE iType = 0 AND COALESCE(cFileType, '') <> '')");

QString PagedFileQuery::table(Kind kind)
{
    return kind == Kind::Files ? QStringLiteral("TBX_File") : QStringLiteral("JqTemplete");
}

QString PagedFileQuery::sortColumn(Kind kind)
{
    return kind == Kind::Files ? QString() : QStringLiteral("cTempleteNo");
}

// With the alias "a." a sheet kind gives COALESCE(a.cTempleteNo, ''). Without the COALESCE a NULL
// number would make the comparison with a cut NULL, and the row would drop out of the pages after
// it.
QString PagedFileQuery::sortValue(Kind kind, const QString &alias)
{
    return kind == Kind::Files ? QStringLiteral("''")
                               : QStringLiteral("COALESCE(%1%2, '')").arg(alias, sortColumn(kind));
}

QString PagedFileQuery::orderBy(const qelvo::ado::Dialect &dialect, Kind kind, const QString &alias)
{
    // The file list keeps the order of its key, which its indexes hold.
    if (kind == Kind::Files)
        return alias + QStringLiteral("MID");
    return dialect.textSortKey(sortValue(kind, alias)) + QStringLiteral(", ") +
           dialect.textSortKey(alias + QStringLiteral("MID"));
}

QString PagedFileQuery::sortedOrderBy(const qelvo::ado::Dialect &dialect, Kind kind)
{
    return kind == Kind::Files ? dialect.columnOrderKey(QStringLiteral("MID")) : orderBy(dialect, kind);
}

namespace {

// The key decides only between rows of equal sort values, and keyOperator applies to it alone.
// With '100' and 'K5' bound, the row ('100', 'K7') passes on its key and ('101', 'A1') on its
// number; the row ('100', 'K5') itself passes with ">=" but not with ">".
QString keyComparison(const qelvo::ado::Dialect &dialect, PagedFileQuery::Kind kind,
                      const QString &sortParameter, const QString &keyParameter, const QString &keyOperator)
{
    if (kind == PagedFileQuery::Kind::Files)
        return QStringLiteral("MID %1 :").arg(keyOperator) + keyParameter;
    // Both sides spelled alike, so that the comparison follows the order of the rows.
    const auto bound = [&dialect](const QString &parameter) {
        return dialect.textSortKey(QStringLiteral("(:") + parameter + u')');
    };
    // One arg call with all the texts fills the places in a single pass, so a percent sign and
    // digit inside an inserted text is not taken for a place.
    return QStringLiteral("(%1 > %2 OR (%1 = %2 AND %3 %5 %4))")
        .arg(dialect.textSortKey(PagedFileQuery::sortValue(kind)), bound(sortParameter),
             dialect.textSortKey(QStringLiteral("MID")), bound(keyParameter), keyOperator);
}

} // namespace

QString PagedFileQuery::after(const qelvo::ado::Dialect &dialect, Kind kind, const QString &sortParameter,
                              const QString &keyParameter)
{
    return keyComparison(dialect, kind, sortParameter, keyParameter, QStringLiteral(">"));
}

QString PagedFileQuery::from(const qelvo::ado::Dialect &dialect, Kind kind, const QString &sortParameter,
                             const QString &keyParameter)
{
    return keyComparison(dialect, kind, sortParameter, keyParameter, QStringLiteral(">="));
}

// For the files the sort value stays unbound, as their comparison has no such parameter.
void PagedFileQuery::bindAfter(QVariantMap &values, Kind kind, const QString &sortParameter,
                               const QString &keyParameter, const QString &sortValue, const QString &key)
{
    // An empty text must not be bound as NULL.
    if (kind != Kind::Files)
        values.insert(sortParameter, sortValue.isEmpty() ? QStringLiteral("") : sortValue);
    // A null QString would reach the database as NULL, and a comparison with NULL holds for no
    // row, which would empty the page.
    values.insert(keyParameter, key.isEmpty() ? QStringLiteral("") : key);
}

// The word boundary keeps longer names whole: "a.cUnit" becomes "cUnit", while "data.cUnit" stays.
QString PagedFileQuery::withoutAlias(const QString &filter)
{
    static const QRegularExpression prefix(QStringLiteral("\\b[aA]\\."));
    return QString(filter).remove(prefix);
}

// The kind decides only what is wrapped around the page rows; where and skipped are worked out
// once for all three. Without cuts, or when none is known, the default cut has 0 rows and the
// statement steps over every row before the page.
PagedFileQuery::Statement PagedFileQuery::BuildPagedSelect(const qelvo::ado::Dialect &dialect,
                                                           const List &list, int page, const PageCuts *cuts)
{
    const int rows = rowsPerPage(list.pageSize);
    // Widened before the multiplication, so a high page number does not overflow int. Page 0 or a
    // negative page gives 0 rows before, the first page.
    const qlonglong rowsBefore = static_cast<qlonglong>(qMax(page, 1) - 1) * rows;
    const PageCuts::Cut cut =
        cuts ? cuts->nearest(list.kind, list.filter, rows, rowsBefore) : PageCuts::Cut();
    Statement statement;
    statement.parameters = list.filter.parameters;
    QString where = QStringLiteral(" WHERE 1=1 ") + list.filter.sql;
    // A cut of 0 rows means the start of the list and has no row to compare with, so it adds no
    // condition.
    if (cut.rows > 0)
        where += QStringLiteral(" AND ") + PageCuts::afterCut(dialect, list.kind, cut, CutSortParameter,
                                                              CutParameter, statement.parameters);
    // Page 8 of 20 rows has 140 rows before it; from a cut at 120 the statement skips 20, from a
    // cut at 140 none, and the offset is left out. The nearest cut has at most rowsBefore rows, so
    // this does not go negative.
    const qlonglong skipped = rowsBefore - cut.rows;
    const auto pageRows = [&](const QString &select) {
        const QString ordered = select + where + QStringLiteral(" ORDER BY ") + orderBy(dialect, list.kind);
        return skipped > 0 ? dialect.limited(ordered, rows, skipped) : dialect.limited(ordered, rows);
    };
    const QString pageOrder = orderBy(dialect, list.kind, QStringLiteral("a."));
    switch (list.kind) {
    case Kind::Files:
        statement.sql = pageRows(QStringLiteral("SELECT %1 FROM TBX_File").arg(list.columns));
        break;
    case Kind::Sheets:
        // The limit sits in the inner select, so it counts sheets and not joined rows: a sheet
        // with two matching pictures takes two result rows but one place on the page. The order is
        // given again outside because a join need not keep that of its subselect, and with "a."
        // because MID occurs in several of the joined tables.
        statement.sql =
            QStringLiteral(
                "SELECT %1 FROM (%2) a LEFT JOIN (%3) b ON a.cCompStyleNo = b.cCompStyleNo "
                "LEFT JOIN (%4) c ON a.MID = c.TLID "
                "LEFT JOIN TBX_File d ON d.LID = a.MID AND d.cFileType = 'Spec' AND d.cType = 'Draw' "
                "LEFT JOIN TBX_File e ON e.LID = a.MID AND e.cFileType = 'WorkUp' AND e.cType = 'Draw' "
                "LEFT JOIN TBX_File f ON f.LID = a.MID AND f.cFileType = 'AccessoryPic' "
                "ORDER BY %5")
                .arg(list.columns, pageRows(QStringLiteral("SELECT * FROM JqTemplete")), StylePictures,
                     ProductPictures, pageOrder);
        break;
    case Kind::FourGrid:
        statement.sql =
            QStringLiteral("SELECT a.*, b.MID_ AS TMID, b.iMinPicture FROM (%1) a "
                           "LEFT JOIN (%2) b ON a.MID = b.LID_ ORDER BY %3")
                .arg(pageRows(QStringLiteral("SELECT * FROM JqTemplete")), FourGridPictures, pageOrder);
        break;
    }
    return statement;
}

// Passes no cuts, so a deep page steps over all the rows before it.
PagedFileQuery::Statement PagedFileQuery::BuildPagedSelect(const qelvo::ado::Dialect &dialect,
                                                           const QString &columns, const SqlFragment &filter,
                                                           int pageSize, int page)
{
    return BuildPagedSelect(dialect, List{Kind::Files, columns, filter, pageSize}, page);
}
