// The local stretch view with its real engine, driven by window events: a box selects the
// lines and becomes the window, a right click opens the stretch dialog, whose presses move
// what lies in the window; OK keeps the stretch as one undo step, Cancel puts everything back.
// Unit 0: an amount of "1" moves by 10 layer units.
#include "CStretchDlg.h"
#include "CZqLSHGongjuTool.h"
#include "SewingViewFixture.h"

#include "kernel/CQoGroup.h"
#include "kernel/CZqCircle.h"
#include "kernel/CZqText.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using Points = QList<QPointF>;

// Opens the view in one stretch mode and plays the user's part in the dialog. Coordinates given to
// Window are without the So shift.
struct StretchFixture : SewingViewFixture
{
    explicit StretchFixture(int mode) : SewingViewFixture(QStringLiteral("CZqLSHGongjuView"))
    {
        tool = view->MemberAs<CZqLSHGongjuTool>(QStringLiteral("E"));
        // Mode 1 is the local stretch, which moves just the points in the window; mode 0 is the
        // whole stretch, which also carries points outside it along.
        barHost.bar->m_nInputMode = mode;
        barHost.bar->UpdateData(false);
        // The last amount is kept outside any single dialog, so it would carry over from one test
        // to the next if it were not cleared.
        CStretchDlg::LastStretchAmount().clear();
    }
    // The runner is shared by all dialogs and captures this fixture, so leaving it set would let a
    // later dialog call into a destroyed object.
    ~StretchFixture() { CStretchDlg::SetRunner(nullptr); }
    void Window(double x1, double y1, double x2, double y2) { Box(x1 + So, y1 + So, x2 + So, y2 + So); }
    // Opens the dialog with a right click; presses ("R", "L", "U", "D") with the amount, then
    // OK or Cancel.
    void Stretch(const char *presses, bool keep, const QString &amount = QStringLiteral("1"))
    {
        // The runner stands in for the user at the dialog and is called from within the right
        // click below, so it has to be set first. If the tool opens no dialog it does not run, and
        // dialogRuns stays as it was.
        CStretchDlg::SetRunner([this, presses, keep, amount](CStretchDlg &dialog) {
            ++dialogRuns;
            EXPECT_TRUE(tool->IsDialogOpen());
            // The amount goes in before the presses, because each press moves the drawing at once.
            dialog.amountEdit->setText(amount);
            for (const char *p = presses; *p; ++p) {
                switch (*p) {
                case 'R':
                    dialog.rightButton->click();
                    break;
                case 'L':
                    dialog.leftButton->click();
                    break;
                case 'U':
                    dialog.upButton->click();
                    break;
                default:
                    dialog.downButton->click();
                }
            }
            // Called after the presses but before the dialog's answer, so a test can look at the
            // stretched drawing while Cancel could still take it back.
            if (onOpen)
                onOpen(dialog);
            // 1 stands for OK and 2 for Cancel.
            return keep ? 1 : 2;
        });
        RightClick();
    }

    CZqLSHGongjuTool *tool = nullptr;
    int dialogRuns = 0;
    std::function<void(CStretchDlg &)> onOpen;
};

// One stretch in coordinates without the shift. after is what OK must leave; under Cancel the same
// case must end at curve again.
struct StretchCase
{
    const char *name;
    int mode;
    Points curve;
    QRectF window;
    const char *presses;
    Points after;
};

const Points LocalLine = {{0, 0}, {50, 0}, {100, 0}, {150, 0}};
// The x values go back and forth on purpose. With (0, 0) fixed and (100, 50) moved by 10, the
// point at x 50 takes 50/100 of the move, 5, while the one at x 0, level with the fixed end, takes
// the full 10.
const Points WholeCurve = {{0, 0}, {50, 40}, {0, 30}, {100, 50}};
// Holds the two middle points of LocalLine, at x 50 and 100, and leaves both ends out.
const QRectF MiddleWindow(QPointF(40, -10), QPointF(110, 10));
// Holds only the last point of WholeCurve, so its first point is the fixed end.
const QRectF EndWindow(QPointF(90, 40), QPointF(110, 60));

