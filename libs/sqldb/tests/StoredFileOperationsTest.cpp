/*
 * Checks the wrapper's operations that add, rewrite and read rows of TBX_File, including the files
 * stored in its columns. fill writes three small files and the row F1 with its parent S1; a test
 * then calls an operation on db and reads the columns back through scalar, apart from the
 * selection that db may still hold open. The recorder boxes stands for the user: an empty list
 * means that nothing was reported. Keys from F2 upward are added by the tests themselves.
 */
#include "SqlDbFixture.h"

namespace {

class StoredFileOperations : public SqlDbFixture
{
protected:
    QStringList schemaFiles() const override { return {QStringLiteral("main-004-template-sheets.sql")}; }
    // F1 starts in state 3, issued and audited by Eve, and its LID names S1, whose cType is 0. The
    // edit state tests need these starting values to see what is undone and what stays.
    void fill() override
    {
        writeFiles({"drawing", "image", "small"});
        run(QStringLiteral("INSERT INTO JqTemplete (MID, cType) VALUES ('S1', '0')"));
        run(QStringLiteral(
                "INSERT INTO TBX_File (MID, LID, cTempletNo, cPaperState, bIssuanced, cAuditMan, "
                "tAuditDate, tIssuancetime, iFile) VALUES ('F1', 'S1', 'T-7', '3', 1, 'Eve', ?, ?, ?)"),
            {stamp, stamp, QByteArray("old file")});
    }
    QVariant file(const char *column, const char *mid = "F1")
    {
        // A placeholder can bind a value but not a column name, so the column is put into the text
        // and only the key is bound.
        return scalar(QStringLiteral("SELECT %1 FROM TBX_File WHERE MID = ?").arg(QLatin1String(column)),
                      {QString::fromLatin1(mid)});
    }
    void expectTexts(const char *mid, const QList<std::pair<const char *, const char *>> &expected)
    {
        // Comparing as text lets numbers and file contents share one list with names: a count of 3
        // is expected as "3". A null column also reads as empty text, which is why the tests check
        // for null with isNull instead.
        for (const auto &[column, value] : expected)
            EXPECT_EQ(file(column, mid).toString(), QString::fromUtf8(value)) << mid << " " << column;
    }
    bool recent(const char *column, const char *mid)
    {
        return qAbs(file(column, mid).toDateTime().secsTo(QDateTime::currentDateTime())) <= 5;
    }
    const QDateTime stamp{QDate(2026, 2, 1), QTime(10, 0, 0)};
    const QString byKey = QStringLiteral("SELECT * FROM TBX_File WHERE MID = ?");
};

TEST_P(StoredFileOperations, ReadsOfTemplateNumberAndState)
{
    EXPECT_EQ(db.GetFileTempletNo(QStringLiteral("F1")), QStringLiteral("T-7"));
    EXPECT_EQ(db.GetQofFileState(QStringLiteral("F1")), QStringLiteral("3"));
    EXPECT_TRUE(boxes.boxes().isEmpty());
    // With the connection gone a query would show a box, so the empty list below shows that an
    // empty key is answered beforehand: with empty text for the template number and with "0" for
    // the state.
    db.m_pConnection.reset();
    EXPECT_EQ(db.GetFileTempletNo(QString()), QString());
    EXPECT_EQ(db.GetQofFileState(QString()), QStringLiteral("0"));
    EXPECT_TRUE(boxes.boxes().isEmpty()); // the database was not asked
}

TEST_P(StoredFileOperations, EditStateKeepsHistoryAndUndoesIssueAndAudit)
{
    // The key is given twice. The bound value selects the row to rewrite, while the plain argument
    // switches on the history copy, the clearing of the audit and issue columns and the change to
    // the parent row.
    db.SetQofFileEditState(byKey, QStringLiteral("F1"), QVariantList{QStringLiteral("F1")});
    EXPECT_TRUE(boxes.boxes().isEmpty());
    // The copy holds state 3 and the old file, the values from before the call, so it has to be
    // taken before F1 is rewritten to state 1.
    EXPECT_EQ(scalar(QStringLiteral("SELECT cPaperState FROM TBX_File_Slave WHERE MID = 'F1'")).toString(),
              QStringLiteral("3"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT iFile FROM TBX_File_Slave WHERE MID = 'F1'")).toByteArray(),
              QByteArray("old file"));
    expectTexts("F1", {{"cPaperState", "1"}, {"bIssuanced", "0"}});
    for (const char *column : {"tAuditDate", "cAuditMan", "tIssuancetime"})
        EXPECT_TRUE(file(column).isNull()) << column;
    // S1 is not named in the call; it is F1's LID that leads to it.
    EXPECT_EQ(scalar(QStringLiteral("SELECT cType FROM JqTemplete WHERE MID = 'S1'")).toString(),
              QStringLiteral("1"));
}

TEST_P(StoredFileOperations, EditStateWithoutKeyOnlyWritesTheState)
{
    // An empty key still finds F1 through the bound value. State and bIssuanced change as before,
    // but Eve stays as auditor, TBX_File_Slave stays empty and S1 keeps cType 0.
    db.SetQofFileEditState(byKey, QString(), QVariantList{QStringLiteral("F1")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM TBX_File_Slave")).toInt(), 0);
    expectTexts("F1", {{"cPaperState", "1"}, {"bIssuanced", "0"}, {"cAuditMan", "Eve"}});
    EXPECT_EQ(scalar(QStringLiteral("SELECT cType FROM JqTemplete WHERE MID = 'S1'")).toString(),
              QStringLiteral("0"));
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(StoredFileOperations, FileInfoAddAndRewrite)
{
    db.NewTbxFileInfo(QStringLiteral("F2"), path("drawing"), 0, 3, 0, QStringLiteral("T-8"), QString(),
                      QStringLiteral("QOD"));
    // An add leaves its selection open, whereas the rewrite below closes it.
    EXPECT_TRUE(db.IsOpen());
    expectTexts("F2",
                {{"iMatreielNum", "3"}, {"cTempletNo", "T-8"}, {"cType", "QOD"}, {"iFile", "drawing bytes"}});
    // The counts given were 0, 3 and 0: the 3 is stored and the zeros become null, as does the
    // empty description.
    EXPECT_TRUE(file("iCutPieceNum", "F2").isNull());
    EXPECT_TRUE(file("iCuttingNum", "F2").isNull());
    EXPECT_TRUE(file("cDescription", "F2").isNull());

    // In a rewrite, a zero, an empty text or a path without a file means "keep". The counts 8, 0
    // and 2 therefore give 8, the earlier 3 and 2, and T-8 and the drawing survive.
    db.UpDateTbxFileInfo(byKey, QString(), path("none"), 8, 0, 2, QString(), QStringLiteral("d"), QString(),
                         QVariantList{QStringLiteral("F2")});
    EXPECT_FALSE(db.IsOpen());
    expectTexts("F2", {{"iCutPieceNum", "8"},
                       {"iMatreielNum", "3"},
                       {"iCuttingNum", "2"},
                       {"cDescription", "d"},
                       {"cTempletNo", "T-8"},
                       {"iFile", "drawing bytes"}});
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(StoredFileOperations, FittingFileRowsAnswerWhetherTheyWereStored)
{
    EXPECT_EQ(db.NewTBX_FileInfo(QStringLiteral("F3"), QStringLiteral("part.qop"), QStringLiteral("QOP"),
                                 QStringLiteral("unused"), QStringLiteral("new"), 7, 0, path("drawing")),
              1);
    EXPECT_FALSE(db.IsOpen());
    // iImportance reads "0", where a null would read as empty text, so this add stores its zero,
    // unlike the counts of NewTbxFileInfo.
    expectTexts("F3", {{"cFileName", "part.qop"},
                       {"cFileType", "QOP"},
                       {"cDealType", "new"},
                       {"iImportance", "0"},
                       {"iFile", "drawing bytes"}});
    EXPECT_TRUE(boxes.boxes().isEmpty());
    // A key that exists already: Update fails and the answer is 0.
    EXPECT_EQ(db.NewTBX_FileInfo(QStringLiteral("F3"), {}, {}, {}, {}, 0, 1, {}), 0);
    EXPECT_EQ(db.m_bError, 1);
    // The two rows are F1 from fill and the first F3; the refused add left none behind.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM TBX_File")).toInt(), 2);

    // Drops whatever the refused add reported, so that the next check for an empty list speaks of
    // the rewrites alone.
    boxes.clear();
    const QVariantList third{QStringLiteral("F3")};
    EXPECT_EQ(db.UpDataTBX_FileInfo(byKey, QStringLiteral("done"), 0, path("image"), third), 1);
    // The rewrite sets sDealType and the add set cDealType. They are separate columns, so "new"
    // stays beside "done", and bRefresh takes the zero that was given.
    expectTexts("F3",
                {{"sDealType", "done"}, {"bRefresh", "0"}, {"iFile", "image bytes"}, {"cDealType", "new"}});
    // A key without a row answers 0 and shows nothing, so a caller learns of it from the result
    // only.
    EXPECT_EQ(db.UpDataTBX_FileInfo(byKey, QString(), 1, QString(), QVariantList{QStringLiteral("none")}), 0);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    // A selection of two tables cannot be stored: the answer is 0.
    const QString twoTables = QStringLiteral(
        "SELECT f.sDealType, f.bRefresh FROM TBX_File f JOIN TBX_File g ON g.MID = f.MID WHERE f.MID = ?");
    EXPECT_EQ(db.UpDataTBX_FileInfo(twoTables, QStringLiteral("x"), 1, QString(), third), 0);
    EXPECT_EQ(file("sDealType", "F3").toString(), QStringLiteral("done"));
    // Without the table's key it is stored; the column it does not select is reported.
    boxes.clear();
    const QString keyless = QStringLiteral("SELECT sDealType FROM TBX_File WHERE MID = ?");
    EXPECT_EQ(db.UpDataTBX_FileInfo(keyless, QStringLiteral("x"), 1, QString(), third), 1);
    // The answer 1 and the error flag occur together: the row was stored with "x", while bRefresh,
    // absent from the selection, caused the flag and the single box.
    EXPECT_EQ(db.m_bError, 1);
    EXPECT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(file("sDealType", "F3").toString(), QStringLiteral("x"));
}

TEST_P(StoredFileOperations, StyleDrawingRows)
{
    // The texts all differ, so two arguments swapped on their way to the columns would show up in
    // the list below. The same holds for the three files, which go to iImage, iMinPicture and
    // iFile in that order.
    db.DaoAddStyleToDB(QStringLiteral("F4"), QStringLiteral("S1"), path("image"), path("small"),
                       path("drawing"), QStringLiteral("QOD"), QStringLiteral("style"),
                       QStringLiteral("coat"), QStringLiteral("B1"), QStringLiteral("Ann"),
                       QStringLiteral("T-7"), QStringLiteral("Dee"), QStringLiteral("ST-1"),
                       QStringLiteral(".qod"), QStringLiteral("Bob"));
    EXPECT_TRUE(db.IsOpen());
    expectTexts("F4", {{"LID", "S1"},
                       {"cType", "QOD"},
                       {"cFileType", "style"},
                       {"cFileName", "coat"},
                       {"cBranchCode", "B1"},
                       {"cMaker", "Ann"},
                       {"cTempletNo", "T-7"},
                       {"cDesigner", "Dee"},
                       {"cStyleNo", "ST-1"},
                       {"cFileExt", ".qod"},
                       {"cModifyMan", "Bob"},
                       {"iImage", "image bytes"},
                       {"iMinPicture", "small bytes"},
                       {"iFile", "drawing bytes"}});
    // The add stamps tMakeDate and leaves tModifyDate null; the time of modification goes into
    // cModifyData as text, in a form such as 2026-3-7 9:5:3.
    EXPECT_TRUE(recent("tMakeDate", "F4"));
    EXPECT_TRUE(file("tModifyDate", "F4").isNull());
    // The modification time as the local time text, unpadded.
    const QDateTime modified =
        QDateTime::fromString(file("cModifyData", "F4").toString(), QStringLiteral("yyyy-M-d H:m:s"));
    EXPECT_LE(qAbs(modified.secsTo(QDateTime::currentDateTime())), 5);

    // With no modifier given, neither the name nor the time of modification is written.
    db.DaoAddStyleToDB(QStringLiteral("F5"), {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {});
    EXPECT_TRUE(file("cModifyMan", "F5").isNull());
    EXPECT_TRUE(file("cModifyData", "F5").isNull());
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(StoredFileOperations, StyleDrawingRewrite)
{
    // With only a key given, the stored file stays and no modification is stamped, yet cFileExt
    // reads ".qod", which neither fill nor this call supplies.
    db.DaoUpdateStyleToDB(QStringLiteral("F1"), QString(), QString(), QString(), QString());
    EXPECT_TRUE(db.IsOpen());
    expectTexts("F1", {{"cFileExt", ".qod"}, {"iFile", "old file"}});
    EXPECT_TRUE(file("tModifyDate").isNull());
    // The missing file belongs to the thumbnail, so iMinPicture stays null while the picture and
    // the drawing are replaced. The modifier Bob is what brings the time stamp.
    db.DaoUpdateStyleToDB(QStringLiteral("F1"), path("image"), path("none"), path("drawing"),
                          QStringLiteral("Bob"));
    expectTexts("F1", {{"cModifyMan", "Bob"}, {"iImage", "image bytes"}, {"iFile", "drawing bytes"}});
    EXPECT_TRUE(file("iMinPicture").isNull());
    EXPECT_TRUE(recent("tModifyDate", "F1"));
    // The two columns must get one reading of the clock, as separate readings could differ and
    // fail here.
    EXPECT_EQ(file("tModifyDate"), file("tLastAccessTime"));
    // An unknown key changes nothing and is not reported.
    db.DaoUpdateStyleToDB(QStringLiteral("none"), {}, {}, {}, QStringLiteral("Bob"));
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(StoredFileOperations, ColourSchemeAndMatchRows)
{
    db.DaoAddCrSchemesToDB(QStringLiteral("scheme"), QStringLiteral("F6"), QStringLiteral("S1"),
                           path("drawing"), path("image"), path("small"), QStringLiteral("CS"),
                           QStringLiteral("C-9"), QStringLiteral("Dee"), QStringLiteral("Ann"),
                           QStringLiteral("Bob"), QStringLiteral("B1"), QStringLiteral("scheme"));
    expectTexts("F6", {{"cFileName", "scheme"},
                       {"LID", "S1"},
                       {"cType", "CS"},
                       {"cColorNo", "C-9"},
                       {"cDesigner", "Dee"},
                       {"cMaker", "Ann"},
                       {"cModifyMan", "Bob"},
                       {"cBranchCode", "B1"},
                       {"cFileType", "scheme"},
                       {"iFile", "drawing bytes"},
                       {"iImage", "image bytes"},
                       {"iMinPicture", "small bytes"}});
    EXPECT_TRUE(recent("tMakeDate", "F6"));
    // Unlike DaoAddStyleToDB, this add fills both dates, and with the same value.
    EXPECT_EQ(file("tMakeDate", "F6"), file("tModifyDate", "F6"));

    // The thumbnail comes before the picture in the rewrite's arguments.
    db.DaoUpdateCrSchemesToDB(QStringLiteral("F6"), path("image"), path("small"), path("none"));
    // The contents come out crossed: the file "image", passed first, lands in iMinPicture, and
    // "small" in iImage. The missing third file keeps the drawing.
    expectTexts("F6",
                {{"iImage", "small bytes"}, {"iMinPicture", "image bytes"}, {"iFile", "drawing bytes"}});
    EXPECT_TRUE(db.IsOpen());

    db.InsertMatchToTbxFile(QStringLiteral("F7"), QStringLiteral("F6"), QStringLiteral("match"),
                            QStringLiteral("M"), QStringLiteral("match"), path("drawing"), path("none"),
                            path("small"), QStringLiteral("Ann"), QStringLiteral("2026-3-7 9:5:3"));
    expectTexts("F7", {{"LID", "F6"},
                       {"cFileName", "match"},
                       {"cType", "M"},
                       {"cMaker", "Ann"},
                       {"iFile", "drawing bytes"},
                       {"iMinPicture", "small bytes"}});
    // The unpadded text "2026-3-7 9:5:3" is read as year, month, day, thus 7 March at 09:05:03;
    // with day and month exchanged it would be 3 July.
    EXPECT_EQ(file("tMakeDate", "F7").toDateTime(), QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3)));
    EXPECT_TRUE(file("iImage", "F7").isNull());
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(StoredFileOperations, AddsWithoutConnectionAreReported)
{
    db.m_pConnection.reset();
    db.NewTbxFileInfo({}, {}, 0, 0, 0, {}, {}, {});
    EXPECT_EQ(db.NewTBX_FileInfo({}, {}, {}, {}, {}, 0, 0, {}), 0);
    db.DaoAddStyleToDB({}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {});
    db.DaoAddCrSchemesToDB({}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {});
    db.InsertMatchToTbxFile({}, {}, {}, {}, {}, {}, {}, {}, {}, {});
    // Five adds give ten boxes, for each first the one from Open and then the operation's own.
    // NewTBX_FileInfo reports as TBX_FITTINGS although its rows go to TBX_File.
    EXPECT_EQ(captions(), QStringList({"Open", "TBX_File", "Open", "TBX_FITTINGS", "Open", "TBX_File", "Open",
                                       "TBX_File", "Open", "TBX_File"}));
}

QELVO_BACKEND_TESTS(StoredFileOperations);

} // namespace
