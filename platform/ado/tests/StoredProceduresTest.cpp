/*
 * Runs the application's stored procedures by name against small tables and reads the result back.
 * Procedures that change rows go through Connection::callProcedure, which returns false and leaves
 * an error text when it fails. Those that deliver rows go through StoredProcedures::selection,
 * which hands back SQL with its values, or an error, and namesOf then runs that SQL. Names are
 * given in differing case on purpose, as callers need not match it.
 */
#include "StoredProcedures.h"
#include "BackendTest.h"
#include "Catalogs.h"

using namespace qelvo::ado;
using namespace Qt::Literals::StringLiterals;

namespace {

class StoredProceduresTest : public qelvo::dbtest::BackendTest
{
protected:
    // Creates the tables before any test rows go in. JqStyleSize and Counted get their keys by
    // default, which lets a copied row take a new key; the picture table lives in a catalog of its
    // own and is addressed with that catalog's name in front. The three size rows, two of "src"
    // and one of "other", are the starting point that later counts rely on.
    void setUpDatabase() override
    {
        createSchema(QStringLiteral(
            "CREATE TABLE JqStyleSize (MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY, LID TEXT, "
            "iSerialNo INTEGER, cSize TEXT);"
            "CREATE TABLE Counted (iID IDENTITY, LID TEXT, cName TEXT);"
            "CREATE TABLE JqNormalType (MID TEXT NOT NULL PRIMARY KEY, PreMID TEXT, cTypeName TEXT, "
            "cTypeNo TEXT, cDesc TEXT, iSerialNo INTEGER, cBranchCode TEXT);"
            "CREATE TABLE JqBasicStyle (MID TEXT NOT NULL PRIMARY KEY, cStyleCHName TEXT, cCustStyleNo TEXT, "
            "cCustomer TEXT);"
            "CREATE TABLE JqTemplete (MID TEXT NOT NULL PRIMARY KEY, cStyleCName TEXT, cCustStyleNo TEXT, "
            "cCustomerName TEXT, cTempleteNo TEXT)"));
        createSchema(demandTables());
        createSchemaIn(
            QString::fromLatin1(Catalogs::picture),
            QStringLiteral(
                "CREATE TABLE JqPicture (MID TEXT NOT NULL PRIMARY KEY, LID TEXT, iPicture BLOB)"));
        const QString sizes =
            QStringLiteral("INSERT INTO JqStyleSize (MID, LID, iSerialNo, cSize) VALUES (?, ?, ?, ?)");
        connection().execute(
            sizes, QVariantList{QStringLiteral("m1"), QStringLiteral("src"), 1, QStringLiteral("S")});
        connection().execute(
            sizes, QVariantList{QStringLiteral("m2"), QStringLiteral("src"), 2, QStringLiteral("M")});
        connection().execute(
            sizes, QVariantList{QStringLiteral("m3"), QStringLiteral("other"), 1, QStringLiteral("L")});
    }