// Up lowers y, as the layer's y grows downwards. Shares in the whole mode are not taken anew at
// each press: on "RR" the point at x 0 ends at 20, whereas a share of 10/110 for the second press
// would give about 10.9. A point beyond the fixed end, at x -20, moves by 20/100 of 10 to -18.
// With both ends in the window the curve moves rigidly.
const StretchCase StretchCases[] = {
    {"local right", 1, LocalLine, MiddleWindow, "R", {{0, 0}, {60, 0}, {110, 0}, {150, 0}}},
    {"local right twice", 1, LocalLine, MiddleWindow, "RR", {{0, 0}, {70, 0}, {120, 0}, {150, 0}}},
    {"local up", 1, LocalLine, MiddleWindow, "U", {{0, 0}, {50, -10}, {100, -10}, {150, 0}}},
    {"local left then right", 1, LocalLine, MiddleWindow, "LR", LocalLine},
    {"whole, one end in", 0, WholeCurve, EndWindow, "R", {{0, 0}, {55, 40}, {10, 30}, {110, 50}}},
    {"whole, one end in, twice", 0, WholeCurve, EndWindow, "RR", {{0, 0}, {60, 40}, {20, 30}, {120, 50}}},
    {"whole, a point beyond the fixed end",
     0,
     {{0, 0}, {-20, 10}, {100, 50}},
     EndWindow,
     "R",
     {{0, 0}, {-18, 10}, {110, 50}}},
    {"whole, a line's end",
     0,
     {{0, 0}, {100, 0}},
     QRectF(QPointF(90, -10), QPointF(110, 10)),
     "R",
     {{0, 0}, {110, 0}}},
    {"whole, both ends",
     0,
     {{0, 0}, {100, 0}},
     QRectF(QPointF(-10, -10), QPointF(110, 10)),
     "R",
     {{10, 0}, {110, 0}}},
    {"whole, a curve inside",
     0,
     WholeCurve,
     QRectF(QPointF(-10, -10), QPointF(110, 60)),
     "D",
     {{0, 10}, {50, 50}, {0, 40}, {100, 60}}},
};

// Adds a curve from unshifted points and returns its id. The tests call Settle after their last
// addition and before the first window event.
int AddCurveOf(StretchFixture &fx, const Points &points)
{
    CZqCurve curve(1, 0, 1.0, 255);
    curve.SetIsDrawStaEndpt(0);
    for (const QPointF &p : points)
        curve.m_ptArray.append(CZqPoint(p.x() + StretchFixture::So, p.y() + StretchFixture::So, 0.0));
    return fx.layer.AddCurve(curve);
}

} // namespace

TEST(LocalStretchView, PressesMoveTheWindowAndOkKeepsThemAsOneStep)
{
    for (const StretchCase &c : StretchCases) {
        SCOPED_TRACE(c.name);
        StretchFixture fx(c.mode);
        const int id = AddCurveOf(fx, c.curve);
        fx.Settle();
        fx.Window(c.window.left(), c.window.top(), c.window.right(), c.window.bottom());
        // One point inside the box is enough to select a curve, unlike a box that must hold all of
        // it.
        ASSERT_EQ(fx.layer.GetDragInfoApt().GetSize(), 1);
        fx.Stretch(c.presses, true);
        EXPECT_EQ(fx.dialogRuns, 1);
        ExpectNear(fx.PointsOf(id), c.after, c.name);
        EXPECT_FALSE(fx.tool->IsDialogOpen());
        // After OK the tool must hold neither records nor a window, otherwise the next right click
        // could stretch the old points again.
        EXPECT_TRUE(fx.tool->Records().isEmpty());
        EXPECT_TRUE(fx.tool->Corner1().IsInfPt());
        fx.ExpectOneUndoStep();
    }
}

TEST(LocalStretchView, CancelPutsEverythingBackWithoutAStep)
{
    for (const StretchCase &c : StretchCases) {
        SCOPED_TRACE(c.name);
        StretchFixture fx(c.mode);
        const int id = AddCurveOf(fx, c.curve);
        // In some of the cases the circle lies in the window, in others outside it. Either way
        // Cancel must leave it at 80.
        CZqCircle circle(CZqPoint(80 + StretchFixture::So, 0 + StretchFixture::So, 0), 5.0);
        const int circleId = fx.layer.AddCircle(circle);
        fx.Settle();
        const QByteArray drawing = fx.DrawingBytes();
        fx.Window(c.window.left(), c.window.top(), c.window.right(), c.window.bottom());
        fx.Stretch(c.presses, false);
        ExpectNear(fx.PointsOf(id), c.curve, c.name);
        const CZqCircle *after = fx.tool->GetCircle(circleId, ZQ_KIND_CIRCLE, 0);
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after->GetCenterPt().x, 80 + StretchFixture::So);
        EXPECT_EQ(fx.layer.GetCurFileIndex(), fx.step);
        EXPECT_EQ(fx.barHost.lostEdits, QStringList());
        EXPECT_TRUE(fx.layer.IsSnapshotCurrent());
        // The bytes are compared as well, so anything that the checks on the points and the circle
        // do not cover must also be back.
        EXPECT_EQ(fx.DrawingBytes(), drawing);
    }
}

