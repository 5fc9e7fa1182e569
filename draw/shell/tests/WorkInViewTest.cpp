// Nothing covers the work: in the program's frame at the screen sizes users have, on the default
// black canvas, a reopened drawing lies fitted and clear of the tool palette, a construction's
// input bar stands where it hides no drawing and goes with the construction, and the effect fill
// starts with brushes that show and shows at its first right press. Everything is judged on the
// frame's window as it reaches the screen, the palette's window painted over it.
#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "CTreeToolMiniFrame.h"
#include "FramePicture.h"
#include "GlobalHelpers.h"
#include "PaletteEffectFill.h"
#include "ShownFrame.h"
#include "ToolViewChecks.h"

#include "draw/dialogs/tests/KeysIntoNextMenu.h"
#include "draw/views/base/ViewRegistry.h"
#include "draw/views/family/CZhiNengInPutDlg.h"
#include "guikit/RibbonBar.h"
#include "kernel/CZqLayer.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The effect fill test runs only at the first size, through kScreens[0], so a new size belongs
// after it.
constexpr QSize kScreens[] = {QSize(1366, 768), QSize(1600, 1000)};

// Where a drawing point of the active view lands in the frame's picture.
QPoint InFrame(CMainFrame &frame, double x, double y)
{
    // Needs an open drawing whose active view is a CQoBaseView. LayerToDevice rewrites pt in place
    // from drawing units to the view's pixels; mapTo then shifts that to the frame, so the result
    // can be compared with PaletteInFrame and looked up in FramePicture.
    auto *view = qobject_cast<CQoBaseView *>(AfxGetActiveToolView());
    CZqPoint pt(x, y, 0.0);
    view->LayerToDevice(pt);
    return view->mapTo(&frame, QPoint(qRound(pt.x), qRound(pt.y)));
}

// The widget must sit inside the frame, as mapTo climbs its parents. geometry() would not do: it
// counts from the direct parent, while the checks compare rectangles in the frame's coordinates.
QRect InFrame(CMainFrame &frame, const QWidget *widget)
{
    return QRect(widget->mapTo(&frame, QPoint(0, 0)), widget->size());
}

// Writes names such as frame-palette-1366x768.png. The results of mkpath and save are not looked
// at, so a picture that cannot be written fails no test.
void SaveShot(const QImage &picture, const QString &name, QSize screen)
{
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    picture.save(QStringLiteral(QELVO_SCREENSHOT_DIR "/%1-%2x%3.png")
                     .arg(name)
                     .arg(screen.width())
                     .arg(screen.height()));
}

// Runs a check on a shown frame over a new drawing once per screen size.
void OnEachScreenWithANewDrawing(const std::function<void(CMainFrame &, CSketchloomDoc &, QSize)> &check)
{
    for (const QSize screen : kScreens) {
        SCOPED_TRACE(screen.width());
        // A fresh frame for each size, gone at the end of the round. An ASSERT inside check leaves
        // only check itself, so the document is still closed below after a failure there.
        ShownFrame shown(screen);
        ASSERT_TRUE(shown.loaded);
        CSketchloomDoc *document = theApp.NewDrawing();
        ASSERT_TRUE(document);
        QApplication::processEvents();
        check(*shown.frame, *document, screen);
        document->SetModifiedFlag(false);
        shown.frame->CloseAllDocuments();
    }
}

} // namespace

TEST(WorkInView, ThePaletteCoversNeitherTheRibbonTheTabRowTheDrawingNorTheStatusBar)
{
    OnEachScreenWithANewDrawing([](CMainFrame &frame, CSketchloomDoc &, QSize screen) {
        const QRect palette = PaletteInFrame(frame);
        // Guards the neighbour checks below: a null rectangle intersects nothing, so without a
        // palette they would all pass.
        ASSERT_FALSE(palette.isEmpty());
        const QTabBar *tabs = frame.mdiArea()->tabBar(0);
        ASSERT_TRUE(tabs && tabs->isVisible()) << "the drawing's tab row";
        const struct
        {
            const char *name;
            const QWidget *widget;
        } neighbours[] = {
            {"the ribbon", frame.ribbonBar()},
            {"the tab row", tabs},
            {"the drawing", AfxGetActiveToolView()},
            {"the status bar", frame.statusBarElements()},
        };
        for (const auto &n : neighbours)
            EXPECT_FALSE(palette.intersects(InFrame(frame, n.widget))) << n.name;
        EXPECT_TRUE(QRect(QPoint(0, 0), frame.size()).contains(palette)) << "inside the frame";
        SaveShot(FramePicture(frame), QStringLiteral("frame-palette"), screen);
    });
}

