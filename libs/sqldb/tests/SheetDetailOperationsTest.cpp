// Labels, elements, measurements and cutting lines of a template sheet.
#include "DrawingTablesFixture.h"

namespace {

class SheetDetailOperations : public DrawingTablesFixture
{
protected:
    QVariant line(const char *column)
    {
        return scalar(QStringLiteral("SELECT %1 FROM TBX_CuttingTable").arg(QLatin1String(column)));
    }
};

TEST_P(SheetDetailOperations, LabelsAndElementsOfTheWorkUpGuide)
{
    db.DaoSaveLabelToWorkUpGuide("W1", "S1", "Label", "3", QString(), picture, "Ann", "B1", thumbnail);
    db.DaoSaveElementToWorkUpGuide("W2", "S1", "Element", "4", "text", picture, "Bob", "B1");
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_TRUE(cell("WorkUpGuide", "cContent", "W1").isNull());
    EXPECT_EQ(cell("WorkUpGuide", "cContent", "W2").toString(), "text");
    EXPECT_EQ(cell("WorkUpGuide", "iSerialNo", "W1").toInt(), 3);
    EXPECT_EQ(cell("WorkUpGuide", "cType", "W2").toString(), "Element");
    EXPECT_EQ(cell("WorkUpGuide", "cMaker", "W1").toString(), "Ann");
    EXPECT_EQ(cell("WorkUpGuide", "cBranchCode", "W2").toString(), "B1");
    EXPECT_EQ(cell("WorkUpGuide", "iImage", "W1").toByteArray(), pictureBytes);
    EXPECT_EQ(cell("WorkUpGuide", "iMinPicture", "W1").toByteArray(), thumbnailBytes);
    EXPECT_EQ(cell("WorkUpGuide", "iImage", "W2").toByteArray(), pictureBytes);
    EXPECT_TRUE(cell("WorkUpGuide", "iMinPicture", "W2").isNull());
    for (const char *mid : {"W1", "W2"})
        EXPECT_LE(qAbs(timeCell("WorkUpGuide", "tMakeDate", mid).secsTo(QDateTime::currentDateTime())), 5)
            << mid;
}

TEST_P(SheetDetailOperations, MeasurementsWithAndWithoutValue)
{
    db.DaoSaveSpecToJqMeasure("J1", "S1", "chest", "Chest", "52.5", "M", "1", "A1", "Body");
    db.DaoSaveSpecToJqMeasure("J2", "S1", QString(), "Waist", QString(), "M", "2", QString(), QString());
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(cell("JqMeasure", "cDesc", "J1").toString(), "chest");
    EXPECT_EQ(cell("JqMeasure", "cPositionCN", "J1").toString(), "Chest");
    EXPECT_DOUBLE_EQ(cell("JqMeasure", "fNum", "J1").toDouble(), 52.5);
    EXPECT_EQ(cell("JqMeasure", "cSize", "J1").toString(), "M");
    EXPECT_EQ(cell("JqMeasure", "iSerialNo", "J1").toInt(), 1);
    EXPECT_EQ(cell("JqMeasure", "cSerialNo", "J1").toString(), "A1");
    EXPECT_EQ(cell("JqMeasure", "cSizeType", "J1").toString(), "Body");
    EXPECT_EQ(rowCount("JqMeasure"), 2);
    EXPECT_TRUE(cell("JqMeasure", "fNum", "J2").isNull());
}

TEST_P(SheetDetailOperations, CuttingLinesLeaveZeroCountsAndMeasuresUnset)
{
    db.NewTBXCuttingInfo("C1", "S1", "Cotton", "150", 0, "2.5", missing, 0.0, 0, "m", 0.0);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_TRUE(db.IsOpen());
    for (const char *column : {"iCutPieceNum", "iSuit", "dDiscount", "dUnitNum", "iFile"})
        EXPECT_TRUE(line(column).isNull()) << column;
    EXPECT_EQ(line("cMaterialName").toString(), "Cotton");
    EXPECT_EQ(line("cWidth").toString(), "150");
    EXPECT_EQ(line("cLength").toString(), "2.5");
    EXPECT_EQ(line("cUnit").toString(), "m");

    const QString select = QStringLiteral("SELECT * FROM TBX_CuttingTable WHERE LID = ?");
    db.UpDateTBXCuttingInfo(select, QString(), QString(), QString(), "140", 3, QString(), picture, 0.9, 2,
                            QString(), 1.25, QVariantList{"S1"});
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(line("MID").toString(), "C1");
    EXPECT_EQ(line("cMaterialName").toString(), "Cotton");
    EXPECT_EQ(line("cWidth").toString(), "140");
    EXPECT_EQ(line("iCutPieceNum").toInt(), 3);
    EXPECT_EQ(line("iSuit").toInt(), 2);
    EXPECT_DOUBLE_EQ(line("dDiscount").toDouble(), 0.9);
    EXPECT_DOUBLE_EQ(line("dUnitNum").toDouble(), 1.25);
    EXPECT_EQ(line("iFile").toByteArray(), pictureBytes);

    db.UpDateTBXCuttingInfo(select, QString(), QString(), QString(), QString(), 0, QString(), missing, 0, 0,
                            QString(), 0, QVariantList{"S1"});
    EXPECT_EQ(line("iCutPieceNum").toInt(), 3); // a count of 0 keeps the old one
    EXPECT_EQ(line("iSuit").toInt(), 2);
    db.UpDateTBXCuttingInfo(select, QString(), QString(), QString(), "1", 1, QString(), missing, 0, 0,
                            QString(), 0, QVariantList{"none"});
    EXPECT_EQ(line("cWidth").toString(), "140");
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(SheetDetailOperations, FailuresAreReportedUnderTheirCaptions)
{
    const QString title = AfxGetAppTitle();
    db.DaoSaveSpecToJqMeasure("J1", "S1", "chest", "Chest", "52.5", "M", "1", "A1", "Body");
    db.DaoSaveSpecToJqMeasure("J1", "S1", "chest", "Chest", "52.5", "M", "1", "A1", "Body");
    EXPECT_EQ(captions(), QStringList{title}); // the duplicate key, by Update
    EXPECT_EQ(rowCount("JqMeasure"), 1);
    boxes.clear();
    disconnect();
    db.DaoSaveLabelToWorkUpGuide("W1", "S1", "Label", "3", "t", picture, "Ann", "B1", thumbnail);
    db.DaoSaveElementToWorkUpGuide("W2", "S1", "Element", "4", "text", picture, "Bob", "B1");
    db.DaoSaveSpecToJqMeasure("J2", "S1", "chest", "Chest", "52.5", "M", "1", "A1", "Body");
    db.NewTBXCuttingInfo("C1", "S1", "Cotton", "150", 1, "2.5", missing, 1, 1, "m", 1);
    db.UpDateTBXCuttingInfo("SELECT * FROM TBX_CuttingTable", "C1", "S1", "Cotton", "150", 1, "2.5", missing,
                            1, 1, "m", 1);
    EXPECT_EQ(captions(), QStringList({"Open", "TBX_File", "Open", "TBX_File", "Open", "TBX_File", "Open",
                                       "TBX_CuttingTable", "Open", title}));
}

QELVO_BACKEND_TESTS(SheetDetailOperations);

} // namespace
