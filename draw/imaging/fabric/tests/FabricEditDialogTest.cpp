/*
 * Drives the fabric editor with simulated mouse, key and button input and checks the picture,
 * frame, cut, list and files that result. The dialog is one instance shared by the tests, so the
 * fixture resets its state before each test and closes and detaches it afterwards. Most tests
 * write a synthetic picture to a temporary folder through open(), act on the shown dialog, then
 * compare it with values worked out by FabricEditGeometry. A context object stands in for the host
 * program and records what the dialog asks of it.
 */
#include "draw/imaging/fabric/CFabricEditDlg.h"
#include "draw/imaging/fabric/FabricEditContext.h"

#include "db/testing/SalesDatabaseTest.h"
#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CMatPicButton.h"
#include "draw/dialogs/tests/ModalDialogStep.h"
#include "draw/imaging/CRangeSliderCtrl.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace FabricEditGeometry;

// Answers the dialog from plain fields that a test fills in beforehand, and records the offered
// filters and popups for later checks. It keeps only a reference to the data set, which must
// therefore outlive it.
class TestFabricContext : public FabricEditContext
{
public:
    explicit TestFabricContext(CSQLDataSetBase &data) : m_data(data) {}

    CSQLDataSetBase &DataSet() override { return m_data; }
    QString PictureExtension() const override { return extension; }
    void SetPictureExtension(const QString &value) override { extension = value; }
    QString ChoosePictureFile(const QString &filter, QWidget *) override
    {
        offeredFilters << filter;
        return chosenPicture;
    }
    void ShowPopupMessage(int skin, const QString &title, const QString &message,
                          const QString &caption) override
    {
        // The four parts are joined by spaces in the order skin, title, message, caption; a test
        // that checks popups compares against this one string.
        popups << QStringLiteral("%1 %2 %3 %4").arg(skin).arg(title, message, caption);
    }
    BoardSaveContext BoardSave() override { return {&m_data, QStringLiteral("K")}; }
    // An empty optional means that no capture is possible, so a test sets the field before opening
    // the editor to get the capture button enabled.
    bool CanCaptureScreen() const override { return capture.has_value(); }
    std::optional<QImage> CaptureScreen() override { return capture; }

    QString extension;
    QString chosenPicture;
    QStringList offeredFilters;
    QStringList popups;
    std::optional<QImage> capture;

private:
    CSQLDataSetBase &m_data;
};

// A made-up striped fabric: red and blue bands, a green stripe every 40 columns.
QImage StripedFabric(int width = 800, int height = 400)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Bands are 20 rows high: rows 0 to 19 are red, 20 to 39 blue. The green test comes
            // first in the choice below, so columns 0 to 5, 40 to 45 and so on are green in both
            // bands.
            const bool band = (y / 20) % 2 == 0;
            picture.setPixel(x, y,
                             x % 40 < 6 ? qRgb(30, 160, 60)
                             : band     ? qRgb(200, 50, 50)
                                        : qRgb(40, 60, 170));
        }
    return picture;
}

// Wraps the shared dialog with a context and a temporary folder that live for one test only. The
// dialog outlives them, so nothing of the fixture may stay attached to it after TearDown.
class FabricEditDialogTest : public SalesDatabaseTest
{
protected:
    void SetUp() override
    {
        SalesDatabaseTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        dialog.SetContext(&context);
        // An empty runner replaces one that an earlier test may have set on the shared dialog, so
        // that DoModal does not run that test's function.
        dialog.SetRunner({});
        dialog.ClearImageList();
        dialog.m_strPicturePath.clear();
        dialog.m_strSecondPicturePath.clear();
        dialog.m_strLabelPrefix.clear();
        dialog.m_bReference = 0;
        dialog.SetPictureStream({});
        // The rotation angle survives closing the dialog and opening a caller's picture, so it has
        // to be reset here or one test's turn would reach the next.
        dialog.OnTurnBack();
        CSaveToBoardDlg::SetRunner({});
    }
    void TearDown() override
    {
        // The dialog is closed while its context is still attached; the context is destroyed with
        // the fixture, the dialog is not.
        dialog.done(0);
        dialog.SetContext(nullptr);
        // This runner is static and a test's lambda may hold references to its local variables, so
        // it must not stay set once the test is over.
        CSaveToBoardDlg::SetRunner({});
        SalesDatabaseTest::TearDown();
    }

