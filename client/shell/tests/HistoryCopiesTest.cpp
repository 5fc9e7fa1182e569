#include "HistoryCopies.h"
#include "RecordsTest.h"
#include "SilentStop.h"

namespace {

class HistoryCopiesTest : public RecordsTest
{
protected:
    void addFile(const QString &mid, const QString &name = QStringLiteral("A.prj"))
    {
        insertRow(QStringLiteral("TBX_File"), {{QStringLiteral("MID"), mid},
                                               {QStringLiteral("cFileName"), name},
                                               {QStringLiteral("SerialNo"), 3},
                                               {QStringLiteral("cMaker"), QStringLiteral("u2")},
                                               {QStringLiteral("iFile"), QByteArray("\x00\x01file", 6)}});
    }
    int versionOf(int row)
    {
        return value(QStringLiteral("SELECT iFileVersion FROM TBX_File_Slave WHERE MID = 'F1' ORDER BY "
                                    "iFileVersion LIMIT 1 OFFSET %1")
                         .arg(row))
            .toInt();
    }
};

TEST_P(HistoryCopiesTest, FileRowsAndTheirCopiesHaveTheSameColumns)
{
    const auto columnsOf = [this](const QString &table) {
        QStringList columns;
        for (const QString &column : connection().tableInfo(table).columns)
            columns << column.toLower();
        columns.sort();
        return columns;
    };
    const QStringList fileColumns = columnsOf(QStringLiteral("TBX_File"));
    for (const char *column : {"cbakmemo", "cbakuptype", "creason", "ifileversion", "tdeliverydate"})
        EXPECT_TRUE(fileColumns.contains(QLatin1String(column))) << column;
    EXPECT_EQ(fileColumns, columnsOf(QStringLiteral("TBX_File_Slave")));
}

TEST_P(HistoryCopiesTest, CopyRowToSlaveTableCopiesTheWholeRowOrNothing)
{
    addFile(QStringLiteral("F1"));
    ASSERT_TRUE(
        RunUserOperation([] { CopyRowToSlaveTable(QStringLiteral("F1"), QStringLiteral("TBX_File")); }));
    EXPECT_EQ(count(QStringLiteral("TBX_File_Slave")), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT iFile FROM TBX_File_Slave WHERE MID = 'F1'")).toByteArray(),
              QByteArray("\x00\x01file", 6));
    EXPECT_EQ(value(QStringLiteral("SELECT cFileName FROM TBX_File_Slave")).toString(),
              QStringLiteral("A.prj"));

    ASSERT_TRUE(
        RunUserOperation([] { CopyRowToSlaveTable(QStringLiteral("nope"), QStringLiteral("TBX_File")); }));
    EXPECT_EQ(count(QStringLiteral("TBX_File_Slave")), 1);
}

TEST_P(HistoryCopiesTest, BackupFileRowNumbersTheVersionsOfAFile)
{
    addFile(QStringLiteral("F1"));
    ASSERT_TRUE(RunUserOperation(
        [] { BackupFileRow(QStringLiteral("F1"), QStringLiteral("m1"), QStringLiteral("Modify")); }));
    ASSERT_TRUE(RunUserOperation(
        [] { BackupFileRow(QStringLiteral("F1"), QStringLiteral("m2"), QStringLiteral("Grading")); }));
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxTexts().join(u'\n').toStdString();
    EXPECT_EQ(count(QStringLiteral("TBX_File_Slave"), QStringLiteral("MID = 'F1'")), 2);
    EXPECT_EQ(versionOf(0), 1);
    EXPECT_EQ(versionOf(1), 2);
    EXPECT_EQ(value(QStringLiteral("SELECT cBakMemo FROM TBX_File_Slave WHERE iFileVersion = 2")).toString(),
              QStringLiteral("m2"));
    EXPECT_EQ(
        value(QStringLiteral("SELECT cBakupType FROM TBX_File_Slave WHERE iFileVersion = 1")).toString(),
        QStringLiteral("Modify"));
    EXPECT_EQ(value(QStringLiteral("SELECT SerialNo FROM TBX_File_Slave WHERE iFileVersion = 1")).toInt(), 3);
    // The session's temporary table is gone after each copy.
    EXPECT_EQ(connection().execute(QStringLiteral("SELECT * FROM TmpTBXFile")), -1);
}

TEST_P(HistoryCopiesTest, KindOnlyCopyLeavesMemoAndVersionEmpty)
{
    addFile(QStringLiteral("F1"));
    ASSERT_TRUE(
        RunUserOperation([] { BackupFileRowOfKind(QStringLiteral("F1"), QStringLiteral("OutputPrint")); }));
    EXPECT_EQ(value(QStringLiteral("SELECT cBakupType FROM TBX_File_Slave")).toString(),
              QStringLiteral("OutputPrint"));
    EXPECT_TRUE(value(QStringLiteral("SELECT iFileVersion FROM TBX_File_Slave")).isNull());
}

TEST_P(HistoryCopiesTest, FailedInsertIntoTheTwinLeavesEverythingAsItWas)
{
    addFile(QStringLiteral("F1"));
    ASSERT_TRUE(RunUserOperation(
        [] { BackupFileRow(QStringLiteral("F1"), QStringLiteral("m1"), QStringLiteral("Modify")); }));
    failInsertsInto(QStringLiteral("TBX_File_Slave"));
    EXPECT_FALSE(RunUserOperation(
        [] { BackupFileRow(QStringLiteral("F1"), QStringLiteral("m2"), QStringLiteral("Modify")); }));
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes.first().first, MessageBoxPresenter::BoxKind::Error);
    EXPECT_TRUE(boxes.boxes.first().second.contains(QStringLiteral("injected")));
    EXPECT_EQ(count(QStringLiteral("TBX_File_Slave")), 1);
    EXPECT_EQ(count(QStringLiteral("TBX_File"), QStringLiteral("MID = 'F1' AND SerialNo = 3")), 1);
    EXPECT_FALSE(data().ADOConnection1().inTransaction());
    // The next copy works again: no temporary table was left behind.
    allowInsertsInto(QStringLiteral("TBX_File_Slave"));
    EXPECT_TRUE(RunUserOperation(
        [] { BackupFileRow(QStringLiteral("F1"), QStringLiteral("m3"), QStringLiteral("Modify")); }));
    EXPECT_EQ(versionOf(1), 2);
}

