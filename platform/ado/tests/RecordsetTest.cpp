/*
 * Exercises a recordset: a cursor over the rows of a statement that can also write changes back to
 * the table. A test opens a selection, moves, sets fields and calls update, or collects changes in
 * batch mode and sends them with updateBatch. What the recordset shows is then compared with what
 * a second, freshly opened recordset finds in the database. The fixture creates the same three
 * rows before each test, and the expected positions and words rest on them. Failures are read from
 * the recordset's error text.
 */
#include "Recordset.h"
#include "BackendTest.h"
#include "RecordsetRows.h"

using namespace qelvo::ado;

namespace {

class RecordsetTest : public qelvo::dbtest::BackendTest
{
protected:
    void setUpDatabase() override
    {
        // The tables differ in ways the tests need. KeyWord has a text key with a default and a
        // unique index to provoke clashes, Counter numbers its rows itself, and Note has no key,
        // so its rows cannot be written back.
        createSchema(QStringLiteral("CREATE TABLE KeyWord ("
                                    "  MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,"
                                    "  GroupName TEXT NOT NULL,"
                                    "  SubName TEXT,"
                                    "  iSerialNo INTEGER,"
                                    "  tMakeDate DATETIME DEFAULT NOW);"
                                    "CREATE UNIQUE INDEX KeyWord_Sub ON KeyWord (GroupName, SubName);"
                                    "CREATE TABLE Counter (iID IDENTITY, cName TEXT);"
                                    "CREATE TABLE Note (cText TEXT)"));
        // The rows are k1 to k3 with the words w1 to w3 and the serial numbers 1 to 3, so the
        // cursor position is the serial number less one.
        for (int i = 1; i <= 3; ++i) {
            ASSERT_EQ(connection().execute(
                          QStringLiteral(
                              "INSERT INTO KeyWord (MID, GroupName, SubName, iSerialNo) VALUES (?, ?, ?, ?)"),
                          QVariantList{QStringLiteral("k%1").arg(i), QStringLiteral("G"),
                                       QStringLiteral("w%1").arg(i), i}),
                      1)
                << connection().errorText().toStdString();
        }
    }

    // Reads the words through a recordset of its own, so the result is what the database holds and
    // not what the tested recordset keeps in memory. SubName as second sort field settles the
    // order of rows with equal serial numbers.
    QStringList words()
    {
        QStringList out;
        Recordset rows(connection());
        EXPECT_TRUE(rows.open(QStringLiteral("SELECT SubName FROM KeyWord ORDER BY iSerialNo, SubName")));
        for (; !rows.isEof(); rows.moveNext())
            out << rows.field(0).toText();
        return out;
    }

