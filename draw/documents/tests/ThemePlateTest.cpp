// Opening theme plates: theme and reference pictures, material plates through the fabric
// editing and new-material dialogs, and the plate's picture column as the caller names it.
#include "PanelFrameFixture.h"

#include "draw/documents/CDocTreeManagerDlg.h"
#include "draw/imaging/fabric/CFabricEditDlg.h"
#include "draw/materials/CAddNewMatDlg.h"

namespace {

// The seeded rows give every case its own situation: P1 and P2 share theme T1, MAT has both a
// picture and a material row, LOST names a material that does not exist, and BARE has the material
// but no picture. A changed row therefore changes what several tests mean.
class ThemePlateTest : public PanelFrameFixture
{
protected:
    // Runs after the base setup, because the inserts need both tables to be there.
    void setUpDatabase() override
    {
        PanelFrameFixture::setUpDatabase();
        // The two picture sizes differ, 40 by 30 and 64 by 20, so the bounds of an element tell
        // which plate's picture was loaded.
        m_picture = Png(40, 30, Qt::red);
        const QString plate =
            QStringLiteral("INSERT INTO FashionThemePlate (MID, LID, TID, iPic) VALUES (?, ?, ?, ?)");
        run(plate, {QStringLiteral("P1"), QStringLiteral("T1"), QString(), m_picture});
        run(plate, {QStringLiteral("P2"), QStringLiteral("T1"), QString(), Png(64, 20, Qt::blue)});
        run(plate, {QStringLiteral("MAT"), QStringLiteral("T2"), QStringLiteral("M1"), m_picture});
        run(plate, {QStringLiteral("LOST"), QStringLiteral("T3"), QStringLiteral("NOROW"), m_picture});
        // A null that still carries the byte array type, so the column is bound as an absent
        // picture and not as an absent text.
        run(plate, {QStringLiteral("BARE"), QStringLiteral("T4"), QStringLiteral("M1"),
                    QVariant(QMetaType(QMetaType::QByteArray))});
        run(QStringLiteral(
            "INSERT INTO JqMaterial (MID, cMaterialNo, cMaterialName, cUnit, cBigType, cMiddleType, "
            "cSmallType, cColorNo, cColorSystem, cColor) VALUES ('M1', 'A-1', 'Twill', 'm', 'Fabric', "
            "'Cotton', 'Plain', 'C7', 'Reds', 'Crimson')"));
    }

    void TearDown() override
    {
        // The fabric dialog is one for the program: the next test finds it as it was at start.
        CFabricEditDlg &fabric = CFabricEditDlg::GetInstance();
        // The runners set by the tests capture locals of the test body by reference. Those are
        // gone by now, so a runner left in place would write through dangling references in the
        // next test.
        fabric.SetRunner({});
        // The material test writes both paths from its runner, and they would otherwise stay in
        // the shared dialog.
        fabric.m_strPicturePath.clear();
        fabric.m_strSecondPicturePath.clear();
        CAddNewMatDlg::SetRunner({});
        PanelFrameFixture::TearDown();
    }

    // Fixes the table and leaves key, kind and column to the case. The result is that of
    // OpenThemePlateRecord, which can be true although no document was opened.
    bool Open(const char *key, const char *kind, const char *column = "iPic")
    {
        return CDocTreeManagerDlg().OpenThemePlateRecord(
            QLatin1String(key), QStringLiteral("FashionThemePlate"), QLatin1String(column),
            QLatin1String(kind), QString());
    }

