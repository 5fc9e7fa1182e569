// Basic elements, fittings and DXF resources of the resource library.
#include "DrawingTablesFixture.h"

namespace {

class ElementOperations : public DrawingTablesFixture
{
};

// E1 gets a value for each argument and E2 none but its key, so the two rows show the written and
// the skipped form of the same columns.
TEST_P(ElementOperations, ElementWithEmptyTextsLeavesThemAtTheDefaults)
{
    db.DaoSaveBasicToElement("E1", "R1", picture, "Label", "remark");
    // Empty texts and a path without a file leave the four columns NULL, and no message box tells
    // of the file that could not be read.
    db.DaoSaveBasicToElement("E2", QString(), missing, QString(), QString());
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(cell("ProductElement", "LID", "E1").toString(), "R1");
    EXPECT_EQ(cell("ProductElement", "cType", "E1").toString(), "Label");
    EXPECT_EQ(cell("ProductElement", "cRemark", "E1").toString(), "remark");
    EXPECT_EQ(cell("ProductElement", "iImage", "E1").toByteArray(), pictureBytes);
    for (const char *column : {"LID", "cType", "cRemark", "iImage"})
        EXPECT_TRUE(cell("ProductElement", column, "E2").isNull()) << column;
}

// The kind is not an argument: the operation itself stores "Draw". The empty third argument is the
// type and stays NULL.
TEST_P(ElementOperations, FittingsAreAlwaysOfTheDrawingKind)
{
    db.DaoSaveAcctoFitting("F1", "Button", QString(), "Ann", picture);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(cell("TBX_Fittings", "cKind", "F1").toString(), "Draw");
    EXPECT_TRUE(cell("TBX_Fittings", "cType", "F1").isNull());
    EXPECT_EQ(cell("TBX_Fittings", "cName", "F1").toString(), "Button");
    EXPECT_EQ(cell("TBX_Fittings", "cMaker", "F1").toString(), "Ann");
    EXPECT_EQ(cell("TBX_Fittings", "iFile", "F1").toByteArray(), pictureBytes);
}

// The cases run in order on one database, because the third needs the D1 row that the first has
// stored.
TEST_P(ElementOperations, ResourceBankRowsAndTheirResult)
{
    const QString title = AfxGetAppTitle();
    const struct
    {
        const char *mid;
        bool withFile;
        int result;
        QStringList captions;
    } cases[] = {
        {"D1", true, 1, {}},
        {"D2", false, 1, {}},     // a missing resource file: the row without content
        {"D1", true, 0, {title}}, // a duplicate key: Update fails, and so does the operation
    };
    for (const auto &c : cases) {
        // Cleared for each case, so that captions() holds the boxes of this call alone.
        boxes.clear();
        EXPECT_EQ(db.DaoAddResBank(c.mid, "L1", "C1", "Collar", c.withFile ? picture : missing, "B1"),
                  c.result)
            << c.mid;
        EXPECT_EQ(captions(), c.captions) << c.mid;
        // The operation closes its recordset on failure too, so the next case starts from a closed
        // one.
        EXPECT_FALSE(db.IsOpen());
    }
    // Three calls leave two rows, since the refused duplicate adds nothing.
    EXPECT_EQ(rowCount("ResBank"), 2);
    EXPECT_EQ(cell("ResBank", "cCode", "D1").toString(), "C1");
    EXPECT_EQ(cell("ResBank", "cName", "D1").toString(), "Collar");
    EXPECT_EQ(cell("ResBank", "cBranchCode", "D1").toString(), "B1");
    EXPECT_EQ(cell("ResBank", "iFile", "D1").toByteArray(), pictureBytes);
    EXPECT_TRUE(cell("ResBank", "iFile", "D2").isNull());
}

// Without a connection each operation shows two boxes: first the one from Open, then its own, so
// three calls give six captions. Only DaoAddResBank also tells its caller, by returning 0.
TEST_P(ElementOperations, FailuresAreReportedUnderTheirCaptions)
{
    disconnect();
    db.DaoSaveBasicToElement("E1", "R1", picture, "Label", "remark");
    db.DaoSaveAcctoFitting("F1", "Button", "T", "Ann", picture);
    EXPECT_EQ(db.DaoAddResBank("D1", "L1", "C1", "Collar", picture, "B1"), 0);
    EXPECT_EQ(captions(),
              QStringList({"Open", "ProductElement", "Open", "Tbx_Fitting", "Open", "TBX_FITTINGS"}));
}

QELVO_BACKEND_TESTS(ElementOperations);

} // namespace
