// The colour library reached as a user reaches it: the standard colours (33181), the Pantone
// card (32986), the colour table of the information strip (61855), the colour plates and the
// fabric work panel with its new-material dialog, on both back ends.
#include "CMainFrame.h"
#include "CSketchloomDoc.h"
#include "CToolTreeDlg.h"
#include "CTreeToolBar.h"
#include "CommandFrame.h"
#include "DrawDatabase.h"
#include "FabricsStripButton.h"
#include "PaneToolCommands.h"
#include "ToolViewChecks.h"

#include "GlobalHelpers.h"
#include "draw/colours/CBuJianDlg.h"
#include "draw/colours/CColorProDlg.h"
#include "draw/colours/CColorTableDlg.h"
#include "draw/colours/CPantoneCardDlg.h"
#include "draw/colours/CSelectStyleColorDlg.h"
#include "draw/colours/CStandardColorDlg.h"
#include "draw/colours/CWorkRoomDlg.h"
#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CColorButton.h"
#include "draw/dialogs/controls/CMatPicButton.h"
#include "draw/dialogs/controls/CPicTileButton.h"
#include "draw/dialogs/controls/CSchemePicButton.h"
#include "draw/dialogs/controls/CSliderStatic.h"
#include "draw/dialogs/controls/ControlMessages.h"
#include "draw/dialogs/controls/OwnerDraw.h"
#include "draw/dialogs/panes/CBuJianBar.h"
#include "draw/dialogs/panes/CColorTableBar.h"
#include "draw/dialogs/panes/CWorkRoomBar.h"
#include "draw/dialogs/tests/AnsweringMenu.h"
#include "draw/dialogs/tests/ModalDialogStep.h"
#include "draw/dialogs/tests/PngPicture.h"
#include "draw/imaging/fabric/CFabricEditDlg.h"
#include "draw/materials/CAddNewMatDlg.h"
#include "draw/materials/CDaoAddMat.h"
#include "draw/materials/CMatTypeDlg.h"
#include "draw/materials/CScreenCaptureDlg.h"
#include "draw/materials/CZokAddColor.h"
#include "draw/tools/lines/CZqLinearFillTool.h"
#include "draw/tools/lines/CZqTextureFillTool.h"
#include "draw/views/family/CZqBasicFillView.h"
#include "kernel/CZqLayer.h"
#include "kernel/FillColorRegion.h"

#include <QBuffer>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Gives the program's global data set an open connection to the test's sales database, so that the
// dialogs and panes read and write the rows that the tests insert and count. Its helpers drive a
// modal dialog from inside its own event loop and lay down the drawings and materials that several
// tests need.
class ColourLibraryCommandsTest : public DrawDatabase
{
protected:
    void setUpDatabase() override
    {
        // The base class goes first, because the connection opened next needs the database it sets
        // up.
        DrawDatabase::setUpDatabase();
        m_connection = std::make_shared<qelvo::ado::Connection>();
        ASSERT_TRUE(m_connection->open(salesConnection()));
        // theApp and the fixture share ownership of the connection, so both have to release it
        // before it is gone.
        theApp.m_dataSet.m_pConnection = m_connection;
        // This code is expected again in cBranchCode of the category that the work panel saves.
        theApp.m_strBranchCode = QStringLiteral("B1");
    }
    void TearDown() override
    {
        // Teardown runs in reverse: the global data set and then the fixture drop the connection
        // before the base class takes down the database.
        theApp.m_dataSet = CSQLDataSetBase();
        m_connection.reset();
        DrawDatabase::TearDown();
    }

    // Runs the command and step on the modal dialog of that class it shows.
    template <typename Dialog>
    bool onModal(CommandFrame &shown, int command, const std::function<void(Dialog &)> &step)
    {
        // Tells the caller whether a dialog of the wanted class appeared. It also keeps the step
        // to a single run, since the timer goes on ticking while the dialog is open.
        bool seen = false;
        QTimer poll;
        // The command blocks in the dialog's event loop until the dialog closes, so the step has
        // to come from a timer that fires inside that loop. The references it captures stay valid,
        // because the timer dies with this function.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget()); dialog && !seen) {
                // Set before the step runs: a step may process events or open a second dialog, and
                // the timer would otherwise start it again from there.
                seen = true;
                step(*dialog);
                // A step that leaves its dialog open would block the command for good, so the
                // dialog is cancelled here.
                if (dialog->isVisible())
                    dialog->EndDialog(CNumberedDialog::ResultCancel);
            }
        });
        poll.start(20);
        shown.run(command);
        return seen;
    }

    // The style task K: a stored drawing of two plain fills in use (green, blue), open and active.
    CSketchloomDoc *OpenStyleTask()
    {
        CZqLayer layer;
        // Each pair gives the left edge of a square 50 wide and its colour, so the squares span 0
        // to 50 and 60 to 110 without touching. A COLORREF holds blue in its high byte, which
        // makes 0xFF0000 blue and not red.
        for (const auto &[left, colour] : {std::pair{0.0, 0x00FF00}, {60.0, 0xFF0000}}) {
            FillColorRegion fill;
            CurveRecord record;
            record.curve = CZqCurve(2, 0, 1.0, 0);
            for (const auto &[x, y] :
                 {std::pair{left, 0.0}, {left + 50, 0.0}, {left + 50, 50.0}, {left, 50.0}})
                record.curve.Add(CZqPoint(x, y, 0), 1);
            fill.outlineRecords.Add(record);
            fill.fillColor = COLORREF(colour);
            fill.stateWord = 1;
            // The square is stored twice, as the outline of a fill and as a curve of its own, so a
            // copy of this drawing must show two fills and two curves.
            layer.AddRegion(fill);
            layer.AddCurve(record.curve);
        }
        // The row carries the task's key K and the style's key S as its LID. Scheme drawings made
        // from the task are later looked up by K in that same column.
        run(QStringLiteral("INSERT INTO TBX_File (MID, cType, cFileType, LID, cFileName, cPaperState, iFile) "
                           "VALUES ('K', 'Draw', 'Style', 'S', 'Task', '1', ?)"),
            {layer.ToQodBytes()});
        CSketchloomDoc *task = theApp.NewDrawing();
        if (!task)
            return nullptr;
        task->m_strMID = QStringLiteral("K");
        if (!task->LoadFromDB(QStringLiteral("K"), QStringLiteral("Task"), QStringLiteral("1")) ||
            !task->UpdateTitle())
            return nullptr;
        // The type and the style keys are set after loading has succeeded, so they describe the
        // loaded task and are not touched by the load.
        task->m_nDocType = 1;
        task->m_strStyleMID = QStringLiteral("S");
        task->m_strStyleTaskMID = QStringLiteral("K");
        return task;
    }

    // The fabric category T1 "Fabric" with the material K1 "Denim" and its dark blue picture P1.
    QByteArray DenimFabric()
    {
        // The rows hang together in two ways: the material names its category by the text "Fabric"
        // in cBigType, while the picture points to its material by the key K1 in LID.
        run(QStringLiteral(
            "INSERT INTO JqMaterialType (MID, cTypeName, cType) VALUES ('T1', 'Fabric', 'MainMat')"));
        run(QStringLiteral("INSERT INTO JqMaterial (MID, cMaterialNo, cMaterialName, cBigType, bIsActive) "
                           "VALUES ('K1', 'D-1', 'Denim', 'Fabric', 1)"));
        const QByteArray bytes = PngPicture(4, 4, Qt::darkBlue);
        run(QStringLiteral("INSERT INTO jqerppictur.JqPicture (MID, LID, iPicture) VALUES ('P1', 'K1', ?)"),
            {bytes});
        // The stored bytes are returned so that a caller can compare them with the picture that
        // arrives in a fill.
        return bytes;
    }

    // Held here as well as in theApp's data set; TearDown resets both.
    std::shared_ptr<qelvo::ado::Connection> m_connection;
};

