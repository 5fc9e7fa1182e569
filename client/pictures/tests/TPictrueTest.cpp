/*
 * Drives a real viewer window with key, mouse and wheel events and checks the picture, the
 * annotation objects and the window itself. The fixture shows a 200 x 100 picture at zoom 1 in an
 * active window; the tests trigger actions or drag in picture coordinates and read the state back,
 * mostly through the canvas. What would otherwise wait for a person is replaced first: the closing
 * question through Neighbours(), the colour dialog and the pointer position through members of the
 * viewer, input boxes through AnswerInputBox, and time through ManualTimerClock. Settings go to a
 * temporary folder, which a second viewer in the same test reads again.
 */
#include "TPictrue.h"
#include "AnnotationCanvas.h"
#include "FormLanguage.h"
#include "ManualTimerClock.h"
#include "NeighbourWindows.h"
#include "PictureFontBar.h"
#include "ViewerTestSupport.h"

#include <IniFile.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

class PictureViewerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Neighbours() is shared state outside the fixture, so a test starts from a fresh set
        // whatever ran before it.
        Neighbours() = NeighbourWindows();
        viewer = makeViewer();
        viewer->Editable = true;
        viewer->ShowPictureCopy(PngBytes(TestPicture()));
        viewer->show();
        viewer->activateWindow();
        // Keyboard shortcuts work only in an active window; where activation fails, the setup
        // stops here instead of letting the key tests fail for no clear reason.
        ASSERT_TRUE(QTest::qWaitForWindowActive(viewer.get()));
        viewer->actualSize();
    }
    // The closing test installs a callback that captures its local variables by reference, so it
    // must not stay installed after the test body ends.
    void TearDown() override { Neighbours() = NeighbourWindows(); }

    std::unique_ptr<TPictrue> makeViewer()
    {
        return std::make_unique<TPictrue>(FormLanguage(), folder.path(), clock);
    }
    AnnotationCanvas &canvas() { return *viewer->canvas; }
    QString settingsPath() const { return QDir(folder.path()).filePath(u"softconfig.ini"_s); }

    // Members are destroyed in reverse order: the viewer goes first, while its clock and settings
    // folder still exist. Keep viewer last.
    QTemporaryDir folder;
    ManualTimerClock clock;
    std::unique_ptr<TPictrue> viewer;
};

TEST_F(PictureViewerTest, ZoomStepsAndTurnsOfThePicture)
{
    viewer->zoomInAction->trigger();
    // Steps multiply by 1.2: the action and then Key_Up give 1.2 x 1.2 = 1.44, and Key_Down takes
    // one step out again.
    QTest::keyClick(viewer.get(), Qt::Key_Up);
    EXPECT_NEAR(canvas().zoom(), 1.44, 1e-9);
    QTest::keyClick(viewer.get(), Qt::Key_Down);
    EXPECT_NEAR(canvas().zoom(), 1.2, 1e-9);
    viewer->actualSizeAction->trigger();
    EXPECT_DOUBLE_EQ(canvas().zoom(), 1.0);

    viewer->clockwiseAction->trigger();
    ASSERT_EQ(canvas().picture().size(), QSize(100, 200));
    // Clockwise the blue left half goes to the top, the black pixel (20, 10) to (89, 20).
    EXPECT_EQ(canvas().picture().pixelColor(50, 20), QColor(Qt::blue));
    // A clockwise turn sends (x, y) to (height - 1 - y, x), here 100 - 1 - 10 = 89 and 20.
    EXPECT_EQ(canvas().picture().pixelColor(89, 20), QColor(Qt::black));
    viewer->anticlockwiseAction->trigger();
    EXPECT_EQ(canvas().picture().size(), QSize(200, 100));
    EXPECT_EQ(canvas().picture().pixelColor(20, 10), QColor(Qt::black));
    viewer->rotate180Action->trigger();
    // Half a turn sends (x, y) to (199 - x, 99 - y), so (20, 10) lands on (179, 89) and the green
    // lower right corner on (0, 0).
    EXPECT_EQ(canvas().picture().pixelColor(179, 89), QColor(Qt::black));
    EXPECT_EQ(canvas().picture().pixelColor(0, 0), QColor(Qt::green));
}