    QByteArray m_picture;
};

TEST_P(ThemePlateTest, ThemeAndReferencePicturesHoldThePlatePictureAsTheirOneElement)
{
    const struct
    {
        const char *key;
        const char *kind;
        int type;
        int width;
        int height;
    } cases[] = {{"P1", "ThemePic", 6, 40, 30}, {"P2", "ThemeReferencePic", 7, 64, 20}};
    for (const auto &c : cases) {
        // Both plates belong to T1. With P1's document still open, opening P2 would bring that one
        // to the front instead of making a document of type 7.
        CloseAll();
        // Hidden first, so that the visibility check at the end of the round proves that opening
        // showed the pane.
        Pane().hide();
        ASSERT_TRUE(Open(c.key, c.kind)) << c.kind;
        ASSERT_EQ(DocumentCount(), 1) << c.kind;
        CSketchloomDoc &document = *AfxGetActiveDoc();
        EXPECT_EQ(document.m_nDocType, c.type) << c.kind;
        EXPECT_EQ(document.m_strBoardKey, QLatin1String(c.key));
        EXPECT_EQ(document.m_strThemeMID, QStringLiteral("T1"));
        // One element spans the picture pixel for pixel from the origin: the 40 by 30 picture of
        // P1 ends at (40, 30).
        ASSERT_EQ(document.Layer().GetElementRegionApt().GetSize(), 1) << c.kind;
        const DaoElementRegion &element = document.Layer().GetElementRegionApt()[0];
        EXPECT_EQ(element.bounds.GetStartPt().x, 0);
        EXPECT_EQ(element.bounds.GetStartPt().y, 0);
        EXPECT_EQ(element.bounds.GetEndPt().x, c.width) << c.kind;
        EXPECT_EQ(element.bounds.GetEndPt().y, c.height) << c.kind;
        for (const QString &text : element.texts)
            EXPECT_TRUE(text.isEmpty());
        EXPECT_TRUE(Pane().isVisible()) << c.kind;
    }
    // P2 is still open from the last round. Its key is refused with a message even under another
    // kind, and this wins over the shared theme, which alone would have activated the document and
    // returned true.
    EXPECT_EQ(CDocTreeManagerDlg().OpenThemePlateRecord(
                  QStringLiteral("P2"), QStringLiteral("FashionThemePlate"), QStringLiteral("iPic"),
                  QStringLiteral("ThemePic"), QString()),
              false);
    EXPECT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes().value(0).text, QStringLiteral("文件已打开"));
    EXPECT_EQ(DocumentCount(), 1);
}

