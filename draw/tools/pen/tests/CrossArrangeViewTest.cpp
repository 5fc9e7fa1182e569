// The cross arrange view with its real engine and dialog, driven by window events: curve A and
// curve B are taken by a click and a right click each, a click on A opens the dialog; the typed
// step arranges the zigzag at once and OK lays the rings as one undo step. Unit 0 (a typed "1"
// is 10 units); the drawing shifted by So.
#include "CCrossPtArrangeDlg.h"
#include "CZqCrossPtPaiLieTool.h"
#include "CrossArrangeGeometry.h"
#include "PenTools.h"

#include "draw/views/tests/InputBarViewFixture.h"
#include "kernel/CZqCircle.h"
#include "kernel/CZqPartDatas.h"

#include <QCheckBox>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace {

ToolMakers PenAndFrameworkTools()
{
    ToolMakers makers;
    PenTools::RegisterTools(makers);
    ViewTools::RegisterTools(makers);
    return makers;
}

struct CrossArrangeFixture : InputBarViewFixture
{
    static constexpr double So = 30.0;

    CrossArrangeFixture()
        : InputBarViewFixture(QStringLiteral("CZqCrossPtPaiLieView"), PenAndFrameworkTools())
    {
        tool = view->MemberAs<CZqCrossPtPaiLieTool>(QStringLiteral("E"));
    }
    ~CrossArrangeFixture() { CCrossPtArrangeDlg::SetRunner(nullptr); }
    void TwoLines()
    {
        AddCurve({{So, So}, {So + 300, So}});
        AddCurve({{So, So + 10}, {So + 300, So + 10}});
        layer.DaoSaveTempFile();
    }
    // A and B taken, then the click on A at x; answer runs in the dialog.
    void Run(double x, std::function<int(CCrossPtArrangeDlg &)> answer)
    {
        CCrossPtArrangeDlg::SetRunner([this, answer](CCrossPtArrangeDlg &dialog) {
            ++dialogRuns;
            return answer(dialog);
        });
        Click(So + 250, So);
        RightClick(So + 150, So + 150);
        Click(So + 250, So + 10);
        RightClick(So + 150, So + 150);
        Settle();
        Click(x, So);
    }
    // One step; undo takes the rings back, redo gives them again (the release's pick states
    // after the step are no part of it).
    void ExpectRingsUndone(int circles, int parts, int curves)
    {
        EXPECT_EQ(layer.GetCurFileIndex(), step + 1);
        EXPECT_EQ(barHost.lostEdits, QStringList());
        EXPECT_TRUE(view->OnViewCommand(32881));
        EXPECT_EQ(layer.GetCircleApt().GetSize(), 0);
        EXPECT_EQ(layer.GetPartApt().GetSize(), 0);
        EXPECT_EQ(layer.GetCurveApt().GetSize(), 2);
        EXPECT_TRUE(view->OnViewCommand(32882));
        EXPECT_EQ(layer.GetCircleApt().GetSize(), circles);
        EXPECT_EQ(layer.GetPartApt().GetSize(), parts);
        EXPECT_EQ(layer.GetCurveApt().GetSize(), curves);
    }
    QList<CZqCircle> Circles()
    {
        QList<CZqCircle> circles;
        for (int i = 0; i < layer.GetCircleApt().GetSize(); ++i)
            circles << layer.GetCircleApt()[i];
        return circles;
    }

    CZqCrossPtPaiLieTool *tool = nullptr;
    int dialogRuns = 0;
};

// Sorted x offsets from the base of the points on the line y.
QList<double> OffsetsOn(const QList<CZqPoint> &points, double y, double baseX)
{
    QList<double> offsets;
    for (const CZqPoint &p : points)
        if (std::fabs(p.y - y) < 1e-6)
            offsets << p.x - baseX;
    std::sort(offsets.begin(), offsets.end());
    return offsets;
}

} // namespace

TEST(CrossArrangeView, TheTypedStepArrangesTheZigzagAndOkLaysTheRings)
{
    CrossArrangeFixture fx;
    fx.TwoLines();
    QList<CZqPoint> arranged;
    QString count;
    fx.Run(CrossArrangeFixture::So + 100, [&](CCrossPtArrangeDlg &dialog) {
        EXPECT_EQ(fx.tool->Step(), 2);
        // The step starts as the distance to B: 10 units, "1.00".
        EXPECT_NEAR(fx.tool->GetStep(), 10.0, 1e-6);
        dialog.lengthEdit->setText(QStringLiteral("2"));
        count = dialog.countEdit->text();
        arranged = fx.tool->Points();
        dialog.radiusEdit->setText(QStringLiteral("3"));
        return 1;
    });
    ASSERT_EQ(fx.dialogRuns, 1);
    EXPECT_EQ(count, QStringLiteral("17"));
    ASSERT_EQ(arranged.size(), 17);
    const double baseX = arranged[0].x;
    QList<double> onA, onB;
    for (int k = -2; k <= 5; ++k)
        onA << 34.641 * k;
    for (int k = -3; k <= 5; ++k)
        onB << 17.3205 * (2 * k + 1);
    const QList<double> a = OffsetsOn(arranged, CrossArrangeFixture::So, baseX);
    const QList<double> b = OffsetsOn(arranged, CrossArrangeFixture::So + 10, baseX);
    ASSERT_EQ(a.size(), onA.size());
    ASSERT_EQ(b.size(), onB.size());
    for (int i = 0; i < a.size(); ++i)
        EXPECT_NEAR(a[i], onA[i], 0.5) << "A " << i;
    for (int i = 0; i < b.size(); ++i)
        EXPECT_NEAR(b[i], onB[i], 0.5) << "B " << i;
    const QList<CZqCircle> circles = fx.Circles();
    ASSERT_EQ(circles.size(), 17);
    for (const CZqCircle &c : circles)
        EXPECT_DOUBLE_EQ(c.GetRadius(), 3.0);
    EXPECT_EQ(fx.tool->Step(), 0);
    fx.ExpectRingsUndone(17, 0, 2);
}

