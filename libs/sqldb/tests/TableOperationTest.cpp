/*
 * Checks the shared building blocks beneath the wrapper's operations: adding a row, editing the
 * first row of a selection, testing for a row and filling a list. Operations makes these members
 * callable from the tests, and its object ops works on the same connection as db, so scalar sees
 * what ops has stored. A RowValues list carries the columns to write, and an OperationReport
 * decides how a failure is shown. The rows m1 and m2 from fill are the starting state that later
 * counts refer to.
 */
#include "SqlDbFixture.h"

#include <QFile>

namespace {

// The shapes of the table operations, as the operations of the wrapper use them.
class Operations : public CSQLDataSetBase
{
public:
    using CSQLDataSetBase::AddTableRow;
    using CSQLDataSetBase::EditFirstRow;
    using CSQLDataSetBase::EditOutcome;
    using CSQLDataSetBase::FillList;
    using CSQLDataSetBase::HasRow;
};

class TableOperation : public SqlDbFixture
{
protected:
    void fill() override
    {
        // Possible here because the fixture sets db's connection before it calls fill.
        ops.m_pConnection = db.m_pConnection;
        run(QStringLiteral("INSERT INTO Sample (MID, cName, iCount, fSize) VALUES ('m1', 'one', 1, 1.5)"));
        run(QStringLiteral("INSERT INTO Sample (MID, cName, iCount, fSize) VALUES ('m2', 'two', 2, 2.5)"));
        QFile file(folder.filePath("blob"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file object is destroyed when fill ends, which flushes and closes the file before a
        // test reads it.
        file.write("file bytes");
    }
    QVariant value(const char *column, const char *mid)
    {
        return scalar(QStringLiteral("SELECT %1 FROM Sample WHERE MID = ?").arg(QLatin1String(column)),
                      {QString::fromUtf8(mid)});
    }
    Operations ops;
    const QString byKey = QStringLiteral("SELECT * FROM Sample WHERE MID = ?");
};

TEST_P(TableOperation, AddWritesTheValueRules)
{
    // When adding, an empty text, a measure of 0.0 and a path without a file are stored as null,
    // but an integer 0 is stored as 0.
    RowValues values;
    values.text(QStringLiteral("MID"), QStringLiteral("m3"))
        .text(QStringLiteral("cName"), QString())
        .integer(QStringLiteral("iCount"), 0)
        .measure(QStringLiteral("fSize"), 0.0)
        .file(QStringLiteral("iFile"), folder.filePath("none"));
    EXPECT_TRUE(
        ops.AddTableRow(QStringLiteral("Sample"), values, OperationReport::formA(QStringLiteral("Sample"))));
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_TRUE(value("cName", "m3").isNull());
    EXPECT_EQ(value("iCount", "m3").toInt(), 0);
    // A null would also convert to 0, so this check is what proves that the zero was written.
    EXPECT_FALSE(value("iCount", "m3").isNull());
    EXPECT_TRUE(value("fSize", "m3").isNull());
    EXPECT_TRUE(value("iFile", "m3").isNull());
    EXPECT_TRUE(ops.IsOpen()); // on the added row
    EXPECT_EQ(ops.GetFieldValue(QStringLiteral("MID")), QStringLiteral("m3"));

    RowValues withFile;
    withFile.text(QStringLiteral("MID"), QStringLiteral("m4"))
        .file(QStringLiteral("iFile"), folder.filePath("blob"));
    EXPECT_TRUE(ops.AddTableRow(QStringLiteral("Sample"), withFile, OperationReport::formB()));
    EXPECT_EQ(value("iFile", "m4").toByteArray(), QByteArray("file bytes"));
}

TEST_P(TableOperation, FailedAddIsReportedAndLeavesNothingPending)
{
    // m1 exists from fill, so the database must refuse this row.
    RowValues duplicate;
    duplicate.text(QStringLiteral("MID"), QStringLiteral("m1"));
    EXPECT_FALSE(ops.AddTableRow(QStringLiteral("Sample"), duplicate,
                                 OperationReport::formA(QStringLiteral("Sample"))));
    EXPECT_EQ(ops.m_bError, 1); // by Update
    EXPECT_EQ(boxes.boxes().size(), 1);
    // Moving away would give a row that was still pending its chance to be written; the count of 2
    // shows that the refused one was dropped.
    ops.MoveFirst();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Sample")).toInt(), 2);

    boxes.clear();
    EXPECT_FALSE(ops.AddTableRow(QStringLiteral("NoSuchTable"), duplicate,
                                 OperationReport::formA(QStringLiteral("Mine"))));
    // The second caption is the text given to formA, not the name of the table.
    EXPECT_EQ(captions(), QStringList({QStringLiteral("Open"), QStringLiteral("Mine")}));
}

TEST_P(TableOperation, EditWritesTheFirstRowOnly)
{
    // The selection covers m1 and m2, but only m1 may change. In an edit, the empty text and the
    // measure 0.0 keep "one" and 1.5, where an add would store null.
    RowValues values;
    values.text(QStringLiteral("cName"), QString())
        .integer(QStringLiteral("iCount"), 9)
        .measure(QStringLiteral("fSize"), 0.0)
        .file(QStringLiteral("iFile"), folder.filePath("blob"));
    EXPECT_EQ(ops.EditFirstRow(QStringLiteral("SELECT * FROM Sample ORDER BY MID"), {}, values,
                               OperationReport::formB(), true),
              Operations::EditOutcome::Stored);
    // The edit closes its selection, while an add stays open on the new row.
    EXPECT_FALSE(ops.IsOpen());
    EXPECT_EQ(value("cName", "m1").toString(), QStringLiteral("one"));
    EXPECT_EQ(value("iCount", "m1").toInt(), 9);
    EXPECT_DOUBLE_EQ(value("fSize", "m1").toDouble(), 1.5);
    EXPECT_EQ(value("iFile", "m1").toByteArray(), QByteArray("file bytes"));
    EXPECT_EQ(value("iCount", "m2").toInt(), 2);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(TableOperation, EditOfNoRowChangesAndShowsNothing)
{
    // A selection without rows is an outcome of its own, NoRow, and stays silent. One that cannot
    // be opened is Failed and shows two boxes, Open's and the one captioned by the report.
    RowValues values;
    values.text(QStringLiteral("cName"), QStringLiteral("x"));
    EXPECT_EQ(
        ops.EditFirstRow(byKey, QVariantList{QStringLiteral("none")}, values, OperationReport::formB(), true),
        Operations::EditOutcome::NoRow);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(ops.EditFirstRow(QStringLiteral("SELECT * FROM NoSuchTable"), {}, values,
                               OperationReport::formA(QStringLiteral("Edit")), true),
              Operations::EditOutcome::Failed);
    EXPECT_EQ(captions(), QStringList({QStringLiteral("Open"), QStringLiteral("Edit")}));
}

TEST_P(TableOperation, TestsAndListFills)
{
    EXPECT_EQ(ops.HasRow(byKey, QVariantList{QStringLiteral("m2")}), 1);
    EXPECT_EQ(ops.HasRow(byKey, QVariantList{QStringLiteral("none")}), 0);
    // The old entry shows that a fill replaces the list and does not append to it.
    QStringList list{QStringLiteral("stale")};
    EXPECT_TRUE(ops.FillList(QStringLiteral("SELECT cName FROM Sample ORDER BY MID"), {},
                             QStringLiteral("cName"), list));
    EXPECT_EQ(list, QStringList({QStringLiteral("one"), QStringLiteral("two")}));
    EXPECT_TRUE(ops.FillList(byKey, QVariantList{QStringLiteral("none")}, QStringLiteral("cName"), list));
    // A selection without rows still counts as success and empties the list.
    EXPECT_TRUE(list.isEmpty());
    list = QStringList{QStringLiteral("kept")};
    EXPECT_FALSE(ops.FillList(QStringLiteral("SELECT x FROM NoSuchTable"), {}, QStringLiteral("x"), list));
    // When the selection cannot be opened the list is left alone, so a caller keeps its former
    // entries.
    EXPECT_EQ(list, QStringList{QStringLiteral("kept")});
    // FillList adds no report of its own; the single box comes from Open.
    EXPECT_EQ(captions(), QStringList{QStringLiteral("Open")});
}

QELVO_BACKEND_TESTS(TableOperation);

} // namespace