TEST_P(ColourLibraryCommandsTest, StandardColoursAndTheCardKeepTheLibrary)
{
    CommandFrame shown;
    ASSERT_TRUE(shown.loaded);
    // A colour added in the standard colour dialog ...
    EXPECT_TRUE(onModal<CStandardColorDlg>(shown, 33181, [](CStandardColorDlg &dialog) {
        // New comes first, then the fields are filled and Save writes them as one row. The colour
        // is typed as the text "200,100,50" in the last field.
        static_cast<QToolButton *>(FindControl(&dialog, CStandardColorDlg::NewButton))->click();
        static_cast<QLineEdit *>(FindControl(&dialog, 1465))->setText(QStringLiteral("D-01"));
        static_cast<QLineEdit *>(FindControl(&dialog, 1118))->setText(QStringLiteral("Dawn"));
        static_cast<QLineEdit *>(FindControl(&dialog, 1120))->setText(QStringLiteral("P-100"));
        static_cast<QLineEdit *>(FindControl(&dialog, 1123))->setText(QStringLiteral("200,100,50"));
        QApplication::processEvents();
        QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
        dialog.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-standard-colours-edit.png"));
        static_cast<QToolButton *>(FindControl(&dialog, CStandardColorDlg::SaveButton))->click();
        EXPECT_EQ(dialog.GridModel()->rowCount(), 1);
        QApplication::processEvents();
        dialog.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-standard-colours.png"));
    }));
    // The grid could show a row that was not stored, so the table itself is asked too.
    EXPECT_EQ(
        m_sales.scalar(QStringLiteral("SELECT COUNT(*) FROM JqBasicColor WHERE cColorNo = 'D-01'")).toInt(),
        1);
    // ... is on the card, painted from its RGB text.
    EXPECT_TRUE(onModal<CPantoneCardDlg>(shown, 32986, [](CPantoneCardDlg &card) {
        EXPECT_EQ(card.ColourCount(), 1);
        EXPECT_EQ(card.Swatch(0)->m_strColorEN, QStringLiteral("Dawn"));
        // Red sits in the low byte: 200, 100 and 50 from the text give 0x3264C8. The patch is
        // therefore derived from the RGB text typed above.
        EXPECT_EQ(card.Swatch(0)->m_crPatch, 200u | 100u << 8 | 50u << 16);
        // A single colour fits on one page, so the label reads page 1 of 1.
        EXPECT_EQ(static_cast<QLabel *>(FindControl(&card, CPantoneCardDlg::PageLabel))->text(),
                  QStringLiteral("1/1"));
    }));
    // The card made the series root once.
    EXPECT_EQ(m_sales
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM JqNormalType WHERE cTypeName = ?"),
                          QVariantList{QStringLiteral("色系")})
                  .toInt(),
              1);
}

