/*
 * Follows entries of the operation log from the call that writes them to the stored row, including
 * how times, durations and empty texts arrive there. New rows come from NewQoLogManager with given
 * times or from RecordQoLogManagerInfo with the current time, and UpDataQoLogManager rewrites a
 * selected row. Results are read through the data set itself where its text form matters, and
 * through scalar() where a null must be told from an empty text. Reading through the data set
 * opens a new selection, so its state has to be checked before logValue is called.
 */
#include "SqlDbFixture.h"

namespace {

class OperationLog : public SqlDbFixture
{
protected:
    // The default condition accepts any row, which gives a definite answer while the table holds
    // one entry. With more rows, pass a condition such as the MID.
    QString logValue(const char *column, const QString &where = QStringLiteral("1 = 1"))
    {
        // ExecSql leaves the selection on the data set, and GetFieldValue then reads from it by
        // column name.
        db.ExecSql(QStringLiteral("SELECT %1 FROM QoLogManager WHERE %2").arg(QLatin1String(column), where));
        return db.GetFieldValue(QString::fromLatin1(column));
    }
};

TEST_P(OperationLog, NewRowCarriesTheProgramAndTypedTimes)
{
    db.NewQoLogManager(QStringLiteral("Edit"), QStringLiteral("opened"), QStringLiteral("2026-3-7 9:5:3"),
                       QStringLiteral("2026-3-7 9:35:3"), 30.0, QStringLiteral("F1"),
                       QStringLiteral("coat.qod"), QStringLiteral("owner"), QStringLiteral("me"),
                       QStringLiteral("{CA6BFF78-322C-4EA9-94AF-0BF243459C4E}"));
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(db.m_bError, 0);
    // This value is not among the arguments; NewQoLogManager fills it in by itself.
    EXPECT_EQ(logValue("cAttriFunction"), QStringLiteral("TavoCAD"));
    // The time was passed without leading zeros and comes back padded, so it went through a date
    // and was not copied as text.
    EXPECT_EQ(logValue("tStartTime"), QStringLiteral("2026-03-07 09:05:03"));
    EXPECT_EQ(logValue("tEndTime"), QStringLiteral("2026-03-07 09:35:03"));
    EXPECT_EQ(logValue("iTimeLength"), QStringLiteral("30"));
    EXPECT_EQ(logValue("cAttriPerson"), QStringLiteral("owner"));
    EXPECT_EQ(logValue("cBranchCode"), QStringLiteral("{CA6BFF78-322C-4EA9-94AF-0BF243459C4E}"));
    EXPECT_EQ(logValue("MID").size(), 38); // the table's default key
}

TEST_P(OperationLog, ADurationIsStoredAsTheSameWholeMinutesOnEveryBackEnd)
{
    const struct
    {
        double duration;
        const char *stored;
    } cases[] = {{2.5, "3"}, {2.4, "2"}, {29.5, "30"}, {1.0, "1"}};
    for (const auto &c : cases) {
        // The table is emptied for each case because logValue reads without a condition and could
        // otherwise return an earlier duration.
        run(QStringLiteral("DELETE FROM QoLogManager"));
        db.NewQoLogManager(QStringLiteral("Edit"), QStringLiteral("opened"), QStringLiteral("2026-3-7 9:5:3"),
                           QStringLiteral("2026-3-7 9:8:3"), c.duration, QStringLiteral("F1"),
                           QStringLiteral("coat.qod"), QStringLiteral("owner"), QStringLiteral("me"),
                           QString());
        EXPECT_EQ(logValue("iTimeLength"), QString::fromLatin1(c.stored)) << c.duration;
    }
}

TEST_P(OperationLog, ZeroDurationAndEmptyTextsStayUnset)
{
    db.NewQoLogManager(QStringLiteral("Save"), QString(), QStringLiteral("2026-3-7 9:5:3"),
                       QStringLiteral("2026-3-7 9:5:3"), 0.0, QStringLiteral("F1"), QString(), QString(),
                       QStringLiteral("me"), QString());
    // A duration of 0.0 is left out and stays null; it is not stored as 0.
    EXPECT_TRUE(scalar(QStringLiteral("SELECT iTimeLength FROM QoLogManager")).isNull());
    EXPECT_TRUE(scalar(QStringLiteral("SELECT cMoveDescribe FROM QoLogManager")).isNull());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM QoLogManager")).toInt(), 1);
}

TEST_P(OperationLog, FailedAddIsReportedUnderTheTableName)
{
    // The end time is empty and raises no report, so the one counted below belongs to the
    // unreadable start time.
    db.NewQoLogManager(QStringLiteral("Edit"), QString(), QStringLiteral("not a time"), QString(), 0.0,
                       QStringLiteral("F1"), QString(), QString(), QString(), QString());
    // The failing column is reported and skipped; the row is still stored.
    EXPECT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM QoLogManager WHERE tStartTime IS NULL")).toInt(),
              1);
    // Without a connection the row cannot be added at all. The failed open is reported first, then
    // the failed add under the table's name.
    db.m_pConnection.reset();
    boxes.clear();
    db.NewQoLogManager(QStringLiteral("Edit"), QString(), QString(), QString(), 0.0, QStringLiteral("F1"),
                       QString(), QString(), QString(), QString());
    EXPECT_EQ(captions(), QStringList({QStringLiteral("Open"), QStringLiteral("QoLogManager")}));
}