    QString savePicture(const QImage &picture, const QString &name)
    {
        // QImage picks the file format from the suffix. The PNG written by open() keeps exact
        // pixels, which the pixel comparisons need, while a .jpg is lossy and is good only for
        // checking sizes.
        const QString path = QDir(folder.path()).filePath(name);
        picture.save(path);
        return path;
    }
    // Opens the editor modeless on the picture, shown and painted once.
    void open(const QImage &picture = StripedFabric())
    {
        // A second open() in the same test overwrites fabric.png and shows the dialog again with
        // the new picture.
        dialog.m_strPicturePath = savePicture(picture, QStringLiteral("fabric.png"));
        dialog.ShowModeless();
        // A failed ASSERT in this helper returns from the helper only; the calling test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        // repaint() paints at once and the event loop then delivers what is still queued, so a
        // test starts from a settled layout.
        dialog.repaint();
        QCoreApplication::processEvents();
    }
    // The id must belong to a button, because the cast is unchecked. click() does nothing on a
    // disabled button, so a press with no effect may mean just that.
    void press(int id) { static_cast<QAbstractButton *>(FindControl(&dialog, id))->click(); }
    QPoint frameCentre() const
    {
        return QPoint(int(dialog.Frame().x + dialog.Frame().width / 2),
                      int(dialog.Frame().y + dialog.Frame().height / 2));
    }
    // Sends two moves, one through the midpoint, so the dialog sees a drag in steps. Dividing a
    // QPoint rounds: a drag of 15 columns passes 8 columns from its start. With equal points it is
    // a press and release without movement.
    void drag(const QPoint &from, const QPoint &to)
    {
        QTest::mousePress(&dialog, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(&dialog, (from + to) / 2);
        QTest::mouseMove(&dialog, to);
        QTest::mouseRelease(&dialog, Qt::LeftButton, Qt::NoModifier, to);
    }
    void keyPress(Qt::Key key) { QTest::keyPress(&dialog, key); }
    void keyRelease(Qt::Key key) { QTest::keyRelease(&dialog, key); }

    // Bound to the single instance; state set through it remains after the fixture is gone.
    CFabricEditDlg &dialog = CFabricEditDlg::GetInstance();
    TestFabricContext context{data};
    QTemporaryDir folder;
};

TEST_P(FabricEditDialogTest, ACallersPictureOpensWithTheFrameInThePaneAndItsCut)
{
    // Turned before opening, so that the check below can tell a kept angle from a fresh one.
    dialog.OnTurn(5.0f);
    open();
    EXPECT_EQ(dialog.RotationAngle(), 5.0f) << "a caller's path keeps the last angle";
    const Pane pane = dialog.PicturePane();
    EXPECT_EQ(dialog.Frame(), InitialFrame(pane));
    EXPECT_EQ(dialog.Displayed(), FitPicture(800, 400, pane));
    const QRect area = PictureArea(800, 400, dialog.Frame(), dialog.Displayed());
    EXPECT_EQ(dialog.Cut().size(), area.size());
    // Hidden because SetUp cleared m_bReference; the capture button below is disabled because the
    // context has no capture.
    EXPECT_FALSE(FindControl(&dialog, CFabricEditDlg::SaveToTrendId)->isVisible());
    EXPECT_FALSE(FindControl(&dialog, CFabricEditDlg::CaptureId)->isEnabled());

    context.chosenPicture = savePicture(StripedFabric(300, 600), QStringLiteral("tall.jpg"));
    // Neither jpg nor bmp, so the offered filter has to begin with the entry for all files.
    context.extension = QStringLiteral("PNG");
    press(CFabricEditDlg::OpenId);
    // Choosing a file through the button resets the angle, unlike a path set by the caller.
    EXPECT_EQ(dialog.RotationAngle(), 0.0f);
    EXPECT_EQ(dialog.m_strPicturePath, context.chosenPicture);
    EXPECT_EQ(dialog.DisplayPicture().size(), QSize(300, 600));
    ASSERT_EQ(context.offeredFilters.size(), 1);
    EXPECT_TRUE(context.offeredFilters[0].startsWith(QStringLiteral("All file (*.*)")));
    // The remembered extension now comes from the chosen tall.jpg and replaces "PNG".
    EXPECT_EQ(context.extension, QStringLiteral("jpg"));
}

TEST_P(FabricEditDialogTest, AHandleDragReframesTheTileAndRemakesTheCut)
{
    open();
    // A value other than 0 makes the reset that follows a new cut visible.
    dialog.HueSlider()->setValue(30);
    const FloatRect before = dialog.Frame();
    // One pixel inside the bottom-right corner, so corner + (1, 1) is the corner itself, where
    // that handle is centred. Releasing at corner + (41, 21) moves the edge by 40 columns and 20
    // rows.
    const QPoint corner(int(before.x + before.width) - 1, int(before.y + before.height) - 1);
    drag(corner + QPoint(1, 1), corner + QPoint(41, 21));
    EXPECT_EQ(dialog.Frame().width, before.width + 40);
    EXPECT_EQ(dialog.Frame().height, before.height + 20);
    EXPECT_EQ(dialog.Cut().size(), PictureArea(800, 400, dialog.Frame(), dialog.Displayed()).size());
    EXPECT_EQ(dialog.HueSlider()->value(), 0);
    // The release ends the drag; -1 stands for no handle and no frame.
    EXPECT_EQ(dialog.DragFlag(), -1);
}

TEST_P(FabricEditDialogTest, AWarpDragOutsideTheFrameChangesThePicture)
{
    open();
    const QImage before = dialog.DisplayPicture();
    const FloatRect shown = dialog.Displayed();
    // 40 pixels in from the displayed picture's top-left corner: over the picture but away from
    // the centred frame, so the press starts a warp and not a frame drag.
    const QPoint start(int(shown.x) + 40, int(shown.y) + 40);
    drag(start, start + QPoint(15, 0));
    EXPECT_NE(dialog.DisplayPicture(), before);

    // A press inside the pane but beside the picture begins no warp: moves change nothing.
    const QImage warped = dialog.DisplayPicture();
    const Pane pane = dialog.PicturePane();
    // The 2:1 picture leaves a margin on two opposite sides of the pane, so a point 5 pixels in
    // from the pane's corner misses it as long as that margin is wider than 5 pixels. The moves
    // after it do cross the picture, which shows that the press decides whether a warp runs.
    QTest::mousePress(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(pane.left + 5, pane.top + 5));
    QTest::mouseMove(&dialog, start + QPoint(10, 10));
    QTest::mouseMove(&dialog, start + QPoint(20, 10));
    QTest::mouseRelease(&dialog, Qt::LeftButton, Qt::NoModifier, start + QPoint(20, 10));
    EXPECT_EQ(dialog.DisplayPicture(), warped);
}

TEST_P(FabricEditDialogTest, ShiftClicksWhitenTheFrameAreaOnlyAndAWarpKeepsItWhite)
{
    open();
    // Kept from before the whitening, to show that the cut does not pick up the white pixels.
    const QImage cut = dialog.Cut();
    const QRect area = PictureArea(800, 400, dialog.Frame(), dialog.Displayed());
    // The mode follows the key events, so the Shift modifier on the clicks is not enough without
    // this press.
    keyPress(Qt::Key_Shift);
    EXPECT_EQ(dialog.CurrentMode(), CFabricEditDlg::WhitenMode);
    const FloatRect shown = dialog.Displayed();
    // This click is over the picture but outside the frame, so it must whiten nothing; the click
    // at the frame's centre does.
    QTest::mouseClick(&dialog, Qt::LeftButton, Qt::ShiftModifier,
                      QPoint(int(shown.x) + 20, int(shown.y) + 20));
    EXPECT_NE(dialog.DisplayPicture().pixel(area.center()), qRgb(255, 255, 255));
    QTest::mouseClick(&dialog, Qt::LeftButton, Qt::ShiftModifier, frameCentre());
    keyRelease(Qt::Key_Shift);
    EXPECT_EQ(dialog.CurrentMode(), CFabricEditDlg::NormalMode);
    EXPECT_EQ(dialog.DisplayPicture().pixel(area.center()), qRgb(255, 255, 255));
    // Two pixels outside the area's corner the fabric must be unchanged, which shows that the
    // white stops at the frame's area.
    EXPECT_EQ(dialog.DisplayPicture().pixel(area.topLeft() - QPoint(2, 2)),
              StripedFabric().pixel(area.topLeft() - QPoint(2, 2)));
    EXPECT_EQ(dialog.Cut(), cut);

    // A warp beside the white spot samples the whitened picture, not the old pixels.
    const QPoint beside(int(dialog.Frame().x) - 8, frameCentre().y());
    // The start is 8 columns left of the frame, beyond the 3 that its handles reach out, so the
    // press starts a warp. The drag then ends 4 columns inside the frame, over white pixels.
    drag(beside, beside + QPoint(12, 0));
    EXPECT_EQ(dialog.DisplayPicture().pixel(area.center()), qRgb(255, 255, 255));
}

TEST_P(FabricEditDialogTest, ACtrlDragTurnsThePicture)
{
    open();
    const QPoint centre = RotationCentre(InitialFrame(dialog.PicturePane()));
    keyPress(Qt::Key_Control);
    // Screen y grows downwards, so going from the right of the centre to below it is a clockwise
    // quarter turn and counts as +90 degrees. The release is at the last move's point and adds
    // nothing.
    QTest::mousePress(&dialog, Qt::LeftButton, Qt::ControlModifier, centre + QPoint(50, 0));
    QTest::mouseMove(&dialog, centre + QPoint(0, 50));
    QTest::mouseRelease(&dialog, Qt::LeftButton, Qt::ControlModifier, centre + QPoint(0, 50));
    keyRelease(Qt::Key_Control);
    EXPECT_NEAR(dialog.RotationAngle(), 90.0, 1e-4);
}

TEST_P(FabricEditDialogTest, TheHueSliderShiftsTheResultNotTheCut)
{
    QImage red(800, 400, QImage::Format_ARGB32);
    red.fill(qRgb(255, 0, 0));
    open(red);
    // Turning pure red by 120 degrees of hue gives pure green, so the expected pixel is exact.
    dialog.HueSlider()->setValue(120);
    EXPECT_EQ(dialog.AdjustedCut().pixel(5, 5), qRgb(0, 255, 0));
    EXPECT_EQ(dialog.Cut().pixel(5, 5), qRgb(255, 0, 0));
    dialog.HueSlider()->setFocus();
    QTest::keyClick(dialog.HueSlider(), Qt::Key_Up);
    // Only the size of the key step, 2, is checked; a step in either direction passes.
    EXPECT_EQ(std::abs(dialog.HueSlider()->value() - 120), 2);
}

TEST_P(FabricEditDialogTest, TheStripBetweenTheSliderThumbsIsCutOut)
{
    open();
    CRangeSliderCtrl *slider = dialog.RangeSlider();
    ASSERT_TRUE(slider->IsLaidOut());
    slider->SetSelection(40, 60);
    press(CFabricEditDlg::StripId);
    // The expected lines come from the same selection and pane as the dialog's, with a slider
    // range of 0 to 100.
    const auto [x1, x2] = StripLines(dialog.PicturePane(), 40, 60, 0, 100);
    const std::optional<StripCut> strip =
        StripColumns(800, FitPicture(800, 400, dialog.PicturePane()), x1, x2);
    ASSERT_TRUE(strip);
    EXPECT_EQ(dialog.DisplayPicture().width(), strip->newWidth);
    // The first column after the kept part must show what stood at resumeAt. If columns 320 to 479
    // were cut, new column 320 would hold old column 480.
    EXPECT_EQ(dialog.DisplayPicture().pixel(strip->keepLeft, 5), StripedFabric().pixel(strip->resumeAt, 5));
    int low, high;
    slider->GetSelection(low, high);
    // After a cut the thumbs go back to the full range.
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 100);

