// The local stretch and the pocket tool reached from the program: their menu commands open
// their views with the real engines; a box, a right click and the real stretch dialog stretch a
// line, and a drag with the real half-trapezoid dialog adds a pocket, each one undo step.
#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "FrameCommands.h"
#include "GlobalHelpers.h"
#include "ShownFrame.h"
#include "ToolViewChecks.h"

#include "draw/dialogs/ControlId.h"
#include "draw/tools/sewing/CHalfTrapezoidDlg.h"
#include "draw/tools/sewing/CStretchDlg.h"
#include "draw/tools/sewing/CZqLSHGongjuTool.h"
#include "draw/tools/sewing/CZqZhNTixingTool.h"
#include "draw/views/base/ViewRegistry.h"
#include "draw/views/family/CQoTableToolView.h"
#include "draw/views/family/CZhiNengInPutDlg.h"
#include "kernel/CZqLayer.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A press, four moves with the button held and the release.
void DragIn(CQoTableToolView *view, QPoint from, QPoint to)
{
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= 4; ++i) {
        const QPointF at = QPointF(from) + QPointF(to - from) * i / 4.0;
        QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view, &move);
    }
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
}

// The frame's picture with the dialog drawn where it stands over it.
void SaveScreen(QWidget &frame, QWidget &dialog, const QString &name)
{
    const QString shots = QStringLiteral(QELVO_SCREENSHOT_DIR);
    QDir().mkpath(shots);
    QPixmap picture = frame.grab();
    QPainter painter(&picture);
    painter.drawPixmap(frame.mapFromGlobal(dialog.mapToGlobal(QPoint(0, 0))), dialog.grab());
    painter.end();
    picture.save(shots + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Runs answer on the modal dialog of that class once it shows.
template <typename Dialog> void WhenShown(std::function<void(Dialog &)> answer, bool &seen)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, answer, &seen] {
        if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            seen = true;
            answer(*dialog);
        }
    });
    poll->start(20);
}

} // namespace

TEST(StretchAndPocketInFrame, TheLocalStretchStretchesABoxedWindowThroughItsDialog)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    CSketchloomDoc *document = theApp.NewDrawing();
    ASSERT_TRUE(document);
    CZqLayer &layer = document->Layer();
    const int id = AddPlainLine(layer, {{200, 100}, {300, 100}, {400, 100}, {500, 100}});
    layer.DaoSaveTempFile();
    const int step = layer.GetCurFileIndex();
    CStretchDlg::LastStretchAmount().clear();

    ASSERT_TRUE(shown.frame->commands().execute(32934));
    CQoTableToolView *view = ShownTableView(QStringLiteral("CZqLSHGongjuView"));
    ASSERT_NE(view, nullptr);
    auto *tool = view->MemberAs<CZqLSHGongjuTool>(QStringLiteral("E"));
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(layer.GetOpType(), 11021);
    // The input bar offers whole and local; local is chosen.
    auto *local = qobject_cast<QRadioButton *>(FindControl(shown.frame->inputBar(), 1017));
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->text(), QStringLiteral("局部"));
    EXPECT_TRUE(local->isVisible());
    local->click();

    DragIn(view, DeviceOf(view, 280, 85), DeviceOf(view, 420, 115));
    EXPECT_EQ(layer.GetDragInfoApt().GetSize(), 1);
    EXPECT_EQ(tool->StretchMode(), CZqLSHGongjuTool::Local);
    EXPECT_EQ(tool->Records().size(), 2);

    bool seen = false;
    WhenShown<CStretchDlg>(
        [&](CStretchDlg &dialog) {
            EXPECT_EQ(dialog.amountEdit->text(), QStringLiteral("1.00"));
            dialog.amountEdit->setText(QStringLiteral("2"));
            dialog.downButton->click();
            // The view's render thread shows the new picture within a few of its rounds.
            QTest::qWait(300);
            SaveScreen(*shown.frame, dialog, QStringLiteral("local-stretch-dialog"));
            qobject_cast<QPushButton *>(FindControl(&dialog, 1))->click();
        },
        seen);
    // The dialog opens at the pointer, below the line and within the screen.
    QCursor::setPos(view->mapToGlobal(DeviceOf(view, 300, 300)));
    QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, DeviceOf(view, 300, 300));
    ASSERT_TRUE(seen);
    const CZqCurve *line = layer.GetCurveByInfo(id, ZQ_KIND_CURVE, 0);
    ASSERT_NE(line, nullptr);
    EXPECT_DOUBLE_EQ(line->GetPoint(0).y, 100.0);
    EXPECT_DOUBLE_EQ(line->GetPoint(1).y, 120.0);
    EXPECT_DOUBLE_EQ(line->GetPoint(2).y, 120.0);
    EXPECT_DOUBLE_EQ(line->GetPoint(3).y, 100.0);
    EXPECT_EQ(layer.GetCurFileIndex(), step + 1);
    EXPECT_TRUE(layer.IsSnapshotCurrent());
    shown.frame->commands().execute(32881);
    EXPECT_DOUBLE_EQ(layer.GetCurveByInfo(id, ZQ_KIND_CURVE, 0)->GetPoint(1).y, 100.0);
}

