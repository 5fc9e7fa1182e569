// Mask manager rows and the people of a template sheet.
#include "DrawingTablesFixture.h"

namespace {

// Orders go in through addOrder and come back through only(), while the fixture's boxes collect
// the reports that the calls raise. Because only() has no row filter, a test that reads with it
// should hold a single order; the tests with several rows count them or ask CheckTempletNo
// instead.
class MaskOperations : public DrawingTablesFixture
{
protected:
    void addOrder(const QString &lid, const QString &templetNo)
    {
        // The three dates come in three spellings: unpadded with a time, padded, and unpadded
        // without a time. AddWritesTheSixteenTexts expects each of them to be understood.
        db.AddMaskMgrInfo(lid, "CO1", "Acme", "MA1", "ST1", "CS1", "Ann", "Bob", templetNo, "M", "Shirt",
                          "Lbl", "2026-3-7 9:5:3", "2026-04-01", "d", "2026-3-8");
    }
    QString only(const char *column)
    {
        // A column name cannot be bound as a parameter, so it is pasted into the statement; pass
        // plain column names.
        return scalar(QStringLiteral("SELECT %1 FROM TBX_MaskMgr").arg(QLatin1String(column))).toString();
    }
};

TEST_P(MaskOperations, AddWritesTheSixteenTexts)
{
    addOrder("L1", "T1");
    EXPECT_TRUE(boxes.boxes().isEmpty());
    // Thirteen texts are compared here as strings. The remaining three of the sixteen arguments
    // are dates and are checked below as typed values.
    const struct
    {
        const char *column;
        const char *text;
    } columns[] = {{"LID", "L1"},           {"cCustOrderNo", "CO1"},   {"cCustomer", "Acme"},
                   {"cMstAdviceNo", "MA1"}, {"cStyleNo", "ST1"},       {"cCustStyleNo", "CS1"},
                   {"cDesigner", "Ann"},    {"cPlatemakinMan", "Bob"}, {"cTempletNo", "T1"},
                   {"cBasicSpec", "M"},     {"cOrderStyle", "Shirt"},  {"cProductLabel", "Lbl"},
                   {"cDescription", "d"}};
    for (const auto &c : columns)
        EXPECT_EQ(only(c.column), QString::fromUtf8(c.text)) << c.column;
    // The bound QDateTime lets the database do the comparison, so the result does not hang on how
    // a back end prints a date.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBX_MaskMgr WHERE tMakeDate = ?",
                     {QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3))})
                  .toInt(),
              1);
    // A date given without a time is stored at midnight.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBX_MaskMgr WHERE tDeliveryDate = ? AND tTempleteDate = ?",
                     {QDateTime(QDate(2026, 4, 1), QTime(0, 0)), QDateTime(QDate(2026, 3, 8), QTime(0, 0))})
                  .toInt(),
              1);
}

TEST_P(MaskOperations, EditWritesTheRecordAndKeepsColumnsGivenEmpty)
{
    addOrder("L1", "T1");
    // AddMaskMgrInfo takes no key, so the row's MID has to be read back before EditMaskMgr can
    // address it.
    const QString mid = only("MID");
    db.EditMaskMgr("L2", mid, "CO2", QString(), QString(), QString(), QString(), QString(), QString(), "T2",
                   QString(), QString(), QString(), QString(), "2026-5-1", QString(), QString());
    // EditMaskMgr leaves the data set open after the write.
    EXPECT_TRUE(db.IsOpen());
    EXPECT_EQ(only("LID"), "L2");
    EXPECT_EQ(only("cCustOrderNo"), "CO2");
    EXPECT_EQ(only("cCustomer"), "Acme");
    EXPECT_EQ(only("cTempletNo"), "T2");
    EXPECT_EQ(
        scalar("SELECT COUNT(*) FROM TBX_MaskMgr WHERE tMakeDate = ? AND tDeliveryDate = ?",
               {QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3)), QDateTime(QDate(2026, 5, 1), QTime(0, 0))})
            .toInt(),
        1); // an empty date cannot clear one

    // With an unknown MID nothing is written and nothing is reported, although every argument
    // carries a value.
    db.EditMaskMgr("L3", "none", "CO3", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "2026-1-1",
                   "2026-1-1", "x", "2026-1-1");
    EXPECT_EQ(only("LID"), "L2");
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(MaskOperations, AnUnreadableDateIsReportedAndTheOtherColumnsStillWritten)
{
    // "soon" cannot be read as a date. The two other dates are empty, and the single report
    // expected below shows that an empty date is skipped silently.
    db.AddMaskMgrInfo("L1", "CO1", QString(), QString(), QString(), QString(), QString(), QString(), "T1",
                      QString(), QString(), QString(), "soon", QString(), "d", QString());
    EXPECT_EQ(boxes.boxes().size(), 1); // by the setter, in the application's title
    EXPECT_EQ(captions(), QStringList{AfxGetAppTitle()});
    EXPECT_EQ(only("cTempletNo"), "T1");
    EXPECT_EQ(only("cDescription"), "d");
    EXPECT_TRUE(scalar("SELECT tMakeDate FROM TBX_MaskMgr").isNull());
}

