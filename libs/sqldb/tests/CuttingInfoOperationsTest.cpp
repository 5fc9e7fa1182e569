// Cut-piece cost and geometry rows.
#include "DrawingTablesFixture.h"

namespace {

// Covers rows in TBX_CuttingInfo and TBX_CuttingCost. Fittings, process rows and cut pieces share
// the cost table and are told apart by cType, while file (LID) and piece number (CID) together
// pick a row. The tests therefore give each row its own piece number.
class CutPieceOperations : public DrawingTablesFixture
{
protected:
    // Reads one column of a piece of file F1, by default piece 1. The number comes as text, the
    // form in which the fitting edit takes it, and is converted before it is bound to CID.
    QVariant cost(const char *column, const QString &piece = QStringLiteral("1"))
    {
        return scalar(QStringLiteral("SELECT %1 FROM TBX_CuttingCost WHERE LID = 'F1' AND CID = ?")
                          .arg(QLatin1String(column)),
                      {piece.toInt()});
    }
    // Only the values that tests vary are parameters. The width and the last rate are fixed at 0.0
    // so that skipped measures can be seen. The file parameter feeds iFile, while iImage is always
    // given the picture.
    void addCutPiece(int cid, QString tid, double length, QString file)
    {
        db.AddCaiPianCost("F1", tid, cid, "Front", "M", 2, 81.5, 0.9, 0.75, "desc", length, 0.0, "B1", file,
                          picture, "Fabric", "Cotton", 3, "C1", "Main", "Plain", "a*b", "MAT1", "Twill", 10.5,
                          12.25, 1.01, 0.0);
    }
};

TEST_P(CutPieceOperations, CuttingInfoRowWritesArgumentsAndSkipsZeroMeasures)
{
    db.AddCaiPianInfo("F1", 0, "Back", QString(), 0, 90.0, 0.0, 1.5, 10, 12, 30, 33, 11, 0.8, 0, "d");
    EXPECT_TRUE(boxes.boxes().isEmpty());
    const QString mid = scalar("SELECT MID FROM TBX_CuttingInfo").toString();
    EXPECT_EQ(cell("TBX_CuttingInfo", "cCuttingPieceName", mid).toString(), "Back");
    // The empty size leaves the column null, so a query can tell a size that was not given.
    EXPECT_TRUE(cell("TBX_CuttingInfo", "cSize", mid).isNull());
    // Integers are written also when 0, measures of 0 are not.
    EXPECT_EQ(cell("TBX_CuttingInfo", "CID", mid).toInt(), 0);
    // Converted to a number, a null would give 0 as well, so the null checks are what prove that
    // the three zeros were stored.
    EXPECT_FALSE(cell("TBX_CuttingInfo", "CID", mid).isNull());
    EXPECT_FALSE(cell("TBX_CuttingInfo", "iNum", mid).isNull());
    EXPECT_FALSE(cell("TBX_CuttingInfo", "iBlade", mid).isNull());
    EXPECT_DOUBLE_EQ(cell("TBX_CuttingInfo", "cDiretion", mid).toDouble(), 90.0);
    EXPECT_TRUE(cell("TBX_CuttingInfo", "dVerticalShrink", mid).isNull());
    EXPECT_DOUBLE_EQ(cell("TBX_CuttingInfo", "dHorizontalShrink", mid).toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(cell("TBX_CuttingInfo", "dUseRate", mid).toDouble(), 0.8);
    EXPECT_EQ(cell("TBX_CuttingInfo", "cDescription", mid).toString(), "d");
}

TEST_P(CutPieceOperations, FittingAndProcessRowsDifferInTheirKindAlone)
{
    struct CuttingInfoOperationsCase
    {
        // One member pointer can hold either add function because their parameter lists are the
        // same, so a single loop body checks both kinds of row.
        void (CSQLDataSetBase::*add)(QString, QString, int, QString, QString, int, QString, QString, QString,
                                     QString, QString);
        int cid;
        const char *type;
    };
    for (const CuttingInfoOperationsCase &c :
         {CuttingInfoOperationsCase{&CSQLDataSetBase::AddPartDatasToCPCostTable, 1, "Fittings"},
          CuttingInfoOperationsCase{&CSQLDataSetBase::AddGongYiDatasToCPCostTable, 2, "Technical"}}) {
        (db.*c.add)("F1", "T1", c.cid, "Zip", "Zipper", 0, c.cid == 1 ? picture : missing, "Front", "d",
                    "12.5", QString());
        const QString piece = QString::number(c.cid);
        EXPECT_EQ(cost("cType", piece).toString(), c.type);
        // Process rows carry this flag as well, so bFittings alone does not separate them from
        // fittings; cType does.
        EXPECT_EQ(cost("bFittings", piece).toInt(), 1);
        EXPECT_EQ(cost("TID", piece).toString(), "T1");
        EXPECT_EQ(cost("cMaterielType", piece).toString(), "Zip");
        EXPECT_EQ(cost("cCuttingPieceName", piece).toString(), "Zipper");
        EXPECT_EQ(cost("iNum", piece).toInt(), 0);
        EXPECT_FALSE(cost("iNum", piece).isNull());
        EXPECT_EQ(cost("cPosition", piece).toString(), "Front");
        // Length and width are passed as texts here: "12.5" is stored as a number, and the empty
        // width leaves its column null.
        EXPECT_DOUBLE_EQ(cost("dLength", piece).toDouble(), 12.5);
        EXPECT_TRUE(cost("dWidth", piece).isNull());
    }
    EXPECT_EQ(cost("iImage", "1").toByteArray(), pictureBytes);
    EXPECT_TRUE(cost("iImage", "2").isNull()); // a missing picture file: no column, no message
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(CutPieceOperations, FittingEditSelectsByFileAndPieceNumber)
{
    // Both pieces belong to file F1, so an edit that selected by file alone could reach the wrong
    // one. Piece 2 has to stay at Back.
    db.AddPartDatasToCPCostTable("F1", "T1", 1, "Zip", "Zipper", 1, missing, "Front", "old", "10", "5");
    db.AddPartDatasToCPCostTable("F1", "T1", 2, "Zip", "Button", 1, missing, "Back", "other", "10", "5");
    // Position and length are given, description and width are empty. The length goes from 10 to
    // 20, while old and the width 5 remain.
    db.UpDatePartDatasToCPCostTable("F1", "1", "Side", QString(), "20", QString());
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(cost("cPosition").toString(), "Side");
    EXPECT_EQ(cost("cDescription").toString(), "old");
    EXPECT_DOUBLE_EQ(cost("dLength").toDouble(), 20.0);
    EXPECT_DOUBLE_EQ(cost("dWidth").toDouble(), 5.0);
    EXPECT_EQ(cost("cPosition", "2").toString(), "Back");

    // The first call misses on the file and the second on the piece number, so both halves of the
    // selection are needed. A miss writes nothing and is not reported.
    db.UpDatePartDatasToCPCostTable("F2", "1", "None", QString(), QString(), QString());
    db.UpDatePartDatasToCPCostTable("F1", "7", "None", QString(), QString(), QString());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBX_CuttingCost WHERE cPosition = 'None'").toInt(), 0);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(CutPieceOperations, CutPieceRowWritesEveryColumn)
{
    addCutPiece(1, "T1", 0.0, picture);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(cost("cType").toString(), "CuttingPiece");
    // A cut piece leaves the flag null and not 0. In SQL a condition such as bFittings = 0 would
    // not find these rows.
    EXPECT_TRUE(cost("bFittings").isNull());
    EXPECT_EQ(cost("cSize").toString(), "M");
    EXPECT_EQ(cost("iNum").toInt(), 2);
    EXPECT_DOUBLE_EQ(cost("dGrossPerimeter").toDouble(), 81.5);
    EXPECT_DOUBLE_EQ(cost("dRate").toDouble(), 0.9);
    EXPECT_DOUBLE_EQ(cost("dUseRate").toDouble(), 0.75);
    // The length was passed as 0.0 and is left out, as are the width and the last rate. The count
    // and the other numbers are not 0 and arrive as given.
    EXPECT_TRUE(cost("dLength").isNull());
    EXPECT_TRUE(cost("dWidth").isNull());
    EXPECT_EQ(cost("cBarcode").toString(), "B1");
    EXPECT_EQ(cost("cMaterielType").toString(), "Fabric");
    EXPECT_EQ(cost("cMaterielName").toString(), "Cotton");
    EXPECT_EQ(cost("iBlade").toInt(), 3);
    EXPECT_EQ(cost("cCode").toString(), "C1");
    EXPECT_EQ(cost("cCutPieceKind").toString(), "Main");
    EXPECT_EQ(cost("cStructure").toString(), "Plain");
    EXPECT_EQ(cost("cCalcFormula").toString(), "a*b");
    EXPECT_EQ(cost("cMaterialMID").toString(), "MAT1");
    EXPECT_EQ(cost("cMaterialName").toString(), "Twill");
    EXPECT_DOUBLE_EQ(cost("dNetArea").toDouble(), 10.5);
    EXPECT_DOUBLE_EQ(cost("dGrossArea").toDouble(), 12.25);
    EXPECT_DOUBLE_EQ(cost("dModifyRate").toDouble(), 1.01);
    EXPECT_TRUE(cost("dModifyRateW").isNull());
    EXPECT_EQ(cost("iFile").toByteArray(), pictureBytes);
    EXPECT_EQ(cost("iImage").toByteArray(), pictureBytes);
}

TEST_P(CutPieceOperations, CutPieceEditKeepsTheKindZeroMeasuresAndEmptyTexts)
{
    // Piece 1 is a fitting and piece 2 a cut piece, both in file F1. The cut-piece edit below is
    // aimed at the fitting, to show that it selects by file and number and not by kind.
    db.AddPartDatasToCPCostTable("F1", "T1", 1, "Zip", "Zipper", 5, missing, "Front", "d", "10", "5");
    addCutPiece(2, "T2", 7.0, missing);
    // Given are the size L, the rate 0.5, the width 3.0 and the thumbnail file; the rest is empty,
    // 0 or a missing file. The count is a whole number, so its 0 replaces the 5 stored before.
    db.UpDateCaiPianCost("F1", QString(), 1, QString(), "L", 0, 0.0, 0.5, 0.0, QString(), 0.0, 3.0, QString(),
                         thumbnail, missing, QString(), QString(), 0, QString(), QString(), QString(),
                         QString(), QString(), QString(), 0.0, 0.0, 0.0, 0.0);
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(cost("cType").toString(), "Fittings"); // a fitting edited here stays a fitting
    EXPECT_EQ(cost("TID").toString(), "T1");         // an empty TID keeps the old one
    EXPECT_EQ(cost("cCuttingPieceName").toString(), "Zipper");
    EXPECT_EQ(cost("cSize").toString(), "L");
    EXPECT_EQ(cost("iNum").toInt(), 0); // integers are overwritten, also with 0
    EXPECT_EQ(cost("iBlade").toInt(), 0);
    EXPECT_DOUBLE_EQ(cost("dRate").toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(cost("dLength").toDouble(), 10.0); // 0 keeps the old measure
    EXPECT_DOUBLE_EQ(cost("dWidth").toDouble(), 3.0);
    // The drawing file goes to iFile. The picture file is missing, as it was when the fitting was
    // added, so iImage is still null and no message appears.
    EXPECT_EQ(cost("iFile").toByteArray(), thumbnailBytes);
    EXPECT_TRUE(cost("iImage").isNull());
    // Piece 2 shares the file and keeps its own length of 7.
    EXPECT_DOUBLE_EQ(cost("dLength", "2").toDouble(), 7.0);

    // Piece 9 does not exist. No row may carry T9 afterwards, so the edit neither changes another
    // piece nor adds a new one.
    db.UpDateCaiPianCost("F1", "T9", 9, "None", "S", 1, 1, 1, 1, "x", 1, 1, "x", missing, missing, "x", "x",
                         1, "x", "x", "x", "x", "x", "x", 1, 1, 1, 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBX_CuttingCost WHERE TID = 'T9'").toInt(), 0);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// Each failed call again gives two captions, Open first. The second is a fixed name and not the
// table's, and adding and editing a fitting share CaiPianCost, so the caption alone does not tell
// which of them failed.
TEST_P(CutPieceOperations, FailuresAreReportedUnderTheirCaptions)
{
    disconnect();
    db.AddCaiPianInfo("F1", 1, "Back", "M", 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, "d");
    db.AddPartDatasToCPCostTable("F1", "T1", 1, "Zip", "Zipper", 1, missing, "Front", "d", "1", "1");
    db.UpDatePartDatasToCPCostTable("F1", "1", "Side", "d", "1", "1");
    EXPECT_EQ(captions(), QStringList({"Open", "CaiPianInfo", "Open", "CaiPianCost", "Open", "CaiPianCost"}));
}

QELVO_BACKEND_TESTS(CutPieceOperations);

} // namespace
