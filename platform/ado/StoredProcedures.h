#pragma once

#include <QString>
#include <QVariantList>

namespace qelvo::ado {

class Connection;

// The stored procedures that the programs call, written once in C++ for both back ends and
// reached through one call form: Connection::callProcedure(name, arguments). Each runs in
// one transaction (the caller's, when one is open).
class StoredProcedures
{
public:
    // false with the connection's errorText() set when the name is unknown, the arguments
    // do not fit or a statement fails.
    static bool call(Connection &connection, const QString &name, const QVariantList &arguments);

    // updateData (source owner, target owner, table): copies the rows of the table that
    // belong to the source owner (LID) into new rows of the target owner, each with a new
    // MID. The table may be written "[catalog].dbo.Table" as the programs pass it.
    static bool updateData(Connection &connection, const QVariantList &arguments);
    // setcol (source owner, target owner[, column]): in the main-catalog tables that have
    // LID and the column (default "OMID"), the rows of the target owner whose column still
    // names the source owner are pointed at the target owner.
    static bool setcol(Connection &connection, const QVariantList &arguments);
    // Sp_MaterialDemand (sheet key): the sheet's JqMaterialDemand rows rebuilt from its
    // JqNeedMaterial lines, one row per material number and colour number. Over the lines
    // of a row and their size positions 1 to 25, P = sum of iSizeNum and N = sum of
    // dNum * iSizeNum: dNum = P, dSum = N, dUnitNum = N / P (0 without pieces), dtotalMat =
    // the sum over the lines of N * (1 + dRate / 100), dDiscount the highest dRate, dPrice
    // the highest fPrice, dAmount = dtotalMat * dPrice, nothing issued yet (dHadOutNum 0,
    // dNotOutNum = dtotalMat); the texts are the first line's (lowest value).
    static bool materialDemand(Connection &connection, const QVariantList &arguments);
    // sp_loadtpfromsty (style key, template key): the new template row takes the style's
    // Chinese name (cStyleCName), customer style number and customer from its JqBasicStyle
    // row; false when there is no template row of that key.
    static bool loadTemplateFromStyle(Connection &connection, const QVariantList &arguments);

    // The selection of a procedure that returns rows, to be opened by the caller; sql stays
    // empty (with the reason in error) when the name is unknown or the arguments do not fit.
    struct Selection
    {
        QString sql;
        QVariantList values;
        QString error;
    };
    static Selection selection(const QString &name, const QVariantList &arguments);
    // SP_SearchType (branch, root name): the root rows of that name and all their
    // descendants with every column of JqNormalType, the roots first, then siblings by
    // iSerialNo (NULL as 0) and name. A cycle in the parent links ends the walk.
    static Selection searchType(const QVariantList &arguments);
    // sp_RVD_GetNormalType (node, branch): the node and its children as MID, bselect
    // (0), iSerialNo, cTypeNo, cTypeName and cDesc, by iSerialNo and name.
    static Selection normalTypeItems(const QVariantList &arguments);
    // The nodes below the root rows of that name (the root left out), by PreMID and name:
    // the walk of a tree where only picking is needed.
    static Selection typeTreeBelowRoot(const QString &rootName);

    // "[jqerppictur].dbo.JQPicture" -> "jqerppictur.JQPicture"; the main catalog's own
    // prefix is dropped. Empty when the name is no plain table name.
    static QString tableName(const QString &programName, const QString &mainCatalog);
};

} // namespace qelvo::ado
