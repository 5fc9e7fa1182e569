// A new drawing in the main frame shows in the free pen's tool view, and the frame's undo,
// zoom and press-frame commands act on it.
#include "CMainFrame.h"
#include "CRibbonStatusBar.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "DrawStrings.h"
#include "FrameCommands.h"
#include "GlobalHelpers.h"
#include "ShownFrame.h"

#include "draw/dialogs/ControlId.h"
#include "draw/views/base/CQoBaseView.h"
#include "draw/views/base/CQoViewHost.h"
#include "draw/views/base/ViewRegistry.h"
#include "draw/views/family/CTextInputDlg.h"
#include "kernel/CZqLayer.h"
#include "kernel/ZqLabel.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace {

void AddPolylines(CZqLayer &layer, const QList<QList<CZqPoint>> &lines)
{
    for (const QList<CZqPoint> &points : lines) {
        CZqCurve curve(1, 0, 1.0, 0x00FFFF);
        curve.SetIsDrawStaEndpt(0);
        for (const CZqPoint &p : points)
            curve.m_ptArray.append(p);
        layer.AddCurve(curve);
    }
}

void AddOutline(CZqLayer &layer)
{
    AddPolylines(layer, {
                            {CZqPoint(0, 0, 0), CZqPoint(300, 0, 0), CZqPoint(300, 200, 0),
                             CZqPoint(0, 200, 0), CZqPoint(0, 0, 0)},
                            {CZqPoint(0, 0, 0), CZqPoint(300, 200, 0)},
                            {CZqPoint(150, 0, 0), CZqPoint(150, 200, 0)},
                        });
}

// The device point of a layer point in the view.
QPoint DevicePoint(CQoBaseView *view, double x, double y)
{
    CZqPoint pt(x, y, 0.0);
    view->LayerToDevice(pt);
    return QPoint(qRound(pt.x), qRound(pt.y));
}

// The frame's picture once the view has drawn, saved under the name among the screenshots.
bool SaveFrameShot(CMainFrame &frame, CQoBaseView *view, const QString &name)
{
    if (!QTest::qWaitFor([&] { return !view->IsDirty(); }, 2000))
        return false;
    QTest::qWait(100);
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    return frame.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/") + name);
}

} // namespace

