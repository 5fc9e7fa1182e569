/*
 * Moves drawings in TBX_File between paper states and checks which columns each step writes and
 * which it leaves alone. In these tests state 1 is written by SetMakingState, 2 by the issue and 3
 * by the audits. Most calls take a selection and its key values and rewrite the row found; the
 * deletion mark takes the key directly. The fixture seeds an issued F1 and an unissued F2, so both
 * changed and untouched columns can be seen. Reading goes through file(), apart from the data set
 * under test.
 */
#include "SqlDbFixture.h"

#include <functional>

namespace {

class PaperStateOperations : public SqlDbFixture
{
protected:
    // F1 has state 2, an issue time and serial number 3, which gives the tests something to clear
    // or keep. F2 has just a state, so its other columns show null until a call writes them.
    void fill() override
    {
        run(QStringLiteral(
                "INSERT INTO TBX_File (MID, cPaperState, bIssuanced, tIssuancetime, SerialNo) VALUES "
                "('F1', '2', 1, ?, 3)"),
            {issued});
        run(QStringLiteral("INSERT INTO TBX_File (MID, cPaperState) VALUES ('F2', '1')"));
    }
    // The column name is pasted into the statement, while the key is bound. Without a key the row
    // read is F1.
    QVariant file(const char *column, const char *mid = "F1")
    {
        return scalar(QStringLiteral("SELECT %1 FROM TBX_File WHERE MID = ?").arg(QLatin1String(column)),
                      {QString::fromLatin1(mid)});
    }
    // Seeding and checking share this one value, so an untouched issue time compares equal.
    const QDateTime issued{QDate(2026, 2, 1), QTime(10, 0, 0)};
    const QString byKey = QStringLiteral("SELECT * FROM TBX_File WHERE MID = ?");
    const QVariantList first{QStringLiteral("F1")};
};

TEST_P(PaperStateOperations, MakingStateClearsTheIssueFlagOnly)
{
    db.SetMakingState(byKey, first);
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(file("cPaperState").toString(), QStringLiteral("1"));
    EXPECT_EQ(file("bIssuanced").toInt(), 0);
    // Going back to the making state keeps the old issue time, so a filled tIssuancetime does not
    // by itself mean that the drawing is issued.
    EXPECT_EQ(file("tIssuancetime").toDateTime(), issued);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(PaperStateOperations, IssueThroughNamedColumns)
{
    // The caller names the columns, but the values for state and flag are fixed by the method: 2
    // and 1.
    db.UpDataDBIsIssueInfo(byKey, QStringLiteral("2026-3-7 9:5:3"), QStringLiteral("cPaperState"),
                           QStringLiteral("bIssuanced"), QStringLiteral("tIssuancetime"),
                           QVariantList{QStringLiteral("F2")});
    EXPECT_EQ(file("cPaperState", "F2").toString(), QStringLiteral("2"));
    EXPECT_EQ(file("bIssuanced", "F2").toInt(), 1);
    EXPECT_EQ(file("tIssuancetime", "F2").toDateTime(), QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3)));
    EXPECT_TRUE(boxes.boxes().isEmpty());
    // A column the row does not have is reported by its setter; the others are still written.
    db.UpDataDBIsIssueInfo(byKey, QStringLiteral("x"), QStringLiteral("cState"), QStringLiteral("bNoSuch"),
                           QStringLiteral("cDescription"), QVariantList{QStringLiteral("F2")});
    EXPECT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(file("cState", "F2").toString(), QStringLiteral("2"));
    // The third column is a text column this time, so "x" is stored as it is and is not refused as
    // an unreadable time.
    EXPECT_EQ(file("cDescription", "F2").toString(), QStringLiteral("x"));
}

