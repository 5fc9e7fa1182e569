// Layout files, the rows set apart, cutting tables and marker links.
#include "DrawingTablesFixture.h"

namespace {

// The two readers select a column without a WHERE clause, so a test that uses them must keep a
// single row in the table. With more rows it would not be settled which one is read.
class LayoutOperations : public DrawingTablesFixture
{
protected:
    QVariant layout(const char *column)
    {
        return scalar(QStringLiteral("SELECT %1 FROM TBX_LayoutFiles").arg(QLatin1String(column)));
    }
    QVariant line(const char *column)
    {
        return scalar(QStringLiteral("SELECT %1 FROM TBX_CuttingTable").arg(QLatin1String(column)));
    }
    const QString allLayouts = QStringLiteral("SELECT * FROM TBX_LayoutFiles");
};

// Zero is treated by type: the integer iMatreielNum is stored as 0, while the double dDiscount
// stays NULL.
TEST_P(LayoutOperations, LayoutFileAddWritesFiguresAndFile)
{
    db.NewStreamQomFileToDB(picture, "m.qom", "new", "Ann", 1, 12, 0, 3, 0.85, 0.0, "B1");
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(layout("cFileName").toString(), "m.qom");
    EXPECT_EQ(layout("cState").toString(), "new");
    EXPECT_EQ(layout("cMaker").toString(), "Ann");
    EXPECT_EQ(layout("iPrinttime").toInt(), 1);
    EXPECT_EQ(layout("iCutPieceNum").toInt(), 12);
    EXPECT_FALSE(layout("iMatreielNum").isNull());
    EXPECT_EQ(layout("iCuttingNum").toInt(), 3);
    EXPECT_DOUBLE_EQ(layout("dRate").toDouble(), 0.85);
    EXPECT_TRUE(layout("dDiscount").isNull());
    EXPECT_EQ(layout("cBranchCode").toString(), "B1");
    EXPECT_EQ(layout("iFile").toByteArray(), pictureBytes);
    // The caller passes no key, yet the row must have one.
    EXPECT_FALSE(layout("MID").toString().isEmpty());

    // Emptied so that layout() reads the second row and not the first.
    run("DELETE FROM TBX_LayoutFiles");
    db.NewStreamQomFileToDB(missing, "n.qom", QString(), QString(), 0, 0, 0, 0, 0, 0, QString());
    EXPECT_EQ(rowCount("TBX_LayoutFiles"), 1); // stored without file bytes and without a message
    EXPECT_TRUE(layout("iFile").isNull());
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(LayoutOperations, LayoutFileUpdateKeepsAnEmptyStateAndOverwritesIntegers)
{
    db.NewStreamQomFileToDB(picture, "m.qom", "new", "Ann", 1, 12, 5, 3, 0.85, 0.5, "B1");
    db.UpDataDBQomAllFile(allLayouts, QString(), QString(), "Bob", 0, 0, 0, 0, 0.0, 0.25);
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(layout("cState").toString(), "new");
    EXPECT_EQ(layout("cMaker").toString(), "Bob");
    for (const char *column : {"iPrinttime", "iCutPieceNum", "iMatreielNum", "iCuttingNum"})
        EXPECT_EQ(layout(column).toInt(), 0) << column;
    EXPECT_DOUBLE_EQ(layout("dRate").toDouble(), 0.85);
    EXPECT_DOUBLE_EQ(layout("dDiscount").toDouble(), 0.25);
    EXPECT_EQ(layout("iFile").toByteArray(), pictureBytes); // an empty path keeps the file

    // Here the row is chosen by a bound file name, and a readable path replaces the stored bytes.
    db.UpDataDBQomAllFile("SELECT * FROM TBX_LayoutFiles WHERE cFileName = ?", thumbnail, "done", QString(),
                          2, 2, 2, 2, 0, 0, QVariantList{"m.qom"});
    EXPECT_EQ(layout("cState").toString(), "done");
    EXPECT_EQ(layout("iFile").toByteArray(), thumbnailBytes);
    // No row has this name, so the state stays "done" and no box appears.
    db.UpDataDBQomAllFile("SELECT * FROM TBX_LayoutFiles WHERE cFileName = ?", QString(), "gone", QString(),
                          9, 9, 9, 9, 0, 0, QVariantList{"none"});
    EXPECT_EQ(layout("cState").toString(), "done");
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// Only the row with the given key is marked: S2 keeps its NULL flag. An unknown key changes
// nothing and is not reported.
TEST_P(LayoutOperations, MarkingARowSetApartDeletedStampsTheLocalTime)
{
    run("INSERT INTO TBX_LayoutFiles_Slave (MID, cFileName) VALUES ('S1', 'a.qom')");
    run("INSERT INTO TBX_LayoutFiles_Slave (MID, cFileName) VALUES ('S2', 'b.qom')");
    db.UpDataLayoutFileSlaveDelAndDelTime("S1");
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(cell("TBX_LayoutFiles_Slave", "bisdelete", "S1").toInt(), 1);
    const QDateTime first = timeCell("TBX_LayoutFiles_Slave", "tdeletetime", "S1");
    // The stamp and this comparison are taken at different moments, so a difference of up to five
    // seconds passes. A stamp in UTC would fail wherever the local time is further away from it.
    EXPECT_LE(qAbs(first.secsTo(QDateTime::currentDateTime())), 5);
    EXPECT_TRUE(cell("TBX_LayoutFiles_Slave", "bisdelete", "S2").isNull());

    const QDateTime earlier(QDate(2020, 1, 2), QTime(3, 4, 5));
    // Moves the stamp back by years, because two marks within the same second would look alike.
    run("UPDATE TBX_LayoutFiles_Slave SET tdeletetime = ? WHERE MID = 'S1'", {earlier});
    db.UpDataLayoutFileSlaveDelAndDelTime("S1"); // the later mark replaces the earlier time
    EXPECT_LE(
        qAbs(timeCell("TBX_LayoutFiles_Slave", "tdeletetime", "S1").secsTo(QDateTime::currentDateTime())), 5);

    db.UpDataLayoutFileSlaveDelAndDelTime("none");
    // Still only S1 is marked, after two marks on it and one on an unknown key.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBX_LayoutFiles_Slave WHERE bisdelete = 1").toInt(), 1);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// First adds a line with nearly all values filled, then edits it with mostly blank ones, to show
// which columns a blank value keeps and which it overwrites.
TEST_P(LayoutOperations, CuttingTableLineAndItsEdit)
{
    // The last argument is stored as a flag, so 7 becomes 1 in bPCS, while the 6 before it is
    // stored as it is in iSuit. The double 0.0 leaves dUnitNum NULL.
    db.NewCuttingTable("S1", "C1", "M1", "No1", "Cotton", "150", 0, "2.5m", 1, "d", picture, 0.9, 1, 2, 0, 4,
                       "3m", "m", 0.0, 6, 7);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    const struct
    {
        const char *column;
        QVariant value;
    } added[] = {{"LID", "S1"},
                 {"cCutNo", "C1"},
                 {"cMaterialMID", "M1"},
                 {"cMaterialNo", "No1"},
                 {"cMaterialName", "Cotton"},
                 {"cWidth", "150"},
                 {"iCutPieceNum", 0},
                 {"cLength", "2.5m"},
                 {"iPrintTime", 1},
                 {"cDescription", "d"},
                 {"iNotOrder", 1},
                 {"iHadOrder", 2},
                 {"iOverNum", 0},
                 {"iOtherPiece", 4},
                 {"cCuttingLengh", "3m"},
                 {"cUnit", "m"},
                 {"iSuit", 6},
                 {"bPCS", 1}};
    // Compared as text, so that integers and texts share one table. A stored 0 must come back as
    // "0", and a NULL would fail because it gives an empty text.
    for (const auto &c : added)
        EXPECT_EQ(line(c.column).toString(), c.value.toString()) << c.column;
    EXPECT_DOUBLE_EQ(line("dDiscount").toDouble(), 0.9);
    EXPECT_TRUE(line("dUnitNum").isNull());
    EXPECT_EQ(line("iImage").toByteArray(), pictureBytes);

    // The edit takes neither LID nor cCutNo, so both stay. Of the rest, the integers are
    // overwritten, with 5 and with zeros, while empty texts, the zero discount and the unreadable
    // image leave their columns alone.
    db.UpDataCuttingTable("SELECT * FROM TBX_CuttingTable WHERE LID = ?", QString(), "No2", QString(),
                          QString(), 5, QString(), 0, QString(), missing, 0.0, 0, 0, 0, 0, QString(),
                          QString(), 1.5, 0, 0, QVariantList{"S1"});
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(line("LID").toString(), "S1");
    EXPECT_EQ(line("cCutNo").toString(), "C1");
    EXPECT_EQ(line("cMaterialNo").toString(), "No2");
    EXPECT_EQ(line("cMaterialName").toString(), "Cotton");
    EXPECT_EQ(line("iCutPieceNum").toInt(), 5);
    EXPECT_EQ(line("iPrintTime").toInt(), 0);
    EXPECT_EQ(line("bPCS").toInt(), 0); // a zero piece flag is written as "0"
    EXPECT_FALSE(line("bPCS").isNull());
    EXPECT_DOUBLE_EQ(line("dDiscount").toDouble(), 0.9);
    EXPECT_DOUBLE_EQ(line("dUnitNum").toDouble(), 1.5);
    EXPECT_EQ(line("iImage").toByteArray(), pictureBytes);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// The same MID may appear in several links, and both rows stay. The second is therefore looked up
// by its LID.
TEST_P(LayoutOperations, MarkerLinksAreAddedAsGiven)
{
    db.NewMarkFileList("{M1}", "{P1}");
    db.NewMarkFileList("{M1}", "{P2}");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBX_MarkFileList WHERE MID = '{M1}'").toInt(), 2);
    EXPECT_EQ(cell("TBX_MarkFileList", "MID", "{P2}", "LID").toString(), "{M1}");
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// Six calls give twelve captions in pairs: the box from Open, then the operation's own. The three
// that add rows name a table or file in theirs, the three that update use the application title.
TEST_P(LayoutOperations, FailuresAreReportedUnderTheirCaptions)
{
    const QString title = AfxGetAppTitle();
    disconnect();
    db.NewStreamQomFileToDB(picture, "m.qom", "new", "Ann", 1, 1, 1, 1, 1, 1, "B1");
    db.UpDataDBQomAllFile(allLayouts, picture, "new", "Ann", 1, 1, 1, 1, 1, 1);
    db.UpDataLayoutFileSlaveDelAndDelTime("S1");
    db.NewCuttingTable("S1", "C1", "M1", "No1", "Cotton", "150", 1, "2", 1, "d", picture, 1, 1, 1, 1, 1, "3",
                       "m", 1, 1, 1);
    // The statement names another table, which makes no difference here: Open already fails for
    // want of a connection.
    db.UpDataCuttingTable(allLayouts, "M1", "No1", "Cotton", "150", 1, "2", 1, "d", picture, 1, 1, 1, 1, 1,
                          "3", "m", 1, 1, 1);
    db.NewMarkFileList("M1", "P1");
    EXPECT_EQ(captions(), QStringList({"Open", "TBX_File", "Open", title, "Open", title, "Open",
                                       "TBX_CuttingTable", "Open", title, "Open", "TBX_MarkFileList"}));
}

QELVO_BACKEND_TESTS(LayoutOperations);

} // namespace
