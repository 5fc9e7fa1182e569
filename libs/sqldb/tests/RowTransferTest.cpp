#include "SqlDbFixture.h"

#include <QSqlQuery>

namespace {

class RowTransfer : public SqlDbFixture
{
protected:
    void fill() override { insertRows(); }
    void insertRows()
    {
        const struct
        {
            const char *mid;
            const char *name;
            const char *serial;
            QVariant deleted;
        } rows[] = {{"k1", "same", "1", 0},
                    {"k2", "same", "2", 1},
                    {"k3", "same", "1", QVariant(QMetaType::fromType<int>())},
                    {"k4", "other", "1", 0}};
        for (const auto &row : rows)
            run(QStringLiteral("INSERT INTO TBX_File (MID, cFileName, SerialNo, bIsDelete, iFile) VALUES (?, "
                               "?, ?, ?, ?)"),
                {QString::fromUtf8(row.mid), QString::fromUtf8(row.name), QString::fromUtf8(row.serial),
                 row.deleted, QByteArray(row.mid)});
    }
    int count(const char *table, const char *name)
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE cFileName = ?").arg(QLatin1String(table)),
                      {QString::fromUtf8(name)})
            .toInt();
    }
    QStringList slaveKeys()
    {
        QStringList keys;
        db.ExecSql(QStringLiteral("SELECT MID FROM TBX_File_Slave ORDER BY MID"));
        for (db.MoveFirst(); !db.IsEof(); db.MoveNext())
            keys << db.GetFieldValue(QStringLiteral("MID"));
        return keys;
    }
    const QString file = QStringLiteral("TBX_File");
    const QString slave = QStringLiteral("TBX_File_Slave");
    const QString name = QStringLiteral("cFileName");
};

TEST_P(RowTransfer, CopyTakesEveryMatchingRow)
{
    db.CopyOneRecordToOtherTable(file, name, QStringLiteral("same"), slave);
    EXPECT_EQ(db.m_bError, 0);
    EXPECT_EQ(count("TBX_File_Slave", "same"), 3);
    EXPECT_EQ(count("TBX_File", "same"), 3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT iFile FROM TBX_File_Slave WHERE MID = 'k2'")).toByteArray(),
              QByteArray("k2"));
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(RowTransfer, CutMovesEveryMatchingRowWithItsValues)
{
    db.CutOneRecordToOtherTable(file, name, QStringLiteral("same"), slave);
    EXPECT_EQ(db.m_bError, 0);
    EXPECT_EQ(count("TBX_File", "same"), 0);
    EXPECT_EQ(slaveKeys(), QStringList({QStringLiteral("k1"), QStringLiteral("k2"), QStringLiteral("k3")}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT SerialNo FROM TBX_File_Slave WHERE MID = 'k2'")).toString(),
              QStringLiteral("2"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT iFile FROM TBX_File_Slave WHERE MID = 'k3'")).toByteArray(),
              QByteArray("k3"));
    EXPECT_EQ(count("TBX_File", "other"), 1);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(RowTransfer, UnknownKeyMovesNothing)
{
    db.CutOneRecordToOtherTable(file, name, QStringLiteral("none"), slave);
    EXPECT_EQ(db.m_bError, 0);
    EXPECT_TRUE(slaveKeys().isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM TBX_File")).toInt(), 4);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(RowTransfer, CutOnlyOneNarrowsBySerialAndDeletedFlag)
{
    const struct
    {
        const char *serial;
        int deleted;
        QStringList moved;
    } cases[] = {{"", 0, {QStringLiteral("k1"), QStringLiteral("k3")}}, // NULL counts as not deleted
                 {"", 1, {QStringLiteral("k2")}},
                 {"1", 0, {QStringLiteral("k1"), QStringLiteral("k3")}},
                 {"2", 0, {}},
                 {"2", 1, {QStringLiteral("k2")}}};
    for (const auto &c : cases) {
        run(QStringLiteral("DELETE FROM TBX_File"));
        run(QStringLiteral("DELETE FROM TBX_File_Slave"));
        insertRows();
        db.CutOnlyOneRecordToOtherTable(file, name, QStringLiteral("same"), slave,
                                        QString::fromUtf8(c.serial), c.deleted);
        EXPECT_EQ(slaveKeys(), c.moved) << c.serial << "/" << c.deleted;
        EXPECT_EQ(count("TBX_File", "same"), 3 - c.moved.size()) << c.serial << "/" << c.deleted;
    }
}

TEST_P(RowTransfer, FailedInsertKeepsTheSourceRows)
{
    db.CutOneRecordToOtherTable(file, name, QStringLiteral("same"), QStringLiteral("NoSuchTable"));
    EXPECT_EQ(db.m_bError, 1);
    EXPECT_EQ(captions(), QStringList{QStringLiteral("ERROR DISPLAY")});
    EXPECT_EQ(count("TBX_File", "same"), 3);
}

TEST_P(RowTransfer, FailedDeleteUndoesTheInsert)
{
    // A trigger that refuses every deletion, in each back end's own language.
    QSqlQuery ddl(connection().database());
    if (provider() == qelvo::ado::Provider::SQLite) {
        ASSERT_TRUE(ddl.exec(QStringLiteral(
            "CREATE TRIGGER keep BEFORE DELETE ON TBX_File BEGIN SELECT RAISE(ABORT, 'kept'); END")));
    } else {
        ASSERT_TRUE(ddl.exec(QStringLiteral(
            "CREATE FUNCTION keep_rows() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'kept'; END $$ "
            "LANGUAGE plpgsql")));
        ASSERT_TRUE(ddl.exec(QStringLiteral(
            "CREATE TRIGGER keep BEFORE DELETE ON TBX_File FOR EACH ROW EXECUTE FUNCTION keep_rows()")));
    }
    db.CutOneRecordToOtherTable(file, name, QStringLiteral("same"), slave);
    EXPECT_EQ(db.m_bError, 0);
    EXPECT_EQ(captions(), QStringList{QStringLiteral("DELETE WARNING")});
    EXPECT_EQ(count("TBX_File", "same"), 3);
    EXPECT_TRUE(slaveKeys().isEmpty());
}

TEST_P(RowTransfer, ACutWhoseCommitFailsIsReportedOnceAndMovesNothing)
{
    refuseCommitAfter(connection(), QStringLiteral("cut_commit"), QStringLiteral("INSERT"), slave);
    db.CutOneRecordToOtherTable(file, name, QStringLiteral("same"), slave);
    EXPECT_EQ(db.m_bError, 1);
    EXPECT_EQ(boxes.boxes().size(), 1);
    EXPECT_FALSE(connection().inTransaction());
    EXPECT_EQ(count("TBX_File", "same"), 3);
    EXPECT_TRUE(slaveKeys().isEmpty());
}

TEST_P(RowTransfer, NamesThatAreNoIdentifiersAreRefused)
{
    db.CopyOneRecordToOtherTable(file, QStringLiteral("cFileName = cFileName OR 1"), QStringLiteral("x"),
                                 slave);
    EXPECT_EQ(db.m_bError, 1);
    EXPECT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(slaveKeys().isEmpty());
}

QELVO_BACKEND_TESTS(RowTransfer);

} // namespace