TEST_P(PaperStateOperations, AuditsWriteTheirColumns)
{
    const QDateTime audited(QDate(2026, 3, 7), QTime(9, 5, 3));
    // The three audits should leave the same state, auditor and time. A case names the column that
    // receives the state and says whether the audit also issues the drawing.
    struct PaperStateOperationsCase
    {
        const char *name;
        // Wrapping each call gives them one signature, since their parameters differ:
        // SetAutoAuditMarkFile takes the time before the name, the other two the name first.
        std::function<void(CSQLDataSetBase &, const QString &, const QVariantList &)> audit;
        const char *stateColumn;
        bool issues; // writes bIssuanced and tIssuancetime too
    };
    const QList<PaperStateOperationsCase> cases = {
        {"SetQofFileAuditState",
         [](CSQLDataSetBase &db, const QString &sql, const QVariantList &key) {
             db.SetQofFileAuditState(sql, QStringLiteral("Eve"), QStringLiteral("2026-3-7 9:5:3"), 0, key);
         },
         "cPaperState", true},
        {"UpDataDBAuditInfo",
         [](CSQLDataSetBase &db, const QString &sql, const QVariantList &key) {
             db.UpDataDBAuditInfo(sql, QStringLiteral("Eve"), QStringLiteral("2026-3-7 9:5:3"),
                                  QStringLiteral("cPaperState"), QStringLiteral("cAuditMan"),
                                  QStringLiteral("tAuditDate"), 0, key);
         },
         "cPaperState", false},
        {"SetAutoAuditMarkFile",
         [](CSQLDataSetBase &db, const QString &sql, const QVariantList &key) {
             db.SetAutoAuditMarkFile(sql, QStringLiteral("2026-3-7 9:5:3"), QStringLiteral("Eve"), 0, key);
         },
         "cState", true},
    };
    for (const PaperStateOperationsCase &c : cases) {
        // F9 is built anew for each case, so values left by the previous audit cannot make a check
        // pass.
        run(QStringLiteral("DELETE FROM TBX_File WHERE MID = 'F9'"));
        run(QStringLiteral("INSERT INTO TBX_File (MID, bIssuanced, SerialNo) VALUES ('F9', 0, 3)"));
        c.audit(db, byKey, QVariantList{QStringLiteral("F9")});
        EXPECT_EQ(file(c.stateColumn, "F9").toString(), QStringLiteral("3")) << c.name;
        EXPECT_EQ(file("cAuditMan", "F9").toString(), QStringLiteral("Eve")) << c.name;
        EXPECT_EQ(file("tAuditDate", "F9").toDateTime(), audited) << c.name;
        // The flag was seeded as 0, so an audit that does not issue must leave that 0 and a null
        // issue time.
        EXPECT_EQ(file("bIssuanced", "F9").toInt(), c.issues ? 1 : 0) << c.name;
        EXPECT_EQ(file("tIssuancetime", "F9").isNull(), !c.issues) << c.name;
        if (c.issues) {
            EXPECT_EQ(file("tIssuancetime", "F9").toDateTime(), audited) << c.name;
        }
        EXPECT_EQ(file("SerialNo", "F9").toInt(), 3) << c.name; // 0 keeps the number
        EXPECT_FALSE(db.IsOpen()) << c.name;
    }
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(PaperStateOperations, LaterAuditOverwrites)
{
    // The serial number goes from the seeded 3 to 4 and then 5. The third call passes empty texts
    // and 0, which keep Fay, her date and the 5.
    db.SetQofFileAuditState(byKey, QStringLiteral("Eve"), QStringLiteral("2026-3-7 9:5:3"), 4, first);
    db.SetQofFileAuditState(byKey, QStringLiteral("Fay"), QStringLiteral("2026-3-8 9:5:3"), 5, first);
    db.SetQofFileAuditState(byKey, QString(), QString(), 0, first);
    EXPECT_EQ(file("cAuditMan").toString(), QStringLiteral("Fay"));
    EXPECT_EQ(file("tAuditDate").toDateTime(), QDateTime(QDate(2026, 3, 8), QTime(9, 5, 3)));
    EXPECT_EQ(file("SerialNo").toInt(), 5);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(PaperStateOperations, DeletionMark)
{
    // No time is passed; the method marks the row and takes the deletion time from the clock.
    db.UpDataTbxFileSlaveDelAndDelTime(QStringLiteral("F2"));
    EXPECT_EQ(file("bIsDelete", "F2").toInt(), 1);
    EXPECT_LE(qAbs(file("tdeletetime", "F2").toDateTime().secsTo(QDateTime::currentDateTime())), 5);
    // F1 was not addressed and must stay unmarked, with its flag still null.
    EXPECT_TRUE(file("bIsDelete").isNull());
    // A key without a row is passed over silently, and the count below stays at the one marked
    // drawing.
    db.UpDataTbxFileSlaveDelAndDelTime(QStringLiteral("moved"));
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM TBX_File WHERE bIsDelete = 1")).toInt(), 1);
}

TEST_P(PaperStateOperations, NoRowAndFailedOpen)
{
    // A selection that finds no row is not an error and raises no report.
    db.SetMakingState(byKey, QVariantList{QStringLiteral("none")});
    EXPECT_TRUE(boxes.boxes().isEmpty());
    // A selection that cannot be opened is reported twice, once under "Open" and once under the
    // application's title.
    db.SetMakingState(QStringLiteral("SELECT * FROM NoSuchTable"));
    EXPECT_EQ(captions(), QStringList({QStringLiteral("Open"), AfxGetAppTitle()}));
    // F1 still has its seeded state, so neither of the two calls reached it.
    EXPECT_EQ(file("cPaperState").toString(), QStringLiteral("2"));
}

QELVO_BACKEND_TESTS(PaperStateOperations);

} // namespace
