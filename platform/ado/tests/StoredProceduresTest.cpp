#include "BackendTest.h"
#include "Catalogs.h"

using namespace qelvo::ado;

namespace {

class StoredProceduresTest : public qelvo::dbtest::BackendTest
{
protected:
    void setUpDatabase() override
    {
        createSchema(QStringLiteral(
            "CREATE TABLE JqStyleSize (MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY, LID TEXT, "
            "iSerialNo INTEGER, cSize TEXT);"
            "CREATE TABLE jqMaterialDemand (MID TEXT NOT NULL PRIMARY KEY, LID TEXT, OMID TEXT);"
            "CREATE TABLE Counted (iID IDENTITY, LID TEXT, cName TEXT)"));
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

    int count(const QString &where)
    {
        return connection().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + where).toInt();
    }
};

TEST_P(StoredProceduresTest, UpdateDataCopiesTheOwnersRowsWithNewKeys)
{
    ASSERT_TRUE(connection().callProcedure(
        QStringLiteral("updateData"),
        {QStringLiteral("src"), QStringLiteral("dst"), QStringLiteral("JqStyleSize")}))
        << connection().errorText().toStdString();
    EXPECT_EQ(count(QStringLiteral("JqStyleSize WHERE LID = 'dst'")), 2);
    EXPECT_EQ(count(QStringLiteral("JqStyleSize WHERE LID = 'src'")), 2);
    EXPECT_EQ(count(QStringLiteral("JqStyleSize WHERE LID = 'dst' AND MID IN ('m1', 'm2')")), 0);
    EXPECT_EQ(connection()
                  .scalar(QStringLiteral("SELECT cSize FROM JqStyleSize WHERE LID = 'dst' AND iSerialNo = 2"))
                  .toString(),
              QStringLiteral("M"));

    connection().execute(QStringLiteral("INSERT INTO Counted (LID, cName) VALUES ('src', 'a')"));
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
    ASSERT_TRUE(connection().callProcedure(
        QStringLiteral("updateData"),
        {QStringLiteral("src"), QStringLiteral("dst"), QStringLiteral("[jqerppictur].dbo.JQPicture")}))
        << connection().errorText().toStdString();
    EXPECT_EQ(connection()
                  .scalar(QStringLiteral("SELECT iPicture FROM jqerppictur.JqPicture WHERE LID = 'dst'"))
                  .toByteArray(),
              QByteArray("img"));
}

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
    EXPECT_TRUE(
        connection().callProcedure(QStringLiteral("setcol"), {QStringLiteral("a"), QStringLiteral("b")}));
}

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
    EXPECT_EQ(count(QStringLiteral("JqStyleSize")), 3);
    EXPECT_EQ(count(QStringLiteral("Counted")), 0);
}

TEST_P(StoredProceduresTest, MaterialDemandTakesTheSheetKeyAndLeavesTheRows)
{
    EXPECT_TRUE(connection().callProcedure(QStringLiteral("sp_materialdemand"), {QStringLiteral("src")}))
        << connection().errorText().toStdString();
    EXPECT_EQ(count(QStringLiteral("JqStyleSize WHERE LID = 'src'")), 2);
}

QELVO_BACKEND_TESTS(StoredProceduresTest);

} // namespace