TEST_F(PictureViewerTest, CropKeepsTheSelectedArea)
{
    viewer->cropAction->trigger();
    EXPECT_EQ(canvas().mode(), AnnotationCanvas::Mode::CropSelect);
    DoubleClickOnCanvas(canvas(), {50, 50});
    EXPECT_EQ(canvas().picture().size(), QSize(200, 100)) << "a crop without selection does nothing";

    // setChecked(true) gives crop mode whether or not the empty double-click ended it; trigger()
    // would toggle and could switch it off.
    viewer->cropAction->setChecked(true);
    DragOnCanvas(canvas(), {20, 10}, {120, 60});
    EXPECT_EQ(canvas().selection(), QRectF(20, 10, 100, 50));
    DoubleClickOnCanvas(canvas(), {60, 30});
    ASSERT_EQ(canvas().picture().size(), QSize(100, 50));
    // The selection starts at (20, 10), so the new origin is the old black pixel, and (90, 40) is
    // the old (110, 50) in the green half.
    EXPECT_EQ(canvas().picture().pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(canvas().picture().pixelColor(90, 40), QColor(Qt::green));
    EXPECT_FALSE(viewer->cropAction->isChecked());
    EXPECT_EQ(canvas().mode(), AnnotationCanvas::Mode::Scroll);
    EXPECT_TRUE(canvas().selection().isEmpty());
}

TEST_F(PictureViewerTest, BoxEllipseAndTextEndTheirModeLineAndLabelKeepIt)
{
    struct PictrueCase
    {
        QAction *tool;
        QString mode;
        // True for tools that stay checked after placing an object, so that several can be drawn
        // in a row.
        bool keepsMode;
    };
    const PictrueCase cases[] = {
        {viewer->boxAction, u"miPutBox"_s, false},        {viewer->ellipseAction, u"miPutEllipse"_s, false},
        {viewer->textAction, u"miPutText"_s, false},      {viewer->lineAction, u"miPutPolyLine"_s, true},
        {viewer->labelAction, u"miPutLineLabel"_s, true},
    };
    int objects = 0;
    for (const PictrueCase &c : cases) {
        c.tool->trigger();
        EXPECT_EQ(viewer->CurrentMode, c.mode);
        // Placing a label opens an input box during the drag. The answer has to be prepared
        // beforehand, or the drag would wait for a person.
        if (c.mode == u"miPutLineLabel"_s)
            AnswerInputBox(u"领口"_s);
        DragOnCanvas(canvas(), {30, 20}, {90, 70});
        // The expected total goes up inside the check; the click without a drag at the end is
        // compared with the final 5.
        ASSERT_EQ(canvas().objects().size(), ++objects) << c.mode.toStdString();
        EXPECT_EQ(AnnotationModeOf(canvas().objects().constLast()), c.mode);
        EXPECT_EQ(c.tool->isChecked(), c.keepsMode) << c.mode.toStdString();
        EXPECT_EQ(viewer->CurrentMode, c.keepsMode ? c.mode : u"miObjectSelect"_s);
        // Line and label have to be switched off by hand; for the other three tools this changes
        // nothing.
        c.tool->setChecked(false);
    }
    EXPECT_EQ(viewer->CurrentMode, u"miObjectSelect"_s);
    EXPECT_EQ(canvas().mode(), AnnotationCanvas::Mode::ObjectSelect);

    // A click without a drag puts no line, box or ellipse.
    viewer->boxAction->trigger();
    DragOnCanvas(canvas(), {40, 40}, {40, 40});
    EXPECT_EQ(canvas().objects().size(), objects);
}

TEST_F(PictureViewerTest, NewLabelAsksForItsTextAndADoubleClickAsksAgain)
{
    viewer->labelAction->trigger();
    QString caption;
    AnswerInputBox(u"袖口"_s, [&](const QString &title) { caption = title; });
    DragOnCanvas(canvas(), {30, 60}, {110, 20});
    EXPECT_EQ(caption, u"注释输入"_s);
    ASSERT_EQ(canvas().objects().size(), 1);
    auto *label = dynamic_cast<CalloutLabel *>(canvas().objects().constFirst());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), u"袖口"_s);
    // The press point becomes the anchor, not the release point.
    EXPECT_EQ(label->anchor(), QPointF(30, 60));

    // Label mode outlasts the drag, so it is switched off before the double-click that edits the
    // existing label.
    viewer->labelAction->setChecked(false);
    AnswerInputBox(u"前片"_s);
    DoubleClickOnCanvas(canvas(), label->boxRect().center());
    EXPECT_EQ(label->text(), u"前片"_s);

    label->setSelected(true);
    // The input box may have taken the activation, so the viewer is made active again before the
    // Delete key is sent.
    viewer->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(viewer.get()));
    QTest::keyClick(viewer.get(), Qt::Key_Delete);
    EXPECT_FALSE(canvas().hasObjects());
}