    // Lines beyond a tall picture's width: nothing is cut.
    open(StripedFabric(300, 600));
    // At 100 the second line lies on the pane's right edge, past the narrow centred picture, so
    // the strip is refused and all 300 columns stay.
    slider->SetSelection(40, 100);
    press(CFabricEditDlg::StripId);
    EXPECT_EQ(dialog.DisplayPicture().width(), 300);
}

TEST_P(FabricEditDialogTest, TheListTakesLabelsAndTheNearestLibraryColour)
{
    // The colour number holds red + 256 * green + 65536 * blue, so C1 is (200, 40, 50) and C2 is
    // (10, 10, 10). The fabric's (200, 50, 50) differs from C1 by 10 in green alone, which makes
    // C1 the nearest.
    run(QStringLiteral("INSERT INTO JqBasicColor (MID, cColorNo, cColor, cColorSystem, iColType) VALUES "
                       "('C1', 'D-01', 'Brick', 'Warm', ?), ('C2', 'D-02', 'Night', 'Dark', ?)"),
        {200 + 256 * 40 + 65536 * 50, 10 + 256 * 10 + 65536 * 10});
    QImage red(800, 400, QImage::Format_ARGB32);
    red.fill(qRgb(200, 50, 50));
    open(red);
    dialog.m_strLabelPrefix = QStringLiteral("M1");
    press(CFabricEditDlg::AddToListId);
    press(CFabricEditDlg::AddToListId);
    ASSERT_EQ(dialog.ImageList().size(), 2);
    // The label is the prefix "M1" followed by a two-digit index counted from 0, hence M100 and
    // not a number one hundred.
    EXPECT_EQ(dialog.ImageList()[0].label, QStringLiteral("M100"));
    EXPECT_EQ(dialog.ImageList()[1].label, QStringLiteral("M101"));
    EXPECT_EQ(dialog.ImageList()[0].colorNo, QStringLiteral("D-01"));
    EXPECT_EQ(dialog.ImageList()[0].colorName, QStringLiteral("Brick"));
    EXPECT_EQ(dialog.ImageList()[0].colorSystem, QStringLiteral("Warm"));
    EXPECT_TRUE(QImage::fromData(dialog.ImageList()[0].image).size() == dialog.AdjustedCut().size());

    // Five more entries make seven. Six thumbnails show at a time, so the scroll bar needs one
    // further position, 7 - 6 = 1.
    for (int i = 0; i < 5; ++i)
        press(CFabricEditDlg::AddToListId);
    EXPECT_EQ(dialog.ThumbnailScroll()->maximum(), 1);
    dialog.ThumbnailScroll()->setValue(1);
    // At position 1 the thumbnails show entries 1 to 6, so the last one, index 5, shows entry 6.
    EXPECT_TRUE(dialog.Thumbnail(5)->HasPicture());

    // With no library colours an entry is still added, with empty colour fields. Clearing the list
    // also restarts the label index at 00.
    run(QStringLiteral("DELETE FROM JqBasicColor"));
    dialog.ClearImageList();
    press(CFabricEditDlg::AddToListId);
    ASSERT_EQ(dialog.ImageList().size(), 1);
    EXPECT_EQ(dialog.ImageList()[0].label, QStringLiteral("M100"));
    EXPECT_TRUE(dialog.ImageList()[0].colorNo.isEmpty());
}

