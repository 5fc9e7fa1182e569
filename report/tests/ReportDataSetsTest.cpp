// The data sets of the templates and this connection's work tables.
#include "ReportDatabase.h"
#include "TDataModule1.h"

using namespace Qt::StringLiterals;

namespace {

// A fixture whose sheet {SHEET} has a deliberate gap: the first colour has quantities for S and M
// but none for L, while the second has 5 in all three sizes. The gap is what lets a test tell a
// missing quantity from a zero.
class ReportDataSetsTest : public ReportDatabase
{
protected:
    void setUpDatabase() override
    {
        // The base opens the connection that run() writes through, so it has to come before the
        // first insert.
        ReportDatabase::setUpDatabase();
        for (const char *size : {"S", "M", "L"})
            addSize(u"{SHEET}"_s, QString::fromLatin1(size));
        addQuantity(u"{SHEET}"_s, 1, u"白色"_s, u"S"_s, 10);
        addQuantity(u"{SHEET}"_s, 1, u"白色"_s, u"M"_s, 20);
        for (const char *size : {"S", "M", "L"})
            addQuantity(u"{SHEET}"_s, 2, u"黑色"_s, QString::fromLatin1(size), 5);
    }

    // Numbers a size by counting the sheet's sizes so far, so S, M, L get 0, 1, 2. The order of
    // the calls thus decides the size order, and each sheet counts from 0 on its own.
    void addSize(const QString &sheet, const QString &size)
    {
        run(u"INSERT INTO JqStyleSize (LID, iSerialNo, cSize) VALUES (?, "
            "(SELECT COUNT(*) FROM JqStyleSize WHERE LID = ?), ?)"_s,
            {sheet, sheet, size});
    }
    // The serial belongs to the colour, not the row: quantities of one colour share it, as the two
    // rows with serial 1 do in the set-up.
    void addQuantity(const QString &sheet, int serial, const QString &colour, const QString &size,
                     double quantity)
    {
        run(u"INSERT INTO JqSize (LID, iSerialNo, cColor, cSize, fNum, cStyleNo) VALUES (?, ?, ?, ?, ?, 'ST-1')"_s,
            {sheet, serial, colour, size, quantity});
    }