TEST_F(PictureViewerTest, ClosingWithObjectsAsksFirst)
{
    QStringList asked;
    bool answer = false;
    // Both variables are captured by reference: asked collects the questions, and changing answer
    // later changes the reply to the next one.
    Neighbours().askOkCancel = [&](const QString &text) {
        asked << text;
        return answer;
    };
    QSignalSpy closed(viewer.get(), &TPictrue::closed);
    viewer->boxAction->trigger();
    DragOnCanvas(canvas(), {10, 10}, {60, 60});

    // Escape asks just as returnAction does. A refusal keeps the window and the object, and closed
    // is not emitted.
    QTest::keyClick(viewer.get(), Qt::Key_Escape);
    EXPECT_EQ(asked, QStringList{u"\n图片已修改，是否继续退出！"_s});
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(canvas().objects().size(), 1);
    EXPECT_EQ(closed.count(), 0);

    answer = true;
    viewer->returnAction->trigger();
    EXPECT_FALSE(viewer->isVisible());
    EXPECT_EQ(closed.count(), 1);

    asked.clear();
    viewer->show();
    EXPECT_FALSE(canvas().hasObjects()) << "closing drops the objects";
    viewer->returnAction->trigger();
    EXPECT_TRUE(asked.isEmpty()) << "no objects, no question";
    EXPECT_FALSE(viewer->isVisible());
}

