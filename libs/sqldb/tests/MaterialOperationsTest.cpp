/*
 * Writes materials, supplier prices and compound components through the data set's calls, then
 * reads single columns back with plain SQL to see what was stored. fill() seeds one material and
 * one component, so the rewriting calls have old values to keep or replace. Many parameters are
 * neighbouring strings that the compiler cannot tell apart, so the tests use distinct texts to
 * reveal a swapped pair. The boxes member gathers reports across a whole test; where one is
 * expected, it is cleared before the next check. The tests also pin whether a call leaves the data
 * set open or closed.
 */
#include "SqlDbFixture.h"

namespace {

// The texts of the full material forms, each its own column's name, so that a row shows which
// argument went where.
const char *const fullForm[] = {
    "cMaterialNo",     "cMaterialName", "cWidth",      "cBigType",   "cMiddleType",   "cSmallType",
    "cOldMatNo",       "cMatEHName",    "cBarcode",    "cShortcode", "cSupplierName", "cCustomerName",
    "cCustMaterialNo", "cShortName",    "cLocal",      "cBrand",     "cColorNo",      "cColor",
    "cColorEN",        "cSpecs",        "cSpecs2",     "cSpecs3",    "cUnit",         "cStyleNo",
    "cVariety",        "cVariety2",     "cGauzeNum",   "cSize",      "cKWeight",      "cDescription",
    nullptr,           nullptr,         "cLength",     "cLength2",   "cLength3",      "cThickness",
    "cGrain",          "cSetupMode",    "cBranchCode", "cWidthUnit"};

// The position is that of the parameter in the full NewMatInfo form, counted from 0. Positions 30
// and 31 are null in the table because they belong to the active flag and the make date, so
// addFullForm passes those two itself.
QString arg(int position)
{
    return QString::fromLatin1(fullForm[position]);
}

class MaterialOperations : public SqlDbFixture
{
protected:
    QStringList schemaFiles() const override { return {QStringLiteral("main-006-materials.sql")}; }
    // M1 starts with a grain and a colour but no branch and no active flag. Its component C1
    // starts with serial number 1, which a replacement has to keep.
    void fill() override
    {
        run(QStringLiteral("INSERT INTO JqMaterial (MID, cMaterialNo, cGrain, cColor) VALUES ('M1', 'A-1', "
                           "'warp', 'red')"));
        run(QStringLiteral("INSERT INTO JqComplexMat (MID, LID, cMaterialMID, cMaterialNo, iSerialNo) VALUES "
                           "('C1', 'M1', 'M7', 'B-7', 1)"));
    }
    // Table, column and condition are all pasted in as SQL text, so the condition must bring its
    // own quotes and should match a single row.
    QVariant value(const QString &table, const char *column, const QString &where)
    {
        return scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(QLatin1String(column), table, where));
    }
    // The default condition finds the row written by addFullForm, whose material number is the
    // text 'cMaterialNo' itself. Rows written in another way need their own condition.
    QVariant material(const char *column,
                      const QString &where = QStringLiteral("cMaterialNo = 'cMaterialNo'"))
    {
        return value(QStringLiteral("JqMaterial"), column, where);
    }
    void addFullForm(int active, const QString &makeDate)
    {
        // The order must follow fullForm exactly. Shifting one index would put a column's name
        // into its neighbour, which FullFormPutsEachArgumentInItsColumn would then show.
        db.NewMatInfo(arg(0), arg(1), arg(2), arg(3), arg(4), arg(5), arg(6), arg(7), arg(8), arg(9), arg(10),
                      arg(11), arg(12), arg(13), arg(14), arg(15), arg(16), arg(17), arg(18), arg(19),
                      arg(20), arg(21), arg(22), arg(23), arg(24), arg(25), arg(26), arg(27), arg(28),
                      arg(29), active, makeDate, arg(32), arg(33), arg(34), arg(35), arg(36), arg(37),
                      arg(38), arg(39));
    }
};