    // The colour-and-size rows as the engine reads them: colour, then the quantities.
    static QStringList colourRows(const TDataModule1 &sets, int sizes)
    {
        const ReportDataSet *rows = sets.dataSet(u"FRXDBCOLORSIZE"_s);
        QStringList out;
        // A data set that is not found gives an empty list, just as one without rows does.
        for (int row = 0; rows && row < rows->rowCount(); ++row) {
            QStringList cells{rows->value(row, u"cColor"_s).toString()};
            // The quantity columns are named by number from 1, so size 1 is read from the column
            // "1".
            for (int size = 1; size <= sizes; ++size) {
                const QVariant value = rows->value(row, QString::number(size));
                cells << (value.isNull() ? u"NULL"_s : QString::number(value.toDouble()));
            }
            out << cells.join(u' ');
        }
        return out;
    }
};

TEST_P(ReportDataSetsTest, EveryDataSetOpensOnItsStartTextWithoutRows)
{
    TDataModule1 sets(connectedData());
    QString error;
    ASSERT_TRUE(sets.DataModuleCreate(&error)) << error.toStdString();
    // Inserted after the module is created, so the counts of 0 below are taken while the database
    // does hold a row for the sheet.
    run(u"INSERT INTO TBX_File (MID, LID) VALUES ('{F}', '{SHEET}')"_s);
    for (const TDataModule1::Query &query : TDataModule1::Queries()) {
        const ReportDataSet *rows = sets.dataSet(QLatin1String(query.dataSetName));
        ASSERT_NE(rows, nullptr) << query.dataSetName;
        EXPECT_EQ(rows->rowCount(), 0) << query.dataSetName;
    }
    // Opens the query once more on its own statement, now that the TBX_File row exists; it must
    // still find nothing.
    EXPECT_TRUE(sets.query(u"Qry_TempletePic"_s)->open(sets.query(u"Qry_TempletePic"_s)->statement()));
    EXPECT_EQ(sets.query(u"Qry_TempletePic"_s)->recordCount(), 0);
    const QStringList company = sets.dataSet(u"frxDB_Company"_s)->fieldNames();
    EXPECT_TRUE(company.contains(u"cBranchCName"_s, Qt::CaseInsensitive));
    // The mail settings must not be offered to templates as company fields. Names are compared
    // without case because PostgreSQL folds unquoted names to lower case.
    for (const char *secret : {"E_MailPassWord", "RecE_MailPassWord", "cSendHost", "E_MailName"})
        EXPECT_FALSE(company.contains(QLatin1String(secret), Qt::CaseInsensitive)) << secret;
}

TEST_P(ReportDataSetsTest, TheColourAndSizeTableHasOneRowPerColourAndOneColumnPerSize)
{
    TDataModule1 sets(connectedData());
    QString error;
    ASSERT_TRUE(sets.DataModuleCreate(&error)) << error.toStdString();
    // The result is the number of sizes, 3, not the number of colour rows, which is 2.
    EXPECT_EQ(sets.FillSizeTemp(u"{SHEET}"_s, &error), 3) << error.toStdString();
    EXPECT_EQ(colourRows(sets, 3), (QStringList{u"白色 10 20 NULL"_s, u"黑色 5 5 5"_s}));
    // sales is another connection than the one that filled the table, and it must see none of
    // those rows.
    EXPECT_EQ(sales.scalar(u"SELECT COUNT(*) FROM JqSizeTemp"_s).toInt(), 0);
    // A sheet without sizes is no error: the result is 0, and the rows of the previous fill are
    // gone.
    EXPECT_EQ(sets.FillSizeTemp(u"{NO SIZES}"_s, &error), 0);
    EXPECT_TRUE(colourRows(sets, 3).isEmpty());
}

TEST_P(ReportDataSetsTest, TwoConnectionsFillingInTurnReadTheirOwnRows)
{
    // The apostrophes in the size and the colour would end an SQL literal early if a fill pasted
    // them into its statement unquoted.
    addSize(u"{OTHER}"_s, u"40'1/2"_s);
    addQuantity(u"{OTHER}"_s, 1, u"红色's"_s, u"40'1/2"_s, 7);
    TDataModule1 first(connectedData());
    // connectedData() replaces the module held in data, which would destroy the one that first
    // refers to. Moving it out keeps both connections alive together.
    std::unique_ptr<TDataModule2> firstData = std::move(data);
    TDataModule1 second(connectedData());
    QString error;
    ASSERT_TRUE(first.DataModuleCreate(&error)) << error.toStdString();
    ASSERT_TRUE(second.DataModuleCreate(&error)) << error.toStdString();
    EXPECT_EQ(first.FillSizeTemp(u"{SHEET}"_s, &error), 3);
    EXPECT_EQ(second.FillSizeTemp(u"{OTHER}"_s, &error), 1) << error.toStdString();
    // Read only after the second fill, so rows leaking from one connection to the other would show
    // here.
    EXPECT_EQ(colourRows(first, 3), (QStringList{u"白色 10 20 NULL"_s, u"黑色 5 5 5"_s}));
    EXPECT_EQ(colourRows(second, 1), QStringList{u"红色's 7"_s});
    firstData.reset();
}

TEST_P(ReportDataSetsTest, MoreSizesThanColumnsAreRefusedWithNothingWritten)
{
    TDataModule1 sets(connectedData());
    QString error;
    ASSERT_TRUE(sets.DataModuleCreate(&error)) << error.toStdString();
    // Fills the table first, so that finding it empty at the end shows the refused call also
    // dropped the older rows.
    ASSERT_EQ(sets.FillSizeTemp(u"{SHEET}"_s, &error), 3);
    // 86 sizes are one more than the 85 that the error text has to name.
    for (int size = 1; size <= 86; ++size)
        addSize(u"{MANY}"_s, QString::number(size));
    addQuantity(u"{MANY}"_s, 1, u"白色"_s, u"1"_s, 1);
    EXPECT_EQ(sets.FillSizeTemp(u"{MANY}"_s, &error), -1);
    EXPECT_TRUE(error.contains(u"85"_s)) << error.toStdString();
    EXPECT_TRUE(colourRows(sets, 3).isEmpty());
}

TEST_P(ReportDataSetsTest, TheSizeChartHasOneRowPerPointOfMeasurement)
{
    // Only S and L are measured. Columns follow the sheet's sizes, not the measured ones, so L
    // stays in column 3 and column 2, for M, is NULL.
    run(u"INSERT INTO JqMeasure (LID, iSerialNo, cPositionCN, cSize, fNum) VALUES ('{SHEET}', 1, '胸围', 'S', 96.5)"_s);
    run(u"INSERT INTO JqMeasure (LID, iSerialNo, cPositionCN, cSize, fNum) VALUES ('{SHEET}', 1, '胸围', 'L', 104)"_s);
    TDataModule1 sets(connectedData());
    QString error;
    ASSERT_TRUE(sets.DataModuleCreate(&error)) << error.toStdString();
    EXPECT_EQ(sets.FillMeasureTemp(u"{SHEET}"_s, &error), 3) << error.toStdString();
    const ReportDataSet *rows = sets.dataSet(u"frxDB_SizeTemp"_s);
    ASSERT_EQ(rows->rowCount(), 1);
    EXPECT_EQ(rows->value(0, u"cPositionCN"_s).toString(), u"胸围"_s);
    EXPECT_EQ(rows->value(0, u"1"_s).toDouble(), 96.5);
    EXPECT_TRUE(rows->value(0, u"2"_s).isNull());
    EXPECT_EQ(rows->value(0, u"3"_s).toDouble(), 104);
    EXPECT_EQ(sales.scalar(u"SELECT COUNT(*) FROM JqMeasureTemp"_s).toInt(), 0);
}

QELVO_BACKEND_TESTS(ReportDataSetsTest);

} // namespace