TEST_P(ColourLibraryCommandsTest, TheColourTableListsTheDrawingsFillsAndClosesWithEscape)
{
    CommandFrame shown;
    ASSERT_TRUE(shown.loaded);
    CSketchloomDoc *document = theApp.NewDrawing();
    ASSERT_TRUE(document);
    FillColorRegion red;
    // As a COLORREF this is pure red, which the table must print in the usual order as (255,0,0).
    red.fillColor = 0x0000FF;
    red.colorName = QStringLiteral("Red");
    red.colorNo = QStringLiteral("R1");
    document->Layer().AddRegion(red);
    QDockWidget *pane = shown.pane(142);
    ASSERT_TRUE(pane);
    shown.run(61855);
    QApplication::processEvents();
    ASSERT_TRUE(pane->isVisible());
    // The dock layout may shift the width by a few pixels, so a difference of up to 4 is accepted.
    EXPECT_NEAR(pane->width(), CColorTableDlg::StandardWidth, 4);
    CColorTableDlg &table = shown.frame->colorTableBar()->panel();
    ASSERT_EQ(table.GridModel()->rowCount(), 1);
    EXPECT_EQ(table.GridModel()->item(0, 7)->text(), QStringLiteral("(255,0,0)"));
    // A fill while the table is shown refreshes it.
    FillColorRegion blue = red;
    // The second fill keeps the name "Red" of the first and differs in colour and number, which
    // must be enough for a row of its own.
    blue.fillColor = 0xFF0000;
    blue.colorNo = QStringLiteral("B1");
    document->Layer().AddRegion(blue);
    // The region was added straight to the layer, without a tool, so the test itself asks the
    // frame to refresh its panes.
    shown.frame->RefreshInformationPanes();
    EXPECT_EQ(table.GridModel()->rowCount(), 2);
    shown.frame->grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-colour-table.png"));

    // Escape closes the pane, shows the tool tree again and clears the selection.
    QTest::keyClick(&table, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(pane->isVisible());
    EXPECT_TRUE(shown.frame->treeToolBar()->isVisible());
    // Running the command again must show the pane. If Escape had left it marked as shown, this
    // run could hide it instead.
    shown.run(61855);
    QApplication::processEvents();
    EXPECT_TRUE(pane->isVisible());
}

TEST_P(ColourLibraryCommandsTest, APlateSwatchStartsTheFillOfItsBrushInTheActiveDrawing)
{
    CommandFrame shown;
    ASSERT_TRUE(shown.loaded);
    CSketchloomDoc *document = theApp.NewDrawing();
    ASSERT_TRUE(document);
    run(QStringLiteral("INSERT INTO FashionManage (MID, cType, cTheme) VALUES ('T1', 'Spring', 'Rain')"));
    // The plate belongs to theme T1 through its LID. Its colour 0x3264C8 stands for red 200, green
    // 100, blue 50, and the same number is expected in the fill view and in theApp.
    run(QStringLiteral(
            "INSERT INTO FashionThemePlate (MID, LID, cKind, cType, cName, cColorNo, iColor) VALUES "
            "('M1', 'T1', 'Main', 'Color', 'Moss', 'G-7', ?)"),
        {0x3264C8});
    // The pane comes up through its dock toggle in the frame's pane menu.
    QDockWidget *pane = shown.pane(FramePanes::ColourPlatePane);
    ASSERT_TRUE(pane);
    EXPECT_FALSE(pane->isVisible());
    // createPopupMenu hands the menu to its caller, so it is kept in a unique_ptr. The toggle
    // actions in it belong to the dock widgets.
    std::unique_ptr<QMenu> panes(shown.frame->createPopupMenu());
    ASSERT_TRUE(panes);
    QAction *toggle = nullptr;
    // A dock's toggle action carries the window title of the dock, which is how it is found
    // without a fixed position in the menu.
    for (QAction *action : panes->actions())
        if (action->text() == pane->windowTitle())
            toggle = action;
    ASSERT_TRUE(toggle);
    toggle->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(pane->isVisible());

    CBuJianDlg &plates = shown.frame->colourPlateBar()->platePane();
    static_cast<QRadioButton *>(FindControl(&plates, CBuJianDlg::ThemeRadio))->click();
    ASSERT_EQ(plates.Tree()->topLevelItemCount(), 1);
    // The plate is listed under the child item of the tree, so the child is selected and not the
    // top item.
    plates.Tree()->setCurrentItem(plates.Tree()->topLevelItem(0)->child(0));
    QApplication::processEvents();
    ASSERT_FALSE(plates.Swatch(0)->isHidden());
    shown.frame->grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-colour-plates.png"));
    QTest::mouseClick(plates.Swatch(0), Qt::LeftButton);
    QApplication::processEvents();
    auto *view = qobject_cast<CZqBasicFillView *>(AfxGetActiveToolView());
    ASSERT_TRUE(view);
    // The picked colour has to arrive in two places: in the view that was opened, and in the
    // program's current fill, which other fill views start from.
    EXPECT_EQ(view->GetFillColor(), 0x3264C8);
    EXPECT_EQ(theApp.m_crCurrentFill, 0x3264C8u);
    EXPECT_EQ(theApp.m_nCurrentFillMode, 1);
    EXPECT_EQ(shown.frame->treeToolBar()->palette()->currentEntry(), 60);

    // The diamond brush starts the effect fill with the brush colours; a click on the edge
    // colour has the next swatch click pick it.
    plates.BrushList()->setCurrentIndex(2);
    // Changing the brush alone has to replace the plain fill view by the effect view, with no
    // further click on a swatch.
    CQoTableToolView *effect = ShownTableView(QStringLiteral("CZqLinearFillView"));
    ASSERT_TRUE(effect);
    EXPECT_EQ(theApp.m_nCurrentFillMode, 3);
    EXPECT_EQ(document->Layer().GetOpType(), 11025);
    CColorButton *edge = plates.BrushColour(1);
    // The click is aimed at the centre of the widget, so the edge button is given the size of one
    // cell and shown on top for it. It is hidden again afterwards, which returns the plate to its
    // former look.
    edge->setGeometry(0, 0, CBuJianDlg::CellSize, CBuJianDlg::CellSize);
    edge->show();
    edge->raise();
    QTest::mouseClick(edge, Qt::LeftButton);
    edge->hide();
    // The same swatch as before now sets the edge colour of the effect brush, because the click on
    // the edge button made that colour the target.
    QTest::mouseClick(plates.Swatch(0), Qt::LeftButton);
    auto *tool = effect->MemberAs<CZqLinearFillTool>(QStringLiteral("E"));
    ASSERT_TRUE(tool);
    EXPECT_EQ(tool->Brush().mode, 1);
    EXPECT_EQ(tool->Brush().edge, COLORREF(0x3264C8));
    // Another drawing hides the plate's swatches.
    ASSERT_TRUE(theApp.NewDrawing());
    QApplication::processEvents();
    EXPECT_TRUE(plates.Swatch(0)->isHidden());
}

TEST_P(ColourLibraryCommandsTest, TheFabricEditorOpensFromTheFrameOverTheProgramsLibrary)
{
    // The number 3287240 is 0x3228C8, that is red 200, green 40, blue 50.
    ASSERT_TRUE(m_sales.executeScript(QStringLiteral(
        "INSERT INTO JqBasicColor (MID, cColorNo, cColor, cColorSystem, iColType) VALUES ('C1', 'D-01', "
        "'Brick', 'Warm', 3287240);")));
    QTemporaryDir folder;
    QImage fabric(300, 200, QImage::Format_ARGB32);
    // The fabric is red 200, green 50, blue 50, close to the library colour but not equal to it,
    // so D-01 can be found just by nearness.
    fabric.fill(qRgb(200, 50, 50));
    const QString path = QDir(folder.path()).filePath(QStringLiteral("fabric.png"));
    ASSERT_TRUE(fabric.save(path));

    CommandFrame shown;
    ASSERT_TRUE(shown.loaded);
    // The editor is a single instance for the whole program. Its picture list and path outlive a
    // test, which is why both are emptied before use and again at the end.
    CFabricEditDlg &editor = CFabricEditDlg::GetInstance();
    editor.ClearImageList();
    // The path is set before the command runs, so the editor opens with the picture in place.
    editor.m_strPicturePath = path;
    shown.run(33044);
    EXPECT_TRUE(editor.isVisible());
    static_cast<QAbstractButton *>(FindControl(&editor, CFabricEditDlg::AddToListId))->click();
    ASSERT_EQ(editor.ImageList().size(), 1);
    EXPECT_EQ(editor.ImageList()[0].colorNo, QStringLiteral("D-01"));
    // Its capture runs the program's screen capture window over the screen as it was.
    auto *capture = static_cast<QAbstractButton *>(FindControl(&editor, CFabricEditDlg::CaptureId));
    ASSERT_TRUE(capture->isEnabled());
    // The click on the capture button returns when the capture window closes, so the steps in that
    // window run through the modal helper.
    WithModalDialog<CScreenCaptureDlg>([&] { capture->click(); },
                                       [](CScreenCaptureDlg &window) {
                                           // The drag spans 40 by 30 pixels and the saved picture
                                           // measures 36 by 26, so the capture is four pixels
                                           // smaller each way than the dragged frame.
                                           QTest::mousePress(&window, Qt::LeftButton, {}, {20, 20});
                                           QTest::mouseMove(&window, {60, 50});
                                           QTest::mouseRelease(&window, Qt::LeftButton, {}, {60, 50});
                                           // The double click falls inside the dragged frame and
                                           // accepts it. It is sent as one event without a press
                                           // of its own, so the drag stays the single selection
                                           // made.
                                           QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(40, 40),
                                                             window.mapToGlobal(QPointF(40, 40)),
                                                             Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                                           QApplication::sendEvent(&window, &twice);
                                       });
    EXPECT_TRUE(editor.isVisible());
    // The capture replaces the path of the fabric picture in the editor, and the size is read back
    // from the file behind that path.
    EXPECT_TRUE(editor.m_strPicturePath.endsWith(QStringLiteral("CaptureScreen.bmp")));
    EXPECT_EQ(QImage(editor.m_strPicturePath).size(), QSize(36, 26));
    editor.done(0);
    editor.ClearImageList();
    editor.m_strPicturePath.clear();
}

TEST_P(ColourLibraryCommandsTest, TheFabricCommandsWorkPanelHandsAClickedMaterialToTheTextureFill)
{
    CommandFrame shown;
    ASSERT_TRUE(shown.loaded);
    ASSERT_TRUE(theApp.NewDrawing());
    // The rows are added after the frame has loaded, so the panel has to read the library when the
    // command brings it up.
    DenimFabric();
    shown.run(PaneToolCommands::FabricEditCommand);
    QApplication::processEvents();
    QDockWidget *pane = shown.pane(FramePanes::FabricLibraryPane);
    ASSERT_TRUE(pane);
    EXPECT_TRUE(pane->isVisible());
    CWorkRoomDlg &panel = shown.frame->workRoomBar()->workRoom();
    ASSERT_EQ(panel.m_items.size(), 1);
    ASSERT_TRUE(panel.m_matButtons[0]->isVisible());
    shown.frame->grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-work-room-bar.png"));
    QTest::mouseClick(panel.m_matButtons[0], Qt::LeftButton);
    QApplication::processEvents();
    // Clicking a material must switch the program to the texture fill mode and also hand the
    // material to the tool of the texture view.
    EXPECT_EQ(theApp.m_nCurrentFillMode, 2);
    CQoTableToolView *texture = ShownTableView(QStringLiteral("CZqTextureFillView"));
    ASSERT_TRUE(texture);
    auto *tool = texture->MemberAs<CZqTextureFillTool>(QStringLiteral("E"));
    ASSERT_TRUE(tool);
    EXPECT_EQ(tool->Material().GetText(StruMatInfo::kMID), QStringLiteral("K1"));
    EXPECT_EQ(tool->Material().GetText(3), QStringLiteral("D-1"));
    EXPECT_EQ(shown.frame->treeToolBar()->palette()->currentEntry(), 60);

    // The tree's menu adds a fabric category through the material library's dialog.
    AnsweringMenu menu;
    // The menu helper answers with this command in place of a user's choice, so the right click
    // below leads straight into the category dialog.
    menu.answer = CWorkRoomDlg::CategoryCommands.front();
    WithModalDialog<CMatTypeDlg>(
        [&] { QTest::mouseClick(panel.m_wndTree->viewport(), Qt::RightButton, {}, QPoint(5, 5)); },
        [](CMatTypeDlg &types) {
            // The panel deals with fabrics, so the kind is fixed and its combo box disabled. The
            // row stored with cType 'MainMat' confirms the kind.
            EXPECT_FALSE(FindControl(&types, CMatTypeDlg::KindCombo)->isEnabled());
            static_cast<QLineEdit *>(FindControl(&types, CMatTypeDlg::TypeNoEdit))
                ->setText(QStringLiteral("02"));
            static_cast<QLineEdit *>(FindControl(&types, CMatTypeDlg::TypeNameEdit))
                ->setText(QStringLiteral("Silk"));
            static_cast<QPushButton *>(FindControl(&types, IDOK))->click();
        });
    EXPECT_EQ(m_sales
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM JqMaterialType WHERE cTypeName = 'Silk' AND "
                                         "cType = 'MainMat' AND cBranchCode = 'B1'"))
                  .toInt(),
              1);
    // The tree is expected to show the new category without a restart, after the one that was
    // there before.
    ASSERT_EQ(panel.m_wndTree->topLevelItemCount(), 2);
    EXPECT_EQ(panel.m_wndTree->topLevelItem(1)->text(0), QStringLiteral("Silk"));
}