TEST_P(MaterialOperations, FullFormPutsEachArgumentInItsColumn)
{
    // The flag 5 is chosen to show that a nonzero value is stored as 1 and not as given.
    addFullForm(5, QStringLiteral("2026-3-7 9:5:3"));
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_TRUE(db.IsOpen());
    for (const char *column : fullForm) {
        // The two null entries have no text to compare; the flag and the date that they stand for
        // are checked after the loop.
        if (column) {
            EXPECT_EQ(material(column).toString(), QString::fromLatin1(column));
        }
    }
    EXPECT_EQ(material("bIsActive").toInt(), 1);
    EXPECT_EQ(material("tMakedate").toDateTime(), QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3)));
    // No key was passed, so the row gets a generated one: 36 characters of a GUID plus two braces
    // make 38.
    EXPECT_EQ(material("MID").toString().size(), 38);
}

// This overload takes the maker first and the row's key last, and its parameters follow another
// order than the full form. The fullForm table therefore does not apply here.
TEST_P(MaterialOperations, ShortFormAndActiveFlag)
{
    // One row of the table: the key to pass, the flag to pass and the flag expected in the column.
    struct MaterialOperationsCase
    {
        const char *mid;
        int active;
        int stored;
    };
    // Negative flags count as active, so -3 is stored as 1. The last case passes an empty key to
    // have one generated.
    for (const MaterialOperationsCase &c :
         {MaterialOperationsCase{"M2", 0, 0}, MaterialOperationsCase{"M3", 1, 1},
          MaterialOperationsCase{"M4", -3, 1}, MaterialOperationsCase{"", 0, 0}}) {
        db.NewMatInfo(
            QStringLiteral("Ann"), QStringLiteral("N-") + QString::number(c.active) + c.mid,
            QStringLiteral("name"), QStringLiteral("big"), QStringLiteral("middle"), QStringLiteral("small"),
            QStringLiteral("supplier"), QStringLiteral("brand"), QStringLiteral("120"), QStringLiteral("C-1"),
            QStringLiteral("blue"), QStringLiteral("cool"), QStringLiteral("m"), QStringLiteral("1"),
            QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("0.4"), QStringLiteral("sewn"),
            QStringLiteral("twill"), QStringLiteral("ignored"), QStringLiteral("ignored"),
            QStringLiteral("BK-1"), QStringLiteral("book"), QStringLiteral("12"), QStringLiteral("soft"),
            QStringLiteral("B1"), QStringLiteral("2026-3-7 9:5:3"), c.active, QString::fromLatin1(c.mid));
        // Flag and key together make each material number unique: the first case gives N-0M2 and
        // the last gives N-0. The row can thus be found even when its key is not known beforehand.
        const QString where = QStringLiteral("cMaterialNo = '%1'")
                                  .arg(QStringLiteral("N-") + QString::number(c.active) + c.mid);
        EXPECT_EQ(material("bIsActive", where).toInt(), c.stored) << c.active;
        const QString mid = material("MID", where).toString();
        // A given key is stored unchanged, while an empty one is replaced by a generated key of 38
        // characters.
        EXPECT_TRUE(*c.mid ? mid == QString::fromLatin1(c.mid) : mid.size() == 38) << mid.toStdString();
    }
    EXPECT_TRUE(boxes.boxes().isEmpty());
    // The texts are the same in all four rows, so checking them in one is enough. M3 has a fixed
    // key to look it up by.
    const QString where = QStringLiteral("MID = 'M3'");
    const QList<std::pair<const char *, const char *>> expected = {
        {"cMaker", "Ann"},      {"cColorSystem", "cool"}, {"cTexture", "twill"}, {"cClothBookNo", "BK-1"},
        {"cClothBook", "book"}, {"iClothBookPage", "12"}, {"cHandFeel", "soft"}, {"cBranchCode", "B1"},
        {"cSetupMode", "sewn"}, {"cThickness", "0.4"},    {"cKWeight", "120"},   {"cLength3", "3"},
    };
    for (const auto &[column, text] : expected)
        EXPECT_EQ(material(column, where).toString(), QString::fromLatin1(text)) << column;
    // The two arguments passed as "ignored" must not turn up in the description.
    EXPECT_TRUE(material("cDescription", where).isNull());
}