TEST(ToolViewInFrame, ANewDrawingShowsInTheFreePenViewAndTheCommandsReachIt)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    CMainFrame &frame = *shown.frame;

    CSketchloomDoc *document = theApp.NewDrawing();
    ASSERT_TRUE(document);
    QWidget *active = AfxGetActiveToolView();
    ASSERT_TRUE(active);
    EXPECT_EQ(ViewRegistry::ClassName(active), QStringLiteral("CZqFreePenView"));
    auto *view = qobject_cast<CQoBaseView *>(active);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GetLayer(), &document->Layer());
    EXPECT_TRUE(view->IsRenderThreadRunning());

    CZqLayer &layer = document->Layer();
    layer.DaoSaveTempFile();
    AddOutline(layer);
    layer.DaoSaveTempFile();
    ViewRegistry::Actions(active)->ZoomToFit();
    EXPECT_GT(view->GetViewportExt().width(), 1000);

    auto *slider = qobject_cast<QSlider *>(frame.statusBarElements()->FindElement(32771));
    auto *pane = qobject_cast<QLabel *>(frame.statusBarElements()->FindElement(32772));
    ASSERT_TRUE(slider && pane);
    slider->setValue(150);
    EXPECT_EQ(pane->text(), QStringLiteral("600%"));
    EXPECT_EQ(view->GetViewRectTool().GetZoomFactorX(), 6.0);
    slider->setValue(100);
    QTest::mouseClick(pane, Qt::LeftButton);
    EXPECT_EQ(pane->text(), QStringLiteral("Auto"));
    EXPECT_EQ(slider->value(), 0);
    EXPECT_TRUE(view->GetViewRectTool().IsFitted());

    frame.commands().runUpdatePass();
    EXPECT_TRUE(frame.commands().action(32881)->isEnabled());
    EXPECT_FALSE(frame.commands().action(32882)->isEnabled());
    frame.commands().execute(32881);
    EXPECT_EQ(layer.GetCurveApt().GetSize(), 0);
    frame.commands().runUpdatePass();
    EXPECT_TRUE(frame.commands().action(32882)->isEnabled());
    frame.commands().execute(32882);
    EXPECT_EQ(layer.GetCurveApt().GetSize(), 3);

    const int pressFrame = frame.viewHost().OpMode().pressFrame;
    frame.commands().execute(32993);
    EXPECT_NE(frame.viewHost().OpMode().pressFrame, pressFrame);
    EXPECT_EQ(frame.commands().action(32993)->text(),
              QString::fromUtf8(frame.viewHost().OpMode().pressFrame ? "压框" : "不压框"));
    frame.commands().execute(32993);
    EXPECT_EQ(frame.viewHost().OpMode().pressFrame, pressFrame);
    // The input bar starts the program with the rectangle taking what it touches; the drag
    // below is made with the rectangle taking only what it encloses.
    EXPECT_EQ(pressFrame, 1);
    frame.commands().execute(32993);

    // A drag over the middle line selects it.
    const auto device = [&](double x, double y) {
        CZqPoint pt(x, y, 0.0);
        view->LayerToDevice(pt);
        return QPoint(qRound(pt.x), qRound(pt.y));
    };
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, device(140, -10));
    for (const QPoint &at : {device(141, -9), device(160, 210)}) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), view->mapToGlobal(QPointF(at)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &move);
    }
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, device(160, 210));
    ASSERT_EQ(layer.GetDragInfoApt().GetSize(), 1);
    EXPECT_EQ(layer.GetDragInfoApt()[0].id, layer.GetCurveApt()[2].GetID());

    EXPECT_TRUE(SaveFrameShot(frame, view, QStringLiteral("draw-toolview-frame.png")));
}

// The main frame's tool switch to the basic fill: a right click inside a rectangle fills it
// with the program's current fill colour, and the frame's undo takes the fill back.
TEST(ToolViewInFrame, TheBasicFillFillsARectangleWithTheCurrentColour)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    CMainFrame &frame = *shown.frame;
    CSketchloomDoc *document = theApp.NewDrawing();
    ASSERT_TRUE(document);
    CZqLayer &layer = document->Layer();
    AddPolylines(layer, {
                            {CZqPoint(0, 0, 0), CZqPoint(300, 0, 0)},
                            {CZqPoint(300, 0, 0), CZqPoint(300, 200, 0)},
                            {CZqPoint(300, 200, 0), CZqPoint(0, 200, 0)},
                            {CZqPoint(0, 200, 0), CZqPoint(0, 0, 0)},
                        });
    layer.DaoSaveTempFile();
    theApp.m_crCurrentFill = 0x0000FF;
    theApp.m_nCurrentFillMode = 1;

    frame.SwitchTool(4);
    QWidget *active = AfxGetActiveToolView();
    ASSERT_TRUE(active);
    EXPECT_EQ(ViewRegistry::ClassName(active), QStringLiteral("CZqBasicFillView"));
    auto *view = qobject_cast<CQoBaseView *>(active);
    ASSERT_TRUE(view);
    ViewRegistry::Actions(active)->ZoomToFit();
    CZqPoint inside(150, 100, 0.0);
    view->LayerToDevice(inside);
    QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, QPoint(qRound(inside.x), qRound(inside.y)));

    ASSERT_EQ(layer.GetFillRegionApt().size(), 1);
    EXPECT_EQ(layer.GetFillRegionApt()[0].fillColor, 0x0000FFu);
    EXPECT_EQ(layer.GetFillRegionApt()[0].outlineRecords.size(), 4);
    EXPECT_TRUE(SaveFrameShot(frame, view, QStringLiteral("draw-basic-fill.png")));

    frame.commands().runUpdatePass();
    ASSERT_TRUE(frame.commands().action(32881)->isEnabled());
    frame.commands().execute(32881);
    EXPECT_TRUE(layer.GetFillRegionApt().isEmpty());
}

