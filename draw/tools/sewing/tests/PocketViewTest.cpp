// The pocket view with its real engine, driven by window events: a drag shows the box with its
// four lengths, the release opens the half-trapezoid dialog with the box's sizes, and OK adds
// the outline as one undo step. Drags in layer units, unit 0 (a typed "1" is 10 units).
#include "CHalfTrapezoidDlg.h"
#include "CZqZhNTixingTool.h"
#include "SewingExpect.h"
#include "SewingViewFixture.h"

#include <QCheckBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct PocketFixture : SewingViewFixture
{
    PocketFixture() : SewingViewFixture(QStringLiteral("CZqZhNTixingView"))
    {
        tool = view->MemberAs<CZqZhNTixingTool>(QStringLiteral("E"));
    }
    ~PocketFixture() { CHalfTrapezoidDlg::SetRunner(nullptr); }
    // A drag from one point to the other; answer runs in the dialog and gives its result.
    void Drag(QPointF from, QPointF to, std::function<int(CHalfTrapezoidDlg &)> answer)
    {
        CHalfTrapezoidDlg::SetRunner([this, answer](CHalfTrapezoidDlg &dialog) {
            ++dialogRuns;
            texts = {dialog.topEdit->text(), dialog.bottomEdit->text(), dialog.heightEdit->text(),
                     dialog.upperRadiusEdit->text(), dialog.lowerRadiusEdit->text()};
            return answer(dialog);
        });
        Settle();
        curvesBefore = layer.GetCurveApt().GetSize();
        Press(from.x(), from.y());
        if (from != to)
            MoveTo(to.x(), to.y());
        Release();
    }
    QList<Segment> Added()
    {
        QList<Segment> added;
        for (int i = curvesBefore; i < layer.GetCurveApt().GetSize(); ++i) {
            const CZqCurve &c = Curve(i);
            const CZqPoint &a = c.GetPoint(0), &b = c.GetPoint(c.GetPtSize() - 1);
            added.append({a.x, a.y, b.x, b.y});
        }
        return added;
    }

    CZqZhNTixingTool *tool = nullptr;
    int dialogRuns = 0;
    int curvesBefore = 0;
    QStringList texts;
};

int Type(CHalfTrapezoidDlg &dialog, const char *top, const char *bottom, const char *height = nullptr,
         const char *upper = nullptr, const char *lower = nullptr)
{
    const std::pair<QLineEdit *, const char *> edits[] = {{dialog.topEdit, top},
                                                          {dialog.bottomEdit, bottom},
                                                          {dialog.heightEdit, height},
                                                          {dialog.upperRadiusEdit, upper},
                                                          {dialog.lowerRadiusEdit, lower}};
    for (const auto &[edit, text] : edits)
        if (text)
            edit->setText(QString::fromLatin1(text));
    return 1;
}

const QList<Segment> BoxOutline = {
    {100, 20, 20, 20}, {100, 60, 20, 60}, {20, 20, 20, 60}, {100, 20, 100, 60}};

} // namespace

TEST(PocketView, ADraggedBoxBecomesTheOutlineWithItsSizes)
{
    for (const bool reversed : {false, true}) {
        PocketFixture fx;
        fx.Drag(reversed ? QPointF(100, 60) : QPointF(20, 20), reversed ? QPointF(20, 20) : QPointF(100, 60),
                [](CHalfTrapezoidDlg &) { return 1; });
        EXPECT_EQ(fx.dialogRuns, 1);
        EXPECT_EQ(fx.texts, (QStringList{"8.00", "8.00", "4.00", "0", "0"}));
        ExpectSegments(fx.Added(), BoxOutline);
        fx.ExpectOneUndoStep();
        EXPECT_EQ(fx.view->OpMode().current, -1);
    }
}

TEST(PocketView, TypedSizesShapeTheOutline)
{
    PocketFixture fx;
    double topAngle = 0.0, bottomAngle = 0.0;
    fx.Drag(QPointF(20, 50), QPointF(100, 80), [&](CHalfTrapezoidDlg &dialog) {
        Type(dialog, "4", "6");
        topAngle = fx.tool->Outline().topAngle;
        bottomAngle = fx.tool->Outline().bottomAngle;
        return 1;
    });
    ExpectSegments(fx.Added(), {{100, 50, 60, 50}, {100, 80, 40, 80}, {60, 50, 40, 80}, {100, 50, 100, 80}});
    EXPECT_NEAR(topAngle, 2.1587989, 1e-7);
    EXPECT_NEAR(bottomAngle, 0.9827937, 1e-7);
}

TEST(PocketView, RoundedCornersAddTwoArcsInOneStep)
{
    PocketFixture fx;
    // A light background, on which the black outline shows.
    fx.barHost.background = 0xFFFFFF;
    fx.Drag(QPointF(20, 50), QPointF(100, 80), [&](CHalfTrapezoidDlg &dialog) {
        const int result = Type(dialog, "4", "4", nullptr, "1", "1");
        fx.view->OnDraw();
        QTest::qWait(60);
        fx.Screenshot(QStringLiteral("pocket-rounded-preview"));
        dialog.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR) + QStringLiteral("/pocket-dialog.png"));
        return result;
    });
    const QList<Segment> added = fx.Added();
    ASSERT_EQ(added.size(), 6);
    ExpectSegments(added.mid(0, 4),
                   {{100, 50, 70, 50}, {100, 80, 70, 80}, {60, 60, 60, 70}, {100, 50, 100, 80}});
    ExpectSegments(added.mid(4), {{70, 50, 60, 60}, {60, 70, 70, 80}});
    EXPECT_TRUE(fx.Curve(fx.curvesBefore + 4).GetIsArcCir());
    fx.ExpectOneUndoStep();
}

