/*
 * Checks how the data set wrapper reads, writes and converts single fields, against a Sample table
 * of three rows and a TypedRow table. Most tests open one row, call the typed readers or writers,
 * and then look at the returned value, at the error flag m_bError and at the message boxes
 * recorded. Field writes reach the table only through Update(), so the writing tests open the row
 * again or run a separate query to see the stored value. The later tests cover the calls that take
 * a whole statement and open it themselves.
 */
#include "SqlDbFixture.h"

#include <QApplication>
#include <QDateTime>
#include <QLocale>

#include <functional>

namespace {

class FieldValues : public SqlDbFixture
{
protected:
    // Three rows of decreasing content: m1 has a value in each column named here, m2 only a name
    // and a cleared flag, and m3 nothing but its key. The tests choose a row by what they need to
    // be absent.
    void fill() override
    {
        run(QStringLiteral("INSERT INTO Sample (MID, cName, iCount, fSize, tMakeDate, bIsDelete) VALUES (?, "
                           "?, ?, ?, ?, ?)"),
            {QStringLiteral("m1"), QStringLiteral("中文 name"), 1, 2.5,
             QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3)), 1});
        run(QStringLiteral("INSERT INTO Sample (MID, cName, bIsDelete) VALUES ('m2', 'abc', 0)"));
        run(QStringLiteral("INSERT INTO Sample (MID) VALUES ('m3')"));
    }
    // Makes the row with this key the current one of db. An assertion that fails here leaves only
    // this helper, and the calling test runs on.
    void openRow(const char *mid)
    {
        ASSERT_EQ(db.Open(QString(), QStringLiteral("SELECT * FROM Sample WHERE MID = ?"),
                          QVariantList{QString::fromUtf8(mid)}),
                  1);
        ASSERT_FALSE(db.IsEof());
    }
};

// Positions count from 0 in the column order of the table: 1 is cName, 4 is tMakeDate and 5 is
// bIsDelete.
TEST_P(FieldValues, ReadsOfEachTypeAndOfNulls)
{
    openRow("m1");
    EXPECT_EQ(db.GetFieldValue(QStringLiteral("cName")), QStringLiteral("中文 name"));
    EXPECT_EQ(db.GetFieldValue(QStringLiteral("iCount")), QStringLiteral("1"));
    EXPECT_EQ(db.GetFieldValue(QStringLiteral("tMakeDate")), QStringLiteral("2026-03-07 09:05:03"));
    // The same column reads differently by position: the name gives the fixed "yyyy-MM-dd
    // HH:mm:ss" form, the position the short form of the system locale. Text meant for storing or
    // comparing must therefore be read by name.
    EXPECT_EQ(db.GetFieldValue(4),
              QLocale::system().toString(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3)), QLocale::ShortFormat));
    EXPECT_EQ(db.GetFieldValueN(QStringLiteral("iCount")), 1);
    EXPECT_DOUBLE_EQ(db.GetFieldValueD(QStringLiteral("fSize")), 2.5);
    EXPECT_EQ(db.GetFieldValueB(QStringLiteral("bIsDelete")), 1);
    EXPECT_EQ(db.GetFieldValueB(QStringLiteral("iCount")), 0); // an integer column is no flag
    bool flag = false;
    // The return value tells whether the read worked, and the flag itself comes back through the
    // second argument.
    EXPECT_EQ(db.GetCollect(5L, flag), 1);
    EXPECT_TRUE(flag);
    // The read succeeds although iCount is no flag column. The flag is still true from the read
    // before, so false shows that it was overwritten, even though the column holds 1.
    EXPECT_EQ(db.GetCollect("iCount", flag), 1);
    EXPECT_FALSE(flag);
    EXPECT_EQ(db.GetFieldType(QStringLiteral("tMakeDate")), int(adDBTimeStamp));
    EXPECT_EQ(db.GetFieldType(QStringLiteral("bIsDelete")), int(adBoolean));
    EXPECT_EQ(db.GetFieldType(QStringLiteral("cName")), int(adVarWChar));
    // An unknown column is answered with adEmpty.
    EXPECT_EQ(db.GetFieldType(QStringLiteral("none")), int(adEmpty));
    // PostgreSQL folds the names of a "SELECT *" to lower case.
    EXPECT_EQ(db.LoadListColumnStr(1).compare(QStringLiteral("cName"), Qt::CaseInsensitive), 0);

    // A NULL reads as an empty text or as zero and is no error: neither the flag nor a box is
    // raised. A caller cannot tell it from a stored zero by these readers.
    openRow("m3");
    EXPECT_EQ(db.GetFieldValue(QStringLiteral("tMakeDate")), QString());
    EXPECT_EQ(db.GetFieldValue(1), QString());
    EXPECT_EQ(db.GetFieldValueN(QStringLiteral("iCount")), 0);
    EXPECT_DOUBLE_EQ(db.GetFieldValueD(QStringLiteral("fSize")), 0.0);
    EXPECT_EQ(db.GetFieldValueB(QStringLiteral("bIsDelete")), 0);
    EXPECT_EQ(db.m_bError, 0);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// Each reader is given a field it cannot deliver. It must return its empty value, set m_bError and