TEST_P(MaterialOperations, RewriteKeepsEmptyTextsAndTheBranch)
{
    // The branch and the flag get values first, so that the checks below can tell a kept column
    // from one that was never set.
    run(QStringLiteral("UPDATE JqMaterial SET cBranchCode = 'B0', bIsActive = 1 WHERE MID = 'M1'"));
    // All forty texts start as null strings, indexed like fullForm: 1 is the material name and 36
    // the grain. Just these two and the width unit carry text, so other texts in the row must
    // survive.
    QString texts[40];
    texts[1] = QStringLiteral("linen");
    texts[36] = QStringLiteral("weft");
    // This call has no parameter for the branch. "cm" follows texts[37] directly and lands in
    // cWidthUnit, where the full NewMatInfo form would expect the branch code. The closing list
    // supplies the value for the question mark in the statement.
    db.UpDateMatInfo(QStringLiteral("SELECT * FROM JqMaterial WHERE MID = ?"), texts[0], texts[1], texts[2],
                     texts[3], texts[4], texts[5], texts[6], texts[7], texts[8], texts[9], texts[10],
                     texts[11], texts[12], texts[13], texts[14], texts[15], texts[16], texts[17], texts[18],
                     texts[19], texts[20], texts[21], texts[22], texts[23], texts[24], texts[25], texts[26],
                     texts[27], texts[28], texts[29], 0, QString(), texts[32], texts[33], texts[34],
                     texts[35], texts[36], texts[37], QStringLiteral("cm"),
                     QVariantList{QStringLiteral("M1")});
    EXPECT_TRUE(boxes.boxes().isEmpty());
    // Unlike DaoUpdateMaterialWenLu, this call closes the data set when it is done.
    EXPECT_FALSE(db.IsOpen());
    const QString m1 = QStringLiteral("MID = 'M1'");
    EXPECT_EQ(material("cMaterialName", m1).toString(), QStringLiteral("linen"));
    EXPECT_EQ(material("cGrain", m1).toString(), QStringLiteral("weft"));
    EXPECT_EQ(material("cWidthUnit", m1).toString(), QStringLiteral("cm"));
    EXPECT_EQ(material("cMaterialNo", m1).toString(), QStringLiteral("A-1"));
    EXPECT_EQ(material("cColor", m1).toString(), QStringLiteral("red"));
    EXPECT_EQ(material("cBranchCode", m1).toString(), QStringLiteral("B0"));
    // The flag has no empty state: a 0 is written and turns the 1 set above off, while an empty
    // text would have kept the old value.
    EXPECT_EQ(material("bIsActive", m1).toInt(), 0);
}