    // The material lines of the sheets and their demand, with the columns the demand reads.
    static QString demandTables()
    {
        // These text columns are in both tables, so one list keeps the two declarations in step.
        const QStringList texts = {"cTypeName",  "cMaterialNo", "cOldMatNo",       "cMaterialName",
                                   "cMatEHName", "cColorNo",    "cColor",          "cSpecs",
                                   "cSpecs2",    "cSpecs3",     "cVairy",          "cVariety2",
                                   "cGauzeNum",  "cUnit",       "cCustMaterialNo", "cWidth",
                                   "cPosition",  "sCustName",   "cMoneyUnit"};
        // Both declarations are left open here; the loops below append columns, and the return
        // closes the brackets and joins the two statements with a semicolon.
        QString lines =
            QStringLiteral("CREATE TABLE JqNeedMaterial (MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY, "
                           "LID TEXT, cComeFrom TEXT, cDesc TEXT, dRate REAL, fPrice REAL, dUnitNum REAL");
        QString demand =
            QStringLiteral("CREATE TABLE JqMaterialDemand (MID TEXT NOT NULL DEFAULT NEWID PRIMARY "
                           "KEY, LID TEXT, OMID TEXT, cComeForm TEXT, cRemark TEXT, dNum REAL, dSum REAL, "
                           "dUnitNum REAL, dDiscount REAL, dtotalMat REAL, dPrice REAL, dAmount REAL, "
                           "dHadOutNum REAL, dNotOutNum REAL");
        for (const QString &text : texts) {
            lines += QStringLiteral(", %1 TEXT").arg(text);
            demand += QStringLiteral(", %1 TEXT").arg(text);
        }
        // Adds 25 pairs, a piece count and a usage for one size; size 1 gives iSizeNum1 and dNum1.
        // A single arg() call fills both places, since it replaces every %1 in the text.
        for (int size = 1; size <= 25; ++size)
            lines += QStringLiteral(", iSizeNum%1 INTEGER, dNum%1 REAL").arg(size);
        return lines + QStringLiteral(");") + demand + QStringLiteral(")");
    }

    // A null parent makes the node a root, and a null serial leaves it without a place among its
    // siblings. Both matter for the orders expected in the tree test.
    void addNode(const QString &mid, const QString &parent, const QString &name, const QVariant &serial)
    {
        connection().execute(
            QStringLiteral(
                "INSERT INTO JqNormalType (MID, PreMID, cTypeName, iSerialNo) VALUES (?, ?, ?, ?)"),
            QVariantList{mid, parent, name, serial});
    }

    // The names come in the order of the rows, so comparing the list also checks the sorting.
    QStringList namesOf(const StoredProcedures::Selection &selection)
    {
        EXPECT_TRUE(selection.error.isEmpty()) << selection.error.toStdString();
        QStringList names;
        const std::unique_ptr<QSqlQuery> rows = connection().select(selection.sql, selection.values);
        EXPECT_TRUE(rows) << connection().errorText().toStdString();
        // EXPECT_TRUE does not stop the function, so the pointer is tested again before it is
        // used.
        while (rows && rows->next())
            names << rows->value(u"cTypeName"_s).toString();
        return names;
    }

    // Takes all that follows FROM: a table name, with or without its own WHERE.
    int count(const QString &where)
    {
        return connection().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + where).toInt();
    }
};

// The arguments are the old owner, the new owner and the table. The two rows of "src" must appear
// again under "dst" with keys other than m1 and m2, while the originals stay.
TEST_P(StoredProceduresTest, UpdateDataCopiesTheOwnersRowsWithNewKeys)
{
    ASSERT_TRUE(connection().callProcedure(
        QStringLiteral("updateData"),
        {QStringLiteral("src"), QStringLiteral("dst"), QStringLiteral("JqStyleSize")}))
        << connection().errorText().toStdString();
    EXPECT_EQ(count(QStringLiteral("JqStyleSize WHERE LID = 'dst'")), 2);
    EXPECT_EQ(count(QStringLiteral("JqStyleSize WHERE LID = 'src'")), 2);
    EXPECT_EQ(count(QStringLiteral("JqStyleSize WHERE LID = 'dst' AND MID IN ('m1', 'm2')")), 0);
    // Looks at one copied row, to see that the other columns came along and still belong together:
    // serial 2 goes with size M.
    EXPECT_EQ(connection()
                  .scalar(QStringLiteral("SELECT cSize FROM JqStyleSize WHERE LID = 'dst' AND iSerialNo = 2"))
                  .toString(),
              QStringLiteral("M"));

    connection().execute(QStringLiteral("INSERT INTO Counted (LID, cName) VALUES ('src', 'a')"));
    // The table name may carry a bracketed database and dbo in front, and here the key is an
    // identity column that the copy must leave to the database.
    ASSERT_TRUE(connection().callProcedure(
        QStringLiteral("UPDATEDATA"),
        {QStringLiteral("src"), QStringLiteral("dst"), QStringLiteral("[Brisk].dbo.Counted")}))
        << connection().errorText().toStdString();
    EXPECT_EQ(count(QStringLiteral("Counted WHERE LID = 'dst'")), 1);
}

