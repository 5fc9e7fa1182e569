// Materials of cut pieces, assortment settings and the assortment lines of a sheet.
#include "DrawingTablesFixture.h"

namespace {

// Calls the add and edit operations and reads the columns back with separate queries. The rule
// behind most checks is that empty texts and prices or rates of 0 mean "not given", while whole
// numbers are written as they come.
class CutMaterialOperations : public DrawingTablesFixture
{
protected:
    // The column name is put into the statement itself, because a placeholder can stand only for a
    // value. The query has no order, so it relies on a test adding no more than one row for F1.
    QVariant material(const char *column)
    {
        return scalar(
            QStringLiteral("SELECT %1 FROM TBX_CuttingMat WHERE cFileMID = 'F1'").arg(QLatin1String(column)));
    }
    // Price and count are the parameters because a 0 is treated differently in them: a price of 0
    // is left out, a count of 0 is stored. The closing 0 and 4 go to iFront and iBack, and 1.5 and
    // 0.0 before them to dUnitRate and dUnitNum.
    void addMaterial(double price, int num)
    {
        db.AddCPMatInfo("F1", "L1", "M1", "Fabric", "No1", "Cotton", "m", "150", "C01", "Red", "red", "V1",
                        "V2", "S1", "S2", "S3", "200g", price, "CNY", 1.5, 0.0, "1", "0", "L1", "L2", "L3",
                        "straight", "thin", "sewn", num, "front", 0, 4);
    }
};

TEST_P(CutMaterialOperations, MaterialAddWritesTheArgumentsWithGrainAndThicknessInPlace)
{
    addMaterial(0.0, 0);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    // The arguments are mostly plain texts side by side, so two of them could change places and
    // still compile. Neighbours such as straight, thin and sewn have different values here, so
    // that a swap of grain and thickness shows up in the table.
    const struct
    {
        const char *column;
        const char *text;
    } texts[] = {{"LID", "L1"},          {"cMaterialMID", "M1"},      {"cBigType", "Fabric"},
                 {"cMaterialNo", "No1"}, {"cMaterialName", "Cotton"}, {"cUnit", "m"},
                 {"cWidth", "150"},      {"cColorNo", "C01"},         {"cColor", "Red"},
                 {"cColorEN", "red"},    {"cVariety", "V1"},          {"cVariety2", "V2"},
                 {"cSpecs", "S1"},       {"cSpecs2", "S2"},           {"cSpecs3", "S3"},
                 {"cKWeight", "200g"},   {"cMoneyUnit", "CNY"},       {"cLength", "L1"},
                 {"cLength2", "L2"},     {"cLength3", "L3"},          {"cGrain", "straight"},
                 {"cThickness", "thin"}, {"cSetupMode", "sewn"},      {"cPosition", "front"}};
    for (const auto &t : texts)
        EXPECT_EQ(material(t.column).toString(), QString::fromUtf8(t.text)) << t.column;
    EXPECT_TRUE(material("dPrice").isNull()); // a price of 0 stays at the default
    EXPECT_DOUBLE_EQ(material("dUnitRate").toDouble(), 1.5);
    EXPECT_TRUE(material("dUnitNum").isNull());
    EXPECT_EQ(material("bMShow").toInt(), 1);
    EXPECT_EQ(material("bComplexMat").toInt(), 0);
    // A null also converts to 0, so only this check proves that the text "0" was stored as a
    // value. The loop below does the same for the two whole numbers.
    EXPECT_FALSE(material("bComplexMat").isNull());
    for (const char *column : {"iNum", "iFront"}) {
        EXPECT_FALSE(material(column).isNull()) << column;
        EXPECT_EQ(material(column).toInt(), 0) << column;
    }
    EXPECT_EQ(material("iBack").toInt(), 4);
}

// The update runs the caller's own SELECT with the bound values in the last argument and writes
// into the row it finds. The row must therefore be selected with the columns that are to be
// changed.
TEST_P(CutMaterialOperations, MaterialUpdateWritesTheFirstRowOfTheCallersSelection)
{
    addMaterial(9.5, 3);
    const QString select = QStringLiteral("SELECT * FROM TBX_CuttingMat WHERE cFileMID = ?");
    // Most arguments are left empty so that the real changes stand out: Linen, the rate 2.5, the
    // flag "1", bias, and the whole numbers 0, 7 and 0.
    db.UpDateCPMatInfo(select, "F1", QString(), QString(), QString(), QString(), "Linen", QString(),
                       QString(), QString(), QString(), QString(), QString(), QString(), QString(), QString(),
                       QString(), QString(), 0.0, QString(), 2.5, 0.0, QString(), "1", QString(), QString(),
                       QString(), "bias", QString(), QString(), 0, QString(), 7, 0, QVariantList{"F1"});
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(material("cMaterialName").toString(), "Linen");
    EXPECT_EQ(material("cMaterialNo").toString(), "No1"); // empty texts keep the old values
    EXPECT_DOUBLE_EQ(material("dPrice").toDouble(), 9.5); // so does a price of 0
    EXPECT_DOUBLE_EQ(material("dUnitRate").toDouble(), 2.5);
    EXPECT_EQ(material("bComplexMat").toInt(), 1);
    EXPECT_EQ(material("cGrain").toString(), "bias");
    EXPECT_EQ(material("cThickness").toString(), "thin");
    // Whole numbers have no "not given" value: the 3 stored before becomes 0, and iBack goes from
    // 4 to 0. A caller who wants to keep a number has to pass it again.
    EXPECT_EQ(material("iNum").toInt(), 0);
    EXPECT_EQ(material("iFront").toInt(), 7);
    EXPECT_EQ(material("iBack").toInt(), 0);

    // The selection finds no row for none, so L9 and the fives must not reach the existing row,
    // and the miss is not reported.
    db.UpDateCPMatInfo(select, "F1", "L9", QString(), QString(), QString(), QString(), QString(), QString(),
                       QString(), QString(), QString(), QString(), QString(), QString(), QString(), QString(),
                       QString(), 0.0, QString(), 0.0, 0.0, QString(), QString(), QString(), QString(),
                       QString(), QString(), QString(), QString(), 5, QString(), 5, 5, QVariantList{"none"});
    EXPECT_EQ(material("LID").toString(), "L1");
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// Adding puts the last argument into cDesc, editing puts it into cDescription. After both calls
// the row holds first in the one column and second in the other, so neither text replaces the
// other.
TEST_P(CutMaterialOperations, AssortmentSettingAddFillsDescAndEditFillsDescription)
{
    db.AddCPAssortSetInfo("Main", "Cotton", 0, "first");
    // The add takes no MID, so the row's own is read back from the table, which holds just this
    // one row.
    const QString mid = scalar("SELECT MID FROM TBX_CuttingType").toString();
    EXPECT_EQ(cell("TBX_CuttingType", "cDesc", mid).toString(), "first");
    EXPECT_TRUE(cell("TBX_CuttingType", "cDescription", mid).isNull());
    // The colour 0 is stored as a value and not left null.
    EXPECT_FALSE(cell("TBX_CuttingType", "iColor", mid).isNull());

    db.EditCPAssortSetInfo(mid, "Lining", QString(), 255, "second");
    EXPECT_TRUE(db.IsOpen()); // the edit leaves the row open
    EXPECT_EQ(cell("TBX_CuttingType", "cCuttingType", mid).toString(), "Lining");
    EXPECT_EQ(cell("TBX_CuttingType", "cCuttingMat", mid).toString(), "Cotton");
    EXPECT_EQ(cell("TBX_CuttingType", "iColor", mid).toInt(), 255);
    EXPECT_EQ(cell("TBX_CuttingType", "cDesc", mid).toString(), "first");
    EXPECT_EQ(cell("TBX_CuttingType", "cDescription", mid).toString(), "second");
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(CutMaterialOperations, AssortmentLineEditNeverMovesItToAnotherSheet)
{
    db.AddAssortDispInfo("S1", "Main", "Cotton", "150", "Fabric", "Twill", "No1", "d");
    const QString mid = scalar("SELECT MID FROM JqNeedMaterial").toString();
    // Lists each column with its value after the add and after the edit. The edit has no argument
    // for LID, so S1 stays. The material and the type name are passed empty and keep Cotton and
    // Fabric, while the other columns change.
    const struct
    {
        const char *column;
        const char *added;
        const char *edited;
    } columns[] = {{"LID", "S1", "S1"},
                   {"cCuttingType_TBX", "Main", "Lining"},
                   {"cCuttingMaterial_TBX", "Cotton", "Cotton"},
                   {"cWidth", "150", "140"},
                   {"cTypeName", "Fabric", "Fabric"},
                   {"cMaterialName", "Twill", "Satin"},
                   {"cMaterialNo", "No1", "No2"},
                   {"cDesc", "d", "e"}};
    for (const auto &c : columns)
        EXPECT_EQ(cell("JqNeedMaterial", c.column, mid).toString(), QString::fromUtf8(c.added)) << c.column;
    db.EditCaiPianAssort(mid, "Lining", QString(), "140", QString(), "Satin", "No2", "e");
    for (const auto &c : columns)
        EXPECT_EQ(cell("JqNeedMaterial", c.column, mid).toString(), QString::fromUtf8(c.edited)) << c.column;
    // All the texts are x, so a single count on cWidth shows whether the edit of an unknown row
    // wrote anything.
    db.EditCaiPianAssort("none", "x", "x", "x", "x", "x", "x", "x");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM JqNeedMaterial WHERE cWidth = 'x'").toInt(), 0);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// A failed call leaves two messages, first one titled Open and then one from the operation. The
// material update uses the application's title for the second, because the table is known only to
// the caller's SELECT. The other operations use the table's name.
TEST_P(CutMaterialOperations, FailuresAreReportedUnderTheirCaptions)
{
    db.UpDateCPMatInfo("SELECT * FROM NoSuchTable", "F1", "L1", QString(), QString(), QString(), QString(),
                       QString(), QString(), QString(), QString(), QString(), QString(), QString(), QString(),
                       QString(), QString(), QString(), 0.0, QString(), 0.0, 0.0, QString(), QString(),
                       QString(), QString(), QString(), QString(), QString(), QString(), 0, QString(), 0, 0);
    const QString title = AfxGetAppTitle();
    EXPECT_EQ(captions(), QStringList({"Open", title}));
    // Without this the two captions above would stand at the head of the second comparison.
    boxes.clear();
    // From here on the opening itself fails, so the valid table names and arguments below cannot
    // prevent the messages.
    disconnect();
    db.AddCPMatInfo("F1", "L1", "M1", "Fabric", "No1", "Cotton", "m", "150", "C01", "Red", "red", "V1", "V2",
                    "S1", "S2", "S3", "200g", 1, "CNY", 1, 1, "1", "0", "L1", "L2", "L3", "g", "t", "s", 1,
                    "p", 1, 1);
    db.AddCPAssortSetInfo("Main", "Cotton", 1, "d");
    db.EditCPAssortSetInfo("m", "Main", "Cotton", 1, "d");
    db.AddAssortDispInfo("S1", "Main", "Cotton", "150", "Fabric", "Twill", "No1", "d");
    db.EditCaiPianAssort("m", "Main", "Cotton", "150", "Fabric", "Twill", "No1", "d");
    EXPECT_EQ(captions(),
              QStringList({"Open", "TBX_CuttingMat", "Open", "TBX_CuttingType", "Open", "TBX_CuttingType",
                           "Open", "JqNeedMaterial", "Open", "JqNeedMaterial"}));
}

QELVO_BACKEND_TESTS(CutMaterialOperations);

} // namespace
