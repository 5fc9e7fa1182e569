// A picture reaches a blank drawing as a user brings it and its effects are seen in the frame's
// window: the element room's picture mode through its own button, a picture box clicked, the
// drawing clicked; then the dodge tool dragged across it; each on the default black canvas and on
// a white one, looked at in a grab of the main window.
#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "CommandFrame.h"
#include "DrawDatabase.h"
#include "FrameCommands.h"
#include "GlobalHelpers.h"
#include "LibraryStripSchema.h"
#include "PaneToolCommands.h"
#include "ShownFrame.h"
#include "ToolViewChecks.h"

#include "BackendTest.h"
#include "draw/colours/CWorkRoomDlg.h"
#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CMatPicButton.h"
#include "draw/dialogs/panes/CDockingPaneBar.h"
#include "draw/dialogs/panes/CWorkRoomBar.h"
#include "draw/imaging/CDaoBrightDlg.h"
#include "draw/resources/panes/CElementRoomDlg.h"
#include "draw/tools/edit/PicturePixels.h"
#include "draw/tools/lines/CZqTextureFillTool.h"
#include "draw/views/base/CQoBaseView.h"
#include "draw/views/base/ViewRegistry.h"
#include "kernel/CZqLayer.h"
#include "kernel/ZqPaint.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

constexpr int ColourLibraryCommand = 32866;
constexpr int GraphicsLibraryPane = 1111111;
constexpr int DodgeCommand = 33036;
// Its HSL lightness is (190 + 40) / 2 = 115 and its saturation about 166 of 255, which leaves room
// for the dodge tool to raise the one and lower the other.
const QColor kPictureColour(190, 70, 40);

// The picture is flat, so wherever it is sampled in the window the expected colour is the same,
// however it was scaled.
QByteArray Picture()
{
    QImage image(80, 40, QImage::Format_RGB32);
    image.fill(kPictureColour);
    return EncodePng(image);
}

// Gives the application a library of one category and one picture, on the connection of the back
// end under test. The application object outlives each test, so what is changed in it is put back
// afterwards.
class PictureVisibilityTest : public qelvo::dbtest::BackendTest
{
protected:
    void setUpDatabase() override
    {
        createSchema(LibraryStripSchema());
        createSchema(QStringLiteral(
            "CREATE TABLE FashionManage (MID TEXT NOT NULL PRIMARY KEY, cType TEXT, cTheme TEXT);"
            "CREATE TABLE JqNormalType (MID TEXT NOT NULL PRIMARY KEY, PreMID TEXT, "
            "cTypeName TEXT, cTypeNo TEXT, cBranchCode TEXT);"));
        // The picture library holds one category with one picture.
        ASSERT_GE(connection().execute(QStringLiteral("INSERT INTO ProductElement (MID, LID, cType, cRemark) "
                                                      "VALUES ('C', '', 'Tree', '花边')")),
                  0)
            << connection().errorText().toStdString();
        // The LID 'C' places the picture under the category inserted above.
        ASSERT_GE(connection().execute(QStringLiteral("INSERT INTO ProductElement (MID, LID, cType, cRemark, "
                                                      "iImage) VALUES ('E', 'C', 'Basic', 'rose', ?)"),
                                       QVariantList{Picture()}),
                  0)
            << connection().errorText().toStdString();
        // This shared pointer owns nothing: it points at the fixture's connection but will not
        // delete it. It must therefore be dropped before the fixture gives up the connection.
        theApp.m_dataSet.m_pConnection =
            std::shared_ptr<qelvo::ado::Connection>(std::shared_ptr<qelvo::ado::Connection>(), &connection());
        canvasBefore = theApp.m_settings.BKGClr;
    }
    // The application lets go of the connection before the base class takes the back end down; the
    // other way round it would hold a dangling pointer.
    void TearDown() override
    {
        theApp.m_settings.BKGClr = canvasBefore;
        theApp.m_dataSet.m_pConnection.reset();
        BackendTest::TearDown();
    }