TEST(StretchAndPocketInFrame, ThePocketToolAddsTheOutlineOfItsDialog)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    CSketchloomDoc *document = theApp.NewDrawing();
    ASSERT_TRUE(document);
    CZqLayer &layer = document->Layer();
    // White paper shows the outline, whose curves are black.
    const COLORREF paper = theApp.m_settings.BKGClr;
    theApp.m_settings.BKGClr = 0xFFFFFF;
    // The pocket commands want a curve in the drawing.
    AddPlainLine(layer, {{10, 10}, {30, 10}});
    layer.DaoSaveTempFile();
    const int step = layer.GetCurFileIndex();
    const int curves = layer.GetCurveApt().GetSize();

    ASSERT_TRUE(shown.frame->commands().execute(32951));
    CQoTableToolView *view = ShownTableView(QStringLiteral("CZqZhNTixingView"));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->MemberAs<CZqZhNTixingTool>(QStringLiteral("E")), nullptr);

    bool seen = false;
    WhenShown<CHalfTrapezoidDlg>(
        [&](CHalfTrapezoidDlg &dialog) {
            EXPECT_EQ(dialog.topEdit->text(), QStringLiteral("8.00"));
            EXPECT_EQ(dialog.heightEdit->text(), QStringLiteral("3.00"));
            dialog.topEdit->setText(QStringLiteral("4"));
            dialog.upperRadiusEdit->setText(QStringLiteral("1"));
            dialog.lowerRadiusEdit->setText(QStringLiteral("1"));
            // The view's render thread shows the new picture within a few of its rounds.
            QTest::qWait(300);
            SaveScreen(*shown.frame, dialog, QStringLiteral("pocket-dialog-over-preview"));
            qobject_cast<QPushButton *>(FindControl(&dialog, 1))->click();
        },
        seen);
    DragIn(view, DeviceOf(view, 260, 100), DeviceOf(view, 340, 130));
    ASSERT_TRUE(seen);
    EXPECT_EQ(layer.GetCurveApt().GetSize(), curves + 6);
    const CZqCurve &top = layer.GetCurveApt()[curves];
    EXPECT_DOUBLE_EQ(top.GetPoint(0).x, 340.0);
    EXPECT_NEAR(top.GetPoint(1).x, 310.0, 1e-9);
    EXPECT_EQ(layer.GetCurFileIndex(), step + 1);
    shown.frame->commands().execute(32881);
    EXPECT_EQ(layer.GetCurveApt().GetSize(), curves);
    theApp.m_settings.BKGClr = paper;
}