    // The fixed order matters, since the tests address rows by position.
    const QString all = QStringLiteral("SELECT * FROM KeyWord ORDER BY iSerialNo");
};

TEST_P(RecordsetTest, CursorWalksTheRowsBothWays)
{
    Recordset rows(connection());
    ASSERT_TRUE(rows.open(all));
    EXPECT_EQ(rows.recordCount(), 3);
    EXPECT_FALSE(rows.isBof());
    EXPECT_EQ(rows.field(QStringLiteral("SubName")).toText(), QStringLiteral("w1"));
    rows.moveLast();
    EXPECT_EQ(rows.field(QStringLiteral("subname")).toText(), QStringLiteral("w3"));
    // One step past the last row is a valid place to stand, but there is no current row there: a
    // field reads as null and the flag turns false.
    rows.moveNext();
    EXPECT_TRUE(rows.isEof());
    EXPECT_FALSE(rows.hasCurrentRow());
    bool ok = true;
    EXPECT_TRUE(rows.field(QStringLiteral("SubName"), &ok).isNull());
    EXPECT_FALSE(ok);
    // Stepping back from the end lands on the last row, position 2, and a move by -2 then leads to
    // position 0.
    rows.movePrevious();
    EXPECT_EQ(rows.field(QStringLiteral("SUBNAME")).toText(), QStringLiteral("w3"));
    rows.move(-2);
    EXPECT_EQ(rows.field(QStringLiteral("SubName")).toText(), QStringLiteral("w1"));
    rows.movePrevious();
    EXPECT_TRUE(rows.isBof());
    // moveTo counts from zero and works from before the first row too.
    rows.moveTo(1);
    EXPECT_EQ(rows.field(2).toText(), QStringLiteral("w2"));
    EXPECT_EQ(rows.fieldCount(), 5);
    EXPECT_EQ(rows.fieldIndex(QStringLiteral("ISERIALNO")), 3);
    // Asking for the index of an unknown name simply gives -1, while reading such a field also
    // leaves an error text that names it.
    EXPECT_EQ(rows.fieldIndex(QStringLiteral("nothing")), -1);
    rows.field(QStringLiteral("nothing"), &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(rows.errorText().contains(QStringLiteral("nothing")));
}

TEST_P(RecordsetTest, FieldNamesKeepTheStatementsSpelling)
{
    Recordset rows(connection());
    ASSERT_TRUE(rows.open(QStringLiteral("SELECT GroupName, SubName AS cWord, COUNT(*) AS num FROM KeyWord "
                                         "GROUP BY GroupName, SubName")));
    // PostgreSQL folds unquoted names to lower case, so GroupName would come back as groupname.
    // The expected spelling has to be taken from the statement.
    EXPECT_EQ(rows.fieldName(0), QStringLiteral("GroupName"));
    EXPECT_EQ(rows.fieldName(1), QStringLiteral("cWord"));
    EXPECT_EQ(rows.fieldName(2), QStringLiteral("num"));
    EXPECT_EQ(rows.fieldIndex(QStringLiteral("CWORD")), 1);

    // Two columns may end up with one name. The lookup then gives the first, here the real SubName
    // with w1, and the second stays reachable by index.
    ASSERT_TRUE(
        rows.open(QStringLiteral("SELECT SubName, GroupName AS SubName FROM KeyWord ORDER BY iSerialNo")));
    EXPECT_EQ(rows.fieldIndex(QStringLiteral("subname")), 0);
    EXPECT_EQ(rows.field(QStringLiteral("SubName")).toText(), QStringLiteral("w1"));
}

TEST_P(RecordsetTest, EmptyResultStandsAtStartAndEnd)
{
    Recordset rows(connection());
    ASSERT_TRUE(rows.open(QStringLiteral("SELECT * FROM KeyWord WHERE GroupName = ?"),
                          QVariantList{QStringLiteral("none")}));
    EXPECT_EQ(rows.recordCount(), 0);
    // With no rows the cursor is before the first and after the last at once, so a loop that runs
    // until isEof does not start.
    EXPECT_TRUE(rows.isBof());
    EXPECT_TRUE(rows.isEof());
    rows.moveFirst();
    EXPECT_TRUE(rows.isEof());
    // The columns are known even without a row to take them from.
    EXPECT_EQ(rows.fieldCount(), 5);
}

TEST_P(RecordsetTest, AddNewFillsDefaultsFromTheDatabase)
{
    Recordset rows(connection());
    ASSERT_TRUE(rows.open(all));
    // MID and tMakeDate are left unset. The insert lets the database fill them, and the recordset
    // must fetch the row again to show the values.
    ASSERT_TRUE(rows.addNew());
    EXPECT_EQ(rows.editMode(), Recordset::EditMode::AddNew);
    rows.setField(QStringLiteral("GroupName"), QStringLiteral("G"));
    rows.setField(QStringLiteral("SubName"), QStringLiteral("w4"));
    rows.setField(QStringLiteral("iSerialNo"), 4);
    ASSERT_TRUE(rows.update()) << rows.errorText().toStdString();
    EXPECT_EQ(rows.recordCount(), 4);
    const QString mid = rows.field(QStringLiteral("MID")).toText();
    // A generated key is a GUID in braces: 32 digits, 4 hyphens and 2 braces make 38 characters.
    EXPECT_EQ(mid.size(), 38) << mid.toStdString();
    EXPECT_TRUE(mid.startsWith(u'{'));
    EXPECT_TRUE(rows.field(QStringLiteral("tMakeDate")).toDateTime().isValid());
    EXPECT_EQ(words(), (QStringList{"w1", "w2", "w3", "w4"}));

    Recordset counters(connection());
    ASSERT_TRUE(counters.open(QStringLiteral("SELECT * FROM Counter")));
    // The key of a Counter row is known only after the insert, so it has to be fetched back for
    // each added row. The cursor stays on the row just added, hence 2 after the loop.
    for (const char *name : {"a", "b"}) {
        counters.addNew();
        counters.setField(QStringLiteral("cName"), QString::fromLatin1(name));
        ASSERT_TRUE(counters.update()) << counters.errorText().toStdString();
    }
    EXPECT_EQ(counters.field(QStringLiteral("iID")).toInt(), 2);
    counters.moveFirst();
    EXPECT_EQ(counters.field(QStringLiteral("iID")).toInt(), 1);
}

TEST_P(RecordsetTest, EditAndDeleteWriteBackByKey)
{
    Recordset rows(connection());
    ASSERT_TRUE(rows.open(all));
    rows.moveTo(1);
    // Setting a field on a current row starts the edit by itself; no separate call is needed.
    rows.setField(QStringLiteral("SubName"), QStringLiteral("two"));
    EXPECT_EQ(rows.editMode(), Recordset::EditMode::Edit);
    ASSERT_TRUE(rows.update()) << rows.errorText().toStdString();
    rows.moveFirst();
    // After a delete the cursor stands on the row that followed. The row at position 0 is gone, so
    // the edited one, two, moves up to it.
    ASSERT_TRUE(rows.deleteCurrent()) << rows.errorText().toStdString();
    EXPECT_EQ(rows.recordCount(), 2);
    EXPECT_EQ(rows.field(QStringLiteral("SubName")).toText(), QStringLiteral("two"));
    EXPECT_EQ(words(), (QStringList{"two", "w3"}));

    // Leaving an edited row writes it. moveNext saves the word moved without a call to update, so
    // its result has to be checked like that of a save.
    rows.setField(QStringLiteral("SubName"), QStringLiteral("moved"));
    ASSERT_TRUE(rows.moveNext()) << rows.errorText().toStdString();
    EXPECT_EQ(words(), (QStringList{"moved", "w3"}));
}

TEST_P(RecordsetTest, EditOfTheKeyFindsTheRowByItsOldKey)
{
    Recordset rows(connection());
    ASSERT_TRUE(rows.open(all));
    // The row must be looked up by k1, the key it was read with. A search for new-key would match
    // nothing.
    rows.setField(QStringLiteral("MID"), QStringLiteral("new-key"));
    ASSERT_TRUE(rows.update()) << rows.errorText().toStdString();
    EXPECT_EQ(
        connection().scalar(QStringLiteral("SELECT SubName FROM KeyWord WHERE MID = 'new-key'")).toString(),
        QStringLiteral("w1"));
}

TEST_P(RecordsetTest, FailedUpdateReportsTheProviderAndChangesNothing)
{
    Recordset rows(connection());
    ASSERT_TRUE(rows.open(all));
    rows.setField(QStringLiteral("SubName"), QStringLiteral("w2")); // the unique index forbids it
    // The edit survives a failed update, so the caller can correct the field and try again or give
    // up with cancelUpdate.
    EXPECT_FALSE(rows.update());
    EXPECT_FALSE(rows.errorText().isEmpty());
    EXPECT_EQ(rows.editMode(), Recordset::EditMode::Edit);
    // Moving on would have to save the edit first, and that fails again, so the cursor stays on
    // the row.
    EXPECT_FALSE(rows.moveNext());
    rows.cancelUpdate();
    EXPECT_EQ(rows.field(QStringLiteral("SubName")).toText(), QStringLiteral("w1"));
    EXPECT_EQ(words(), (QStringList{"w1", "w2", "w3"}));

    // GroupName is NOT NULL and has no default, so an added row without it is rejected. Cancelling
    // takes the new row out again, which brings the count back to 3.
    rows.addNew();
    rows.setField(QStringLiteral("SubName"), QStringLiteral("no group"));
    EXPECT_FALSE(rows.update());
    EXPECT_FALSE(rows.errorText().isEmpty());
    rows.cancelUpdate();
    EXPECT_EQ(rows.recordCount(), 3);
    EXPECT_EQ(words(), (QStringList{"w1", "w2", "w3"}));
}

TEST_P(RecordsetTest, RowGoneMeanwhileIsAnError)
{
    Recordset rows(connection());
    ASSERT_TRUE(rows.open(all));
    // The row is deleted past the recordset, which still shows it. An update by key then changes
    // no row, and that has to count as an error or the edit would be lost unnoticed.
    ASSERT_EQ(connection().execute(QStringLiteral("DELETE FROM KeyWord WHERE MID = 'k1'")), 1);
    rows.setField(QStringLiteral("SubName"), QStringLiteral("x"));
    EXPECT_FALSE(rows.update());
    EXPECT_TRUE(rows.errorText().contains(QStringLiteral("not found")));
    // The pending edit is dropped first so that the delete is tested by itself. It fails for the
    // same reason: k1 is no longer there.
    rows.cancelUpdate();
    EXPECT_FALSE(rows.deleteCurrent());
}

TEST_P(RecordsetTest, OnlySingleTableSelectionsOfAKeyedTableAreWritable)
{
    // These selections leave no single row to write to: two are joins, one by a comma, two are
    // counts whose rows stand for several, and the last reads a table without a key.
    const char *statements[] = {
        "SELECT k.SubName, c.cName FROM KeyWord k JOIN Counter c ON c.cName = k.SubName",
        "SELECT KeyWord.SubName FROM KeyWord, Counter",
        "SELECT GroupName, COUNT(*) AS num FROM KeyWord GROUP BY GroupName",
        "SELECT COUNT(*) AS num FROM KeyWord",
        "SELECT cText FROM Note",
    };
    // The inserts give each statement a row to stand on. The first join needs a Counter named w1
    // to match, and the second is empty as long as Counter is.
    ASSERT_EQ(connection().execute(QStringLiteral("INSERT INTO Counter (cName) VALUES ('w1')")), 1);
    ASSERT_EQ(connection().execute(QStringLiteral("INSERT INTO Note (cText) VALUES ('n')")), 1);
    for (const char *sql : statements) {
        Recordset rows(connection());
        ASSERT_TRUE(rows.open(QString::fromLatin1(sql))) << sql << rows.errorText().toStdString();
        ASSERT_TRUE(rows.hasCurrentRow()) << sql;
        // The field may be set in memory; the refusal comes with update, so callers have to check
        // that result.
        rows.setField(0, QStringLiteral("changed"));
        EXPECT_FALSE(rows.update()) << sql;
        EXPECT_TRUE(rows.errorText().contains(QStringLiteral("written back")) ||
                    rows.errorText().contains(QStringLiteral("key")))
            << sql << " gave " << rows.errorText().toStdString();
        rows.cancelUpdate();
    }
    EXPECT_EQ(words(), (QStringList{"w1", "w2", "w3"}));
}

TEST_P(RecordsetTest, SelectionWithoutTheKeyIsWrittenBackByAHiddenKey)
{
    Recordset rows(connection());
    // The key is not selected, and the table has an alias that just one of the columns uses. The
    // recordset has to add the key to the statement itself without disturbing the condition, its
    // bound value or the order.
    ASSERT_TRUE(rows.open(QStringLiteral("SELECT k.GroupName, SubName FROM KeyWord k WHERE GroupName = ? "
                                         "ORDER BY iSerialNo"),
                          QVariantList{QStringLiteral("G")}))
        << rows.errorText().toStdString();
    // The key the recordset fetched for itself is no field of the caller's.
    EXPECT_EQ(rows.fieldCount(), 2);
    EXPECT_EQ(rows.fieldIndex(QStringLiteral("MID")), -1);
    // Index 2 is one past the caller's two fields. It must give no name, no value and no way to
    // write, although the recordset keeps a key for each row.
    EXPECT_TRUE(rows.fieldName(2).isEmpty());
    bool ok = true;
    rows.field(2, &ok);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(rows.setField(2, QStringLiteral("k9")));

    rows.setField(QStringLiteral("SubName"), QStringLiteral("one"));
    ASSERT_TRUE(rows.update()) << rows.errorText().toStdString();
    // The hidden key follows the cursor: the edit went to k1, and the delete here hits k2.
    rows.moveNext();
    ASSERT_TRUE(rows.deleteCurrent()) << rows.errorText().toStdString();
    EXPECT_EQ(words(), (QStringList{"one", "w3"}));

    // An added row gets its key back from the database, so it can be edited again.
    ASSERT_TRUE(rows.addNew());
    rows.setField(QStringLiteral("GroupName"), QStringLiteral("G"));
    rows.setField(QStringLiteral("SubName"), QStringLiteral("w4"));
    ASSERT_TRUE(rows.update()) << rows.errorText().toStdString();
    rows.setField(QStringLiteral("SubName"), QStringLiteral("w5"));
    ASSERT_TRUE(rows.update()) << rows.errorText().toStdString();
    const auto sortedWords = [&] {
        // The serial number of the added row is NULL, which SQLite sorts first and PostgreSQL
        // last. Sorting by word gives one expected order for both.
        QStringList sorted = words(); // the added row has no serial number
        sorted.sort();
        return sorted;
    };
    EXPECT_EQ(sortedWords(), (QStringList{"one", "w3", "w5"}));

    // Batch mode can be switched on for a recordset that is already open. From here on, leaving an
    // edited row keeps the change in memory until updateBatch, which finds both rows by their
    // hidden keys.
    rows.setBatchUpdates(true);
    rows.moveFirst();
    rows.setField(QStringLiteral("SubName"), QStringLiteral("b1"));
    rows.moveNext();
    rows.setField(QStringLiteral("SubName"), QStringLiteral("b3"));
    ASSERT_TRUE(rows.updateBatch()) << rows.errorText().toStdString();
    EXPECT_EQ(sortedWords(), (QStringList{"b1", "b3", "w5"}));
}

TEST_P(RecordsetTest, FieldTypesComeFromWhatTheDatabaseDeclares)
{
    // The names do not settle the types: iFile is a BLOB although iCount with the same first
    // letter is an INTEGER, and total is text. The type has to come from the declared column.
    createSchema(
        QStringLiteral("CREATE TABLE TypeRow (MID TEXT NOT NULL PRIMARY KEY, TID TEXT, tMakeDate DATETIME, "
                       "bN_Audit FLAG, iFile BLOB, cName TEXT, iCount INTEGER, dRate REAL, total TEXT, "
                       "bid TEXT)"));
    const struct
    {
        const char *field;
        FieldType type;
    } columns[] = {
        {"TID", FieldType::Text},   {"tMakeDate", FieldType::DateTime}, {"bN_Audit", FieldType::Flag},
        {"iFile", FieldType::Blob}, {"cName", FieldType::Text},         {"iCount", FieldType::Integer},
        {"dRate", FieldType::Real}, {"total", FieldType::Text},         {"bid", FieldType::Text},
    };
    // With rows and without, by the table's columns and through a join of two tables.
    ASSERT_EQ(
        connection().execute(QStringLiteral("INSERT INTO TypeRow (MID, TID, tMakeDate, bN_Audit) VALUES "
                                            "('r1', 'T9', '2026-03-07 09:05:03', 1)")),
        1);
    // The second statement returns no rows, so types cannot be guessed from values. The last one
    // mixes two tables, so each column has to be traced to its own.
    for (const char *sql :
         {"SELECT * FROM TypeRow", "SELECT * FROM TypeRow WHERE 1 = 0",
          "SELECT TID, tMakeDate, bN_Audit, iFile, cName, iCount, dRate, total, bid FROM TypeRow",
          "SELECT t.*, k.SubName FROM TypeRow t LEFT JOIN KeyWord k ON k.MID = t.MID"}) {
        Recordset rows(connection());
        ASSERT_TRUE(rows.open(QString::fromLatin1(sql))) << sql << rows.errorText().toStdString();
        for (const auto &c : columns) {
            const int index = rows.fieldIndex(QString::fromLatin1(c.field));
            ASSERT_GE(index, 0) << sql << " " << c.field;
            // Both sides are compared as int so that a failure prints numbers.
            EXPECT_EQ(int(rows.fieldType(index)), int(c.type)) << sql << " " << c.field;
        }
    }
    Recordset counted(connection());
    // A count has no column behind it and is an integer. The maximum of a flag column is still a
    // flag, so it can be shown as one.
    ASSERT_TRUE(counted.open(QStringLiteral("SELECT COUNT(*) AS num, MAX(bN_Audit) AS bAny FROM TypeRow")));
    EXPECT_EQ(counted.fieldType(0), FieldType::Integer);
    EXPECT_EQ(counted.fieldType(1), FieldType::Flag);
    // An index past the last column gives Text and no failure.
    EXPECT_EQ(counted.fieldType(9), FieldType::Text);
}

TEST_P(RecordsetTest, LocateAndFilter)
{
    Recordset rows(connection());
    ASSERT_TRUE(rows.open(all));
    // Text is located without regard to case, so W3 finds w3. A number is compared by its value.
    EXPECT_TRUE(rows.locate(QStringLiteral("SubName"), QStringLiteral("W3")));
    EXPECT_EQ(rows.position(), 2);
    EXPECT_TRUE(rows.locate(QStringLiteral("iSerialNo"), 2));
    EXPECT_EQ(rows.position(), 1);
    // A failed search leaves the cursor where it was, here on position 1 from the search before.
    EXPECT_FALSE(rows.locate(QStringLiteral("SubName"), QStringLiteral("none")));
    EXPECT_EQ(rows.position(), 1);

    // The filter hides the row with serial number 2 and puts the cursor on the first row that
    // passes. Counting and moving then work on the visible rows, so one step leads from w1 to w3.
    rows.setFilter([](const Recordset &r) { return r.field(QStringLiteral("iSerialNo")).toInt() != 2; });
    EXPECT_EQ(rows.recordCount(), 2);
    EXPECT_EQ(rows.field(QStringLiteral("SubName")).toText(), QStringLiteral("w1"));
    rows.moveNext();
    EXPECT_EQ(rows.field(QStringLiteral("SubName")).toText(), QStringLiteral("w3"));
    // A delete under a filter must remove the right row from the full list as well. Position 1
    // among the visible rows is w3, while in the full list it is w2.
    ASSERT_TRUE(rows.deleteCurrent()) << rows.errorText().toStdString();
    EXPECT_EQ(rows.recordCount(), 1);
    rows.clearFilter();
    // Without the filter w2 appears again beside w1, which makes 2 rows.
    EXPECT_EQ(rows.recordCount(), 2);
    EXPECT_EQ(words(), (QStringList{"w1", "w2"}));
}

TEST_P(RecordsetTest, BatchUpdatesGoTogetherOrNotAtAll)
{
    Recordset rows(connection());
    // Changes are now collected. The edit, the delete and the added row below all succeed in
    // memory, and the database still shows w1, w2 and w3 afterwards.
    rows.setBatchUpdates(true);
    ASSERT_TRUE(rows.open(all));
    rows.setField(QStringLiteral("SubName"), QStringLiteral("one"));
    rows.moveNext();
    ASSERT_TRUE(rows.deleteCurrent());
    rows.addNew();
    rows.setField(QStringLiteral("GroupName"), QStringLiteral("G"));
    rows.setField(QStringLiteral("SubName"), QStringLiteral("w3")); // clashes with the row kept
    rows.setField(QStringLiteral("iSerialNo"), 9);
    rows.update();
    EXPECT_TRUE(rows.hasPendingUpdates());
    EXPECT_EQ(words(), (QStringList{"w1", "w2", "w3"}));

    // The edit of w1 would pass on its own, but the new row breaks the unique index. The whole
    // batch is undone, so the words are unchanged and no transaction is left open on the
    // connection.
    EXPECT_FALSE(rows.updateBatch());
    EXPECT_FALSE(rows.errorText().isEmpty());
    EXPECT_EQ(words(), (QStringList{"w1", "w2", "w3"}));
    EXPECT_FALSE(connection().inTransaction());

    // The changes are still pending after the failure, so it is enough to correct the added row at
    // the end and send the batch again.
    rows.moveLast();
    rows.setField(QStringLiteral("SubName"), QStringLiteral("nine"));
    ASSERT_TRUE(rows.updateBatch()) << rows.errorText().toStdString();
    EXPECT_FALSE(rows.hasPendingUpdates());
    // The order follows the serial numbers 1, 3 and 9; w2 is gone by the pending delete.
    EXPECT_EQ(words(), (QStringList{"one", "w3", "nine"}));
    // The key generated for the added row is fetched back in batch mode as well.
    EXPECT_EQ(rows.field(QStringLiteral("MID")).toText().size(), 38);

    rows.moveFirst();
    rows.setField(QStringLiteral("SubName"), QStringLiteral("dropped"));
    rows.update();
    // Cancelling returns to the state of the last batch that was written, so the word is one and
    // not the original w1.
    rows.cancelBatch();
    EXPECT_EQ(rows.field(QStringLiteral("SubName")).toText(), QStringLiteral("one"));
    EXPECT_FALSE(rows.hasPendingUpdates());
}

TEST_P(RecordsetTest, ReadRowsGivesEveryRowUnderTheCallersNames)
{
    Recordset rows(connection());
    ASSERT_TRUE(rows.open(all));
    // The cursor is put on the last row to show that ReadRows starts from the first row wherever
    // it finds the recordset.
    rows.moveLast();
    // Names in another case than the table's (PostgreSQL reports them in lower case) and one
    // the selection lacks.
    const QStringList fields{QStringLiteral("SUBNAME"), QStringLiteral("iSerialNo"),
                             QStringLiteral("cMissing")};
    const QList<QVariantMap> read = ReadRows(rows, fields);
    ASSERT_EQ(read.size(), 3);
    for (int i = 0; i < read.size(); ++i) {
        // QVariantMap sorts its keys by character code, so the upper-case SUBNAME comes before
        // cMissing. The keys are spelled as the caller asked, not as the table or the provider has
        // them.
        EXPECT_EQ(read[i].keys(), QStringList({QStringLiteral("SUBNAME"), QStringLiteral("cMissing"),
                                               QStringLiteral("iSerialNo")}));
        EXPECT_EQ(read[i].value(QStringLiteral("SUBNAME")).toString(), QStringLiteral("w%1").arg(i + 1));
        EXPECT_EQ(read[i].value(QStringLiteral("iSerialNo")).toInt(), i + 1);
        // A field the selection lacks still gets an entry with a null value, so the maps have the
        // same keys for each row.
        EXPECT_TRUE(read[i].value(QStringLiteral("cMissing")).isNull());
    }
    // Reading uses the recordset's own cursor and leaves it at the end. A caller that needs a
    // current row afterwards has to move again.
    EXPECT_TRUE(rows.isEof());

    Recordset none(connection());
    ASSERT_TRUE(none.open(QStringLiteral("SELECT * FROM KeyWord WHERE GroupName = ?"),
                          QVariantList{QStringLiteral("X")}));
    // A result without rows gives an empty list, not one map of null values.
    EXPECT_TRUE(ReadRows(none, fields).isEmpty());
}

QELVO_BACKEND_TESTS(RecordsetTest);

} // namespace