    // Records the message boxes that come up during the test; the end of each test turns every one
    // into a failure.
    MessageBoxRecorder boxes;
    COLORREF canvasBefore = 0;
};

// Where a layer point shows in the frame's window.
QPoint InFrame(CMainFrame &frame, double x, double y)
{
    auto *view = qobject_cast<CQoBaseView *>(AfxGetActiveToolView());
    // With no drawing view active the answer lies outside every grab, so a check that the point is
    // inside the image fails on it.
    if (!view)
        return {-1, -1};
    // LayerToDevice changes the point in place, from layer units to the view's pixels; mapTo then
    // shifts it to the frame's.
    CZqPoint pt(x, y, 0.0);
    view->LayerToDevice(pt);
    return view->mapTo(&frame, QPoint(qRound(pt.x), qRound(pt.y)));
}

// Layout and paint work may still be queued after a command or a click. It is run first, so that
// the image shows the state after it.
QImage Grab(CMainFrame &frame)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return frame.grab().toImage();
}

// In a move event no button changes, so the button is NoButton, while the left one is reported as
// held. That second value is what makes the move a drag and not a hover.
void MoveHeld(QWidget *view, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), view->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
}

// Follows one picture from the library to the screen and then through the dodge tool. Each step
// depends on the one before, hence the ASSERT checks on the way, and each canvas colour gets a
// frame and a drawing of its own.
TEST_P(PictureVisibilityTest, APicturePlacedFromTheElementRoomAndDodgedShowsOnEachCanvas)
{
    for (const COLORREF canvas : {COLORREF(0x000000), COLORREF(0xFFFFFF)}) {
        SCOPED_TRACE("canvas " + QString::number(canvas, 16).toStdString());
        // Set before the frame and the drawing exist, so that both start out with this canvas.
        theApp.m_settings.BKGClr = canvas;
        ShownFrame shown(QSize(1366, 768));
        ASSERT_TRUE(shown.loaded);
        CMainFrame &frame = *shown.frame;
        CSketchloomDoc *document = theApp.NewDrawing();
        ASSERT_TRUE(document);
        CZqLayer &layer = document->Layer();

        // The library pane and its picture mode, entered through its own button.
        frame.commands().execute(ColourLibraryCommand);
        // Lets the pane be shown and laid out before its visibility and the button's place are
        // checked.
        QApplication::processEvents();
        auto *bar = qobject_cast<CDockingPaneBar *>(frame.framePanes().pane(GraphicsLibraryPane));
        ASSERT_TRUE(bar && bar->isVisible());
        auto *room = qobject_cast<CElementRoomDlg *>(bar->pane());
        ASSERT_TRUE(room);
        auto *pictures = qobject_cast<QPushButton *>(FindControl(room, CElementRoomDlg::PicturesButtonId));
        ASSERT_TRUE(pictures && pictures->isVisible());
        // The button and its pane are both put into frame coordinates, so the two containment
        // checks compare like with like. A button can be visible to Qt and still be cut off by the
        // window or the pane.
        const QRect button(pictures->mapTo(&frame, QPoint()), pictures->size());
        EXPECT_TRUE(frame.rect().contains(button)) << "the mode button lies outside the window";
        EXPECT_TRUE(QRect(bar->mapTo(&frame, QPoint()), bar->size()).contains(button))
            << "the mode button lies outside its pane";
        QTest::mouseClick(pictures, Qt::LeftButton);
        ASSERT_EQ(room->Mode(), CElementRoomDlg::PicturesMode);
        ASSERT_EQ(room->Pictures().size(), 1);

        // The first click hands the picture over and switches to the element room, the second
        // arms it, a click in the drawing places it.
        QWidget &box = room->Box(0);
        QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, box.rect().center());
        QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, box.rect().center());
        QWidget *view = AfxGetActiveToolView();
        ASSERT_TRUE(view);
        EXPECT_EQ(ViewRegistry::ClassName(view), QStringLiteral("CZqElementRoomView"));
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, view->rect().center());
        ASSERT_EQ(layer.GetElementRegionApt().size(), 1) << "the click placed no picture";
        const QRectF bounds = layer.GetElementRegionApt()[0].bounds.GetOutline().boundingRect();
        // Takes fractions of the picture's outline, so (0.5, 0.5) is its middle and (0.5, 0.15) a
        // point near its upper edge in layer terms. The samples stay on the picture whatever size
        // it was placed at.
        const auto at = [&](double fx, double fy) {
            return InFrame(frame, bounds.left() + bounds.width() * fx, bounds.top() + bounds.height() * fy);
        };
        const QImage placed = Grab(frame);
        for (const QPointF f :
             {QPointF(0.3, 0.3), QPointF(0.5, 0.5), QPointF(0.7, 0.7), QPointF(0.5, 0.15)}) {
            const QPoint p = at(f.x(), f.y());
            // Checked first because a colour read outside the image is invalid and would hide the
            // real cause, a point off the window.
            ASSERT_TRUE(placed.rect().contains(p));
            EXPECT_EQ(placed.pixelColor(p), kPictureColour) << "at " << f.x() << ", " << f.y();
        }

        // The dodge tool with its own brush, dragged along the picture's middle row, lightens
        // the band it passed over and nothing else.
        frame.commands().execute(DodgeCommand);
        view = AfxGetActiveToolView();
        ASSERT_TRUE(view);
        EXPECT_EQ(ViewRegistry::ClassName(view), QStringLiteral("CZqDesaltView"));
        // The way back from frame to view coordinates, since mouse events are sent to the view
        // while pixels are read from the frame's image.
        const auto device = [&](double fx, double fy) { return view->mapFrom(&frame, at(fx, fy)); };
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, device(0.2, 0.5));
        // From 0.2 to 0.8 in steps of 0.05 makes 13 moves. The limit is 0.81 because repeated
        // adding may end slightly above 0.8, and the last move would then be lost.
        for (double fx = 0.2; fx <= 0.81; fx += 0.05)
            MoveHeld(view, device(fx, 0.5));
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, device(0.8, 0.5));
        const QImage dodged = Grab(frame);
        for (const double fx : {0.3, 0.5, 0.7}) {
            const QColor seen = dodged.pixelColor(at(fx, 0.5));
            // The lightness has to exceed 115 + 5 = 120, so a change by rounding does not pass as
            // dodging.
            EXPECT_GT(seen.lightness(), kPictureColour.lightness() + 5) << "at " << fx;
            EXPECT_LT(seen.hslSaturation(), kPictureColour.hslSaturation()) << "at " << fx;
            // Lighter must not mean lost: on the white canvas above all, the dodged band still has
            // to stand out from the background.
            EXPECT_GE(ZqPaint::ColourDistance(ZqPaint::FromQColor(seen), canvas),
                      ZqPaint::kMinColourDistance);
        }
        // These two points lie off the stroke, one 0.4 of the height above or below its row and
        // one 0.15 of the width before its start. Both must keep the exact colour.
        EXPECT_EQ(dodged.pixelColor(at(0.5, 0.1)), kPictureColour) << "the band is wider than the brush";
        EXPECT_EQ(dodged.pixelColor(at(0.05, 0.5)), kPictureColour) << "the stroke reached past its start";
        // Saving an image does not create its folder, so the folder is made first.
        QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
        EXPECT_TRUE(frame.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/picture-dodged-%1.png")
                                          .arg(canvas ? QStringLiteral("white") : QStringLiteral("black"))));
        // The flag is cleared so that the drawing counts as unchanged when it is closed; a message
        // box at this point would be recorded and fail the test.
        document->SetModifiedFlag(false);
        frame.CloseAllDocuments();
    }
    // Runs after both canvases, so a box from either pass is reported with its caption and text.
    for (const MessageBoxRequest &request : boxes.boxes())
        ADD_FAILURE() << request.caption.toStdString() << ": " << request.text.toStdString();
}

