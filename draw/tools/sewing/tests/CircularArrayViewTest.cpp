// The circular array view with its real engine and dialog, driven by window events: a box
// selects a curve, a right click takes it, a click sets the centre and opens the dialog; the
// copies follow the typed count or angle and OK adds them as one undo step. Layer units, the
// drawing shifted by So.
#include "CCircularArrayDlg.h"
#include "CZqHuaWeiTool.h"
#include "SewingViewFixture.h"

#include <QLineEdit>

#include <cmath>

#include <gtest/gtest.h>

namespace {

struct CircularArrayFixture : SewingViewFixture
{
    CircularArrayFixture() : SewingViewFixture(QStringLiteral("CZqHuaWeiView"))
    {
        tool = view->MemberAs<CZqHuaWeiTool>(QStringLiteral("E"));
        source = AddShifted({{10, 0}, {20, 0}});
        layer.DaoSaveTempFile();
    }
    ~CircularArrayFixture() { CCircularArrayDlg::SetRunner(nullptr); }
    // Box over the source, right click, centre click at the drawing's origin; answer runs in
    // the dialog and gives its result.
    void Run(std::function<int(CCircularArrayDlg &)> answer, int rightClicks = 1)
    {
        CCircularArrayDlg::SetRunner([this, answer](CCircularArrayDlg &dialog) {
            ++dialogRuns;
            return answer(dialog);
        });
        Box(So + 5, So - 5, So + 25, So + 5);
        for (int i = 0; i < rightClicks; ++i)
            RightClick(So + 100, So + 100);
        // The box's pick positions are selection states, which no undo step carries.
        DrawingBytes();
        Settle();
        curvesBefore = layer.GetCurveApt().GetSize();
        Press(So, So);
        Release();
    }
    // Each copy's ends, less the drawing's offset.
    static QList<QPointF> Ends(const QList<CZqCurve> &curves)
    {
        QList<QPointF> ends;
        for (const CZqCurve &c : curves)
            ends << QPointF(c.GetPoint(0).x - So, c.GetPoint(0).y - So)
                 << QPointF(c.GetPoint(c.GetPtSize() - 1).x - So, c.GetPoint(c.GetPtSize() - 1).y - So);
        return ends;
    }
    QList<CZqCurve> Added()
    {
        QList<CZqCurve> added;
        for (int i = curvesBefore; i < layer.GetCurveApt().GetSize(); ++i)
            added << Curve(i);
        return added;
    }

    CZqHuaWeiTool *tool = nullptr;
    int source = 0;
    int dialogRuns = 0;
    int curvesBefore = 0;
};

// The direction of a copy's first point from the centre, in whole degrees 0 … 359.
int DirectionOf(const CZqCurve &copy)
{
    const double x = copy.GetPoint(0).x - SewingViewFixture::So,
                 y = copy.GetPoint(0).y - SewingViewFixture::So;
    const int degrees = static_cast<int>(std::lround(std::atan2(y, x) * 180.0 / M_PI));
    return (degrees + 360) % 360;
}

} // namespace

TEST(CircularArrayView, OkAddsTheCopiesOfTheTypedCountAsOneUndoStep)
{
    CircularArrayFixture fx;
    fx.Run([&](CCircularArrayDlg &dialog) {
        dialog.countEdit->setText(QStringLiteral("4"));
        EXPECT_EQ(dialog.angleEdit->text(), QStringLiteral("0"));
        EXPECT_DOUBLE_EQ(fx.tool->m_dAngle, 90.0);
        EXPECT_EQ(fx.tool->Copies().size(), 3);
        return 1;
    });
    EXPECT_EQ(fx.dialogRuns, 1);
    // The array turns by pi taken as 3.1415926, a few millionths off the exact quarter turns.
    const QList<QPointF> expected = {{0, 10}, {0, 20}, {-10, 0}, {-20, 0}, {0, -10}, {0, -20}};
    const QList<QPointF> ends = CircularArrayFixture::Ends(fx.Added());
    ASSERT_EQ(ends.size(), expected.size());
    for (int i = 0; i < ends.size(); ++i) {
        EXPECT_NEAR(ends[i].x(), expected[i].x(), 1e-4) << i;
        EXPECT_NEAR(ends[i].y(), expected[i].y(), 1e-4) << i;
    }
    ExpectNear(fx.PointsOf(fx.source), {{10, 0}, {20, 0}}, "source");
    ASSERT_EQ(fx.layer.GetSignPtApt().size(), 1);
    EXPECT_NEAR(fx.layer.GetSignPtApt()[0].x, CircularArrayFixture::So, 1e-9);
    EXPECT_TRUE(fx.tool->Copies().isEmpty());
    EXPECT_FALSE(fx.tool->IsReady());
    fx.ExpectOneUndoStep();
}