TEST_P(MaterialOperations, GrainOfOneMaterial)
{
    db.DaoUpdateMaterialWenLu(QStringLiteral("M1"), QStringLiteral("bias"));
    // The data set stays open after this call, so a caller has to reckon with an open selection.
    EXPECT_TRUE(db.IsOpen());
    EXPECT_EQ(material("cGrain", QStringLiteral("MID = 'M1'")).toString(), QStringLiteral("bias"));
    // An empty grain does not clear the column; 'bias' from the previous call stays.
    db.DaoUpdateMaterialWenLu(QStringLiteral("M1"), QString());
    EXPECT_EQ(material("cGrain", QStringLiteral("MID = 'M1'")).toString(), QStringLiteral("bias"));
    // An unknown key is passed over without a report.
    db.DaoUpdateMaterialWenLu(QStringLiteral("none"), QStringLiteral("x"));
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(MaterialOperations, SupplierPrices)
{
    db.NewSupplierInfo(QStringLiteral("A-1"), QStringLiteral("cotton"), QStringLiteral("M1"),
                       QStringLiteral("Mill"), QStringLiteral("S-1"), QStringLiteral("ignored"), 12.5,
                       QStringLiteral("B1"), 0);
    // A price of 0.0 means no price and leaves dPrice null. The serial number has no such special
    // value, as the 0 in the first call shows.
    db.NewSupplierInfo(QStringLiteral("A-1"), {}, QStringLiteral("M1"), QStringLiteral("Free"), {}, {}, 0.0,
                       {}, 2);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    const QString table = QStringLiteral("JqSupplierMaterial");
    const QString mill = QStringLiteral("cSupplierName = 'Mill'");
    EXPECT_DOUBLE_EQ(value(table, "dPrice", mill).toDouble(), 12.5);
    EXPECT_EQ(value(table, "iSerialNo", mill).toInt(), 0);
    // toInt() gives 0 for a null too, so this line is what proves that the 0 was really stored.
    EXPECT_FALSE(value(table, "iSerialNo", mill).isNull());
    EXPECT_EQ(value(table, "SupplierNo", mill).toString(), QStringLiteral("S-1"));
    EXPECT_EQ(value(table, "cBranchCode", mill).toString(), QStringLiteral("B1"));
    EXPECT_EQ(value(table, "cMaterialName", mill).toString(), QStringLiteral("cotton"));
    const QString free = QStringLiteral("cSupplierName = 'Free'");
    EXPECT_TRUE(value(table, "dPrice", free).isNull());
    EXPECT_EQ(value(table, "iSerialNo", free).toInt(), 2);
}

TEST_P(MaterialOperations, CompoundComponents)
{
    // The serial number 0 is stored as a value here as well, as the null check below confirms.
    db.NewComplexMat(QStringLiteral("M1"), QStringLiteral("B-8"), QStringLiteral("lining"),
                     QStringLiteral("150"), 0, QStringLiteral("M8"));
    EXPECT_FALSE(db.IsOpen());
    const QString table = QStringLiteral("JqComplexMat");
    const QString added = QStringLiteral("cMaterialMID = 'M8'");
    EXPECT_EQ(value(table, "LID", added).toString(), QStringLiteral("M1"));
    EXPECT_EQ(value(table, "cMaterialName", added).toString(), QStringLiteral("lining"));
    EXPECT_EQ(value(table, "cWidth", added).toString(), QStringLiteral("150"));
    EXPECT_FALSE(value(table, "iSerialNo", added).isNull());

    const QString byKey = QStringLiteral("SELECT * FROM JqComplexMat WHERE MID = ?");
    // ReplaceComplexMat takes no serial number, so C1 keeps its 1 while material, name and key
    // change. The empty width is simply passed along.
    db.ReplaceComplexMat(byKey, QStringLiteral("B-9"), QStringLiteral("mesh"), QString(),
                         QStringLiteral("M9"), QVariantList{QStringLiteral("C1")});
    EXPECT_FALSE(db.IsOpen());
    const QString replaced = QStringLiteral("MID = 'C1'");
    EXPECT_EQ(value(table, "cMaterialMID", replaced).toString(), QStringLiteral("M9"));
    EXPECT_EQ(value(table, "cMaterialNo", replaced).toString(), QStringLiteral("B-9"));
    EXPECT_EQ(value(table, "iSerialNo", replaced).toInt(), 1);
    // No row matches, so there is nothing to replace and no report.
    db.ReplaceComplexMat(byKey, QStringLiteral("x"), {}, {}, {}, QVariantList{QStringLiteral("none")});
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(MaterialOperations, FailuresAreReportedUnderTheirCaptions)
{
    // A price that the column refuses is reported by the setter, the row is still stored.
    createSchema(
        QStringLiteral("DROP TABLE JqSupplierMaterial;\n"
                       "CREATE TABLE JqSupplierMaterial (MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY, "
                       "LID TEXT, iSerialNo INTEGER)"));
    // The rebuilt table also lacks the text columns, yet one report is expected: the empty texts
    // raise none, and just the price of 3.5 does.
    db.NewSupplierInfo({}, {}, QStringLiteral("M1"), {}, {}, {}, 3.5, {}, 1);
    EXPECT_EQ(captions(), QStringList{AfxGetAppTitle()});
    EXPECT_EQ(scalar(QStringLiteral("SELECT iSerialNo FROM JqSupplierMaterial WHERE LID = 'M1'")).toInt(), 1);
    boxes.clear();
    // Dropping the connection comes last because the three calls after it are meant to fail on
    // opening.
    db.m_pConnection.reset();
    addFullForm(1, QString());
    db.NewComplexMat({}, {}, {}, {}, 0, {});
    db.NewSupplierInfo({}, {}, {}, {}, {}, {}, 0.0, {}, 0);
    // The comparison is case-sensitive, and the last caption begins with a small j although the
    // table is created as JqSupplierMaterial.
    EXPECT_EQ(captions(),
              QStringList({"Open", "JqMaterial", "Open", "JqComplexMat", "Open", "jqSupplierMaterial"}));
}

QELVO_BACKEND_TESTS(MaterialOperations);

} // namespace
