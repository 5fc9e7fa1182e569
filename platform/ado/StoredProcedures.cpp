/*
 * Carries out named stored procedures with ordinary SQL statements. call finds a procedure by
 * name; each checks its arguments and then works in one ScopedTransaction::Run group, so it joins
 * an outer transaction if there is one. On failure it returns false with the reason in the
 * connection's error text. Procedures that return rows go through selection instead, which only
 * builds a statement and its values for the caller to run. Values are bound, but table and column
 * names cannot be, so names taken from the arguments are checked as identifiers before they enter
 * a text.
 */
#include "StoredProcedures.h"

#include "Catalogs.h"
#include "Connection.h"
#include "Identifier.h"
#include "Parameters.h"
#include "ScopedTransaction.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QUuid>

namespace qelvo::ado {

namespace {

using Procedure = bool (*)(Connection &, const QVariantList &);

struct NamedProcedure
{
    const char *name;
    Procedure procedure;
};

// A new procedure that changes data needs an entry here to be found by call; one that returns rows
// is added in selection.
const NamedProcedure procedures[] = {
    {"updateData", &StoredProcedures::updateData},
    {"setcol", &StoredProcedures::setcol},
    {"Sp_MaterialDemand", &StoredProcedures::materialDemand},
    {"sp_loadtpfromsty", &StoredProcedures::loadTemplateFromStyle},
};

// Returns false so that a check can set the reason and leave in one statement, inside a
// transaction group too, where the false undoes the group.
bool fail(Connection &connection, const QString &text)
{
    connection.setErrorText(text);
    return false;
}

// The keys of the root rows named by the bound name and of everything below them. UNION
// keeps each key once, so parent links that form a cycle end the walk.
const char treeKeys[] = "WITH RECURSIVE tree (MID) AS (SELECT MID FROM JqNormalType WHERE cTypeName = ? AND "
                        "COALESCE(PreMID, '') = '' UNION SELECT n.MID FROM JqNormalType n JOIN tree t ON "
                        "n.PreMID = t.MID) ";

// Braces and upper case, the form SqliteDialect's newId expression also yields, so keys made here
// and in the database look alike.
QString newGuidText()
{
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

} // namespace

bool StoredProcedures::call(Connection &connection, const QString &name, const QVariantList &arguments)
{
    for (const NamedProcedure &entry : procedures) {
        if (name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return entry.procedure(connection, arguments);
    }
    return fail(connection, QStringLiteral("There is no stored procedure \"%1\".").arg(name));
}

// Turns a table name written the server's way into the one this connection uses. With the main
// catalog "Main", "[Main].[dbo].[Orders]" loses its brackets, then the dbo part, then the catalog,
// and gives "Orders". A table of another catalog keeps two parts, the first replaced by that
// catalog's schema name. The result is null when no qualified name is left.
QString StoredProcedures::tableName(const QString &programName, const QString &mainCatalog)
{
    QString plain = programName.trimmed();
    plain.remove(u'[').remove(u']');
    QStringList parts = plain.split(u'.');
    parts.removeAll(QStringLiteral(""));
    parts.removeIf([](const QString &part) { return part.compare(u"dbo", Qt::CaseInsensitive) == 0; });
    if (parts.size() == 2 && parts.first().compare(mainCatalog, Qt::CaseInsensitive) == 0)
        parts.removeFirst();
    if (parts.size() == 2)
        parts.first() = Catalogs::schemaName(parts.first());
    const QString name = parts.join(u'.');
    return Identifier::isQualifiedName(name) ? name : QString();
}

// Copies the rows of one owner (LID) to another within the same table, giving each copy a new MID
// where the table has that column.
bool StoredProcedures::updateData(Connection &connection, const QVariantList &arguments)
{
    if (arguments.size() != 3)
        return fail(connection,
                    QStringLiteral("updateData takes the source owner, the target owner and a table."));
    const QVariant source = arguments.at(0);
    const QVariant target = arguments.at(1);
    const QString table = tableName(arguments.at(2).toString(), connection.connectionString().catalog());
    // An unusable name is not looked up; the empty info then leads to the same message as a
    // missing table.
    const TableInfo info = table.isEmpty() ? TableInfo{} : connection.tableInfo(table);
    if (!info.exists())
        return fail(connection,
                    QStringLiteral("updateData: there is no table \"%1\".").arg(arguments.at(2).toString()));
    if (!info.hasColumn(QStringLiteral("LID")))
        return fail(connection, QStringLiteral("updateData: the table \"%1\" has no column LID.").arg(table));
    QStringList copied;
    for (const QString &column : info.columns) {
        const bool isMid = column.compare(u"MID", Qt::CaseInsensitive) == 0;
        const bool isLid = column.compare(u"LID", Qt::CaseInsensitive) == 0;
        // A key column other than MID and LID is left out, as copying its value would repeat a
        // key; the database has to fill it, as it does an identity. From MID, LID, a key iNo and
        // cName, the copy takes MID, LID and cName.
        if (isMid || isLid || !info.keyColumns.contains(column, Qt::CaseInsensitive))
            copied << column;
    }
    return ScopedTransaction::Run(connection, ScopedTransaction::Read, [&] {
        const QString select =
            QStringLiteral("SELECT %1 FROM %2 WHERE LID = ?").arg(copied.join(QStringLiteral(", ")), table);
        const std::unique_ptr<QSqlQuery> found = connection.select(select, QVariantList{source});
        if (!found)
            return false;
        QSqlQuery &rows = *found;
        // All rows are read before the first insert. The copies go into the table being read, and
        // with equal owners a running selection could meet its own copies.
        QList<QVariantList> copies;
        while (rows.next()) {
            QVariantList values;
            // The select list, the insert list and the values all follow the order of copied, so
            // index i means the same column in each.
            for (int i = 0; i < copied.size(); ++i) {
                const QString &column = copied.at(i);
                if (column.compare(u"MID", Qt::CaseInsensitive) == 0)
                    values << newGuidText();
                else if (column.compare(u"LID", Qt::CaseInsensitive) == 0)
                    values << target;
                else
                    values << rows.value(i);
            }
            copies << values;
        }
        // Ends the selection before the same connection starts to write.
        rows.finish();
        const QString insert =
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(table, copied.join(QStringLiteral(", ")), Placeholders(copied.size()));
        for (const QVariantList &values : std::as_const(copies)) {
            // A negative result is the failure; the false it leads to rolls back the copies made
            // so far, if the transaction is an own one.
            if (connection.execute(insert, values) < 0)
                return false;
        }
        return true;
    });
}

// Redirects a reference in rows that already belong to the target but still name the source, as
// copies made by updateData do. With source A and target B, a row with LID B and OMID A gets OMID
// B, while A's own rows stay as they are.
bool StoredProcedures::setcol(Connection &connection, const QVariantList &arguments)
{
    if (arguments.size() != 2 && arguments.size() != 3)
        return fail(connection,
                    QStringLiteral("setcol takes the source owner, the target owner and a column."));
    const QString column = arguments.size() == 3 ? arguments.at(2).toString() : QStringLiteral("OMID");
    if (!Identifier::isName(column))
        return fail(connection, QStringLiteral("setcol: \"%1\" is not a column name.").arg(column));
    const QVariant source = arguments.at(0);
    const QVariant target = arguments.at(1);
    const QStringList tables = connection.dialect().tables(connection.database());
    return ScopedTransaction::Run(connection, ScopedTransaction::Read, [&] {
        for (const QString &table : tables) {
            const TableInfo info = connection.tableInfo(table);
            // Goes through all listed tables and passes over those that lack either column, where
            // the update would fail.
            if (!info.hasColumn(column) || !info.hasColumn(QStringLiteral("LID")))
                continue;
            const QString sql =
                QStringLiteral("UPDATE %1 SET %2 = ? WHERE LID = ? AND %2 = ?").arg(table, column);
            // The values follow the marks: the new value, the owner, the old value. A table
            // without matching rows is no failure.
            if (connection.execute(sql, QVariantList{target, target, source}) < 0)
                return false;
        }
        return true;
    });
}

// Rebuilds a sheet's demand from its material lines, one row for each pair of material and colour
// number. A line with 10 and 20 pieces in two sizes, using 2 and 1.5 per piece, has p = 30 and n =
// 10 * 2 + 20 * 1.5 = 50. At a rate of 10 the total is 55, and at a price of 4 the amount is 220.
bool StoredProcedures::materialDemand(Connection &connection, const QVariantList &arguments)
{
    if (arguments.size() != 1 || arguments.first().toString().trimmed().isEmpty())
        return fail(connection, QStringLiteral("Sp_MaterialDemand takes the key of one sheet."));
    // A line's usage is its usage per size times the pieces of that size; a line without any
    // usage per size uses its net usage for every piece.
    QStringList pieces;
    QStringList usage;
    QStringList anyPerSize;
    // Builds three expressions over the 25 pairs of size columns: the sum of pieces, the sum of
    // usage, and whether any usage is set. COALESCE is needed in each term, as one null would make
    // a whole sum null.
    for (int size = 1; size <= 25; ++size) {
        pieces << QStringLiteral("COALESCE(iSizeNum%1, 0)").arg(size);
        usage << QStringLiteral("COALESCE(dNum%1, 0) * COALESCE(iSizeNum%1, 0)").arg(size);
        anyPerSize << QStringLiteral("COALESCE(dNum%1, 0) <> 0").arg(size);
    }
    static const char *const texts[] = {
        "cTypeName",       "cMaterialNo", "cOldMatNo", "cMaterialName", "cMatEHName", "cColorNo",  "cColor",
        "cSpecs",          "cSpecs2",     "cSpecs3",   "cVairy",        "cVariety2",  "cGauzeNum", "cUnit",
        "cCustMaterialNo", "cWidth",      "cPosition", "sCustName",     "cMoneyUnit"};
    QStringList textColumns;
    QStringList firstTexts;
    // These columns are not grouped by, so each needs an aggregate. MIN takes the smallest text
    // where the lines of a group differ.
    for (const char *column : texts) {
        textColumns << QLatin1String(column);
        firstTexts << QStringLiteral("MIN(%1) AS %1").arg(QLatin1String(column));
    }
    // Three levels, because a SELECT cannot use names it defines itself: the innermost computes
    // p0, n0 and net, the middle one chooses n, the outer one sums. Without usage per size, a net
    // of 2 for 30 pieces gives n = 60. The rate is applied line by line before summing, while the
    // rate and price shown are the highest of the group.
    const QString lines =
        QStringLiteral(
            "SELECT %1, MIN(cComeFrom) AS cComeForm, MIN(cDesc) AS cRemark, SUM(p) AS p, SUM(n) AS n, "
            "SUM(n * (1 + rate / 100.0)) AS total, MAX(rate) AS rate, MAX(price) AS price, "
            "MAX(net) AS net FROM (SELECT *, p0 AS p, CASE WHEN %4 THEN n0 ELSE net * p0 END AS n FROM "
            "(SELECT *, (%2) AS p0, (%3) AS n0, COALESCE(dUnitNum, 0) AS net, COALESCE(dRate, 0) AS rate, "
            "COALESCE(fPrice, 0) AS price FROM JqNeedMaterial WHERE LID = ?) r) l "
            "GROUP BY COALESCE(cMaterialNo, ''), COALESCE(cColorNo, '')")
            .arg(firstTexts.join(QStringLiteral(", ")), pieces.join(QStringLiteral(" + ")),
                 usage.join(QStringLiteral(" + ")), anyPerSize.join(QStringLiteral(" OR ")));
    // Dividing by p is avoided when there are no pieces, and the net usage stands instead. The
    // factor 1.0 forces a real division: 50 over 30 would be 1 in whole numbers. Nothing is handed
    // out yet, so dHadOutNum starts at 0 and dNotOutNum at the total.
    const QString insert =
        QStringLiteral(
            "INSERT INTO JqMaterialDemand (LID, %1, cComeForm, cRemark, dNum, dSum, dUnitNum, "
            "dDiscount, dtotalMat, dPrice, dAmount, dHadOutNum, dNotOutNum) SELECT ?, %1, cComeForm, "
            "cRemark, p, n, CASE WHEN p = 0 THEN net ELSE n * 1.0 / p END, rate, total, price, "
            "total * price, 0, total FROM (%2) g")
            .arg(textColumns.join(QStringLiteral(", ")), lines);
    const QVariant sheet = arguments.first();
    return ScopedTransaction::Run(connection, ScopedTransaction::Read, [&] {
        // Old rows go first, so a repeated call replaces the demand and does not double it. A
        // sheet without lines ends with none. The insert's two marks, the new LID and the
        // innermost WHERE, both take the sheet.
        return connection.execute(QStringLiteral("DELETE FROM JqMaterialDemand WHERE LID = ?"),
                                  QVariantList{sheet}) >= 0 &&
               connection.execute(insert, QVariantList{sheet, sheet}) >= 0;
    });
}

// Copies a style's name, its customer style number and its customer into an existing template.
bool StoredProcedures::loadTemplateFromStyle(Connection &connection, const QVariantList &arguments)
{
    if (arguments.size() != 2)
        return fail(connection, QStringLiteral("sp_loadtpfromsty takes the style key and the template key."));
    const QVariant style = arguments.at(0);
    const QVariant templateKey = arguments.at(1);
    return ScopedTransaction::Run(connection, ScopedTransaction::Read, [&] {
        const std::unique_ptr<QSqlQuery> found = connection.select(
            QStringLiteral("SELECT COUNT(*) FROM JqTemplete WHERE MID = ?"), QVariantList{templateKey});
        if (!found)
            return false;
        // Checked beforehand because an update that matches no row still counts as a success
        // below.
        const bool exists = found->next() && found->value(0).toInt() > 0;
        found->finish();
        if (!exists)
            return fail(
                connection,
                QStringLiteral("sp_loadtpfromsty: there is no template \"%1\".").arg(templateKey.toString()));
        // Each subselect has its own mark, hence the style three times. For an unknown style they
        // yield null, and the three columns become null.
        return connection.execute(
                   QStringLiteral(
                       "UPDATE JqTemplete SET "
                       "cStyleCName = (SELECT s.cStyleCHName FROM JqBasicStyle s WHERE s.MID = ?), "
                       "cCustStyleNo = (SELECT s.cCustStyleNo FROM JqBasicStyle s WHERE s.MID = ?), "
                       "cCustomerName = (SELECT s.cCustomer FROM JqBasicStyle s WHERE s.MID = ?) "
                       "WHERE MID = ?"),
                   QVariantList{style, style, style, templateKey}) >= 0;
    });
}

// The counterpart of call for procedures that return rows. Nothing is run here, and a wrong name
// or argument count is told in the result's error, not in the connection's.
StoredProcedures::Selection StoredProcedures::selection(const QString &name, const QVariantList &arguments)
{
    if (name.compare(u"SP_SearchType", Qt::CaseInsensitive) == 0)
        return searchType(arguments);
    if (name.compare(u"sp_RVD_GetNormalType", Qt::CaseInsensitive) == 0)
        return normalTypeItems(arguments);
    return {{}, {}, QStringLiteral("There is no stored procedure \"%1\" that returns rows.").arg(name)};
}

// Returns the named root and everything below it. The walk collects keys only; the full rows are
// then picked by IN, so each comes once and the order can be set outside the recursion.
StoredProcedures::Selection StoredProcedures::searchType(const QVariantList &arguments)
{
    if (arguments.size() != 2)
        return {{}, {}, QStringLiteral("SP_SearchType takes the branch code and the root name.")};
    return {
        QLatin1String(treeKeys) +
            QStringLiteral("SELECT j.* FROM JqNormalType j WHERE j.MID IN (SELECT MID FROM tree) ORDER BY "
                           "CASE WHEN COALESCE(j.PreMID, '') = '' THEN 0 ELSE 1 END, "
                           "COALESCE(j.iSerialNo, 0), j.cTypeName"),
        {arguments.at(1).toString()},
        {}};
}

// Goes one level deep: the node itself and its direct children, hence the same key for both marks.
// bselect is a constant 0 in each row, not a stored column.
StoredProcedures::Selection StoredProcedures::normalTypeItems(const QVariantList &arguments)
{
    if (arguments.size() != 2)
        return {{}, {}, QStringLiteral("sp_RVD_GetNormalType takes a node and the branch code.")};
    const QString node = arguments.at(0).toString();
    return {QStringLiteral("SELECT MID, 0 AS bselect, iSerialNo, cTypeNo, cTypeName, cDesc FROM JqNormalType "
                           "WHERE MID = ? OR PreMID = ? ORDER BY COALESCE(iSerialNo, 0), cTypeName"),
            {node, node},
            {}};
}

// Uses the same walk as searchType but leaves out the root, and orders by parent so that the
// children of one node come together.
StoredProcedures::Selection StoredProcedures::typeTreeBelowRoot(const QString &rootName)
{
    return {QLatin1String(treeKeys) +
                QStringLiteral("SELECT j.* FROM JqNormalType j WHERE j.MID IN (SELECT MID FROM tree) AND "
                               "COALESCE(j.PreMID, '') <> '' ORDER BY j.PreMID, j.cTypeName"),
            {rootName},
            {}};
}

} // namespace qelvo::ado