TEST_P(OperationLog, RewriteChangesOnlyTheFirstRow)
{
    // Both rows share the file and the start time, so the selection below matches both. Its ORDER
    // BY MID makes {A} the first one and decides which row is rewritten.
    for (const char *mid : {"{A}", "{B}"})
        run(QStringLiteral("INSERT INTO QoLogManager (MID, cFileMID, cMoveType, tStartTime) VALUES (?, 'F1', "
                           "'Edit', ?)"),
            {QString::fromLatin1(mid), QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3))});
    // The drawing program's selection of its running edit, without the table's key.
    const QString running =
        QStringLiteral("SELECT cMoveType, cMoveDescribe, tStartTime, tEndTime, iTimeLength "
                       "FROM QoLogManager WHERE cFileMID = ? AND tStartTime = ? ORDER BY MID");
    // The list fills the question marks in order: first the file, then the start time as a typed
    // value.
    db.UpDataQoLogManager(running, QStringLiteral("Saved"), QStringLiteral("done"),
                          QStringLiteral("2026-3-7 9:5:3"), QStringLiteral("2026-3-7 10:5:3"), 60.0,
                          QVariantList{QStringLiteral("F1"), QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3))});
    EXPECT_TRUE(boxes.boxes().isEmpty());
    // This must be asked before logValue, which opens the data set again.
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(logValue("cMoveType", QStringLiteral("MID = '{A}'")), QStringLiteral("Saved"));
    EXPECT_EQ(logValue("tEndTime", QStringLiteral("MID = '{A}'")), QStringLiteral("2026-03-07 10:05:03"));
    EXPECT_EQ(logValue("cMoveType", QStringLiteral("MID = '{B}'")), QStringLiteral("Edit"));
    // A selection without rows changes nothing and is not reported.
    db.UpDataQoLogManager(running, QStringLiteral("x"), QString(), QString(), QString(), 0.0,
                          QVariantList{QStringLiteral("none"), QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3))});
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(OperationLog, RewriteSeesOnlyTheSelectedColumnsAndRefusesTwoTables)
{
    run(QStringLiteral("INSERT INTO TBX_File (MID, cFileName) VALUES ('F1', 'coat.qod')"));
    run(QStringLiteral("INSERT INTO QoLogManager (MID, cFileMID, cMoveType) VALUES ('{A}', 'F1', 'Edit')"));
    // The selection leaves out MID, yet the caller must see exactly the five columns it named,
    // with indexes 0 to 4.
    ASSERT_EQ(db.Open(QString(),
                      QStringLiteral("SELECT cMoveType, cMoveDescribe, tStartTime, tEndTime, "
                                     "iTimeLength FROM QoLogManager WHERE cFileMID = ?"),
                      QVariantList{QStringLiteral("F1")}),
              1);
    EXPECT_EQ(db.GetFieldCount(), 5);
    // The comparison ignores case, so a back end may return the column name in its own spelling.
    EXPECT_EQ(db.LoadListColumnStr(4).compare(QStringLiteral("iTimeLength"), Qt::CaseInsensitive), 0);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_TRUE(db.LoadListColumnStr(5).isEmpty()); // the key fetched for the write-back is no field
    EXPECT_EQ(boxes.boxes().size(), 1);
    boxes.clear();
    EXPECT_EQ(db.GetFieldType(5L), int(adEmpty));
    // The flag is set back so that the 1 expected below can come from GetFieldValue alone.
    db.m_bError = 0;
    EXPECT_TRUE(db.GetFieldValue(5).isEmpty());
    EXPECT_EQ(db.m_bError, 1);
    db.Close();

    boxes.clear();
    // A joined selection can be read but not written back. The update is refused with a report
    // that mentions the JOIN, and the entry keeps 'Edit'.
    db.UpDataQoLogManager(
        QStringLiteral("SELECT l.cMoveType, l.cMoveDescribe, l.tStartTime, l.tEndTime, "
                       "l.iTimeLength FROM QoLogManager l JOIN TBX_File f ON f.MID = l.cFileMID"),
        QStringLiteral("Saved"), {}, {}, {}, 0.0);
    EXPECT_EQ(boxes.boxes().size(), 1); // Update's report
    EXPECT_TRUE(boxes.boxes().first().text.contains(QStringLiteral("JOIN")))
        << boxes.boxes().first().text.toStdString();
    EXPECT_EQ(logValue("cMoveType"), QStringLiteral("Edit"));
}

