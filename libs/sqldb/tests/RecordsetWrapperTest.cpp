#include "SqlDbFixture.h"

namespace {

class RecordsetWrapper : public SqlDbFixture
{
protected:
    void fill() override
    {
        for (int i = 1; i <= 3; ++i)
            run(QStringLiteral("INSERT INTO Sample (MID, cName, iCount) VALUES (?, ?, ?)"),
                {QStringLiteral("m%1").arg(i), QStringLiteral("n%1").arg(i), i});
    }
};

TEST_P(RecordsetWrapper, OpenWithTableAndEmptyStatementOpensTheTable)
{
    EXPECT_EQ(db.Open(QStringLiteral("Sample"), QString()), 1);
    EXPECT_EQ(db.m_bError, 0);
    EXPECT_EQ(db.GetDBRowCount(), 3);
    EXPECT_EQ(db.GetFieldCount(), 7);

    EXPECT_EQ(db.Open(QStringLiteral("NoSuchTable"), QStringLiteral("SELECT cName FROM Sample WHERE MID = ?"),
                      QVariantList{QStringLiteral("m2")}),
              1);
    EXPECT_EQ(db.GetFieldValue(QStringLiteral("cName")), QStringLiteral("n2"));
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(RecordsetWrapper, OpenRefusesATableNameThatIsNoName)
{
    for (const char *table : {"Sample; DELETE FROM Sample", "Sample WHERE 1 = 1", "", "Sample--"}) {
        boxes.clear();
        EXPECT_EQ(db.Open(QString::fromLatin1(table), QString()), 0) << table;
        EXPECT_EQ(db.m_bError, 1) << table;
        EXPECT_FALSE(db.IsOpen()) << table;
        EXPECT_EQ(captions(), QStringList{QStringLiteral("Open")}) << table;
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Sample")).toInt(), 3);
    EXPECT_EQ(db.Open(QStringLiteral("Sample"), QString()), 1);
    EXPECT_EQ(db.m_bError, 0);
}

TEST_P(RecordsetWrapper, ExecSqlTellsRowsNotSuccess)
{
    const struct
    {
        const char *sql;
        bool result;
    } cases[] = {{"UPDATE Sample SET cName = 'x' WHERE MID = 'm1'", false},
                 {"SELECT * FROM Sample", true},
                 {"SELECT * FROM Sample WHERE MID = 'none'", false},
                 {"DELETE FROM Sample WHERE MID = 'none'", false}};
    for (const auto &c : cases) {
        EXPECT_EQ(db.ExecSql(QString::fromUtf8(c.sql)), c.result) << c.sql;
        EXPECT_EQ(db.m_bError, 0) << c.sql;
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT cName FROM Sample WHERE MID = 'm1'")).toString(),
              QStringLiteral("x"));
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(RecordsetWrapper, FailedExecSqlLeavesNoRecordsetForOpen)
{
    EXPECT_FALSE(db.ExecSql(QStringLiteral("SELECT * FROM NoSuchTable")));
    EXPECT_EQ(db.m_bError, 1);
    EXPECT_EQ(db.m_pRecordset, nullptr);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].caption, QStringLiteral("ERROR DISPLAY"));
    EXPECT_EQ(boxes.boxes()[0].type, unsigned(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_FALSE(boxes.boxes()[0].text.isEmpty());

    EXPECT_EQ(db.Open(QStringLiteral("Sample"), QString()), 0);
    EXPECT_EQ(db.m_bError, 1);
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(boxes.boxes()[1].caption, QStringLiteral("Open"));
    EXPECT_EQ(boxes.boxes()[1].text, QString());

    db.QueryRecordSet(QStringLiteral("SELECT * FROM Sample"));
    EXPECT_EQ(db.Open(QStringLiteral("Sample"), QString()), 1);
    EXPECT_EQ(db.m_bError, 0);
    EXPECT_EQ(boxes.boxes().size(), 2);
}

TEST_P(RecordsetWrapper, RowCountIsCountedOnceAndCached)
{
    ASSERT_EQ(db.Open(QString(), QStringLiteral("SELECT * FROM Sample")), 1);
    EXPECT_EQ(db.m_nRowCount, -1);
    EXPECT_EQ(db.GetDBRowCount(), 3);
    EXPECT_TRUE(db.IsEof());
    EXPECT_EQ(db.IsReEmpty(), 0);
    db.MoveFirst();
    EXPECT_EQ(db.GetDBRowCount(), 3);
    EXPECT_FALSE(db.IsEof()); // the cached count does not move the cursor
    run(QStringLiteral("DELETE FROM Sample WHERE MID = 'm3'"));
    ASSERT_EQ(db.Open(QString(), QStringLiteral("SELECT * FROM Sample")), 1);
    EXPECT_EQ(db.GetDBRowCount(), 2);
    db.ExecSql(QStringLiteral("SELECT * FROM Sample WHERE MID = 'none'"));
    EXPECT_EQ(db.IsReEmpty(), 1);
    EXPECT_EQ(db.GetDBRowCount(), 0);
}

TEST_P(RecordsetWrapper, DeleteSqlAndQueryRecordSetReportWithoutTheFlag)
{
    db.m_bError = 0;
    db.DeleteSql(QStringLiteral("DELETE FROM NoSuchTable"));
    db.QueryRecordSet(QStringLiteral("SELECT * FROM NoSuchTable"));
    EXPECT_EQ(db.m_bError, 0);
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(boxes.boxes()[0].caption, QStringLiteral("DELETE WARNING"));
    EXPECT_EQ(boxes.boxes()[1].type, unsigned(MB_OK));

    db.DeleteSql(QStringLiteral("DELETE FROM Sample WHERE MID = ?"), QVariantList{QStringLiteral("m1")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Sample")).toInt(), 2);
    EXPECT_EQ(boxes.boxes().size(), 2);
}

TEST_P(RecordsetWrapper, HostileValuesStayValues)
{
    const QString hostile = QStringLiteral("'; DROP TABLE Sample; --");
    EXPECT_FALSE(db.ExecSql(QStringLiteral("SELECT * FROM Sample WHERE cName = ?"), QVariantList{hostile}));
    EXPECT_EQ(db.m_bError, 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Sample")).toInt(), 3);
}

TEST_P(RecordsetWrapper, WithoutConnectionStatementsFailWithTheirReports)
{
    CSQLDataSetBase lone;
    EXPECT_EQ(lone.Open(QStringLiteral("Sample"), QString()), 0);
    EXPECT_EQ(lone.m_bError, 1);
    lone.QueryRecordSet(QStringLiteral("SELECT 1"));
    EXPECT_FALSE(lone.ExecSql(QStringLiteral("SELECT 1")));
    EXPECT_EQ(captions(), QStringList({QStringLiteral("Open"), QStringLiteral("ERROR DISPLAY")}));
    EXPECT_FALSE(lone.IsOpen());
    EXPECT_EQ(lone.IsReEmpty(), 1);
}

TEST_P(RecordsetWrapper, CopiesShareTheRecordset)
{
    ASSERT_EQ(db.Open(QString(), QStringLiteral("SELECT * FROM Sample ORDER BY MID")), 1);
    CSQLDataSetBase copy(db);
    copy.MoveNext();
    EXPECT_EQ(db.GetFieldValue(QStringLiteral("MID")), QStringLiteral("m2"));
    {
        CSQLDataSetBase temporary(db);
    }
    EXPECT_TRUE(db.IsOpen());
}

QELVO_BACKEND_TESTS(RecordsetWrapper);

} // namespace