// The new material dialog stays open after the click that opens it has returned, so it is looked
// for among the top-level windows and not through the modal helper. Gives null when no such dialog
// is visible.
CAddNewMatDlg *ShownNewMaterialDialog()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<CAddNewMatDlg *>(window); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

TEST_P(ColourLibraryCommandsTest, TheWorkPanelsNewMaterialSavesTheFabricEditorsVariants)
{
    run(QStringLiteral(
        "INSERT INTO JqMaterialType (MID, cTypeName, cType) VALUES ('T1', 'Fabric', 'MainMat')"));
    run(QStringLiteral("INSERT INTO JqBasicUnit (cUnitNo, cUnitName) VALUES ('1', 'm')"));
    QTemporaryDir folder;
    QImage fabric(60, 40, QImage::Format_RGB32);
    fabric.fill(QColor(90, 40, 140));
    const QString source = folder.filePath(QStringLiteral("fabric.png"));
    ASSERT_TRUE(fabric.save(source));
    // Replaces the file chooser, so that the right click on the picture frame gets this path
    // without opening a window.
    theApp.m_choosePicture = [source](const QString &, QWidget *) { return source; };
    CFabricEditDlg &editor = CFabricEditDlg::GetInstance();
    editor.ClearImageList();
    QString editedCode;
    // Takes the place of the editor's window. It notes the code the dialog passed in, sets the
    // picture path, adds seven variants of different hue and reports them as saved.
    editor.SetRunner([&](CFabricEditDlg &dialog) {
        editedCode = dialog.m_strLabelPrefix;
        dialog.m_strSecondPicturePath = source;
        for (int i = 0; i < 7; ++i) {
            QImage variant(8, 8, QImage::Format_RGB32);
            variant.fill(QColor::fromHsv(i * 45, 180, 220));
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            variant.save(&buffer, "JPG");
            dialog.ImageList().append({bytes, QStringLiteral("C%1").arg(i), QStringLiteral("Cool"),
                                       QStringLiteral("Blue %1").arg(i), QStringLiteral("W%1").arg(i)});
        }
        return int(CFabricEditDlg::ResultSaved);
    });

    CommandFrame shown;
    ASSERT_TRUE(shown.loaded);
    ASSERT_TRUE(theApp.NewDrawing());
    shown.run(PaneToolCommands::FabricEditCommand);
    QApplication::processEvents();
    CWorkRoomDlg &panel = shown.frame->workRoomBar()->workRoom();
    ASSERT_GE(panel.m_wndTree->topLevelItemCount(), 1);
    // The new material takes its category from the selected tree item, which is why the rows below
    // are counted with cBigType 'Fabric'.
    panel.m_wndTree->setCurrentItem(panel.m_wndTree->topLevelItem(0));
    AnsweringMenu menu;
    menu.answer = CWorkRoomDlg::NewMaterialCommand;
    QTest::mouseClick(panel.m_wndTree->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    CAddNewMatDlg *dialog = ShownNewMaterialDialog();
    ASSERT_TRUE(dialog);
    static_cast<QLineEdit *>(FindControl(dialog, CAddNewMatDlg::MaterialNoEdit))
        ->setText(QStringLiteral("F1"));
    static_cast<QLineEdit *>(FindControl(dialog, CAddNewMatDlg::MaterialNameEdit))
        ->setText(QStringLiteral("Twill"));
    static_cast<QComboBox *>(FindControl(dialog, CAddNewMatDlg::UnitCombo))->setEditText(QStringLiteral("m"));

    QTest::mouseClick(FindControl(dialog, CAddNewMatDlg::PictureFrame), Qt::RightButton);
    EXPECT_EQ(editedCode, QStringLiteral("F1"));
    EXPECT_EQ(dialog->m_sPicPath, source);
    // Six variant buttons are in view, 0 to 5, and there are seven variants, which leaves one step
    // to scroll.
    EXPECT_EQ(dialog->VariantScrollBar()->maximum(), 1);
    ASSERT_TRUE(dialog->VariantButton(5)->isVisible());
    static_cast<QLineEdit *>(FindControl(dialog, CAddNewMatDlg::MaterialNoEdit))
        ->setText(QStringLiteral("F2"));
    // The labels follow the number field even after the editor has closed: with F2 typed, the
    // variant at index 6 becomes "F2" followed by "06".
    EXPECT_EQ(editor.ImageList()[6].label, QStringLiteral("F206"));
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    dialog->grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-new-material-from-work-panel.png"));

    static_cast<QPushButton *>(FindControl(dialog, IDOK))->click();
    QApplication::processEvents();
    // One row for the material itself and one for each of the seven variants make eight.
    EXPECT_EQ(m_sales
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM JqMaterial WHERE cMaterialName = 'Twill' AND "
                                         "cBigType = 'Fabric'"))
                  .toInt(),
              8);
    // The label has become the number of the stored variant, and the colour name given at index 6
    // has gone with it.
    EXPECT_EQ(
        m_sales.scalar(QStringLiteral("SELECT cColor FROM JqMaterial WHERE cMaterialNo = 'F206'")).toString(),
        QStringLiteral("Blue 6"));
    EXPECT_EQ(m_sales.scalar(QStringLiteral("SELECT COUNT(*) FROM jqerppictur.JqPicture")).toInt(), 8);
    EXPECT_TRUE(editor.ImageList().isEmpty());
    // The runner holds references to locals of this test and the editor lives on, so the runner is
    // removed. The picture chooser in theApp is cleared for the same reason of lifetime: it
    // outlives the test's temporary folder.
    editor.SetRunner({});
    theApp.m_choosePicture = {};
}