// Circles and texts in the selection move rigidly by the whole amount, wherever they lie; Cancel
// brings them back.
TEST(LocalStretchView, BoxedCirclesAndTextsMoveAlong)
{
    // Runs the same selection once with OK and once with Cancel; the expected shift is 10 or 0
    // accordingly.
    for (const bool keep : {true, false}) {
        StretchFixture fx(1);
        const int line = AddCurveOf(fx, LocalLine);
        const int circleId =
            fx.layer.AddCircle(CZqCircle(CZqPoint(StretchFixture::So + 75, StretchFixture::So, 0), 3.0));
        CZqText text;
        text.SetText(QStringLiteral("A"));
        text.SetStartPt(CZqPoint(StretchFixture::So + 60, StretchFixture::So + 5, 0.0));
        const int textId = fx.layer.AddText(text);
        fx.Settle();
        const QByteArray drawing = fx.DrawingBytes();
        fx.Window(40, -10, 110, 10);
        ASSERT_EQ(fx.layer.GetDragInfoApt().GetSize(), 3);
        EXPECT_EQ(fx.tool->Circles().GetSize(), 1);
        EXPECT_EQ(fx.tool->Texts().GetSize(), 1);
        // Has to be set before Stretch, which calls it while the dialog is still open. The
        // stretched flag is already up then, so the presses do not wait for OK.
        fx.onOpen = [&](CStretchDlg &) {
            EXPECT_TRUE(fx.tool->m_bStretched);
            fx.Screenshot(QStringLiteral("local-stretch-pressed"));
        };
        fx.Stretch("R", keep);
        const double shift = keep ? 10.0 : 0.0;
        EXPECT_DOUBLE_EQ(fx.tool->GetCircle(circleId, ZQ_KIND_CIRCLE, 0)->GetCenterPt().x,
                         StretchFixture::So + 75 + shift);
        EXPECT_DOUBLE_EQ(fx.tool->GetText(textId, ZQ_KIND_TEXT, 0)->GetStartPt().x,
                         StretchFixture::So + 60 + shift);
        EXPECT_DOUBLE_EQ(fx.tool->GetText(textId, ZQ_KIND_TEXT, 0)->GetStartPt().y, StretchFixture::So + 5);
        ExpectNear(fx.PointsOf(line), keep ? Points{{0, 0}, {60, 0}, {110, 0}, {150, 0}} : LocalLine, "line");
        if (keep)
            fx.ExpectOneUndoStep();
        else
            EXPECT_EQ(fx.DrawingBytes(), drawing);
    }
}

// A click on a boxed curve after the box takes the curve out of the stretch; the window stays.
TEST(LocalStretchView, AClickTakesACurveOutAndKeepsTheWindow)
{
    StretchFixture fx(1);
    const int first = AddCurveOf(fx, LocalLine);
    // This curve's end at (80, 5) lies in the window, so the box takes both curves.
    const int second = AddCurveOf(fx, {{0, 5}, {80, 5}});
    fx.Settle();
    fx.Window(40, -10, 110, 10);
    ASSERT_EQ(fx.layer.GetDragInfoApt().GetSize(), 2);
    // Copies taken before the click, to compare the window with afterwards.
    const CZqPoint corner1 = fx.tool->Corner1(), corner2 = fx.tool->Corner2();
    // Hits the second curve at x 20, left of the window, so the click only changes the selection.
    fx.Click(StretchFixture::So + 20, StretchFixture::So + 5);
    EXPECT_TRUE(fx.tool->IsLocked());
    EXPECT_DOUBLE_EQ(fx.tool->Corner1().x, corner1.x);
    EXPECT_DOUBLE_EQ(fx.tool->Corner2().y, corner2.y);
    for (const StretchRecord &record : fx.tool->Records())
        EXPECT_EQ(record.element.id, first);
    fx.Stretch("R", true);
    ExpectNear(fx.PointsOf(first), {{0, 0}, {60, 0}, {110, 0}, {150, 0}}, "boxed");
    ExpectNear(fx.PointsOf(second), {{0, 5}, {80, 5}}, "clicked out");
    // The click locked the window so that it outlasts the change of selection; finishing the
    // stretch releases it.
    EXPECT_FALSE(fx.tool->IsLocked());
}