// The ribbon's arrow command: two clicks and a right click draw an arrow with its head, as one
// step the frame's undo takes back.
TEST(ToolViewInFrame, TheArrowCommandDrawsAnArrow)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    CMainFrame &frame = *shown.frame;
    CSketchloomDoc *document = theApp.NewDrawing();
    ASSERT_TRUE(document);
    CZqLayer &layer = document->Layer();
    AddOutline(layer);
    layer.DaoSaveTempFile();

    frame.commands().execute(32910);
    QWidget *active = AfxGetActiveToolView();
    ASSERT_TRUE(active);
    EXPECT_EQ(ViewRegistry::ClassName(active), QStringLiteral("CZqArrowView"));
    auto *view = qobject_cast<CQoBaseView *>(active);
    ASSERT_TRUE(view);
    ViewRegistry::Actions(active)->ZoomToFit();
    const auto device = [view](double x, double y) { return DevicePoint(view, x, y); };
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, device(60, 50));
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, device(100, 150));
    QMouseEvent move(QEvent::MouseMove, QPointF(device(100, 150)),
                     view->mapToGlobal(QPointF(device(100, 150))), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, device(100, 150));

    ASSERT_EQ(layer.GetCurveApt().GetSize(), 5);
    EXPECT_EQ(layer.GetCurveApt()[4].GetPtSize(), 3);
    EXPECT_EQ(layer.GetArrowApt().size(), 1);
    EXPECT_TRUE(SaveFrameShot(frame, view, QStringLiteral("draw-arrow.png")));

    frame.commands().runUpdatePass();
    frame.commands().execute(32881);
    EXPECT_EQ(layer.GetCurveApt().GetSize(), 3);
}

// The label commands: the ribbon's object label and the palette's line label take a leader of
// two clicks, the text typed into the dialog, and store the text with its label record as the
// frame's undo takes it back.
TEST(ToolViewInFrame, TheLabelCommandsPlaceTextsWithTheirRecords)
{
    struct Case
    {
        int command;
        const char *viewClass;
        // The view's own steps: the object label finishes on a right click.
        bool rightClick;
        int classFlag;
        const char *shot;
    };
    const Case cases[] = {
        {32913, "CZqObjectLabelView", true, 0, "draw-object-label.png"},
        {33038, "CZqLineLabelView", false, ZQLABEL::LineLabel, "draw-line-label.png"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.viewClass);
        // The frame runs without a database: the dialog's keyword groups stay empty.
        MessageBoxRecorder boxes;
        ShownFrame shown;
        ASSERT_TRUE(shown.loaded);
        CMainFrame &frame = *shown.frame;
        CSketchloomDoc *document = theApp.NewDrawing();
        ASSERT_TRUE(document);
        CZqLayer &layer = document->Layer();
        AddOutline(layer);
        layer.DaoSaveTempFile();

        frame.commands().execute(c.command);
        QWidget *active = AfxGetActiveToolView();
        ASSERT_TRUE(active);
        ASSERT_EQ(ViewRegistry::ClassName(active), QString::fromLatin1(c.viewClass));
        auto *view = qobject_cast<CQoBaseView *>(active);
        ViewRegistry::Actions(active)->ZoomToFit();
        const auto device = [view](double x, double y) { return DevicePoint(view, x, y); };
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, device(60, 100));
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, device(240, 100));
        if (c.rightClick)
            QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, device(240, 100));
        auto *dialog = qobject_cast<CTextInputDlg *>(frame.viewHost().TextInputWindow().data());
        ASSERT_TRUE(dialog);
        qobject_cast<QLineEdit *>(FindControl(dialog, 1045))->setText(QStringLiteral("袖长 58"));
        dialog->OnOK();

        ASSERT_EQ(layer.GetTextApt().GetSize(), 1);
        ASSERT_EQ(layer.GetLabelApt().size(), 1);
        EXPECT_EQ(layer.GetLabelApt()[0].classFlag, c.classFlag);
        EXPECT_EQ(layer.GetLabelApt()[0].texts[0], QStringLiteral("袖长 58"));
        EXPECT_EQ(layer.GetLabelApt()[0].textId, layer.GetTextApt()[0].GetID());
        EXPECT_TRUE(SaveFrameShot(frame, view, QString::fromLatin1(c.shot)));

        // The frame is active again once the dialog has gone, as the window manager makes it.
        frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([] { return AfxGetActiveToolView() != nullptr; }, 2000));
        frame.commands().runUpdatePass();
        frame.commands().execute(32881);
        EXPECT_EQ(layer.GetTextApt().GetSize(), 0);
        EXPECT_TRUE(layer.GetLabelApt().isEmpty());
    }
}