TEST_P(FabricEditDialogTest, TheTileIsSavedThreeByThreeInTheFormatOfItsName)
{
    MessageBoxRecorder boxes;
    // Pressed before a picture has been opened, so the save ends in a message box and no file
    // chooser is handled here.
    press(CFabricEditDlg::SaveTileId);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("图片为空不能保存!"));

    open();
    const QSize cut = dialog.AdjustedCut().size();
    for (const QString &name : {QStringLiteral("t.bmp"), QStringLiteral("t.jpg")}) {
        const QString path = QDir(folder.path()).filePath(name);
        // The chooser is modal, so the second function has to fill it in and accept it while the
        // press is still running.
        WithModalDialog<QFileDialog>([&] { press(CFabricEditDlg::SaveTileId); },
                                     [&](QFileDialog &chooser) {
                                         chooser.selectFile(path);
                                         // accept() is protected in QFileDialog but public in
                                         // QDialog, hence the call through the base class.
                                         static_cast<QDialog &>(chooser).accept();
                                     });
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray head = file.read(2);
        // BMP files begin with "BM" and JPEG files with FF D8, so two bytes prove that the format
        // follows the chosen name and not a fixed default.
        EXPECT_EQ(head, name.endsWith(QStringLiteral("bmp")) ? QByteArray("BM") : QByteArray("\xFF\xD8"));
        EXPECT_EQ(QImage(path).size(), cut * 3);
    }
    // Still only the box from the empty save: neither real save raised one.
    EXPECT_EQ(boxes.boxes().size(), 1);
}