// The hue, lightness and saturation dialog works on the picture of a texture fill: a fabric
// picture laid into a square of a blank drawing through the fabric work panel.
class PictureEffectVisibilityTest : public DrawDatabase
{
protected:
    // Opens a connection of its own to the sales database and shares it with the application. The
    // canvas colour and the fill mode are application-wide values, so both are remembered here and
    // restored in TearDown.
    void setUpDatabase() override
    {
        DrawDatabase::setUpDatabase();
        m_connection = std::make_shared<qelvo::ado::Connection>();
        ASSERT_TRUE(m_connection->open(salesConnection()));
        theApp.m_dataSet.m_pConnection = m_connection;
        theApp.m_strBranchCode = QStringLiteral("B1");
        canvasBefore = theApp.m_settings.BKGClr;
        fillKindBefore = theApp.m_nCurrentFillMode;
    }
    void TearDown() override
    {
        theApp.m_settings.BKGClr = canvasBefore;
        theApp.m_nCurrentFillMode = fillKindBefore;
        // Replacing the whole data set drops the application's share of the connection, and the
        // reset below drops the fixture's, before the base class takes the database down.
        theApp.m_dataSet = CSQLDataSetBase();
        m_connection.reset();
        DrawDatabase::TearDown();
    }

    std::shared_ptr<qelvo::ado::Connection> m_connection;
    MessageBoxRecorder boxes;
    COLORREF canvasBefore = 0;
    int fillKindBefore = 0;
};