TEST_P(OperationLog, MomentaryActionReadsTheFilesRow)
{
    run(QStringLiteral("INSERT INTO TBX_File (MID, cFileName, cMaker) VALUES ('F1', 'coat.qod', 'Ann')"));
    // File name and person are not passed. They are taken from the TBX_File row with this key,
    // where cMaker becomes cAttriPerson.
    db.RecordQoLogManagerInfo(QStringLiteral("Audit"), QStringLiteral("checked"), QStringLiteral("F1"),
                              QStringLiteral("me"), QStringLiteral("B1"));
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(logValue("cFileName"), QStringLiteral("coat.qod"));
    EXPECT_EQ(logValue("cAttriPerson"), QStringLiteral("Ann"));
    // A momentary action begins and ends at the same time, so its length is zero and stays null,
    // as in ZeroDurationAndEmptyTextsStayUnset.
    EXPECT_EQ(logValue("tStartTime"), logValue("tEndTime"));
    EXPECT_TRUE(scalar(QStringLiteral("SELECT iTimeLength FROM QoLogManager")).isNull());
    const QDateTime logged =
        QDateTime::fromString(logValue("tStartTime"), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The method takes the time from the clock, so a difference of up to five seconds is allowed
    // for.
    EXPECT_LE(qAbs(logged.secsTo(QDateTime::currentDateTime())), 5);
}

TEST_P(OperationLog, MomentaryActionOnAMissingFileStillLogs)
{
    db.RecordQoLogManagerInfo(QStringLiteral("Audit"), QString(), QStringLiteral("none"),
                              QStringLiteral("me"), QStringLiteral("B1"));
    // Looking up the missing file raises two reports but does not stop the entry, which is stored
    // with the given key and without a file name.
    EXPECT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM QoLogManager WHERE cFileMID = 'none'")).toInt(), 1);
    EXPECT_TRUE(scalar(QStringLiteral("SELECT cFileName FROM QoLogManager")).isNull());
}

QELVO_BACKEND_TESTS(OperationLog);

} // namespace
