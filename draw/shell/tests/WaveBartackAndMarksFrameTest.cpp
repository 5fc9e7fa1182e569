// The wave line, bartack, chain window and sewing-mark tools reached from the program: their
// commands (and the line base panel's start of the sewing marks) open their views with the real
// engines, and what each adds through real mouse events is one step of the frame's undo.
#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "FrameCommands.h"
#include "GlobalHelpers.h"
#include "ShownFrame.h"
#include "ToolViewChecks.h"

#include "draw/tools/sewing/CZqBoLangXianTool.h"
#include "draw/tools/sewing/CZqDaZaoTool.h"
#include "draw/tools/sewing/CZqLianChuangDrawTool.h"
#include "draw/tools/sewing/CZqSewMarkTool.h"
#include "draw/views/family/CQoTableToolView.h"
#include "draw/views/family/CZqSewMarkView.h"
#include "kernel/CZqLayer.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Takes drawing coordinates. DeviceOf turns them into the view's pixels, so the tests can state
// positions in the same units as the curves.
void ClickAt(CQoTableToolView *view, double x, double y, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(view, button, Qt::NoModifier, DeviceOf(view, x, y));
}

// A move has no button of its own, so the event names NoButton and carries the pressed ones in
// held. A drag must pass LeftButton there, or the view sees a plain hover. sendEvent delivers at
// once, so the view has handled the move when this returns.
void MoveTo(CQoTableToolView *view, double x, double y, Qt::MouseButtons held = Qt::NoButton)
{
    const QPointF at = DeviceOf(view, x, y);
    QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
}

// Redraws the view and lets the event loop run for 150 ms, so that pending paints are done before
// the frame is grabbed. The picture is for people to look at: nothing compares it, and a failed
// save does not fail the test.
void SaveFrame(CMainFrame &frame, CQoTableToolView *view, const char *name)
{
    view->OnDraw();
    QTest::qWait(150);
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    frame.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/") + QLatin1String(name) +
                      QStringLiteral(".png"));
}

// A drawing on white paper (the tools' curves are black) with its last snapshot stored.
struct FrameDrawing
{
    // The paper colour is set before the drawing is made. If no drawing comes up, layer stays
    // null, which is why the tests assert it before calling the other methods.
    FrameDrawing()
    {
        theApp.m_settings.BKGClr = 0xFFFFFF;
        document = theApp.NewDrawing();
        layer = document ? &document->Layer() : nullptr;
    }
    ~FrameDrawing() { theApp.m_settings.BKGClr = paper; }
    // Adds one curve through the given points and returns what AddCurve gives. It stores no
    // snapshot itself, so Settle has to follow before a tool is used.
    int AddLine(std::initializer_list<QPointF> points)
    {
        CZqCurve line(1, 0, 1.0, 0x0000FF);
        line.SetIsDrawStaEndpt(0);
        for (const QPointF &p : points)
            line.m_ptArray.append(CZqPoint(p.x(), p.y(), 0));
        return layer->AddCurve(line);
    }
    // Sets the baseline for ExpectOneStepUndone. The snapshot is stored first and the index read
    // afterwards, so step names the state that holds the present curves. Call it after the test's
    // own curves are added and before the tool runs, and again before a second tool is tried.
    void Settle()
    {
        layer->DaoSaveTempFile();
        step = layer->GetCurFileIndex();
        curves = layer->GetCurveApt().GetSize();
    }
    // One step more than at Settle; the frame's undo takes the added curves away again.
    void ExpectOneStepUndone(CMainFrame &frame, int added)
    {
        // The argument counts curves, not steps: the chain window adds nine curves and still has
        // to move the index by one. These checks come before the undo, which changes the count.
        EXPECT_EQ(layer->GetCurveApt().GetSize(), curves + added);
        EXPECT_EQ(layer->GetCurFileIndex(), step + 1);
        EXPECT_TRUE(layer->IsSnapshotCurrent());
        frame.commands().execute(32881);
        EXPECT_EQ(layer->GetCurveApt().GetSize(), curves);
    }