// Lays a red fabric into a square by the panel and the mouse, then turns its hue in the dialog.
// The same window pixel is read before and after, on a black and on a white canvas.
TEST_P(PictureEffectVisibilityTest, TheHueDialogTurnsAFabricPictureSeenOnEachCanvas)
{
    // The three rows hang together by their values: the material's cBigType 'Fabric' is the type's
    // name, and the picture's LID 'K1' is the material's key.
    run(QStringLiteral(
        "INSERT INTO JqMaterialType (MID, cTypeName, cType) VALUES ('T1', 'Fabric', 'MainMat')"));
    run(QStringLiteral("INSERT INTO JqMaterial (MID, cMaterialNo, cMaterialName, cBigType, bIsActive) VALUES "
                       "('K1', 'D-1', 'Denim', 'Fabric', 1)"));
    QImage fabric(8, 8, QImage::Format_RGB32);
    fabric.fill(QColor(200, 0, 0));
    run(QStringLiteral("INSERT INTO jqerppictur.JqPicture (MID, LID, iPicture) VALUES ('P1', 'K1', ?)"),
        {EncodePng(fabric)});
    for (const COLORREF canvas : {COLORREF(0x000000), COLORREF(0xFFFFFF)}) {
        SCOPED_TRACE("canvas " + QString::number(canvas, 16).toStdString());
        theApp.m_settings.BKGClr = canvas;
        CommandFrame shown;
        ASSERT_TRUE(shown.loaded);
        shown.frame->resize(1366, 768);
        CSketchloomDoc *document = theApp.NewDrawing();
        ASSERT_TRUE(document);
        CZqLayer &layer = document->Layer();
        // The square drawn; the fabric panel opened, its fabric picked; the square boxed and
        // the right press inside it lays the fabric in.
        AddPlainLine(layer, {{20, 30}, {220, 30}, {220, 230}, {20, 230}, {20, 30}});
        // Saves the drawing with the square in it before the fabric is laid in.
        layer.DaoSaveTempFile();
        shown.run(PaneToolCommands::FabricEditCommand);
        QApplication::processEvents();
        CWorkRoomDlg &panel = shown.frame->workRoomBar()->workRoom();
        ASSERT_TRUE(panel.m_matButtons[0]->isVisible());
        // Picking the fabric is also what brings up the texture-fill view fetched below, so the
        // click has to come first and its events have to be handled.
        QTest::mouseClick(panel.m_matButtons[0], Qt::LeftButton);
        QApplication::processEvents();
        CQoTableToolView *view = ShownTableView(QStringLiteral("CZqTextureFillView"));
        ASSERT_TRUE(view);
        auto *tool = view->MemberAs<CZqTextureFillTool>(QStringLiteral("E"));
        ASSERT_TRUE(tool);
        // The box runs from (5, 15) to (245, 255) around a square from (20, 30) to (220, 230), so
        // it encloses the square with a margin on each side.
        QTest::mousePress(view, Qt::LeftButton, {}, DeviceOf(view, 5, 15));
        // Four equal steps of 60 end at 5 + 240 = 245 and 15 + 240 = 255, the point where the
        // button is released.
        for (int step = 1; step <= 4; ++step)
            MoveHeld(view, DeviceOf(view, 5 + 60 * step, 15 + 60 * step));
        QTest::mouseRelease(view, Qt::LeftButton, {}, DeviceOf(view, 245, 255));
        ASSERT_FALSE(layer.GetDragInfoApt().isEmpty()) << "the box selects the square";
        // The middle of the square, (20 + 220) / 2 = 120 and (30 + 230) / 2 = 130, well away from
        // its lines.
        const QPoint inside = DeviceOf(view, 120, 130);
        QTest::mouseClick(view, Qt::RightButton, {}, inside);
        QApplication::processEvents();
        ASSERT_EQ(layer.GetFillRegionApt().size(), 1);
        EXPECT_EQ(layer.GetFillRegionApt()[0].fillKind, FillColorRegion::KindTexture);
        // Laying the fabric in has to leave the new region selected, because the dialog works on
        // the selected region.
        ASSERT_EQ(tool->SelectedRegion(), 0);
        // Worked out once and used for both readings, so a difference in colour cannot come from a
        // different place.
        const QPoint seenAt = view->mapTo(shown.frame.get(), inside);
        const QColor before = Grab(*shown.frame).pixelColor(seenAt);
        EXPECT_GT(before.red(), before.green() + 100) << "the fabric's red does not show";

        // The dialog opens at its defaults; the hue turned by a third of the circle and OK.
        bool answered = false;
        QTimer poll;
        // The command below waits on its dialog, so the dialog is answered from a timer. The flag
        // keeps it to one answer and later proves that the dialog came up.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<CDaoBrightDlg *>(QApplication::activeModalWidget());
            if (!dialog || answered)
                return;
            answered = true;
            // In the second pass this also shows that the 120 set in the first was not carried
            // over.
            EXPECT_EQ(dialog->HueSlider()->value(), 0);
            // Turned by 120, the fabric's (200, 0, 0) becomes about (0, 200, 0), far beyond the
            // margin of 100 tested below.
            dialog->HueSlider()->setValue(120);
            static_cast<QPushButton *>(FindControl(dialog, CDaoBrightDlg::ButtonOk))->click();
        });
        poll.start(20);
        shown.run(33026);
        ASSERT_TRUE(answered);
        // The view repaints the changed fill when the event loop comes round to it.
        QColor after;
        // Grabs anew until green leads or five seconds are over. The last colour stays in after,
        // for the failure message and the distance check.
        const bool turned = QTest::qWaitFor(
            [&] {
                after = Grab(*shown.frame).pixelColor(seenAt);
                return after.green() > after.red() + 100;
            },
            5000);
        EXPECT_TRUE(turned) << "the turned hue does not show: " << after.name().toStdString();
        EXPECT_GE(ZqPaint::ColourDistance(ZqPaint::FromQColor(after), canvas), ZqPaint::kMinColourDistance);
        QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
        EXPECT_TRUE(
            shown.frame->grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/picture-hue-%1.png")
                                         .arg(canvas ? QStringLiteral("white") : QStringLiteral("black"))));
    }
    for (const MessageBoxRequest &request : boxes.boxes())
        ADD_FAILURE() << request.caption.toStdString() << ": " << request.text.toStdString();
}

} // namespace

// Both fixtures are parameterised by back end, and their TEST_P bodies run only through these
// instantiations.
QELVO_BACKEND_TESTS(PictureVisibilityTest);
QELVO_BACKEND_TESTS(PictureEffectVisibilityTest);