// Sizes that fail the checks show no outline, and OK then adds nothing and stores no step;
// Cancel adds nothing either.
TEST(PocketView, NoOutlineNoCurves)
{
    const struct
    {
        const char *name;
        const char *top;
        const char *upper;
        int result;
        bool outline;
    } cases[] = {{"radius above half the top", "4", "2.01", 1, false},
                 {"radius half the top", "4", "2", 1, true},
                 {"cancelled", "4", "0", 2, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PocketFixture fx;
        bool shown = false;
        fx.Drag(QPointF(20, 50), QPointF(100, 80), [&](CHalfTrapezoidDlg &dialog) {
            Type(dialog, c.top, "4", nullptr, c.upper);
            shown = fx.tool->HasOutline();
            return c.result;
        });
        EXPECT_EQ(shown, c.outline);
        const bool added = c.result == 1 && c.outline;
        EXPECT_EQ(fx.layer.GetCurveApt().GetSize() - fx.curvesBefore, added ? 5 : 0);
        EXPECT_EQ(fx.layer.GetCurFileIndex(), fx.step + (added ? 1 : 0));
        EXPECT_EQ(fx.barHost.lostEdits, QStringList());
        EXPECT_TRUE(fx.layer.IsSnapshotCurrent());
        EXPECT_FALSE(fx.tool->HasOutline()) << "the tool resets";
    }
}

// A click without a drag opens the dialog with no sizes; what is typed is placed at the point.
TEST(PocketView, AClickPlacesThePocketAtItsPoint)
{
    PocketFixture fx;
    fx.Drag(QPointF(50, 50), QPointF(50, 50),
            [](CHalfTrapezoidDlg &dialog) { return Type(dialog, "4", "4", "3"); });
    EXPECT_EQ(fx.texts, (QStringList{"0", "0", "0", "0", "0"}));
    ExpectSegments(fx.Added(), {{50, 50, 10, 50}, {50, 80, 10, 80}, {10, 50, 10, 80}, {50, 50, 50, 80}});
}

// Either "1/2" box of the top and bottom ticks the other and halves both; the height's halves
// the height; unticking restores.
TEST(PocketView, TheHalfBoxes)
{
    PocketFixture fx;
    fx.Drag(QPointF(20, 20), QPointF(100, 60), [&](CHalfTrapezoidDlg &dialog) {
        dialog.topHalfCheck->click();
        EXPECT_TRUE(dialog.bottomHalfCheck->isChecked());
        EXPECT_DOUBLE_EQ(fx.tool->m_dTop, 40.0);
        EXPECT_DOUBLE_EQ(fx.tool->m_dBottom, 40.0);
        dialog.topEdit->setText(QStringLiteral("6"));
        EXPECT_DOUBLE_EQ(fx.tool->m_dTop, 30.0);
        dialog.bottomHalfCheck->click();
        EXPECT_FALSE(dialog.topHalfCheck->isChecked());
        EXPECT_DOUBLE_EQ(fx.tool->m_dTop, 60.0);
        EXPECT_DOUBLE_EQ(fx.tool->m_dBottom, 80.0);
        dialog.heightHalfCheck->click();
        EXPECT_DOUBLE_EQ(fx.tool->m_dHeight, 20.0);
        dialog.upperRadiusEdit->setText(QStringLiteral("1"));
        EXPECT_DOUBLE_EQ(fx.tool->m_dUpperRadius, 10.0);
        return 2;
    });
}

// While dragging the box shows its four edges labelled with their lengths, unless the pointer
// lies on an axis of the layer (x or y exactly 0); after the release the labels are gone.
TEST(PocketView, TheDragShowsTheBox)
{
    const struct
    {
        const char *name;
        QPointF to;
        bool shown;
    } cases[] = {
        {"inside", {100, 60}, true},
        {"x exactly 0", {0, 60}, false},
        {"y exactly 0", {100, 0}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PocketFixture fx;
        // A light background, on which the black box shows.
        fx.barHost.background = 0xFFFFFF;
        CHalfTrapezoidDlg::SetRunner([](CHalfTrapezoidDlg &) { return 2; });
        fx.Settle();
        fx.Press(20, 20);
        fx.MoveTo(c.to.x(), c.to.y());
        EXPECT_EQ(fx.tool->BoxEdge(0).GetPtSize(), 2);
        fx.view->OnDraw();
        // The render thread presents the drawing; the wait handles no events, so nothing but
        // the gesture above moves the tool.
        for (int waited = 0; fx.view->IsDirty() && waited < 100; ++waited)
            fx.view->WaitForRender(50);
        EXPECT_FALSE(fx.view->IsDirty()) << "the drawing is presented";
        const QImage image = fx.view->PresentedImage();
        int magenta = 0;
        int black = 0;
        // The presented picture may be larger than the view: only the view's part shows.
        for (int y = 0; y < std::min(image.height(), fx.view->height()); ++y)
            for (int x = 0; x < std::min(image.width(), fx.view->width()); ++x) {
                magenta += image.pixel(x, y) == qRgb(255, 0, 255) ? 1 : 0;
                black += image.pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
            }
        if (c.shown) {
            EXPECT_EQ(fx.tool->m_strWidth, QStringLiteral("8.00"));
            EXPECT_EQ(fx.tool->m_strHeight, QStringLiteral("4.00"));
            fx.Screenshot(QStringLiteral("pocket-drag"));
            EXPECT_GT(magenta, 20) << "the length labels";
            EXPECT_GT(black, 300) << "the box's edges";
        } else {
            EXPECT_EQ(magenta, 0) << "no labels";
            EXPECT_LT(black, 20) << "no box";
        }
        fx.Release();
        EXPECT_EQ(fx.tool->m_strWidth, QStringLiteral("0"));
    }
}