TEST(CircularArrayView, TheCopiesFollowTheCountOrTheAngle)
{
    const struct
    {
        const char *count;
        const char *angle;
        QList<int> directions;
        double step;
    } cases[] = {
        {"4", "0", {90, 180, 270}, 90.0},
        {"6", "0", {60, 120, 180, 240, 300}, 60.0},
        {"0", "45", {45, 90, 135, 180, 225, 270, 315}, 45.0},
        {"0", "50", {50, 100, 150, 200, 250, 300}, 50.0},
        {"-4", "0", {}, 90.0},
        {"0", "-30", {}, -30.0},
        {"1", "0", {}, 360.0},
        {"0", "0", {}, 0.0},
        {"abc", "", {}, 0.0},
    };
    for (const auto &c : cases) {
        CircularArrayFixture fx;
        QList<int> directions;
        fx.Run([&](CCircularArrayDlg &dialog) {
            dialog.angleEdit->setText(QString::fromLatin1(c.angle));
            dialog.countEdit->setText(QString::fromLatin1(c.count));
            for (const CZqCurve &copy : fx.tool->Copies())
                directions << DirectionOf(copy);
            EXPECT_DOUBLE_EQ(fx.tool->m_dAngle, c.step) << c.count << " " << c.angle;
            return 2;
        });
        EXPECT_EQ(directions, c.directions) << c.count << " " << c.angle;
    }
}

TEST(CircularArrayView, HugeOrUnreadableStepsBuildNothing)
{
    for (const char *angle : {"0.0001", "nan", "inf"}) {
        CircularArrayFixture fx;
        int copies = -1;
        fx.Run([&](CCircularArrayDlg &dialog) {
            dialog.angleEdit->setText(QString::fromLatin1(angle));
            copies = fx.tool->Copies().size();
            return 1;
        });
        EXPECT_EQ(copies, 0) << angle;
        EXPECT_TRUE(fx.Added().isEmpty()) << angle;
    }
    CircularArrayFixture fx;
    int copies = -1;
    fx.Run([&](CCircularArrayDlg &dialog) {
        dialog.countEdit->setText(QStringLiteral("5000"));
        copies = fx.tool->Copies().size();
        return 2;
    });
    EXPECT_EQ(copies, 0);
}

TEST(CircularArrayView, TypingTwelveBuildsTwiceAndASecondRightClickTakesNoDoubleCopies)
{
    CircularArrayFixture fx;
    QList<int> sizes;
    fx.Run(
        [&](CCircularArrayDlg &dialog) {
            QTest::keyClicks(dialog.countEdit, QStringLiteral("12"));
            sizes << fx.tool->Copies().size();
            dialog.countEdit->setText(QStringLiteral("4"));
            sizes << fx.tool->Copies().size();
            return 1;
        },
        2);
    EXPECT_EQ(fx.tool->Sources().size(), 0);
    // "0" + "12" reads 12: 11 copies; then 3.
    EXPECT_EQ(sizes, QList<int>({11, 3}));
    EXPECT_EQ(fx.Added().size(), 3);
}

TEST(CircularArrayView, CancelAndAnEmptySelectionAddNothing)
{
    CircularArrayFixture fx;
    fx.Run([&](CCircularArrayDlg &dialog) {
        dialog.countEdit->setText(QStringLiteral("4"));
        return 2;
    });
    EXPECT_TRUE(fx.Added().isEmpty());
    EXPECT_TRUE(fx.layer.GetSignPtApt().isEmpty());
    // No edit and no step: only the selection was cleared.
    EXPECT_TRUE(fx.layer.IsSnapshotCurrent());
    EXPECT_EQ(fx.layer.GetCurFileIndex(), fx.step);
    EXPECT_EQ(fx.barHost.lostEdits, QStringList());
    EXPECT_FALSE(fx.tool->IsReady());

    // A right click with nothing selected leaves the tool idle: the next click opens nothing.
    fx.dialogRuns = 0;
    fx.RightClick(fx.So + 100, fx.So + 100);
    fx.Press(fx.So, fx.So);
    fx.Release();
    EXPECT_EQ(fx.dialogRuns, 0);
}

TEST(CircularArrayView, TheDialogOverItsPreview)
{
    CircularArrayFixture fx;
    fx.Run([&](CCircularArrayDlg &dialog) {
        dialog.countEdit->setText(QStringLiteral("6"));
        fx.view->repaint();
        fx.Screenshot(QStringLiteral("circular-array-preview"));
        const QString shots = QStringLiteral(QELVO_SCREENSHOT_DIR);
        dialog.grab().save(shots + QStringLiteral("/circular-array-dialog.png"));
        EXPECT_GT(dialog.countEdit->width(), 40);
        return 2;
    });
}