TEST_P(FabricEditDialogTest, BackToBaseFabricNeedsAResultAndHandsItsFile)
{
    int result = -1;
    // The runner takes the place of the modal loop: DoModal hands it the dialog and the test gets
    // the returned code, so nothing waits for a user.
    dialog.SetRunner([&](CFabricEditDlg &run) {
        run.OnBackToBaseFabric();
        return run.result();
    });
    // Clears a result left on the shared dialog by an earlier run, which could otherwise look like
    // a successful save.
    dialog.setResult(0);
    result = dialog.DoModal();
    EXPECT_NE(result, CFabricEditDlg::ResultSaved);
    EXPECT_TRUE(dialog.m_strSecondPicturePath.isEmpty());

    dialog.m_strPicturePath = savePicture(StripedFabric(), QStringLiteral("fabric.png"));
    result = dialog.DoModal();
    EXPECT_EQ(result, CFabricEditDlg::ResultSaved);
    EXPECT_TRUE(dialog.m_strSecondPicturePath.endsWith(QStringLiteral("ImageSquence.jpg")));
    // The frame was not dragged, so the expected file size follows from the initial frame and the
    // fitted 800 x 400 picture.
    const Pane pane = dialog.PicturePane();
    EXPECT_EQ(QImage(dialog.m_strSecondPicturePath).size(),
              PictureArea(800, 400, InitialFrame(pane), FitPicture(800, 400, pane)).size());
}