TEST_P(HistoryCopiesTest, SetBackupMemoAndVersionOnTheCopyOfOneSerial)
{
    addFile(QStringLiteral("F1"));
    ASSERT_TRUE(RunUserOperation([] {
        BackupFileRow(QStringLiteral("F1"), QStringLiteral("m1"), QStringLiteral("Modify"));
        CopyRowToSlaveTable(QStringLiteral("F1"), QStringLiteral("TBX_File"));
    }));
    connection().execute(QStringLiteral("UPDATE TBX_File_Slave SET SerialNo = 4 WHERE iFileVersion IS NULL"));
    ASSERT_TRUE(RunUserOperation([] {
        SetBackupMemoAndVersion(4, QStringLiteral("F1"), QStringLiteral("later"), QStringLiteral("TBX_File"));
    }));
    EXPECT_EQ(value(QStringLiteral("SELECT iFileVersion FROM TBX_File_Slave WHERE SerialNo = 4")).toInt(), 2);
    EXPECT_EQ(value(QStringLiteral("SELECT cBakMemo FROM TBX_File_Slave WHERE SerialNo = 4")).toString(),
              QStringLiteral("later"));
    EXPECT_EQ(value(QStringLiteral("SELECT cBakMemo FROM TBX_File_Slave WHERE SerialNo = 3")).toString(),
              QStringLiteral("m1"));
}

QELVO_BACKEND_TESTS(HistoryCopiesTest);

} // namespace