    // Member initialisers run before the constructor's body, so this holds the colour from before
    // the change to white, and the destructor can put it back.
    COLORREF paper = theApp.m_settings.BKGClr;
    CSketchloomDoc *document = nullptr;
    CZqLayer *layer = nullptr;
    int step = 0;
    int curves = 0;
};

} // namespace

TEST(WaveBartackAndMarksInFrame, TheCommandsOpenTheViewsWithTheirEngines)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    // Without a drawing the sewing marks cannot start.
    ASSERT_EQ(AfxGetActiveDoc(), nullptr);
    {
        // The recorder lives only in this block, so it is gone before the drawing is made and the
        // commands run.
        MessageBoxRecorder boxes;
        shown.frame->StartSewMark();
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("pen failed"));
    }
    ASSERT_TRUE(theApp.NewDrawing());
    // Two command numbers lead to the same bartack view, and both are tried.
    const ToolCommandCase cases[] = {{33144, "CZqDaZaoView", IsToolOf<CZqDaZaoTool>},
                                     {32954, "CZqDaZaoView", IsToolOf<CZqDaZaoTool>}};
    ExpectCommandsOpenToolViews(*shown.frame, cases);
    // These views are asked for their engine by member name, so each case carries the name along
    // with the type check.
    const struct
    {
        int command;
        const char *viewClass;
        const char *member;
        bool (*realEngine)(CZqToolObject *);
    } others[] = {{33145, "CZqBoLangXianView", "wave", IsToolOf<CZqBoLangXianTool>},
                  {32955, "CZqBoLangXianView", "wave", IsToolOf<CZqBoLangXianTool>},
                  {32952, "CZqLianChuangView", "D", IsToolOf<CZqLianChuangDrawTool>}};
    for (const auto &c : others) {
        ASSERT_TRUE(shown.frame->commands().execute(c.command)) << c.command;
        CQoTableToolView *view = ShownTableView(QLatin1String(c.viewClass));
        ASSERT_NE(view, nullptr) << c.viewClass;
        EXPECT_TRUE(c.realEngine(view->MemberAs<CZqToolObject>(QLatin1String(c.member)))) << c.viewClass;
    }
    // The same call that gave only a message box above now opens the view, since there is an
    // active drawing.
    shown.frame->StartSewMark();
    CQoTableToolView *marks = ShownTableView(QStringLiteral("CZqSewMarkView"));
    ASSERT_NE(marks, nullptr);
    EXPECT_TRUE(IsToolOf<CZqSewMarkTool>(marks->MemberAs<CZqToolObject>(QStringLiteral("E"))));
}

// The straight line is settled before the tool starts, so the undo must remove the wave and leave
// the line.
TEST(WaveBartackAndMarksInFrame, AWaveLineMadeInItsViewIsOneUndoStep)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    FrameDrawing drawing;
    ASSERT_TRUE(drawing.layer);
    drawing.AddLine({{100, 150}, {500, 150}});
    drawing.Settle();
    ASSERT_TRUE(shown.frame->commands().execute(33145));
    CQoTableToolView *view = ShownTableView(QStringLiteral("CZqBoLangXianView"));
    ASSERT_NE(view, nullptr);
    // The first two clicks lie on the line, at x 150 and 450. The third is 50 away from it.
    ClickAt(view, 150, 150);
    ClickAt(view, 450, 150);
    ClickAt(view, 300, 200);
    ASSERT_EQ(drawing.layer->GetCurveApt().GetSize(), drawing.curves + 1);
    // New curves are appended, so the old count is the index of the first added one: with one
    // curve before, the wave is at index 1.
    EXPECT_GT(drawing.layer->GetCurveApt()[drawing.curves].GetPtSize(), 10);
    SaveFrame(*shown.frame, view, "wave-line-in-frame");
    drawing.ExpectOneStepUndone(*shown.frame, 1);
}