TEST(WorkInView, AReopenedDrawingOpensFittedAndClearOfThePalette)
{
    // A wide drawing: fitted across the whole view, its left part would lie where a palette the
    // user put over the drawings stands.
    QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("reopened.qod"));
    {
        // The inner block ends the writing: file closes as it leaves scope, so the whole drawing
        // is on disk before OpenLocalFile reads it.
        CZqLayer made;
        // A box of 1800 by 500 and its diagonal. The sampling further down walks these same five
        // lines, so the numbers there must change with these.
        AddPlainLine(made, {{0, 0}, {1800, 0}, {1800, 500}, {0, 500}, {0, 0}});
        AddPlainLine(made, {{0, 0}, {1800, 500}});
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(made.ToQodBytes());
    }
    // The first row reads the settings as they stand now, so the table has to be built before the
    // loop writes to them.
    const struct
    {
        const char *name;
        QPoint stored;
        bool overTheView;
    } places[] = {
        {"the palette at the drawings' corner",
         QPoint(theApp.m_settings.TreeToolLeftPos, theApp.m_settings.TreeToolTopPos), false},
        {"the palette put over the drawings", QPoint(60, 160), true},
    };
    // theApp outlives the test; the place found here is written back after the loop so that later
    // tests start from it.
    const QPoint storedBefore(theApp.m_settings.TreeToolLeftPos, theApp.m_settings.TreeToolTopPos);
    for (const QSize screen : kScreens)
        for (const auto &place : places) {
            SCOPED_TRACE(std::to_string(screen.width()) + ", " + place.name);
            theApp.m_settings.TreeToolLeftPos = place.stored.x();
            theApp.m_settings.TreeToolTopPos = place.stored.y();
            ShownFrame shown(screen);
            ASSERT_TRUE(shown.loaded);
            QApplication::processEvents();
            // StandsOut below compares with 0, which is the canvas colour only while BKGClr is
            // black.
            ASSERT_EQ(theApp.m_settings.BKGClr, COLORREF(0)) << "the default black canvas";
            CSketchloomDoc *document = theApp.NewDrawing();
            ASSERT_TRUE(document && document->OpenLocalFile(path));
            const QImage picture = FramePicture(*shown.frame);
            const QRect palette = PaletteInFrame(*shown.frame);
            ASSERT_FALSE(palette.isEmpty());
            const QRect view = InFrame(*shown.frame, AfxGetActiveToolView());
            // Checks the setup as well: in the second case the palette must really lie over the
            // view, or finding no point under it would prove nothing.
            EXPECT_EQ(palette.intersects(view), place.overTheView);
            int hidden = 0, outside = 0, dark = 0;
            // Each step takes one point on each side of the box and one on the diagonal; halfway
            // these are (900, 0), (0, 250), (900, 500), (1800, 250) and (900, 250).
            for (double t = 0.0; t <= 1.0; t += 0.05)
                for (const QPointF along : {QPointF(1800 * t, 0), QPointF(0, 500 * t), QPointF(1800 * t, 500),
                                            QPointF(1800, 500 * t), QPointF(1800 * t, 500 * t)}) {
                    const QPoint at = InFrame(*shown.frame, along.x(), along.y());
                    hidden += palette.contains(at) ? 1 : 0;
                    outside += view.contains(at) ? 0 : 1;
                    dark += StandsOut(picture, at, 0) ? 0 : 1;
                }
            EXPECT_EQ(hidden, 0) << "points of the drawing under the palette";
            EXPECT_EQ(outside, 0) << "points of the drawing outside its view";
            EXPECT_EQ(dark, 0) << "points of the drawing that do not show";
            // The three counts would also be 0 for a drawing shrunk to a small spot, so the box
            // must span more than half the view's width too.
            const QPoint corner = InFrame(*shown.frame, 1800, 500) - InFrame(*shown.frame, 0, 0);
            EXPECT_GT(corner.x(), view.width() / 2) << "the drawing fills its view";
            SaveShot(picture,
                     place.overTheView ? QStringLiteral("frame-reopened-palette-put")
                                       : QStringLiteral("frame-reopened"),
                     screen);
            document->SetModifiedFlag(false);
            shown.frame->CloseAllDocuments();
        }
    theApp.m_settings.TreeToolLeftPos = storedBefore.x();
    theApp.m_settings.TreeToolTopPos = storedBefore.y();
}