TEST_P(StoredProceduresTest, UpdateDataReachesThePictureCatalog)
{
    connection().execute(
        QStringLiteral("INSERT INTO jqerppictur.JqPicture (MID, LID, iPicture) VALUES (?, ?, ?)"),
        QVariantList{QStringLiteral("p"), QStringLiteral("src"), QByteArray("img")});
    // The prefix has to lead to the picture catalog and not to the main one, and JQPicture has to
    // find JqPicture despite the different case.
    ASSERT_TRUE(connection().callProcedure(
        QStringLiteral("updateData"),
        {QStringLiteral("src"), QStringLiteral("dst"), QStringLiteral("[jqerppictur].dbo.JQPicture")}))
        << connection().errorText().toStdString();
    EXPECT_EQ(connection()
                  .scalar(QStringLiteral("SELECT iPicture FROM jqerppictur.JqPicture WHERE LID = 'dst'"))
                  .toByteArray(),
              QByteArray("img"));
}

// A row changes if it belongs to the new owner and its column still holds the old one. d1 meets
// both conditions; d2 holds another value, and d3 still belongs to "src".
TEST_P(StoredProceduresTest, SetcolPointsCopiedRowsAtTheirNewOwner)
{
    connection().execute(
        QStringLiteral("INSERT INTO jqMaterialDemand (MID, LID, OMID) VALUES ('d1', 'dst', 'src'), "
                       "('d2', 'dst', 'keep'), ('d3', 'src', 'src')"));
    ASSERT_TRUE(connection().callProcedure(
        QStringLiteral("setcol"), {QStringLiteral("src"), QStringLiteral("dst"), QStringLiteral("OMID")}))
        << connection().errorText().toStdString();
    EXPECT_EQ(
        connection().scalar(QStringLiteral("SELECT OMID FROM jqMaterialDemand WHERE MID = 'd1'")).toString(),
        QStringLiteral("dst"));
    EXPECT_EQ(
        connection().scalar(QStringLiteral("SELECT OMID FROM jqMaterialDemand WHERE MID = 'd2'")).toString(),
        QStringLiteral("keep"));
    EXPECT_EQ(
        connection().scalar(QStringLiteral("SELECT OMID FROM jqMaterialDemand WHERE MID = 'd3'")).toString(),
        QStringLiteral("src"));
    // The column may be left out of the call, so two arguments are accepted here, while updateData
    // needs all three.
    EXPECT_TRUE(
        connection().callProcedure(QStringLiteral("setcol"), {QStringLiteral("a"), QStringLiteral("b")}));
}

// Covers an unknown procedure, missing arguments, a table that does not exist, SQL text in place
// of a table or column name, and a sheet key that is missing, blank or followed by one argument
// too many.
TEST_P(StoredProceduresTest, BadCallsFailWithoutChangingRows)
{
    const struct
    {
        const char *name;
        QVariantList arguments;
    } cases[] = {
        {"noSuchProcedure", {}},
        {"updateData", {QStringLiteral("src"), QStringLiteral("dst")}},
        {"updateData", {QStringLiteral("src"), QStringLiteral("dst"), QStringLiteral("NoTable")}},
        {"updateData",
         {QStringLiteral("src"), QStringLiteral("dst"), QStringLiteral("JqStyleSize; DROP TABLE Counted")}},
        {"setcol", {QStringLiteral("src"), QStringLiteral("dst"), QStringLiteral("OMID = 'x' --")}},
        {"Sp_MaterialDemand", {}},
        {"Sp_MaterialDemand", {QStringLiteral(" ")}},
        {"Sp_MaterialDemand", {QStringLiteral("src"), QStringLiteral("dst")}},
    };
    for (const auto &c : cases) {
        EXPECT_FALSE(connection().callProcedure(QString::fromLatin1(c.name), c.arguments)) << c.name;
        EXPECT_FALSE(connection().errorText().isEmpty()) << c.name;
    }
    // The three rows are those of the setup, so none of the refused updateData calls copied
    // anything.
    EXPECT_EQ(count(QStringLiteral("JqStyleSize")), 3);
    EXPECT_EQ(count(QStringLiteral("Counted")), 0);
}

