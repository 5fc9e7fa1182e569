/*
 * Checks the operations that store a style's drawing row in TBX_File with its counts, texts and
 * pictures, and the ones that rewrite such a row through a selection. fill supplies F1 with old
 * values to keep or replace, and F2 as a second row that shows whether a change strays. Tests
 * compare three things: the returned 1 or 0, the columns read back over the test's own connection,
 * and the boxes recorded. Because boxes accumulate, a test clears them before it counts a new
 * failure's reports.
 */
#include "SqlDbFixture.h"

namespace {

class StyleFileOperations : public SqlDbFixture
{
protected:
    // Both dates of F1 lie in the past, so an unwanted stamp is told apart from a kept value. F2
    // has only a key and a name, which leaves its file empty for the test that stores one.
    void fill() override
    {
        writeFiles({"drawing", "image", "small", "style"});
        run(QStringLiteral(
                "INSERT INTO TBX_File (MID, cFileName, cDescription, cBranchCode, cMaker, cModifyMan, "
                "iSizeNum, iCutPieceNum, iFile, tMakeDate, tModifyDate) VALUES ('F1', 'coat', 'old', "
                "'B1', 'Ann', 'Ann', 5, 12, ?, ?, ?)"),
            {QByteArray("old file"), made, made});
        run(QStringLiteral("INSERT INTO TBX_File (MID, cFileName) VALUES ('F2', 'skirt')"));
    }
    QVariant file(const char *column, const char *mid = "F1")
    {
        return scalar(QStringLiteral("SELECT %1 FROM TBX_File WHERE MID = ?").arg(QLatin1String(column)),
                      {QString::fromLatin1(mid)});
    }
    // Seconds between a stored time and now.
    qint64 age(const char *column, const char *mid)
    {
        return qAbs(file(column, mid).toDateTime().secsTo(QDateTime::currentDateTime()));
    }
    const QDateTime made{QDate(2026, 1, 5), QTime(8, 3, 9)};
    const QString byKey = QStringLiteral("SELECT * FROM TBX_File WHERE MID = ?");
};

TEST_P(StyleFileOperations, NewRowWritesEveryGivenColumn)
{
    // The counts 4, 0, 2, 0 and 9 mix zeros with numbers to show both outcomes in one row: 4, 2
    // and 9 are stored, while the zeros leave iCutPieceNum and iCutPieceNumAll null. The path
    // "none" has no file behind it, so iMinPicture stays null too.
    db.NewStreamQofFileToDB(path("drawing"), path("image"), path("none"), path("style"),
                            QStringLiteral("Ann"), QStringLiteral("coat"), QStringLiteral("2026-3-7 9:5:3"),
                            QStringLiteral("c.qod"), QStringLiteral("M"), 4, 0, 2, 0, 9, QStringLiteral("B1"),
                            QStringLiteral("d"), QStringLiteral("T-1"), QStringLiteral("F3"),
                            QStringLiteral("cm"), QStringLiteral("QOD"), QStringLiteral("Bob"),
                            QStringLiteral("1"));
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_TRUE(db.IsOpen());
    // Numbers and texts share the list because both sides are compared as text, the count 4 as
    // "4".
    const QList<std::pair<const char *, QVariant>> texts = {
        {"cMaker", "Ann"},     {"cSort", "coat"},      {"cFileName", "c.qod"}, {"cBasicSize", "M"},
        {"cBranchCode", "B1"}, {"cDescription", "d"},  {"cTempletNo", "T-1"},  {"cUnit", "cm"},
        {"cType", "QOD"},      {"cModifyMan", "Bob"},  {"cPaperState", "1"},   {"iSizeNum", 4},
        {"iFittingsNum", 2},   {"iFittingsNumAll", 9},
    };
    for (const auto &[column, value] : texts)
        EXPECT_EQ(file(column, "F3").toString(), value.toString()) << column;
    EXPECT_TRUE(file("iCutPieceNum", "F3").isNull());
    EXPECT_TRUE(file("iCutPieceNumAll", "F3").isNull());
    EXPECT_EQ(file("tIssuancetime", "F3").toDateTime(), QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3)));
    EXPECT_LE(age("tMakeDate", "F3"), 5);
    // Equal values require that one reading of the clock serves both columns.
    EXPECT_EQ(file("tMakeDate", "F3"), file("tModifyDate", "F3"));
    EXPECT_EQ(file("iFile", "F3").toByteArray(), QByteArray("drawing bytes"));
    EXPECT_EQ(file("iImage", "F3").toByteArray(), QByteArray("image bytes"));
    EXPECT_TRUE(file("iMinPicture", "F3").isNull());
    EXPECT_EQ(file("iStyleImage", "F3").toByteArray(), QByteArray("style bytes"));
}

