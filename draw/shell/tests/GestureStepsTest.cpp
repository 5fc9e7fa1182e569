// Every tool view of the program, driven in the frame through one gesture of clicks, a drag,
// a right click and the Delete and Escape keys over a selected rectangle: each routed message
// stores at most one undo step, and a stored step changes the drawing.
#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "GlobalHelpers.h"
#include "ShownFrame.h"
#include "ToolViewChecks.h"

#include "draw/views/base/CQoBaseView.h"
#include "draw/views/base/CQoViewHost.h"
#include "draw/views/base/OpMode.h"
#include "draw/views/base/ViewRegistry.h"
#include "kernel/CZqLayer.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Closes what a gesture opens modally (dialogs, menus), so the gesture runs on.
class ModalCloser
{
public:
    ModalCloser()
    {
        // A modal dialog or menu runs its own event loop inside the call that opened it. The timer
        // fires in that loop too, so it can close the window while the gesture is still waiting
        // for it.
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            // Popup and dialog are tested separately, so one tick can close both. Windows opened
            // one after another are caught by later ticks.
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

struct GestureMessage
{
    const char *name;
    // Takes the view and a function from layer coordinates to device points, so that the table can
    // be written in drawing units whatever the zoom.
    std::function<void(CQoBaseView *, const std::function<QPoint(double, double)> &)> send;
};

// The entries run in this order on one drawing without a reset between them, so each meets the
// state the earlier ones left. The points lie inside the 300 by 200 rectangle; (150, 100) is where
// the diagonal crosses the middle line, so the drags start on a curve.
const GestureMessage Gesture[] = {
    {"left click",
     [](CQoBaseView *view, const auto &at) {
         QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, at(60, 100));
     }},
    {"drag",
     [](CQoBaseView *view, const auto &at) {
         QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, at(150, 100));
         QMouseEvent move(QEvent::MouseMove, QPointF(at(200, 150)), view->mapToGlobal(QPointF(at(200, 150))),
                          Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(view, &move);
         QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, at(200, 150));
     }},
    {"still drag",
     [](CQoBaseView *view, const auto &at) {
         // Press and release at one point with no move between: a tool that stores a step for this
         // must have changed something.
         QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, at(150, 100));
         QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, at(150, 100));
     }},
    {"second click",
     [](CQoBaseView *view, const auto &at) {
         QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, at(240, 100));
     }},
    {"right click",
     [](CQoBaseView *view, const auto &at) {
         QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, at(240, 100));
     }},
    {"Delete", [](CQoBaseView *view, const auto &) { QTest::keyClick(view, Qt::Key_Delete); }},
    {"Escape", [](CQoBaseView *view, const auto &) { QTest::keyClick(view, Qt::Key_Escape); }},
};

// The rectangle, a diagonal and a middle line, all selected, stored as the first step.
void ResetDrawing(CZqLayer &layer, const QByteArray &empty)
{
    ASSERT_TRUE(layer.FromQodBytes(empty));
    AddSelectedRectangle(layer, {0, 0}, {300, 200});
    AddPlainLine(layer, {{0, 0}, {300, 200}});
    AddPlainLine(layer, {{150, 0}, {150, 200}});
    layer.DaoSaveTempFile();
}

} // namespace

TEST(GestureSteps, EveryToolViewStoresAtMostOneStepAMessageAndOnlyStepsThatChangeTheDrawing)
{
    MessageBoxRecorder boxes;
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    CSketchloomDoc *document = theApp.NewDrawing();
    ASSERT_TRUE(document);
    CZqLayer &layer = document->Layer();
    // Taken while the drawing is still empty; each view starts again from these bytes, so no view
    // works on the remains of another.
    const QByteArray empty = layer.ToQodBytes();
    ModalCloser closer;
    QStringList views;
    for (const QString &name : ViewRegistry::Program().MadeNames()) {
        ResetDrawing(layer, empty);
        // Clears a mode the previous view's gesture may have left, before the next view is opened.
        document->Host().OpMode().current = -1;
        if (!document->SwitchToolView(name))
            continue;
        auto *view = qobject_cast<CQoBaseView *>(AfxGetActiveToolView());
        // The switch may succeed and still leave a view of another class active; such names are
        // skipped so that a view is not tested under the wrong name.
        if (!view || ViewRegistry::ClassName(view) != name)
            continue;
        views << name;
        ViewRegistry::Actions(view)->ZoomToFit();
        // The mapping is read at each call, not once, so the points stay right if a message
        // changes the zoom or scroll position.
        const auto at = [view](double x, double y) {
            CZqPoint pt(x, y, 0.0);
            view->LayerToDevice(pt);
            return QPoint(qRound(pt.x), qRound(pt.y));
        };
        for (const GestureMessage &message : Gesture) {
            // Index and bytes are taken anew before each message, so a failure points at the one
            // message that caused it.
            const int steps = layer.GetCurFileIndex();
            const QByteArray before = layer.ToQodBytes();
            message.send(view, at);
            // Work the message has queued runs now and is counted to it, not to the next one.
            QApplication::processEvents();
            // A message may switch to another tool view. The rest of the gesture is then dropped,
            // because the view pointer no longer stands for the active view.
            if (AfxGetActiveToolView() != view)
                break;
            // An index going from 1 to 2 gives 1, and the bytes must differ. A message that undoes
            // gives a negative number, which passes without the comparison.
            const int stored = layer.GetCurFileIndex() - steps;
            EXPECT_LE(stored, 1) << name.toStdString() << ", " << message.name;
            if (stored == 1) {
                EXPECT_TRUE(layer.ToQodBytes() != before)
                    << name.toStdString() << ", " << message.name << ": a step that changes nothing";
            }
        }
        shown.frame->viewHost().CloseTextInputWindow();
    }
    // Guards against a run that passes because the skips above left hardly any views to test.
    EXPECT_GT(views.size(), 40) << views.join(u' ').toStdString();
}