TEST(WorkInView, AConstructionsInputBarHidesNoDrawingAndGoesWithTheConstruction)
{
    OnEachScreenWithANewDrawing([](CMainFrame &frame, CSketchloomDoc &document, QSize screen) {
        frame.SwitchTool(0);
        QWidget *view = ShownTableView(QStringLiteral("CZqFreePenView"));
        ASSERT_TRUE(view);
        const auto click = [&](double x, double y) {
            const QPoint at = DeviceOf(qobject_cast<CQoTableToolView *>(view), x, y);
            // The move is sent ahead of the press, as a real pointer would arrive first; sendEvent
            // delivers it at once, so the view has handled it when the click comes.
            QMouseEvent move(QEvent::MouseMove, QPointF(at), view->mapToGlobal(QPointF(at)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(view, &move);
            QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, at);
        };
        // A click, space, a click answered with "垂线" and the length typed into the bar.
        click(400, 300);
        QTest::keyClick(view, Qt::Key_Space);
        // Made before the click that opens the menu, as it waits for the next one. Four Downs and
        // Return reach "垂线"; an entry added above it would need one more Down.
        KeysIntoNextMenu chooser({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
        click(700, 300);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !chooser.shownItems().isEmpty(); }, 1000));
        CZhiNengInPutDlg *bar = frame.inputBar();
        ASSERT_TRUE(bar->isVisible());
        const QRect barPlace = InFrame(frame, bar);
        EXPECT_FALSE(barPlace.intersects(InFrame(frame, frame.mdiArea())))
            << "the bar stands beside the drawings and their tabs";
        EXPECT_FALSE(barPlace.intersects(PaletteInFrame(frame)));
        QLineEdit *length = bar->m_editField1;
        ASSERT_TRUE(length->isVisible());
        length->clear();
        QTest::keyClicks(length, QStringLiteral("-abc40"));
        EXPECT_EQ(length->text(), QStringLiteral("40")) << "letters and the sign refused";
        SaveShot(FramePicture(frame), QStringLiteral("frame-construction"), screen);
        // The point lies 100 off the line through the first two clicks, which share y = 300. It
        // ends the construction, so the curve count and the bar are judged after it.
        click(550, 200);
        QApplication::processEvents();
        EXPECT_EQ(document.Layer().GetCurveApt().GetSize(), 1) << "the perpendicular";
        EXPECT_FALSE(bar->isVisible()) << "the bar goes with the construction";
    });
}

TEST(WorkInView, TheEffectFillStartsWithBrushesThatShowAndShowsAtTheFirstRightPress)
{
    ShownFrame shown(kScreens[0]);
    ASSERT_TRUE(shown.loaded);
    ASSERT_TRUE(theApp.NewDrawing());
    CZqLayer &layer = AfxGetActiveDoc()->Layer();
    const PaletteEffectFill started = StartEffectFillFromPalette(*shown.frame);
    CQoTableToolView *view = started.view;
    ASSERT_TRUE(view);
    CEffectFillDlg *dialog = started.dialog;
    ASSERT_TRUE(dialog && dialog->isVisible());
    EXPECT_FALSE(dialog->frameGeometry().intersects(shown.frame->treeToolFrame()->frameGeometry()))
        << "the dialog leaves the palette's cells free";
    const COLORREF canvas = theApp.m_settings.BKGClr;
    // Both ends of the brush are measured: with only one of them near the canvas colour, part of
    // the fill would fade into the canvas.
    for (const COLORREF colour : {dialog->Brush().centre, dialog->Brush().edge})
        EXPECT_GE(ZqPaint::ColourDistance(colour, canvas), ZqPaint::kMinColourDistance)
            << "brush colour " << std::hex << colour << " on canvas " << canvas;

    // The square boxed as a user boxes it: a left drag around it, then the right press inside.
    AddPlainLine(layer, {{300, 200}, {600, 200}, {600, 450}, {300, 450}, {300, 200}});
    layer.DaoSaveTempFile();
    QTest::mousePress(view, Qt::LeftButton, {}, DeviceOf(view, 280, 180));
    // Four steps of (85, 72) lead from (280, 180) to (620, 468), the release point: a box that
    // passes 18 to 20 outside the square on each side.
    for (int step = 1; step <= 4; ++step) {
        const QPointF at(DeviceOf(view, 280 + 85 * step, 180 + 72 * step));
        QMouseEvent drag(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(view, &drag);
    }
    QTest::mouseRelease(view, Qt::LeftButton, {}, DeviceOf(view, 620, 468));
    ASSERT_FALSE(layer.GetDragInfoApt().isEmpty()) << "the box selects the square";
    // The press lands on the middle of the square: (300 + 600) / 2 and (200 + 450) / 2. No further
    // input follows before the picture is taken, so the fill has to show from this press alone.
    QTest::mouseClick(view, Qt::RightButton, {}, DeviceOf(view, 450, 325));
    ASSERT_EQ(layer.GetFillRegionApt().size(), 1);
    const QImage picture = FramePicture(*shown.frame);
    int dark = 0, samples = 0;
    // The bound 0.81 leaves room for rounding in the sum of 0.2 steps, so 0.8 is still taken: four
    // by four, 16 places, from (360, 250) to (540, 400), clear of the square's outline.
    for (double fy = 0.2; fy < 0.81; fy += 0.2)
        for (double fx = 0.2; fx < 0.81; fx += 0.2) {
            ++samples;
            dark +=
                StandsOut(picture, InFrame(*shown.frame, 300 + 300 * fx, 200 + 250 * fy), canvas, 0) ? 0 : 1;
        }
    EXPECT_EQ(dark, 0) << "of " << samples << " places inside the fill";
    SaveShot(picture, QStringLiteral("frame-effect-fill"), kScreens[0]);
    AfxGetActiveDoc()->SetModifiedFlag(false);
    shown.frame->CloseAllDocuments();
}