TEST_P(FabricEditDialogTest, SaveToTrendTellsOnlyAStoredBoardPicture)
{
    // Set before opening so that the button is there to press; SetUp clears it for the other
    // tests.
    dialog.m_bReference = 1;
    open();
    EXPECT_TRUE(FindControl(&dialog, CFabricEditDlg::SaveToTrendId)->isVisible());
    QString boardPicture;
    CSaveToBoardDlg::SetRunner([&](CSaveToBoardDlg &board) {
        boardPicture = board.m_strPicturePath;
        // A result other than ResultStored, so no popup may follow although the board dialog was
        // run and received the picture's path.
        return 1103;
    });
    press(CFabricEditDlg::SaveToTrendId);
    EXPECT_TRUE(boardPicture.endsWith(QStringLiteral("ImageSquence.jpg")));
    EXPECT_TRUE(context.popups.isEmpty());
    CSaveToBoardDlg::SetRunner([](CSaveToBoardDlg &) { return int(CSaveToBoardDlg::ResultStored); });
    press(CFabricEditDlg::SaveToTrendId);
    // Skin 174, then the title, the message and the caption, as the test context joins them.
    EXPECT_EQ(context.popups, QStringList{QStringLiteral("174 提示 保存到流行元素成功! 信息提示")});
}