// The demand of one sheet is thrown away and made again from its lines: the stale row of "src"
// goes, and the row of "other" stays although that sheet has a line too.
TEST_P(StoredProceduresTest, MaterialDemandTakesTheSheetKeyAndLeavesTheRows)
{
    const QString line =
        QStringLiteral("INSERT INTO JqNeedMaterial (LID, cMaterialNo, cColorNo, iSizeNum1, dNum1) "
                       "VALUES (?, 'M1', 'C1', ?, ?)");
    connection().execute(line, QVariantList{QStringLiteral("src"), 2, 1.5});
    connection().execute(line, QVariantList{QStringLiteral("src"), 1, 1.5});
    connection().execute(line, QVariantList{QStringLiteral("other"), 4, 1.0});
    connection().execute(
        QStringLiteral("INSERT INTO JqMaterialDemand (LID, cMaterialNo) VALUES ('src', 'stale'), "
                       "('other', 'kept')"));
    EXPECT_TRUE(connection().callProcedure(QStringLiteral("sp_materialdemand"), {QStringLiteral("src")}))
        << connection().errorText().toStdString();
    EXPECT_EQ(count(QStringLiteral("JqStyleSize WHERE LID = 'src'")), 2);
    // The sheet's demand is made again from its lines, one row a material and colour.
    EXPECT_EQ(count(QStringLiteral("JqMaterialDemand WHERE LID = 'src'")), 1);
    // Pieces times usage, added over the two lines: 2 * 1.5 + 1 * 1.5 = 4.5. The line of the other
    // sheet, 4 * 1.0, must not be in it.
    EXPECT_EQ(
        connection().scalar(QStringLiteral("SELECT dSum FROM JqMaterialDemand WHERE LID = 'src'")).toDouble(),
        4.5);
    EXPECT_EQ(count(QStringLiteral("JqMaterialDemand WHERE LID = 'other' AND cMaterialNo = 'kept'")), 1);
}