// Records keep a curve and an index: curves deleted after their box leave nothing behind, and a
// second box of as many curves collects afresh, so only its own points move, once.
TEST(LocalStretchView, ABoxAfterADeleteStretchesOnlyWhatItHolds)
{
    StretchFixture fx(1);
    const int gone1 = AddCurveOf(fx, {{0, 100}, {60, 100}});
    const int gone2 = AddCurveOf(fx, {{0, 110}, {60, 110}});
    const int kept1 = AddCurveOf(fx, LocalLine);
    const int kept2 = AddCurveOf(fx, {{0, 5}, {60, 5}, {150, 5}});
    fx.Settle();
    fx.Window(40, 90, 110, 120);
    ASSERT_EQ(fx.layer.GetDragInfoApt().GetSize(), 2);
    fx.Key(Qt::Key_Delete);
    EXPECT_EQ(fx.CurveById(gone1), nullptr);
    EXPECT_EQ(fx.CurveById(gone2), nullptr);
    // Holds two curves, just like the box before the delete. A tool that compared only the number
    // of selected curves would keep the records of the deleted ones.
    fx.Window(40, -10, 110, 10);
    ASSERT_EQ(fx.layer.GetDragInfoApt().GetSize(), 2);
    fx.Window(40, -10, 110, 10);
    // Two points of the first curve and one of the second. Collecting the repeated box on top of
    // the earlier one would give 6 and move each point twice.
    EXPECT_EQ(fx.tool->Records().size(), 3);
    // The delete was an edit of its own. Settling here leaves the stretch as the one step counted
    // at the end.
    fx.Settle();
    fx.Stretch("R", true);
    ExpectNear(fx.PointsOf(kept1), {{0, 0}, {60, 0}, {110, 0}, {150, 0}}, "first");
    ExpectNear(fx.PointsOf(kept2), {{0, 5}, {70, 5}, {150, 5}}, "second");
    fx.ExpectOneUndoStep();
}

// A right click without a selection opens nothing and only lifts the lock; OK without a press
// stores one step and changes nothing.
TEST(LocalStretchView, RightClicksWithoutAStretch)
{
    StretchFixture fx(1);
    const int id = AddCurveOf(fx, LocalLine);
    fx.Settle();
    // The runner is in place but nothing is selected, so the right click must not reach it.
    fx.Stretch("", true);
    EXPECT_EQ(fx.dialogRuns, 0);
    EXPECT_FALSE(fx.tool->IsLocked());
    EXPECT_EQ(fx.layer.GetCurFileIndex(), fx.step);

    fx.Window(40, -10, 110, 10);
    fx.Stretch("", true);
    EXPECT_EQ(fx.dialogRuns, 1);
    ExpectNear(fx.PointsOf(id), LocalLine, "unpressed");
    // OK stores a step even though nothing was pressed; the index rises by one while the points
    // stay.
    EXPECT_EQ(fx.layer.GetCurFileIndex(), fx.step + 1);
    EXPECT_EQ(fx.barHost.lostEdits, QStringList());
}

// Amounts that are no length move nothing: letters, and more digits than a double holds.
TEST(LocalStretchView, AmountsThatAreNoLengthMoveNothing)
{
    // 400 sevens are about 7.8e399, beyond the largest double of about 1.8e308, so the text is all
    // digits and still gives no finite length.
    for (const QString &amount : {QStringLiteral("abc"), QString(400, QLatin1Char('7'))}) {
        StretchFixture fx(1);
        const int id = AddCurveOf(fx, LocalLine);
        fx.Settle();
        fx.Window(40, -10, 110, 10);
        fx.Stretch("R", true, amount);
        ExpectNear(fx.PointsOf(id), LocalLine, "typed no length");
        // Beyond the unmoved points, the layer must still be able to store its state; its last
        // error is printed if it cannot.
        EXPECT_TRUE(fx.layer.FinishSnapshot()) << fx.layer.GetLastError().toStdString();
    }
}