TEST_P(ColourLibraryCommandsTest, CachedSchemesBecomeRecolouredSchemeDrawingsInFoldersOfTheirOwn)
{
    CommandFrame shown;
    ASSERT_TRUE(shown.loaded);
    CSketchloomDoc *task = OpenStyleTask();
    ASSERT_TRUE(task);
    run(QStringLiteral("INSERT INTO JqBasicColor (MID, iSerialNo, cColorNo, cColor, cColorEN, iColType) "
                       "VALUES ('A', 1, 'A1', 'Red', 'Red', 255)"));
    QList<QVector<int>> cached;
    EXPECT_TRUE(onModal<CColorProDlg>(shown, 32918, [&](CColorProDlg &schemes) {
        // Each round makes the next scheme, puts it into the cache and clicks the cache button it
        // landed on, so button k must exist after round k.
        for (int k = 0; k < 2; ++k) {
            QTest::mouseClick(FindControl(&schemes, CColorProDlg::NextButton), Qt::LeftButton);
            QTest::mouseClick(FindControl(&schemes, CColorProDlg::CacheButton), Qt::LeftButton);
            QTest::mouseClick(schemes.m_cacheButtons[size_t(k)], Qt::LeftButton);
        }
        // A failed ASSERT leaves just this lambda, not the test. The size of the copied list is
        // therefore checked once more after the dialog has closed.
        ASSERT_EQ(schemes.m_cache.size(), 2);
        for (const StruColorScheme &scheme : schemes.m_cache)
            cached << scheme.colours;
        QApplication::processEvents();
        schemes.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-colour-schemes.png"));
        QTest::mouseClick(FindControl(&schemes, CColorProDlg::SaveButton), Qt::LeftButton);
    }));
    ASSERT_EQ(cached.size(), 2);
    QList<CSketchloomDoc *> made;
    // The task stays open beside the new drawings, so it is skipped and the others are picked by
    // their type 5.
    for (CSketchloomDoc *document : theApp.m_openDocuments)
        if (document != task && document->m_nDocType == 5)
            made << document;
    ASSERT_EQ(made.size(), 2);
    QStringList folders;
    for (int n = 0; n < 2; ++n) {
        CSketchloomDoc &scheme = *made[n];
        EXPECT_EQ(scheme.GetTitle(), QStringLiteral("配色方案_A1"));
        EXPECT_EQ(scheme.m_strSchemeLID, QStringLiteral("K"));
        // The serials count from 1, so the drawing at index 0 carries "1".
        EXPECT_EQ(scheme.m_strColorSerial, QString::number(n + 1));
        EXPECT_NE(scheme.m_strMID, QStringLiteral("K")) << "a key of its own";
        // The order of the open drawings has to match the order of the cache, since scheme n is
        // compared with the colours cached in round n.
        EXPECT_EQ(scheme.Layer().GetPureColorArray(), cached[n]) << "recoloured";
        folders << QDir(scheme.Layer().GetTempFolder()).dirName();
    }
    // Both drawings carry the same title, so the working folder of the second gets the suffix
    // "~2". With a shared folder the two would overwrite each other's files.
    EXPECT_EQ(folders, (QStringList{QStringLiteral("配色方案_A1"), QStringLiteral("配色方案_A1~2")}));
    EXPECT_EQ(task->Layer().GetPureColorArray(), (QVector<int>{0x00FF00, 0xFF0000}))
        << "the task keeps its fills";
    EXPECT_EQ(m_sales.scalar(QStringLiteral("SELECT COUNT(*) FROM TBX_File WHERE LID = 'K'")).toInt(), 2)
        << "the scheme drawings of the task are saved";
}