TEST_P(StyleFileOperations, NewRowWithoutKeyOrModifier)
{
    db.NewStreamQofFileToDB({}, {}, {}, {}, {}, {}, {}, QStringLiteral("plain"), {}, 0, 0, 0, 0, 0, {}, {},
                            {}, {}, {}, {}, {}, {});
    EXPECT_TRUE(boxes.boxes().isEmpty());
    // No key was passed, so the row has to be found by its name; the operation made a key of 38
    // characters itself.
    const QString mid =
        scalar(QStringLiteral("SELECT MID FROM TBX_File WHERE cFileName = 'plain'")).toString();
    EXPECT_EQ(mid.size(), 38);
    // Without a modifier neither date is stamped, not even the one of making, and the zero count
    // and the empty path are stored as null.
    for (const char *column : {"tMakeDate", "tModifyDate", "cModifyMan", "iSizeNum", "iFile"})
        EXPECT_TRUE(
            scalar(QStringLiteral("SELECT %1 FROM TBX_File WHERE MID = ?").arg(QLatin1String(column)), {mid})
                .isNull())
            << column;
}

// The two calls run one after the other on F1, so the second also has to keep what the first has
// written. The description, unit, state and picture come from the first, the sort, the count 14
// and the drawing from the second.
TEST_P(StyleFileOperations, RewritesKeepWhatIsNotGiven)
{
    // Both rewrites on the same row: zeros, empty texts and no modifier keep the old values.
    EXPECT_EQ(db.UpDataIsTaskQofFile(byKey, {}, path("image"), {}, {}, {}, {}, {}, {}, 0, 0, 0, 0, 0,
                                     QStringLiteral("new"), {}, {}, {}, QStringLiteral("cm"), {}, {},
                                     QStringLiteral("2"), QVariantList{QStringLiteral("F1")}),
              1);
    EXPECT_EQ(db.UpDateDBQofAllFile(byKey, path("drawing"), {}, {}, {}, {}, QStringLiteral("coat"), {}, {}, 0,
                                    14, 0, 0, 0, {}, {}, {}, {}, {}, QVariantList{QStringLiteral("F1")}),
              1);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(file("cDescription").toString(), QStringLiteral("new"));
    EXPECT_EQ(file("cUnit").toString(), QStringLiteral("cm"));
    EXPECT_EQ(file("cPaperState").toString(), QStringLiteral("2"));
    EXPECT_EQ(file("cSort").toString(), QStringLiteral("coat"));
    EXPECT_EQ(file("cFileName").toString(), QStringLiteral("coat"));
    // Both calls passed 0 for iSizeNum, so the 5 from fill remains, whereas iCutPieceNum goes from
    // 12 to 14.
    EXPECT_EQ(file("iSizeNum").toInt(), 5);
    EXPECT_EQ(file("iCutPieceNum").toInt(), 14);
    // Neither call names a modifier, so the old date and Ann stay even though other columns
    // changed.
    EXPECT_EQ(file("tModifyDate").toDateTime(), made);
    EXPECT_EQ(file("cModifyMan").toString(), QStringLiteral("Ann"));
    EXPECT_EQ(file("iFile").toByteArray(), QByteArray("drawing bytes"));
    EXPECT_EQ(file("iImage").toByteArray(), QByteArray("image bytes"));
    // The key bound to the selection was F1, so F2 must be untouched.
    EXPECT_EQ(file("cFileName", "F2").toString(), QStringLiteral("skirt"));
}

TEST_P(StyleFileOperations, RewriteWithModifierStampsTheChangeOnly)
{
    // Bob is the modifier and Cy the maker. Naming a modifier stamps tModifyDate with the present
    // time but leaves tMakeDate as it was.
    EXPECT_EQ(db.UpDataIsTaskQofFile(byKey, path("none"), {}, {}, {}, QStringLiteral("Cy"), {}, {}, {}, 0, 0,
                                     0, 0, 0, {}, {}, QStringLiteral("coat2"), {}, {}, QStringLiteral("QOD"),
                                     QStringLiteral("Bob"), {}, QVariantList{QStringLiteral("F1")}),
              1);
    EXPECT_LE(age("tModifyDate", "F1"), 5);
    EXPECT_EQ(file("tMakeDate").toDateTime(), made);
    EXPECT_EQ(file("cBranchCode").toString(), QStringLiteral("B1"));
    EXPECT_EQ(file("cModifyMan").toString(), QStringLiteral("Bob"));
    EXPECT_EQ(file("cMaker").toString(), QStringLiteral("Cy"));
    EXPECT_EQ(file("cType").toString(), QStringLiteral("QOD"));
    EXPECT_EQ(file("iFile").toByteArray(), QByteArray("old file")); // missing file: kept
}