TEST_P(ThemePlateTest, SecondPlateOfTheSameThemeActivatesTheFirstDocument)
{
    ASSERT_TRUE(Open("P1", "ThemePic"));
    CSketchloomDoc *first = AfxGetActiveDoc();
    // A drawing of another theme takes the front, so the later check can tell that the first
    // document was really activated and that the theme decided which one.
    CSketchloomDoc *plain = theApp.NewDrawing();
    plain->m_strThemeMID = QStringLiteral("OTHER");
    ASSERT_EQ(AfxGetActiveDoc(), plain);
    Pane().hide();
    // True here means that a document of the theme was found; P2's own picture is not loaded, and
    // the count stays at the two documents made above.
    EXPECT_TRUE(Open("P2", "ThemeReferencePic"));
    EXPECT_EQ(DocumentCount(), 2);
    EXPECT_EQ(AfxGetActiveDoc(), first);
    EXPECT_TRUE(Pane().isVisible());
    // Only the plate that a picture shows stays open: P2 opens once P1's picture is closed, and
    // P1 opens again after that.
    EXPECT_FALSE(theApp.m_openRecordKeys.contains(QStringLiteral("P2")));
    // Closing gives the key of P1 back and leaves no document of T1, so the next call has to
    // create one for P2.
    Close(first);
    EXPECT_FALSE(theApp.m_openRecordKeys.contains(QStringLiteral("P1")));
    EXPECT_TRUE(Open("P2", "ThemeReferencePic"));
    EXPECT_EQ(AfxGetActiveDoc()->m_nDocType, 7);
    Close(AfxGetActiveDoc());
    EXPECT_TRUE(Open("P1", "ThemePic"));
    EXPECT_EQ(AfxGetActiveDoc()->m_nDocType, 6);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(ThemePlateTest, KindsAndColumnsThatOpenNoPicture)
{
    // An unknown kind, compared with case, opens no document, yet the call returns true and shows
    // the pane. A known kind with an unusable column opens a document without an element. The last
    // row shows that the column name, unlike the kind, matches in any case.
    const struct
    {
        const char *kind;
        const char *column;
        int documents;
        int elements;
    } cases[] = {
        {"themepic", "iPic", 0, 0},
        {"ThemePicture", "iPic", 0, 0},
        {"", "iPic", 0, 0},
        {"ThemePic", "iPic;drop table x", 1, 0},
        {"ThemePic", "iPic FROM JqMaterial --", 1, 0},
        {"ThemePic", "\"iPic\"", 1, 0},
        {"ThemePic", "iNoSuchColumn", 1, 0},
        {"ThemePic", "", 1, 0},
        {"ThemePic", "IPIC", 1, 1},
    };
    for (const auto &c : cases) {
        CloseAll();
        Pane().hide();
        EXPECT_TRUE(Open("P1", c.kind, c.column)) << c.kind << c.column;
        EXPECT_EQ(DocumentCount(), c.documents) << c.kind << c.column;
        if (c.documents) {
            EXPECT_EQ(AfxGetActiveDoc()->Layer().GetElementRegionApt().GetSize(), c.elements) << c.column;
        }
        EXPECT_TRUE(Pane().isVisible()) << c.kind << c.column;
        // The key is held exactly when a document was opened; otherwise the next round could not
        // use P1 again.
        EXPECT_EQ(theApp.m_openRecordKeys.contains(QStringLiteral("P1")), c.documents == 1) << c.kind;
    }
    // All five plates and the one material are still there after the column names that carry SQL
    // text.
    EXPECT_EQ(m_sales.scalar(QStringLiteral("SELECT COUNT(*) FROM FashionThemePlate")).toInt(), 5);
    EXPECT_EQ(m_sales.scalar(QStringLiteral("SELECT COUNT(*) FROM JqMaterial")).toInt(), 1);
    EXPECT_TRUE(boxes.boxes().isEmpty());

    CloseAll();
    const struct
    {
        // The table name must match exactly, in case and in length, before OpenRecord treats the
        // record as a theme plate.
        const char *table;
        int documents;
    } tables[] = {{"FashionThemePlate", 1}, {"fashionthemeplate", 0}, {"FashionThemePlates", 0}};
    for (const auto &t : tables) {
        CloseAll();
        CDocTreeManagerDlg().OpenRecord(QStringLiteral("P1"), QLatin1String(t.table), QStringLiteral("iPic"),
                                        QStringLiteral("ThemePic"), QString());
        EXPECT_EQ(DocumentCount(), t.documents) << t.table;
    }
    CloseAll();
    // A picture that does not decode adds no element.
    run(QStringLiteral("UPDATE FashionThemePlate SET iPic = ? WHERE MID = 'P1'"),
        {QByteArray("not a picture")});
    EXPECT_TRUE(Open("P1", "ThemePic"));
    EXPECT_EQ(AfxGetActiveDoc()->Layer().GetElementRegionApt().GetSize(), 0);

    // Without a main frame nothing opens and the plate is not taken.
    CloseAll();
    // Put back right after the call, with a non-fatal check between, so that a failure here cannot
    // leave the later steps and the teardown without the frame.
    theApp.m_pMainWnd = nullptr;
    EXPECT_FALSE(Open("P1", "ThemePic"));
    theApp.m_pMainWnd = m_frame.get();
    EXPECT_FALSE(theApp.m_openRecordKeys.contains(QStringLiteral("P1")));
    EXPECT_EQ(DocumentCount(), 0);
}

TEST_P(ThemePlateTest, MaterialPlateGoesThroughTheFabricDialogIntoTheNewMaterialDialog)
{
    // The plate's picture reaches the editor as a stream it loads and keeps as its picture.
    QSize edited;
    QString editedFrom;
    // Stands in for the user: it looks at what the dialog was given, sets the paths and reports a
    // save.
    CFabricEditDlg::GetInstance().SetRunner([&](CFabricEditDlg &fabric) {
        edited = fabric.DisplayPicture().size();
        // Read before the next line replaces it, since the same field brings the incoming path and
        // carries the outgoing one.
        editedFrom = fabric.m_strPicturePath;
        fabric.m_strPicturePath = QStringLiteral("/element/ImageSquence.jpg");
        fabric.m_strSecondPicturePath = QStringLiteral("/element/second.jpg");
        return CFabricEditDlg::ResultSaved;
    });
    QList<QStringList> registered;
    // Records the fields in a fixed order that the expected list below repeats; the last two must
    // be the paths that the fabric runner left behind.
    CAddNewMatDlg::SetRunner([&registered](CAddNewMatDlg &dialog) {
        registered.append({dialog.m_sMID, dialog.m_sPlateMID, dialog.m_sMaterialNo, dialog.m_sMaterialName,
                           dialog.m_sUnitText, dialog.m_sBigTypeText, dialog.m_sMiddleTypeText,
                           dialog.m_sSmallTypeText, dialog.m_sColorNo, dialog.m_sColor, dialog.m_sPicPath,
                           dialog.m_sSourcePicPath});
        return CAddNewMatDlg::ResultCancel;
    });
    EXPECT_TRUE(Open("MAT", "ThemeMatPic"));
    EXPECT_EQ(edited, QImage::fromData(m_picture).size());
    EXPECT_TRUE(editedFrom.endsWith(QStringLiteral("CaptureScreen.bmp")));
    ASSERT_EQ(registered.size(), 1);
    EXPECT_EQ(registered[0], QStringList({"M1", "MAT", "A-1", "Twill", "m", "Fabric", "Cotton", "Plain", "C7",
                                          "Crimson", "/element/ImageSquence.jpg", "/element/second.jpg"}));
    // The plate and its theme are remembered in the application even though the new-material
    // dialog was cancelled.
    EXPECT_EQ(theApp.m_strCurMatPlateMID, QStringLiteral("MAT"));
    EXPECT_EQ(theApp.m_strCurThemeMID, QStringLiteral("T2"));
    EXPECT_EQ(DocumentCount(), 1);
    // The document is of type 0, not 6 or 7 as for the two picture kinds.
    EXPECT_EQ(AfxGetActiveDoc()->m_nDocType, 0);
    EXPECT_TRUE(Pane().isVisible());
    // A material plate does not hold its key, so the loop below can open MAT again.
    EXPECT_FALSE(theApp.m_openRecordKeys.contains(QStringLiteral("MAT")));

    // No material row: the fabric dialog runs, the new-material dialog does not. No picture:
    // neither runs. A cancelled fabric dialog: no new material.
    const struct
    {
        const char *key;
        bool saves;
        int fabricRuns;
    } cases[] = {{"LOST", true, 1}, {"BARE", true, 0}, {"MAT", false, 1}};
    for (const auto &c : cases) {
        CloseAll();
        // The recording runner from above is still set, so an entry here means that the
        // new-material dialog ran in this round.
        registered.clear();
        int fabricRuns = 0;
        // Set anew in each round because it refers to that round's counter; the choice to save is
        // copied.
        CFabricEditDlg::GetInstance().SetRunner([&fabricRuns, saves = c.saves](CFabricEditDlg &) {
            ++fabricRuns;
            return saves ? CFabricEditDlg::ResultSaved : CFabricEditDlg::ResultCancel;
        });
        EXPECT_TRUE(Open(c.key, "ThemeMatPic")) << c.key;
        EXPECT_EQ(fabricRuns, c.fabricRuns) << c.key;
        EXPECT_TRUE(registered.isEmpty()) << c.key;
        EXPECT_EQ(DocumentCount(), 1) << c.key;
    }
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

} // namespace

// TEST_P cases need an instantiation to run, which is what this line is for.
QELVO_BACKEND_TESTS(ThemePlateTest);