TEST_P(ColourLibraryCommandsTest, TheSchemeDialogsAddElementOpensTheColourAndFabricPickers)
{
    CommandFrame shown;
    ASSERT_TRUE(shown.loaded);
    CSketchloomDoc *task = OpenStyleTask();
    ASSERT_TRUE(task);
    run(QStringLiteral("INSERT INTO FashionManage (MID, cType, cTheme) VALUES ('F1', 'Spring', 'Rain')"));
    // The four rows get the colours 0x10, 0x20, 0x30 and 0x40, small values that are easy to tell
    // from the task's green and blue.
    for (int i = 1; i <= 4; ++i)
        run(QStringLiteral("INSERT INTO FashionThemePlate (MID, LID, cType, cName, iColor) VALUES (?, 'F1', "
                           "'Color', ?, ?)"),
            {QStringLiteral("C%1").arg(i), QStringLiteral("Row %1").arg(i), 0x000010 * i});
    const QByteArray bytes = DenimFabric();

    // A tool view active: the colours added keep their fills aside in the drawing.
    theApp.m_nCurrentFillMode = FillColorRegion::KindTexture;
    shown.run(PaneToolCommands::FabricEditCommand);
    QApplication::processEvents();
    ASSERT_TRUE(ShownTableView(QStringLiteral("CZqTextureFillView")));
    // The step number before the dialog opens, against which the steps added by the colour picker
    // are counted.
    const int snapshots = task->Layer().GetCurFileIndex();
    AnsweringMenu menu;
    menu.answer = CColorButton::CommandAddElement;
    // Sends the context menu event to the dialog at the centre of the working group. The group's
    // geometry is in the coordinates of its parent, so the point fits the event's local position.
    // AnsweringMenu then chooses the add command.
    const auto addElement = [](CColorProDlg &schemes) {
        const QPoint inside = schemes.m_pWorkingGroup->geometry().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, inside, schemes.mapToGlobal(inside));
        QApplication::sendEvent(&schemes, &event);
    };
    EXPECT_TRUE(onModal<CColorProDlg>(shown, 32918, [&](CColorProDlg &schemes) {
        const QVector<int> before = schemes.m_workingColours;
        // Three colours added while the picker stays open, a fourth by its OK.
        WithModalDialog<CZokAddColor>(
            [&] { addElement(schemes); },
            [&](CZokAddColor &colours) {
                colours.m_wndTree->setCurrentItem(colours.m_wndTree->topLevelItem(0)->child(0));
                // Each of these rounds adds a colour while the picker stays open, and each one is
                // also kept aside in the drawing as a fill with its own step.
                for (int k = 0; k < 3; ++k) {
                    QTest::mouseClick(colours.m_aSwatches[size_t(k)], Qt::LeftButton);
                    static_cast<QPushButton *>(FindControl(&colours, CZokAddColor::AddButton))->click();
                }
                QTest::mouseClick(colours.m_aSwatches[3], Qt::LeftButton);
                QApplication::processEvents();
                colours.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-add-colour-route.png"));
                static_cast<QPushButton *>(FindControl(&colours, CZokAddColor::OkButton))->click();
            });
        // The working colours are kept in ascending order, so the expected list is sorted as well:
        // the four picked ones, then 0x00FF00 and 0xFF0000. Two from the task and four picked make
        // six.
        QVector<int> expected = before + QVector<int>{0x10, 0x20, 0x30, 0x40};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(schemes.m_workingColours, expected);
        EXPECT_EQ(schemes.m_nWorkingCount, 6);

        static_cast<QRadioButton *>(FindControl(&schemes, CColorProDlg::FabricModeRadio))->click();
        // The count before the pick, which is also the index at which the new fabric region will
        // stand.
        const int fabrics = schemes.m_materialRegions.GetSize();
        WithModalDialog<CDaoAddMat>(
            [&] { addElement(schemes); },
            [&](CDaoAddMat &fabric) {
                fabric.m_wndTree->setCurrentItem(fabric.m_wndTree->topLevelItem(0));
                QTest::mouseClick(fabric.m_aButtons[0], Qt::LeftButton);
                QApplication::processEvents();
                fabric.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-add-fabric-route.png"));
                static_cast<QPushButton *>(FindControl(&fabric, CDaoAddMat::OkButton))->click();
            });
        ASSERT_EQ(schemes.m_materialRegions.GetSize(), fabrics + 1);
        const FillColorRegion &added = schemes.m_materialRegions[fabrics];
        EXPECT_EQ(added.fillKind, FillColorRegion::KindTexture);
        // The region has to carry the picture's own bytes from the library, not a picture encoded
        // again.
        EXPECT_EQ(added.picture, bytes);
        EXPECT_EQ(added.matInfo.GetText(StruMatInfo::kMID), QStringLiteral("K1"));
        // The fabric mode counts its own elements: one fabric, although six colours were in use a
        // moment ago.
        EXPECT_EQ(schemes.m_nWorkingCount, 1);
        EXPECT_TRUE(schemes.m_workingButtons[0]->isVisible());
    }));
    EXPECT_EQ(menu.shown.size(), 2);
    // Three fills and not four: the colours added with the Add button are kept aside, while the
    // one taken by OK joins the scheme without a fill or a step. The fabric adds none either.
    ASSERT_EQ(task->Layer().GetTempRegionApt().size(), 3);
    EXPECT_EQ(task->Layer().GetTempRegionApt()[2].colorName, QStringLiteral("Row 3"));
    EXPECT_EQ(task->Layer().GetCurFileIndex(), snapshots + 3);
    EXPECT_TRUE(task->IsModified());
}