TEST_F(PictureViewerTest, PinAndRestoreKeepTheWindowsPlace)
{
    viewer->setGeometry(120, 80, 700, 420);
    const QRect before = viewer->geometry();
    viewer->pinAction->trigger();
    EXPECT_TRUE(viewer->pinned());
    EXPECT_EQ(viewer->geometry(), QRect(0, 90, 250, 280));
    EXPECT_TRUE(viewer->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(viewer->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(viewer->mainBar->isVisible());
    EXPECT_TRUE(viewer->img1->isVisible());

    // Dragging the picture moves the window by the pointer's way.
    QWidget &viewport = *canvas().viewport();
    const QPoint start = viewer->pos();
    // (120, 120) lies well inside the 10-pixel frame, so the press starts a move and not a resize.
    const QPoint press(120, 120);
    SendMouse(viewport, QEvent::MouseButtonPress, press);
    SendMouse(viewport, QEvent::MouseMove, press + QPoint(30, 20));
    SendMouse(viewport, QEvent::MouseButtonRelease, press + QPoint(30, 20));
    EXPECT_EQ(viewer->pos(), start + QPoint(30, 20));
    // A press in the 10-pixel frame resizes through the window system and drags nothing.
    SendMouse(viewport, QEvent::MouseMove, QPoint(1, 100));
    EXPECT_EQ(viewport.cursor().shape(), Qt::SizeHorCursor);
    SendMouse(viewport, QEvent::MouseButtonPress, QPoint(1, 100));
    SendMouse(viewport, QEvent::MouseMove, QPoint(41, 100));
    SendMouse(viewport, QEvent::MouseButtonRelease, QPoint(41, 100));
    // The 40-pixel pull at the left edge must leave the position from the earlier drag as it was.
    EXPECT_EQ(viewer->pos(), start + QPoint(30, 20));

    viewer->Img1Click();
    EXPECT_FALSE(viewer->pinned());
    // The rectangle from before pinning comes back; dragging the pinned window has not changed it.
    EXPECT_EQ(viewer->geometry(), before);
    EXPECT_FALSE(viewer->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(viewer->mainBar->isVisible());
    EXPECT_FALSE(viewer->img1->isVisible());
}

TEST_F(PictureViewerTest, PinnedTimerHidesTheControlsOnceThePointerHasLeft)
{
    viewer->dxBarButton19Click();
    QPoint pointer = viewer->frameGeometry().center();
    // The viewer asks this function instead of the real mouse. It reads pointer by reference, so
    // assigning pointer below moves the simulated cursor.
    viewer->cursorPosition = [&] { return pointer; };
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(canvas().viewport(), &enter);
    QApplication::sendEvent(&canvas(), &enter);
    // Enter arrives at both the viewport and the canvas, yet a single timer runs.
    EXPECT_EQ(clock.activeTimerCount(), 1);
    EXPECT_EQ(canvas().verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);

    clock.advance(1500);
    EXPECT_TRUE(viewer->img1->isVisible()) << "the pointer is still inside";
    // The pinned window covers x 0 to 249 and y 90 to 369, so this point is outside. The first
    // interval left the timer running; the next one hides the controls and stops it.
    pointer = QPoint(900, 900);
    clock.advance(1500);
    EXPECT_FALSE(viewer->img1->isVisible());
    EXPECT_EQ(canvas().verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(canvas().horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(clock.activeTimerCount(), 0);

    SendMouse(*canvas().viewport(), QEvent::MouseMove, QPoint(100, 100));
    EXPECT_TRUE(viewer->img1->isVisible()) << "moving over the picture shows the restore picture";
}

TEST_F(PictureViewerTest, FontBarChangesAreKeptForTheNextViewer)
{
    viewer->textAction->trigger();
    EXPECT_TRUE(viewer->fontBar->isVisible());
    EXPECT_TRUE(viewer->fontBarAction->isChecked());
    viewer->fontBar->fontSize->setValue(30);
    viewer->chooseColour = [](const QColor &) { return QColor(0x10, 0x20, 0x30); };
    viewer->ColorSelectClick();
    const IniFile file(settingsPath());
    EXPECT_EQ(file.readString(u"HelerPicDef"_s, u"FontSize"_s), u"30"_s);
    // Red sits in the low byte: 0x10, 0x20, 0x30 becomes 0x302010, written as a decimal number.
    EXPECT_EQ(file.readString(u"HelerPicDef"_s, u"FontColor"_s), QString::number(0x302010));

    DragOnCanvas(canvas(), {10, 10}, {150, 60});
    // value(0) gives null on an empty list, and the cast gives null for another item type, so the
    // check below covers both.
    auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(canvas().objects().value(0));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->font().pointSize(), 30);
    EXPECT_EQ(text->defaultTextColor(), QColor(0x10, 0x20, 0x30));
    EXPECT_TRUE(viewer->fontBar->isVisible()) << "the bar stays for typing the text";
    // The change reaches two places: the text being edited and the settings file, from which the
    // next viewer takes 12 and not 30.
    viewer->fontBar->fontSize->setValue(12);
    EXPECT_EQ(text->font().pointSize(), 12) << "the text being edited takes the bar's format";

    const auto next = makeViewer();
    EXPECT_EQ(next->DefaultFont.font.pointSize(), 12);
    EXPECT_EQ(next->DefaultFont.colour, QColor(0x10, 0x20, 0x30));
    next->show();
    EXPECT_EQ(next->fontBar->fontSize->value(), 12);
}

TEST_F(PictureViewerTest, MetafilePageShowsWhatCanBeDecodedAndEditsNothing)
{
    const QByteArray emf = QByteArray::fromHex("0100000084000000") + QByteArray(120, '\0');
    viewer->hide();
    viewer->LoadMetafile(emf);
    viewer->PageIndex = 1;
    // Editable is set on purpose: the metafile page must keep the editing actions off even so.
    viewer->Editable = true;
    viewer->show();
    EXPECT_EQ(viewer->pages->currentIndex(), 1);
    EXPECT_TRUE(viewer->metafileNote->isVisible());
    for (QAction *action : {viewer->saveAction, viewer->cropAction, viewer->deleteAction, viewer->labelAction,
                            viewer->lineAction, viewer->boxAction, viewer->ellipseAction, viewer->textAction,
                            viewer->clockwiseAction, viewer->anticlockwiseAction, viewer->rotate180Action,
                            viewer->actualSizeAction})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    EXPECT_TRUE(viewer->zoomInAction->isEnabled());

    // The box of the metafile tests: a blue filled rectangle beside a red one, 100 x 50.
    QFile box(QStringLiteral(QELVO_EMF_FIXTURES "/box.emf"));
    ASSERT_TRUE(box.open(QIODevice::ReadOnly));
    viewer->LoadMetafile(box.readAll());
    EXPECT_FALSE(viewer->metafileNote->isVisible());
    const QImage drawn = viewer->image1->pixmap().toImage();
    ASSERT_EQ(drawn.size(), QSize(100, 50));
    // A QColor built from a QRgb ignores alpha, so these checks compare the colour alone.
    EXPECT_EQ(QColor(drawn.pixel(25, 25)), QColor(Qt::blue));
    EXPECT_EQ(QColor(drawn.pixel(5, 5)), QColor(Qt::white));
    EXPECT_TRUE(
        viewer->grab().save(QCoreApplication::applicationDirPath() + u"/picture-viewer-metafile.png"_s));
    // Ten steps of 20 from 100 % would end below zero. The minimum size stops them, and one more
    // zoomOut() then changes nothing.
    for (int i = 0; i < 10; ++i)
        viewer->zoomOut();
    const QSize least = viewer->image1->size();
    viewer->zoomOut();
    EXPECT_EQ(viewer->image1->size(), least);
    EXPECT_GE(viewer->MetafilePercent, 20);
    viewer->fitAction->trigger();
    EXPECT_EQ(viewer->MetafilePercent, 100);
    const auto wheel = [&](int delta) {
        QWidget *page = viewer->scrollBox->viewport();
        // The angle delta is given and the pixel delta left empty; 120 makes one zoom step, from
        // 100 to 120 and back.
        QWheelEvent event(QPointF(20, 20), page->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(page, &event);
    };
    wheel(120);
    EXPECT_EQ(viewer->MetafilePercent, 120);
    wheel(-120);
    EXPECT_EQ(viewer->MetafilePercent, 100);
}

TEST_F(PictureViewerTest, AnnotatedPictureForInspection)
{
    viewer->resize(767, 405);
    viewer->fitAction->trigger();
    viewer->boxAction->trigger();
    DragOnCanvas(canvas(), {10, 10}, {90, 60});
    viewer->ellipseAction->trigger();
    DragOnCanvas(canvas(), {110, 20}, {190, 80});
    viewer->lineAction->trigger();
    DragOnCanvas(canvas(), {10, 90}, {190, 70});
    // The line tool is still on here; triggering another tool replaces it, so no setChecked(false)
    // is needed in between.
    viewer->labelAction->trigger();
    AnswerInputBox(u"领口加宽"_s);
    DragOnCanvas(canvas(), {50, 35}, {120, 5});
    viewer->textAction->trigger();
    DragOnCanvas(canvas(), {20, 65}, {100, 95});
    // The text has to be drawn last for constLast() to find it.
    auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(canvas().objects().constLast());
    ASSERT_NE(text, nullptr);
    text->setPlainText(u"A"_s);
    // Unlike a save, mergedPicture() leaves the objects on the canvas, so they can still be edited
    // afterwards.
    const QImage merged = canvas().mergedPicture();
    EXPECT_EQ(merged.size(), QSize(200, 100));
    EXPECT_EQ(canvas().objects().size(), 5) << "merging for a look keeps the objects";
    // An action that does not fit moves into the toolbar's extension and its button is hidden, so
    // this loop checks that a width of 767 holds the whole bar.
    for (QAction *action : viewer->mainBar->actions()) {

        if (!action->isSeparator()) {
            EXPECT_TRUE(viewer->mainBar->widgetForAction(action)->isVisible())
                << action->objectName().toStdString();
        }
    }
    const QString folder = QCoreApplication::applicationDirPath();
    // The PNG files are there to be looked at; the test itself checks just that they can be
    // written.
    EXPECT_TRUE(merged.scaled(600, 300).save(folder + u"/annotated-picture.png"_s));
    EXPECT_TRUE(viewer->grab().save(folder + u"/picture-viewer.png"_s));
    viewer->dxBarButton19Click();
    EXPECT_FALSE(viewer->fontBar->isVisible());
    // Events still pending after pinning are handled first, so that the grab shows the settled
    // window.
    QApplication::processEvents();
    EXPECT_TRUE(viewer->grab().save(folder + u"/picture-viewer-pinned.png"_s));
}

} // namespace