TEST_P(MaskOperations, TemplateNumberTest)
{
    addOrder("L1", "T1");
    addOrder("L2", "T1"); // a second row with the same number is not refused
    // This order has no number. A null column does not equal an empty text, which is why the ""
    // case below still answers 0.
    addOrder("L3", QString());
    EXPECT_EQ(rowCount("TBX_MaskMgr"), 3);
    const struct
    {
        // T1 is held by two rows and still answers 1, so the result is a yes or no and not a
        // count. The quoted case must be compared as plain text: pasted into the statement, its OR
        // would be true for each row and the answer would be 1.
        const char *number;
        int answer;
    } cases[] = {{"T1", 1}, {"T2", 0}, {"", 0}, {"' OR '1' = '1", 0}};
    for (const auto &c : cases)
        EXPECT_EQ(db.CheckTempletNo(QString::fromUtf8(c.number)), c.answer) << c.number;
    run("INSERT INTO TBX_MaskMgr (MID, cTempletNo) VALUES ('empty', '')");
    // A null QString is looked up as an empty text, so it now finds the row stored with ''.
    EXPECT_EQ(db.CheckTempletNo(QString()), 1);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(MaskOperations, TemplateSheetPeople)
{
    run("INSERT INTO JqTemplete (MID, cTempleteMan, cTechnician) VALUES ('S1', 'old', 'tech')");
    // The empty technician leaves 'tech' in place, just as an empty text does in EditMaskMgr.
    db.EditERPJqTemplete("S1", "Ann", QString());
    EXPECT_EQ(cell("JqTemplete", "cTempleteMan", "S1").toString(), "Ann");
    EXPECT_EQ(cell("JqTemplete", "cTechnician", "S1").toString(), "tech");
    // An unknown key must not add a row, hence the count of 'Bob' below.
    db.EditERPJqTemplete("none", "Bob", "Carl");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM JqTemplete WHERE cTempleteMan = 'Bob'").toInt(), 0);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(MaskOperations, FailuresAreReportedUnderTheirCaptions)
{
    disconnect();
    addOrder("L1", "T1");
    db.EditMaskMgr("L1", "m", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x");
    db.EditERPJqTemplete("S1", "Ann", "Bob");
    // Each call reports twice, first the failed open and then its own caption. That caption is the
    // table's name for two of the calls and the method's name for EditMaskMgr.
    EXPECT_EQ(captions(), QStringList({"Open", "TBX_MaskMgr", "Open", "EditMaskMgr", "Open", "JqTemplete"}));
    boxes.clear();
    // A failed query answers 0, the same as a number that no row holds, so the report is what
    // tells the two apart.
    EXPECT_EQ(db.CheckTempletNo("T1"), 0);
    EXPECT_EQ(boxes.boxes().size(), 1); // reported by the statement
}

QELVO_BACKEND_TESTS(MaskOperations);

} // namespace