TEST_P(FabricEditDialogTest, AHandedOverStreamIsSavedOnceAndBytesThatAreNoPictureAreIgnored)
{
    MessageBoxRecorder boxes;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    StripedFabric(200, 100).save(&buffer, "PNG");
    // A leftover angle that the stream must clear: the angle is checked to be 0 after showing,
    // while a caller's path would keep it.
    dialog.OnTurn(12.0f);
    dialog.SetPictureStream(png);
    dialog.ShowModeless();
    EXPECT_TRUE(dialog.m_strPicturePath.endsWith(QStringLiteral("CaptureScreen.bmp")));
    EXPECT_EQ(dialog.RotationAngle(), 0.0f);
    // The stream is emptied once used, so showing the dialog again does not save it a second time.
    EXPECT_TRUE(dialog.PictureStream().isEmpty());
    EXPECT_EQ(QImage(dialog.m_strPicturePath).size(), QSize(200, 100));

    // The path is emptied first, so any path found afterwards could only have come from the
    // invalid bytes.
    dialog.m_strPicturePath.clear();
    dialog.SetPictureStream(QByteArray("picture bytes"));
    dialog.ShowModeless();
    EXPECT_TRUE(dialog.m_strPicturePath.isEmpty());
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(FabricEditDialogTest, AScreenCaptureBecomesThePicture)
{
    // Set before open(), because the button's state is checked right after it.
    context.capture = StripedFabric(320, 240);
    open();
    ASSERT_TRUE(FindControl(&dialog, CFabricEditDlg::CaptureId)->isEnabled());
    press(CFabricEditDlg::CaptureId);
    EXPECT_TRUE(dialog.m_strPicturePath.endsWith(QStringLiteral("CaptureScreen.bmp")));
    EXPECT_EQ(dialog.DisplayPicture().size(), QSize(320, 240));
    EXPECT_TRUE(dialog.isVisible());
}

TEST_P(FabricEditDialogTest, RestoreGivesBackTheFilesPixelsToTheNextWarp)
{
    open();
    const FloatRect shown = dialog.Displayed();
    const QPoint start(int(shown.x) + 40, int(shown.y) + 40);
    drag(start, start + QPoint(15, 0));
    // Makes sure that the warp did change pixels; otherwise the comparison after the restore would
    // prove nothing.
    ASSERT_NE(dialog.DisplayPicture(), StripedFabric());
    press(CFabricEditDlg::RestoreId);
    // Equality of whole pictures is possible because the file is a lossless PNG.
    EXPECT_EQ(dialog.DisplayPicture(), StripedFabric());
    // A zero-length warp far from the first one: the first one's pixels do not come back.
    drag(start, start);
    EXPECT_EQ(dialog.DisplayPicture().pixel(QPoint(100, 100)), StripedFabric().pixel(QPoint(100, 100)));
}

TEST_P(FabricEditDialogTest, ScreenshotOfAWarpedAndFramedFabric)
{
    open();
    const FloatRect shown = dialog.Displayed();
    drag(QPoint(int(shown.x) + 60, int(shown.y) + 60), QPoint(int(shown.x) + 80, int(shown.y) + 70));
    const QPoint corner(int(dialog.Frame().x + dialog.Frame().width) - 1,
                        int(dialog.Frame().y + dialog.Frame().height) - 1);
    drag(corner, corner + QPoint(20, 20));
    // The hue is set after the handle drag, since reframing puts the slider back to 0.
    dialog.HueSlider()->setValue(40);
    dialog.repaint();
    // The macro must expand to a string literal, as it is joined to the file name literal below.
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    EXPECT_TRUE(dialog.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/fabric-editor.png")));
}

// TEST_P bodies run only through an instantiation, which this macro supplies for the database
// backends.
QELVO_BACKEND_TESTS(FabricEditDialogTest);

} // namespace