TEST(CrossArrangeView, StepsThatAreNotPositiveOrTinyStayBounded)
{
    const struct
    {
        const char *length;
        int most;
    } cases[] = {{"-1", 1}, {"0", 1}, {"0.0001", CrossArrange::kMostPoints}};
    for (const auto &c : cases) {
        CrossArrangeFixture fx;
        fx.TwoLines();
        int count = -1;
        fx.Run(CrossArrangeFixture::So + 100, [&](CCrossPtArrangeDlg &dialog) {
            dialog.lengthEdit->setText(QString::fromLatin1(c.length));
            count = dialog.countEdit->text().toInt();
            return 2;
        });
        EXPECT_GE(count, 1) << c.length;
        EXPECT_LE(count, c.most) << c.length;
    }
    // Two overlapping curves with a tiny step: the arrangement stops at its bound.
    CZqCurve a(1, 0, 1.0, 0), b(1, 0, 1.0, 0);
    a.m_ptArray << CZqPoint(0, 0, 0) << CZqPoint(20000, 0, 0);
    b.m_ptArray << CZqPoint(0, 0.5, 0) << CZqPoint(20000, 0.5, 0);
    EXPECT_EQ(CrossArrange::ArrangeZigzag(a, b, CZqPoint(10000, 0, 0), 1.0).size(),
              CrossArrange::kMostPoints);
}

TEST(CrossArrangeView, PartAndZigzagOrNothingOnCancel)
{
    {
        CrossArrangeFixture fx;
        fx.TwoLines();
        fx.Run(CrossArrangeFixture::So + 100, [&](CCrossPtArrangeDlg &dialog) {
            dialog.lengthEdit->setText(QStringLiteral("2"));
            dialog.asPartCheck->click();
            dialog.zigzagCheck->click();
            dialog.radiusEdit->setText(QString());
            return 1;
        });
        EXPECT_TRUE(fx.Circles().isEmpty());
        ASSERT_EQ(fx.layer.GetPartApt().GetSize(), 1);
        EXPECT_EQ(fx.layer.GetPartApt()[0].GetPartName(), QStringLiteral("JiaoDianPaiLie"));
        // Two lines and the zigzag through the 17 points.
        ASSERT_EQ(fx.layer.GetCurveApt().GetSize(), 3);
        EXPECT_EQ(fx.Curve(2).GetPtSize(), 17);
        EXPECT_DOUBLE_EQ(fx.tool->Radius(), CZqCrossPtPaiLieTool::kDefaultRadius);
        fx.ExpectRingsUndone(0, 1, 3);
    }
    {
        CrossArrangeFixture fx;
        fx.TwoLines();
        fx.Run(CrossArrangeFixture::So + 100, [](CCrossPtArrangeDlg &) { return 2; });
        EXPECT_EQ(fx.dialogRuns, 1);
        EXPECT_TRUE(fx.Circles().isEmpty());
        // No edit and no step: only the selection was cleared.
        EXPECT_TRUE(fx.layer.IsSnapshotCurrent());
        EXPECT_EQ(fx.layer.GetCurFileIndex(), fx.step);
        EXPECT_EQ(fx.tool->Step(), 0);
    }
    {
        // A click off curve A opens nothing.
        CrossArrangeFixture fx;
        fx.TwoLines();
        fx.Run(CrossArrangeFixture::So + 100, [](CCrossPtArrangeDlg &) { return 1; });
        fx.dialogRuns = 0;
        fx.Click(CrossArrangeFixture::So + 100, CrossArrangeFixture::So + 50);
        EXPECT_EQ(fx.dialogRuns, 0);
    }
}

TEST(CrossArrangeView, WithOptionBARightClickRingsTheCrossingsOfBoxedAndClickedCurves)
{
    CrossArrangeFixture fx;
    fx.AddCurve({{100, 40}, {200, 40}});
    fx.AddCurve({{150, 20}, {150, 100}});
    fx.layer.DaoSaveTempFile();
    fx.barHost.bar->m_nInputMode = 1;
    fx.barHost.bar->UpdateData(false);
    fx.Box(90, 30, 210, 50);
    fx.Click(150, 90);
    fx.Settle();
    fx.RightClick(300, 300);
    const QList<CZqCircle> circles = fx.Circles();
    ASSERT_EQ(circles.size(), 1);
    EXPECT_NEAR(circles[0].GetCenterPt().x, 150.0, 1e-6);
    EXPECT_NEAR(circles[0].GetCenterPt().y, 40.0, 1e-6);
    EXPECT_DOUBLE_EQ(circles[0].GetRadius(), 5.0);
    fx.ExpectOneUndoStep();
}

TEST(CrossArrangeView, TheDialogOverItsPreview)
{
    CrossArrangeFixture fx;
    fx.TwoLines();
    fx.Run(CrossArrangeFixture::So + 100, [&](CCrossPtArrangeDlg &dialog) {
        dialog.lengthEdit->setText(QStringLiteral("2"));
        dialog.zigzagCheck->click();
        fx.view->repaint();
        fx.Screenshot(QStringLiteral("cross-arrange-preview"));
        dialog.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR) +
                           QStringLiteral("/cross-arrange-dialog.png"));
        return 2;
    });
}