// Each line uses its usage per size if it has one, and otherwise its net usage for all its pieces.
// The total then gives the net usage per piece, the quantity to issue with the loss added, and the
// amount.
TEST_P(StoredProceduresTest, MaterialDemandCountsTheNetUsageOfLinesWithoutUsagePerSize)
{
    // The pieces go into the first two sizes and usage1 into the first size alone, so the second
    // size has no usage of its own. An empty QVariant is stored as NULL, which means not typed.
    struct Line
    {
        int pieces1, pieces2;
        QVariant usage1, net;
    };
    struct Case
    {
        const char *name;
        QList<Line> lines;
        double pieces, total, net, issue, amount;
    };
    // Loss 10 %, price 2 on every line.
    const QList<Case> cases{
        {"net usage only", {{10, 20, QVariant(), 1.2}}, 30, 36, 1.2, 39.6, 79.2},
        {"usage per size wins over the net usage", {{10, 20, 1.5, 9.0}}, 30, 15, 0.5, 16.5, 33},
        {"no pieces keeps the typed net usage", {{0, 0, QVariant(), 0.8}}, 0, 0, 0.8, 0, 0},
        {"lines of one material add up",
         {{10, 0, 2.0, QVariant()}, {0, 10, QVariant(), 1.0}},
         20,
         30,
         1.5,
         33,
         66},
        {"nothing typed", {{10, 20, QVariant(), QVariant()}}, 30, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The lines of the case before would be added in otherwise. The demand needs no clearing,
        // as the procedure replaces that of the sheet.
        connection().execute(QStringLiteral("DELETE FROM JqNeedMaterial"));
        for (const Line &line : c.lines)
            connection().execute(
                QStringLiteral(
                    "INSERT INTO JqNeedMaterial (LID, cMaterialNo, cColorNo, iSizeNum1, iSizeNum2, "
                    "dNum1, dUnitNum, dRate, fPrice) VALUES ('s', 'M1', 'C1', ?, ?, ?, ?, 10, 2)"),
                QVariantList{line.pieces1, line.pieces2, line.usage1, line.net});
        ASSERT_TRUE(connection().callProcedure(QStringLiteral("Sp_MaterialDemand"), {QStringLiteral("s")}))
            << connection().errorText().toStdString();
        const std::unique_ptr<QSqlQuery> row = connection().select(QStringLiteral(
            "SELECT dNum, dSum, dUnitNum, dtotalMat, dAmount FROM JqMaterialDemand WHERE LID = 's'"));
        // A row is expected in every case, even with no pieces or no usage typed.
        ASSERT_TRUE(row && row->next());
        EXPECT_DOUBLE_EQ(row->value(0).toDouble(), c.pieces);
        // The loss and the division leave rounding in the last digits, so these are compared
        // within a tolerance.
        EXPECT_NEAR(row->value(1).toDouble(), c.total, 1e-9);
        EXPECT_NEAR(row->value(2).toDouble(), c.net, 1e-9);
        EXPECT_NEAR(row->value(3).toDouble(), c.issue, 1e-9);
        EXPECT_NEAR(row->value(4).toDouble(), c.amount, 1e-9);
        // All lines share material and colour, so they must end up in a single row.
        EXPECT_FALSE(row->next());
    }
}

// The first argument is the key of the style, the second that of the template. Three columns are
// taken over, two of them under another name: cStyleCHName goes to cStyleCName and cCustomer to
// cCustomerName.
TEST_P(StoredProceduresTest, LoadTemplateFromStyleFillsTheTemplateRowFromItsStyle)
{
    // The values go by position, in the order of the columns in JqBasicStyle.
    connection().execute(QStringLiteral("INSERT INTO JqBasicStyle VALUES ('S1', '衬衫', 'C-1', '客户甲')"));
    connection().execute(QStringLiteral("INSERT INTO JqTemplete (MID, cTempleteNo) VALUES ('T1', 'T-01'), "
                                        "('T2', 'T-02')"));
    EXPECT_TRUE(connection().callProcedure(QStringLiteral("sp_loadtpfromsty"),
                                           {QStringLiteral("S1"), QStringLiteral("T1")}))
        << connection().errorText().toStdString();
    const std::unique_ptr<QSqlQuery> row = connection().select(QStringLiteral(
        "SELECT cStyleCName, cCustStyleNo, cCustomerName, cTempleteNo FROM JqTemplete WHERE MID = "
        "'T1'"));
    ASSERT_TRUE(row && row->next());
    EXPECT_EQ(row->value(0).toString(), QStringLiteral("衬衫"));
    EXPECT_EQ(row->value(1).toString(), QStringLiteral("C-1"));
    EXPECT_EQ(row->value(2).toString(), QStringLiteral("客户甲"));
    // The template's own number is not part of the style and must survive the update.
    EXPECT_EQ(row->value(3).toString(), QStringLiteral("T-01"));
    // Ends the open result before the connection is used for further statements, because an
    // unfinished SELECT can hold a lock on SQLite.
    row->finish();
    // The second template shows that the update is limited to the key it was given.
    EXPECT_EQ(count(QStringLiteral("JqTemplete WHERE MID = 'T2' AND cStyleCName IS NULL")), 1);

    // No template row of that key, or the wrong arguments: false with a reason, nothing made.
    for (const QVariantList &arguments :
         {QVariantList{QStringLiteral("S1"), QStringLiteral("T9")}, QVariantList{QStringLiteral("S1")}}) {
        EXPECT_FALSE(connection().callProcedure(QStringLiteral("sp_loadtpfromsty"), arguments));
        EXPECT_FALSE(connection().errorText().isEmpty());
    }
    EXPECT_EQ(count(QStringLiteral("JqTemplete")), 2);
}

// Builds two trees and reads them in three ways, each with its own set of nodes and its own order.
// The tree under 其他 must not show up in any of the results.
TEST_P(StoredProceduresTest, TypeTreesAreWalkedFromTheirRootWithSiblingsInOrder)
{
    addNode(u"r"_s, QString(), u"款式"_s, QVariant());
    addNode(u"b"_s, u"r"_s, u"B"_s, 2);
    addNode(u"a"_s, u"r"_s, u"A"_s, QVariant());
    addNode(u"c"_s, u"r"_s, u"C"_s, 1);
    addNode(u"b1"_s, u"b"_s, u"B1"_s, 1);
    addNode(u"x"_s, QString(), u"其他"_s, QVariant());
    addNode(u"x1"_s, u"x"_s, u"X1"_s, 1);
    // A cycle below the root ends the walk instead of running for ever.
    addNode(u"loop1"_s, u"loop2"_s, u"L1"_s, 5);
    addNode(u"loop2"_s, u"loop1"_s, u"L2"_s, 6);
    // Hangs loop1 below b1, and loop2 is already below loop1, so both are reached from the root
    // through r, b and b1.
    connection().execute(u"UPDATE JqNormalType SET PreMID = 'b1' WHERE MID = 'loop1'"_s);

    // The whole tree with its root, sorted by serial across all levels and not level by level. The
    // nodes without a serial, 款式 and A, come first, then B1 and C with 1, B with 2, L1 with 5 and
    // L2 with 6.
    EXPECT_EQ(namesOf(StoredProcedures::selection(u"sp_searchtype"_s, {u"branch"_s, u"款式"_s})),
              (QStringList{u"款式"_s, u"A"_s, u"B1"_s, u"C"_s, u"B"_s, u"L1"_s, u"L2"_s}));
    // The root itself is left out. The expected order follows the parent's key, b, b1, loop1 and
    // then r; the three children of r stand as A, B, C although their serials are null, 2 and 1.
    EXPECT_EQ(namesOf(StoredProcedures::typeTreeBelowRoot(u"款式"_s)),
              (QStringList{u"B1"_s, u"L1"_s, u"L2"_s, u"A"_s, u"B"_s, u"C"_s}));
    // Here the first argument is a node's key and the branch comes second, the other way round
    // from sp_searchtype. The node comes with its direct children: B1 and B are delivered, while
    // L1 and L2 further down are not.
    EXPECT_EQ(namesOf(StoredProcedures::selection(u"sp_RVD_GetNormalType"_s, {u"b"_s, u"branch"_s})),
              (QStringList{u"B1"_s, u"B"_s}));
    // A root name that does not exist is no error, since namesOf also expects the error to be
    // empty; it just gives no rows.
    EXPECT_TRUE(namesOf(StoredProcedures::searchType({u"branch"_s, u"没有"_s})).isEmpty());

    // Too few arguments, or a procedure that changes rows instead of delivering them, are reported
    // in the error of the selection.
    EXPECT_FALSE(StoredProcedures::selection(u"SP_SearchType"_s, {u"only one"_s}).error.isEmpty());
    EXPECT_FALSE(StoredProcedures::selection(u"updateData"_s, {}).error.isEmpty());
}

QELVO_BACKEND_TESTS(StoredProceduresTest);

} // namespace