// show exactly one box with an OK button.
TEST_P(FieldValues, FailedReadsReportInFormBAndSetTheFlag)
{
    // The boxes of these readers carry the application's display name as caption, so the test sets
    // a known one.
    QApplication::setApplicationDisplayName(QStringLiteral("Sketchloom"));
    openRow("m2");
    const struct
    {
        const char *what;
        std::function<bool(CSQLDataSetBase &)> read;
    } cases[] = {
        {"text of a missing field",
         [](CSQLDataSetBase &d) { return d.GetFieldValue(QStringLiteral("none")).isEmpty(); }},
        {"text by a position beyond the fields",
         [](CSQLDataSetBase &d) { return d.GetFieldValue(99).isEmpty(); }},
        {"integer of a text",
         [](CSQLDataSetBase &d) { return d.GetFieldValueN(QStringLiteral("cName")) == 0; }},
        {"double of a text",
         [](CSQLDataSetBase &d) { return d.GetFieldValueD(QStringLiteral("cName")) == 0.0; }},
        {"flag of a missing field",
         [](CSQLDataSetBase &d) { return d.GetFieldValueB(QStringLiteral("none")) == 0; }},
        {"collect of a missing field",
         [](CSQLDataSetBase &d) {
             // Starting from true proves that a failed read stores false and does not leave the
             // caller's variable alone.
             bool out = true;
             return d.GetCollect(42L, out) == 0 && !out;
         }},
    };
    for (const auto &c : cases) {
        // Both records are reset before each read, so that the flag and the single box belong to
        // this case.
        db.m_bError = 0;
        boxes.clear();
        EXPECT_TRUE(c.read(db)) << c.what;
        EXPECT_EQ(db.m_bError, 1) << c.what;
        ASSERT_EQ(boxes.boxes().size(), 1) << c.what;
        EXPECT_EQ(boxes.boxes()[0].caption, QStringLiteral("Sketchloom")) << c.what;
        EXPECT_EQ(boxes.boxes()[0].type, unsigned(MB_OK)) << c.what;
    }
    // Steps past the only row. Reading a column that does exist must then fail as well, because
    // there is no current row.
    db.MoveLast();
    db.MoveNext();
    db.m_bError = 0;
    EXPECT_EQ(db.GetFieldValue(QStringLiteral("cName")), QString());
    EXPECT_EQ(db.m_bError, 1);
}