// The status bar's zoom box: its list, typed percentages, a listed entry, the keyboard and the
// double click all act on the active tool view.
TEST(ToolViewInFrame, TheZoomBoxActsOnTheActiveView)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    CMainFrame &frame = *shown.frame;
    auto *box = qobject_cast<QComboBox *>(frame.statusBarElements()->FindElement(32875));
    ASSERT_TRUE(box);
    ASSERT_TRUE(box->lineEdit());
    EXPECT_TRUE(box->isVisible());
    QStringList entries;
    for (int i = 0; i < box->count(); ++i)
        entries << box->itemText(i);
    EXPECT_EQ(entries, QStringList({"800%", "600%", "400%", "300%", "200%", "100%", "75%", "50%", "25%",
                                    "10%", "Auto"}));
    EXPECT_EQ(box->currentIndex(), 5);
    EXPECT_EQ(box->currentText(), QStringLiteral("100%"));

    ASSERT_TRUE(theApp.NewDrawing());
    auto *view = qobject_cast<CQoBaseView *>(AfxGetActiveToolView());
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->GetLayer());
    AddOutline(*view->GetLayer());
    const auto type = [&](const char *text) {
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), QString::fromUtf8(text));
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    };
    const struct
    {
        const char *typed;
        double factor;
        const char *shown;
    } typedCases[] = {
        {"150", 1.5, "150%"}, {"150%", 1.5, "150%"}, // a percentage not in the list does nothing
        {"abc", 1.5, "abc"},  {"0", 1.5, "0"},       {"10%", static_cast<double>(0.1f), "10%"},
        {"25", 0.25, "25%"},
    };
    for (const auto &c : typedCases) {
        type(c.typed);
        EXPECT_EQ(view->GetViewRectTool().GetZoomFactorX(), c.factor) << c.typed;
        EXPECT_EQ(box->currentText(), QString::fromUtf8(c.shown)) << c.typed;
    }
    EXPECT_EQ(view->GetViewRectTool().GetZoomFactorX(), 0.25);

    // The keyboard steps through the list: from "10%" down to "Auto" fits the drawing.
    type("10%");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(box->currentText(), QStringLiteral("Auto"));
    EXPECT_TRUE(view->GetViewRectTool().IsFitted());

    // A double click at "Auto" chooses "100%", at "100%" it chooses "Auto".
    QTest::mouseDClick(box->lineEdit(), Qt::LeftButton);
    EXPECT_EQ(box->currentText(), QStringLiteral("100%"));
    EXPECT_EQ(view->GetViewRectTool().GetZoomFactorX(), 1.0);
    QTest::mouseDClick(box->lineEdit(), Qt::LeftButton);
    EXPECT_EQ(box->currentText(), QStringLiteral("Auto"));
    EXPECT_TRUE(view->GetViewRectTool().IsFitted());

    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    EXPECT_TRUE(
        frame.statusBarElements()->grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-zoom-box.png")));
}