TEST_P(ColourLibraryCommandsTest, TickedStyleColoursBecomeSchemeDrawingsNamedAfterTheirColours)
{
    CommandFrame shown;
    ASSERT_TRUE(shown.loaded);
    CSketchloomDoc *task = OpenStyleTask();
    ASSERT_TRUE(task);
    run(QStringLiteral(
        "INSERT INTO JqBasicColor (MID, iSerialNo, cColorNo, cColor, cColorEN, iColType) VALUES "
        "('A', 1, 'A1', 'a/b', 'Red', 255), ('B', 2, 'B1', 'Blue', 'Blue', 16711680)"));
    // The style S already uses B1, so of the two library colours just A1 is left to offer.
    run(QStringLiteral("INSERT INTO JqStyleColor (MID, LID, cColorNo) VALUES ('SC', 'S', 'B1')"));
    EXPECT_TRUE(onModal<CSelectStyleColorDlg>(shown, 33014, [](CSelectStyleColorDlg &colours) {
        ASSERT_EQ(colours.m_pGrid->rowCount(), 1) << "the style's own colour is not offered";
        colours.m_pGrid->item(0, CSelectStyleColorDlg::TickColumn)->setCheckState(Qt::Checked);
        QApplication::processEvents();
        colours.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-style-colours.png"));
        QTest::mouseClick(FindControl(&colours, CSelectStyleColorDlg::ResultAdded), Qt::LeftButton);
    }));
    // The new scheme drawing becomes the active one, so it is reached without searching the open
    // drawings.
    CSketchloomDoc *scheme = AfxGetActiveDoc();
    ASSERT_TRUE(scheme && scheme != task);
    EXPECT_EQ(scheme->m_nDocType, 5);
    EXPECT_EQ(scheme->GetTitle(), QStringLiteral("配色方案_A1"));
    EXPECT_EQ(scheme->m_nColorType, 255);
    // The folder is named after the colour and not its number. A slash cannot stand in a folder
    // name, so "a/b" turns into "a_b", followed by "(1)".
    EXPECT_EQ(QDir(scheme->Layer().GetTempFolder()).dirName(), QStringLiteral("a_b(1)"));
    EXPECT_EQ(scheme->Layer().GetPureColorArray().size(), 2) << "a copy of the task's drawing";
    EXPECT_EQ(scheme->Layer().GetCurveApt().GetSize(), 2);
}