// The rewrites answer 1 only if a row was found and stored. A missing row gives 0 without a box,
// and a refused write or a selection that does not open gives 0 as well, so the result alone does
// not tell these cases apart.
TEST_P(StyleFileOperations, ResultsOfTheRewrites)
{
    const QVariantList none{QStringLiteral("none")};
    const QVariantList first{QStringLiteral("F1")};
    // No row (deleted by another user): nothing stored, so no success.
    EXPECT_EQ(db.EditOtherFileInfoToDB(byKey, QStringLiteral("x"), QStringLiteral("3"), none), 0);
    EXPECT_EQ(db.UpDateDBQofAllFile(byKey, {}, {}, {}, {}, QStringLiteral("x"), {}, {}, {}, 0, 0, 0, 0, 0, {},
                                    {}, {}, {}, {}, none),
              0);
    EXPECT_EQ(db.UpDataIsTaskQofFile(byKey, {}, {}, {}, {}, QStringLiteral("x"), {}, {}, {}, 0, 0, 0, 0, 0,
                                     {}, {}, {}, {}, {}, {}, {}, {}, none),
              0);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    // A failed Update (here a key taken by another row) is a failure.
    EXPECT_EQ(db.UpDataIsTaskQofFile(byKey, {}, {}, {}, {}, {}, {}, {}, {}, 0, 0, 0, 0, 0, {}, {}, {},
                                     QStringLiteral("F2"), {}, {}, {}, {}, first),
              0);
    // F2 was passed as the new key for F1. As another row holds that key already, Update is
    // refused and sets the error flag.
    EXPECT_EQ(db.m_bError, 1);
    EXPECT_EQ(file("MID", "F2").toString(), QStringLiteral("F2"));
    // A selection of two tables cannot be written back; one without the table's key can.
    const QString twoTables =
        QStringLiteral("SELECT f.cFileName, f.cPaperState FROM TBX_File f JOIN TBX_File g "
                       "ON g.MID = f.MID WHERE f.MID = ?");
    EXPECT_EQ(db.EditOtherFileInfoToDB(twoTables, QStringLiteral("x"), QStringLiteral("3"), first), 0);
    EXPECT_EQ(db.UpDateDBQofAllFile(twoTables, {}, {}, {}, {}, {}, {}, {}, {}, 0, 0, 0, 0, 0, {}, {},
                                    QStringLiteral("x"), {}, {}, first),
              0);
    // The name is still "coat", so neither attempt through the two joined tables wrote its "x".
    EXPECT_EQ(file("cFileName").toString(), QStringLiteral("coat"));
    const QString keyless = QStringLiteral("SELECT cFileName, cPaperState FROM TBX_File WHERE MID = ?");
    // The selection lacks MID but contains both columns that this operation writes, which is
    // enough for it to be stored.
    EXPECT_EQ(db.EditOtherFileInfoToDB(keyless, QStringLiteral("keyless"), QStringLiteral("3"), first), 1);
    EXPECT_EQ(file("cFileName").toString(), QStringLiteral("keyless"));
    // A selection that cannot be opened.
    boxes.clear();
    // The boxes of the refused writes above are cleared first, so the count of two belongs to this
    // call.
    EXPECT_EQ(db.EditOtherFileInfoToDB(QStringLiteral("SELECT * FROM NoSuchTable"), QStringLiteral("x"), {}),
              0);
    EXPECT_EQ(boxes.boxes().size(), 2); // Open's report, then the operation's
    EXPECT_EQ(captions().first(), QStringLiteral("Open"));
    // This operation reports under the application's title, not under a table name as the add
    // without a connection does.
    EXPECT_EQ(captions().last(), AfxGetAppTitle());
}

TEST_P(StyleFileOperations, NameStateAndFileAlone)
{
    EXPECT_EQ(db.EditOtherFileInfoToDB(byKey, QStringLiteral("coat-b"), QStringLiteral("3"),
                                       QVariantList{QStringLiteral("F1")}),
              1);
    EXPECT_EQ(file("cFileName").toString(), QStringLiteral("coat-b"));
    EXPECT_EQ(file("cPaperState").toString(), QStringLiteral("3"));
    // F2 had no file before, so the stored bytes can only come from this call.
    db.UpDateOnlyiFile(byKey, path("drawing"), QVariantList{QStringLiteral("F2")});
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(file("iFile", "F2").toByteArray(), QByteArray("drawing bytes"));
    // An empty path means "keep the file", not "remove it": the bytes from the call before are
    // still there.
    db.UpDateOnlyiFile(byKey, QString(), QVariantList{QStringLiteral("F2")});
    EXPECT_EQ(file("iFile", "F2").toByteArray(), QByteArray("drawing bytes"));
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(StyleFileOperations, AddWithoutConnectionIsReported)
{
    db.m_pConnection.reset();
    db.NewStreamQofFileToDB({}, {}, {}, {}, {}, {}, {}, {}, {}, 0, 0, 0, 0, 0, {}, {}, {}, {}, {}, {}, {},
                            {});
    // Open reports the missing connection first, then the add reports its own failure under the
    // table's name.
    EXPECT_EQ(captions(), QStringList({QStringLiteral("Open"), QStringLiteral("TBX_File")}));
}

QELVO_BACKEND_TESTS(StyleFileOperations);

} // namespace