// Whether a blank value is written depends on its type. By name, an empty text and a zero double
// leave the column as it was, while a zero integer is stored. So iCount goes from 1 to 0, but
// fSize stays at 2.5.
TEST_P(FieldValues, WritersSkipEmptyTextsAndZeroMeasures)
{
    openRow("m1");
    db.SetFieldValue(QStringLiteral("cName"), QString());
    db.SetFieldValue(QStringLiteral("fSize"), 0.0, 1);
    db.SetFieldValue(QStringLiteral("iCount"), 0);
    // Parts of one digit are accepted and come back padded, as 2026-01-05 08:03:09.
    db.SetFieldValue(QStringLiteral("tMakeDate"), QStringLiteral("2026-1-5 8:3:9"));
    // The overload by position takes text for a flag column too: "0" clears the flag that m1 had
    // set.
    db.SetFieldValue(5u, QStringLiteral("0"));
    EXPECT_TRUE(db.Update());
    EXPECT_EQ(db.m_bError, 0);
    // Opened again, so that the values below come from the table and not from the edited
    // recordset.
    openRow("m1");
    EXPECT_EQ(db.GetFieldValue(QStringLiteral("cName")), QStringLiteral("中文 name"));
    EXPECT_DOUBLE_EQ(db.GetFieldValueD(QStringLiteral("fSize")), 2.5);
    EXPECT_EQ(db.GetFieldValue(QStringLiteral("iCount")), QStringLiteral("0"));
    EXPECT_EQ(db.GetFieldValue(QStringLiteral("tMakeDate")), QStringLiteral("2026-01-05 08:03:09"));
    EXPECT_EQ(db.GetFieldValueB(QStringLiteral("bIsDelete")), 0);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// Sets the flag by name and clears it by position, with an Update() after each, since the stored
// value is checked by a query of its own. An unknown column gives 0.
TEST_P(FieldValues, PutCollectStoresAFlag)
{
    openRow("m2");
    EXPECT_EQ(db.PutCollect(QStringLiteral("bIsDelete"), true), 1);
    EXPECT_TRUE(db.Update());
    EXPECT_EQ(scalar(QStringLiteral("SELECT bIsDelete FROM Sample WHERE MID = 'm2'")).toInt(), 1);
    openRow("m2");
    EXPECT_EQ(db.PutCollect(5L, false), 1);
    EXPECT_TRUE(db.Update());
    EXPECT_EQ(scalar(QStringLiteral("SELECT bIsDelete FROM Sample WHERE MID = 'm2'")).toInt(), 0);
    EXPECT_EQ(db.PutCollect(QStringLiteral("none"), true), 0);
}

// Each failed write sets m_bError. The last argument of the double overload decides only about the
// message box, so the count stays at 1 with 0 and grows to 2 with 1.
TEST_P(FieldValues, FailedWritesSetTheFlag)
{
    openRow("m1");
    db.SetFieldValue(QStringLiteral("tMakeDate"), QStringLiteral("not a time"));
    EXPECT_EQ(db.m_bError, 1);
    EXPECT_EQ(boxes.boxes().size(), 1);
    // Cleared so that the silent failure below has to set it again.
    db.m_bError = 0;
    db.SetFieldValue(QStringLiteral("none"), 2.5, 0); // report switch off
    EXPECT_EQ(db.m_bError, 1);
    EXPECT_EQ(boxes.boxes().size(), 1);
    db.SetFieldValue(QStringLiteral("none"), 2.5, 1);
    EXPECT_EQ(boxes.boxes().size(), 2);
}

TEST_P(FieldValues, UpdateFailureIsReported)
{
    ASSERT_EQ(
        db.Open(QString(), QStringLiteral("SELECT s.cName FROM Sample s JOIN Sample t ON t.MID = s.MID")),
        1); // two tables: no row to write back to
    db.SetFieldValue(QStringLiteral("cName"), QStringLiteral("x"));
    // Cleared after the field write, so that the flag seen below comes from Update() itself.
    db.m_bError = 0;
    EXPECT_FALSE(db.Update());
    EXPECT_EQ(db.m_bError, 1);
    EXPECT_EQ(boxes.boxes().size(), 1);
}

// Types follow the column's declaration and not the first letter of its name: TID begins with a T
// like a time column, yet it is text. Each row of the table gives the expected type, the text
// written by position and the text read back by name.
TEST_P(FieldValues, ColumnTypesComeFromTheSchema)
{
    run(QStringLiteral("INSERT INTO TypedRow (MID) VALUES ('r1')"));
    const struct
    {
        const char *column;
        int adoType;
        const char *written; // by position
        const char *read;    // by name
    } cases[] = {
        {"TID", adVarWChar, "T9", "T9"},
        {"tMakeDate", adDBTimeStamp, "2026-3-7 9:5:3", "2026-03-07 09:05:03"},
        {"bN_Audit", adBoolean, "1", "1"},
        {"iFile", adLongVarBinary, nullptr, ""},
        {"cName", adVarWChar, "tName", "tName"},
    };
    // The columns stand in the order of the cases, because the loop below uses one index for both.
    const QString typed =
        QStringLiteral("SELECT TID, tMakeDate, bN_Audit, iFile, cName FROM TypedRow WHERE MID = ?");
    const QVariantList row{QStringLiteral("r1")};
    ASSERT_EQ(db.Open(QString(), typed, row), 1);
    for (unsigned i = 0; i < std::size(cases); ++i) {
        const QString column = QString::fromLatin1(cases[i].column);
        EXPECT_EQ(db.GetFieldType(column), cases[i].adoType) << cases[i].column;
        EXPECT_EQ(db.GetFieldType(long(i)), cases[i].adoType) << cases[i].column;
        // The blob column has no text to write. It stays NULL and is read as an empty text.
        if (cases[i].written)
            db.SetFieldValue(i, QString::fromLatin1(cases[i].written));
    }
    EXPECT_TRUE(db.Update());
    EXPECT_EQ(db.m_bError, 0);
    EXPECT_TRUE(boxes.boxes().isEmpty()) << captions().join(u' ').toStdString();
    ASSERT_EQ(db.Open(QString(), typed, row), 1);
    for (const auto &c : cases)
        EXPECT_EQ(db.GetFieldValue(QString::fromLatin1(c.column)), QString::fromLatin1(c.read)) << c.column;
    EXPECT_EQ(db.GetFieldValueB(QStringLiteral("bN_Audit")), 1);
    // A text column read as a flag gives 0, just as an integer column does.
    EXPECT_EQ(db.GetFieldValueB(QStringLiteral("TID")), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT TID FROM TypedRow")).toString(), QStringLiteral("T9"));
}

// Both rows match the statement and the ORDER BY puts m1 first, so m1 changes and m2 keeps "abc".
// The sort order of the statement thus decides which row is written.
TEST_P(FieldValues, UpDataDBFieldValWritesOnlyTheFirstRow)
{
    const QString all = QStringLiteral("SELECT * FROM Sample WHERE MID IN (?, ?) ORDER BY MID");
    db.UpDataDBFieldVal(all, QStringLiteral("cName"), QStringLiteral("first"),
                        QVariantList{QStringLiteral("m1"), QStringLiteral("m2")});
    db.UpDataDBFieldVal(all, QStringLiteral("iCount"), 7,
                        QVariantList{QStringLiteral("m1"), QStringLiteral("m2")});
    // After a write the recordset is closed.
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(scalar(QStringLiteral("SELECT cName FROM Sample WHERE MID = 'm1'")).toString(),
              QStringLiteral("first"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT iCount FROM Sample WHERE MID = 'm1'")).toInt(), 7);
    EXPECT_EQ(scalar(QStringLiteral("SELECT cName FROM Sample WHERE MID = 'm2'")).toString(),
              QStringLiteral("abc"));
    // No row matches, so nothing is written and nothing reported, but the recordset stays open,
    // unlike after a write.
    db.UpDataDBFieldVal(QStringLiteral("SELECT * FROM Sample WHERE MID = 'none'"), QStringLiteral("cName"),
                        QStringLiteral("x"));
    EXPECT_TRUE(db.IsOpen());
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// The three rows of fill() and the nine added here make the 12 that both counting calls return.
TEST_P(FieldValues, SingleValueQueries)
{
    for (int i = 0; i < 9; ++i)
        run(QStringLiteral("INSERT INTO Sample (MID) VALUES (?)"), {QStringLiteral("x%1").arg(i)});
    // The alias matters: GetDBRecordNum and DBIsHaveRecord look for a column called num, whereas
    // GetRowsCount below manages without an alias.
    const QString count = QStringLiteral("SELECT COUNT(*) AS num FROM Sample WHERE MID LIKE ?");
    EXPECT_EQ(db.GetDBRecordNum(count, QVariantList{QStringLiteral("%")}), 12);
    EXPECT_EQ(db.GetRowsCount(QStringLiteral("SELECT COUNT(*) FROM Sample")), 12);
    // A statement that yields no row counts as 0 and is not an error.
    EXPECT_EQ(db.GetRowsCount(QStringLiteral("SELECT iCount FROM Sample WHERE MID = 'none'")), 0);
    EXPECT_EQ(db.DBIsHaveRecord(count, QVariantList{QStringLiteral("m1")}), 1);
    EXPECT_EQ(db.DBIsHaveRecord(count, QVariantList{QStringLiteral("none")}), 0);
    EXPECT_EQ(db.IsCurFieldReturnInfo(QStringLiteral("SELECT bIsDelete FROM Sample WHERE MID = ?"),
                                      QStringLiteral("bIsDelete"), QVariantList{QStringLiteral("m1")}),
              1);
    EXPECT_EQ(db.GetCurStrFieldVal(QStringLiteral("SELECT cName FROM Sample WHERE MID = ?"),
                                   QStringLiteral("cName"), QVariantList{QStringLiteral("m2")}),
              QStringLiteral("abc"));
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(db.m_bError, 0);
}

// The calls differ in what they report. A result without the num column is reported by
// GetDBRecordNum but passed over silently by DBIsHaveRecord, which does report a statement that
// fails. Both return 0 in either case, so the return value alone does not show a failure.
TEST_P(FieldValues, SingleValueQueriesOnFailures)
{
    QApplication::setApplicationDisplayName(QStringLiteral("Sketchloom"));
    EXPECT_EQ(db.GetDBRecordNum(QStringLiteral("SELECT COUNT(*) AS other FROM Sample")), 0);
    EXPECT_EQ(captions(), QStringList{QStringLiteral("Sketchloom")});
    boxes.clear();
    EXPECT_EQ(db.DBIsHaveRecord(QStringLiteral("SELECT COUNT(*) AS num FROM NoSuchTable")), 0);
    EXPECT_EQ(captions(), QStringList{QStringLiteral("ERROR DISPLAY")});
    boxes.clear();
    EXPECT_EQ(db.DBIsHaveRecord(QStringLiteral("SELECT COUNT(*) AS other FROM Sample")), 0);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    // With no row to read, the answer is an empty text and the error flag is set, unlike in
    // GetRowsCount, which takes a missing row for 0.
    EXPECT_EQ(db.GetCurStrFieldVal(QStringLiteral("SELECT cName FROM Sample WHERE MID = 'none'"),
                                   QStringLiteral("cName")),
              QString());
    EXPECT_EQ(db.m_bError, 1);
    boxes.clear();
    EXPECT_EQ(db.GetRowsCount(QStringLiteral("SELECT COUNT(*) FROM NoSuchTable")), 0);
    // One failure gives two boxes: the first from Open, the second from GetRowsCount itself.
    EXPECT_EQ(captions(), QStringList({QStringLiteral("Open"), QStringLiteral("錯誤提示")}));
    EXPECT_EQ(db.m_bError, 1);
}

QELVO_BACKEND_TESTS(FieldValues);

} // namespace