// The work panel's sliders and picks and the fabrics strip's picks on the texture fill of a
// drawing with the square (20,30)-(120,130), each through its real window.
TEST_P(ColourLibraryCommandsTest, TheWorkPanelAndTheStripDriveTheTextureFillInTheDrawing)
{
    CommandFrame shown;
    ASSERT_TRUE(shown.loaded);
    ASSERT_TRUE(theApp.NewDrawing());
    CZqLayer &layer = AfxGetActiveDoc()->Layer();
    run(QStringLiteral(
        "INSERT INTO JqMaterialType (MID, cTypeName, cType) VALUES ('T1', 'Fabric', 'MainMat')"));
    run(QStringLiteral("INSERT INTO JqMaterial (MID, cMaterialNo, cMaterialName, cBigType, bIsActive) VALUES "
                       "('K1', 'D-1', 'Denim', 'Fabric', 1)"));
    // Makes the same bytes for the same colour each time, so a picture in a region can be compared
    // with a freshly made one.
    const auto png = [](Qt::GlobalColor colour) { return PngPicture(4, 4, colour); };
    run(QStringLiteral("INSERT INTO jqerppictur.JqPicture (MID, LID, iPicture) VALUES ('P1', 'K1', ?)"),
        {png(Qt::darkBlue)});
    // The texture fill view takes the application's current fill mode: a texture fill here,
    // whatever a test before this one left.
    theApp.m_nCurrentFillMode = FillColorRegion::KindTexture;
    shown.run(PaneToolCommands::FabricEditCommand);
    QApplication::processEvents();
    CWorkRoomDlg &panel = shown.frame->workRoomBar()->workRoom();
    CQoTableToolView *view = ShownTableView(QStringLiteral("CZqTextureFillView"));
    ASSERT_TRUE(view);
    auto *tool = view->MemberAs<CZqTextureFillTool>(QStringLiteral("E"));
    ASSERT_TRUE(tool);
    // Finds a slider of the panel by its place in SliderIds. In this test 0 drives the
    // transparency, 1 the scale and 2 the rotation.
    const auto slider = [&panel](int which) {
        return static_cast<CSliderStatic *>(FindControl(&panel, CWorkRoomDlg::SliderIds[size_t(which)]));
    };
    // The centre of the square: halfway between 20 and 120, and between 30 and 130.
    const QPoint inside = DeviceOf(view, 70, 80);

    // A right click fills the selected square with the sliders' values and hands them the region.
    slider(0)->SetValue(5);
    AddSelectedRectangle(layer, {20, 30}, {120, 130});
    QTest::mouseClick(view, Qt::RightButton, {}, inside);
    QApplication::processEvents();
    ASSERT_EQ(layer.GetFillRegionApt().size(), 1);
    EXPECT_DOUBLE_EQ(layer.GetFillRegionApt()[0].transparency, 0.5);
    EXPECT_TRUE(slider(1)->isEnabled());
    slider(1)->SetValue(20);
    // The test posts the notice of a moved slider itself. It is handled in processEvents, after
    // which 20 on the slider has become a scale of 2.0.
    PostControlNotify(slider(1), WM_SLIDER_MOVED, CWorkRoomDlg::SliderIds[1], 0);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(layer.GetFillRegionApt()[0].textureScale, 2.0);
    // A second right click on the same spot lets go of the region, and the scale slider is
    // disabled because it has nothing left to change.
    QTest::mouseClick(view, Qt::RightButton, {}, inside);
    QApplication::processEvents();
    EXPECT_FALSE(slider(1)->isEnabled());

    // A picked panel material goes into the region under the next click, with its picture.
    ASSERT_TRUE(panel.m_matButtons[0]->isVisible());
    QTest::mouseClick(panel.m_matButtons[0], Qt::LeftButton);
    QApplication::processEvents();
    // The step number is taken after the pick, so the difference of one below belongs to the click
    // in the drawing alone.
    const int step = layer.GetCurFileIndex();
    QTest::mouseClick(view, Qt::LeftButton, {}, inside);
    QApplication::processEvents();
    // Refers into the layer's region array. The later checks index the array again, after further
    // edits may have changed it.
    FillColorRegion &region = layer.GetFillRegionApt()[0];
    EXPECT_EQ(region.picture, png(Qt::darkBlue));
    EXPECT_EQ(region.matInfo.GetText(StruMatInfo::kMID), QStringLiteral("K1"));
    EXPECT_EQ(layer.GetCurFileIndex(), step + 1);
    EXPECT_TRUE(AfxGetActiveDoc()->IsModified());

    // The strip lists the laid material; its pick hands the panel's values to the region the
    // fill selected, as one step, and arms its picture for the next click.
    run(QStringLiteral("UPDATE jqerppictur.JqPicture SET iPicture = ? WHERE MID = 'P1'"), {png(Qt::darkRed)});
    CThemePicButton *button = FirstFabricsStripButton(shown);
    ASSERT_TRUE(button);
    // The strip's pick acts on the selected region, so the click before must have left region 0
    // selected.
    ASSERT_EQ(tool->SelectedRegion(), 0);
    // No notice is posted this time: the value 45 has to reach the region through the pick on the
    // strip.
    slider(2)->SetValue(45);
    const int beforePick = layer.GetCurFileIndex();
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(layer.GetFillRegionApt()[0].textureRotation, 45);
    EXPECT_EQ(layer.GetCurFileIndex(), beforePick + 1);
    // After the pick the tool has no region selected and is in fabric editing, which makes the
    // next click lay the picture.
    EXPECT_EQ(tool->SelectedRegion(), -1);
    EXPECT_EQ(tool->IsFabricEditing(), 1);
    QTest::mouseClick(view, Qt::LeftButton, {}, inside);
    QApplication::processEvents();
    EXPECT_EQ(layer.GetFillRegionApt()[0].picture, png(Qt::darkRed));
}

// Parameterised tests need an instantiation to run; this one supplies the back ends for the TEST_P
// cases above.
QELVO_BACKEND_TESTS(ColourLibraryCommandsTest);

} // namespace