// Runs two tools in one drawing. The bartack is undone before the chain window starts, so each is
// measured against its own baseline.
TEST(WaveBartackAndMarksInFrame, ABartackAndAChainWindowMadeInTheirViews)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    FrameDrawing drawing;
    ASSERT_TRUE(drawing.layer);
    drawing.Settle();
    ASSERT_TRUE(shown.frame->commands().execute(33144));
    CQoTableToolView *view = ShownTableView(QStringLiteral("CZqDaZaoView"));
    ASSERT_NE(view, nullptr);
    ClickAt(view, 150, 100);
    MoveTo(view, 350, 100);
    ClickAt(view, 350, 100);
    ClickAt(view, 400, 300, Qt::RightButton);
    EXPECT_EQ(drawing.layer->GetCurveApt()[drawing.curves].GetPtSize(), 12);
    SaveFrame(*shown.frame, view, "bartack-in-frame");
    drawing.ExpectOneStepUndone(*shown.frame, 1);

    // The undo has changed the current step, so the baseline is taken anew.
    drawing.Settle();
    ASSERT_TRUE(shown.frame->commands().execute(32952));
    view = ShownTableView(QStringLiteral("CZqLianChuangView"));
    ASSERT_NE(view, nullptr);
    // The chain window is dragged out from (150, 150) to (350, 190) with the left button held. The
    // release leaves a preview, and the right click below finishes it.
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, DeviceOf(view, 150, 150));
    MoveTo(view, 250, 170, Qt::LeftButton);
    MoveTo(view, 350, 190, Qt::LeftButton);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, DeviceOf(view, 350, 190));
    SaveFrame(*shown.frame, view, "chain-window-preview-in-frame");
    ClickAt(view, 400, 300, Qt::RightButton);
    SaveFrame(*shown.frame, view, "chain-window-in-frame");
    drawing.ExpectOneStepUndone(*shown.frame, 9);
}

TEST(WaveBartackAndMarksInFrame, SewingMarksStartedAsThePanelDoes)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    FrameDrawing drawing;
    ASSERT_TRUE(drawing.layer);
    drawing.Settle();
    shown.frame->StartSewMark();
    // The cast gives null for a view of another class, and SetMarkParameters needs the real one.
    auto *view = qobject_cast<CZqSewMarkView *>(ShownTableView(QStringLiteral("CZqSewMarkView")));
    ASSERT_NE(view, nullptr);
    // The panel's ladder style, stitch 5 and mark 8 pixels, blue.
    view->SetMarkParameters(8, 10, 0, 2, 0, 5, 5, 8, 0xFF0000, 0);
    ClickAt(view, 150, 120);
    ClickAt(view, 300, 160);
    MoveTo(view, 450, 120);
    SaveFrame(*shown.frame, view, "sew-marks-preview-in-frame");
    ClickAt(view, 450, 120);
    ClickAt(view, 450, 120, Qt::RightButton);
    // The number of marks is measured here and not fixed in advance. Passed on to
    // ExpectOneStepUndone, it makes the test about the single step and the full removal, however
    // many curves the marks take.
    const int added = drawing.layer->GetCurveApt().GetSize() - drawing.curves;
    EXPECT_GT(added, 4);
    // A COLORREF keeps red in its lowest byte, so 0xFF0000 is blue. Every added curve must have
    // the colour given to the view.
    for (int i = drawing.curves; i < drawing.layer->GetCurveApt().GetSize(); ++i)
        EXPECT_EQ(drawing.layer->GetCurveApt()[i].GetColor(), COLORREF(0xFF0000)) << i;
    SaveFrame(*shown.frame, view, "sew-marks-in-frame");
    drawing.ExpectOneStepUndone(*shown.frame, added);
}
