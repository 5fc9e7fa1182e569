// The corner dart driven through its pane over the free pen's view: the seam (0,0)-(100,0)
// with the dart point (50,0), typed widths and lengths in centimetres, the sliders' steps, the
// read-outs, the fold line switches, the net-edge seam and the widths that make no dart.
#include "CCornerDartPane.h"
#include "CZqCornerDartTool.h"
#include "PenTestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSlider>

#include <cmath>

#include <gtest/gtest.h>

namespace {

struct DartFixture : PenFixture
{
    DartFixture()
    {
        Show();
        dart.Attach(view.get());
        dart.m_Seam.Add(CZqPoint(0, 0, 0), 1);
        dart.m_Seam.Add(CZqPoint(100, 0, 0), 1);
        dart.m_DartPoint = CZqPoint(50, 0, 0);
    }
    // The pane shown with the width and length typed in that order.
    std::unique_ptr<CCornerDartPane> OpenPane(const QString &width, const QString &length)
    {
        auto pane = std::make_unique<CCornerDartPane>(&dart, view.get());
        pane->show();
        Type(pane->widthEdit, width);
        Type(pane->lengthEdit, length);
        return pane;
    }
    // The user types into a box of the pane.
    static void Type(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    static void SlideTo(QSlider *slider, int position)
    {
        slider->setFocus();
        while (slider->value() != position)
            QTest::keyClick(slider, slider->value() < position ? Qt::Key_Right : Qt::Key_Left);
    }
    // The dart's overlay three times enlarged on white.
    void SaveDartPicture(const QString &name)
    {
        QImage image(360, 220, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(30, 150);
        painter.scale(3, 3);
        dart.Draw(&painter);
        painter.end();
        QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
        image.save(QStringLiteral(QELVO_SCREENSHOT_DIR "/") + name + QStringLiteral(".png"));
    }
    bool AnyNaN() const
    {
        for (const CZqCurve *curve : {&dart.m_SeamBefore, &dart.m_SeamAfter, &dart.m_Leg1, &dart.m_Leg2})
            for (const CZqPoint &p : curve->m_ptArray)
                if (std::isnan(p.x) || std::isnan(p.y))
                    return true;
        return false;
    }

    MessageBoxRecorder boxes;
    CZqCornerDartTool dart;
};

} // namespace

TEST(PenCornerDart, TheTypedWidthAndLengthOpenTheDartAndTheReadOutsShowItsSidesAndHeight)
{
    DartFixture fx;
    const auto owned = fx.OpenPane(QStringLiteral("1"), QStringLiteral("4"));
    CCornerDartPane &pane = *owned;
    EXPECT_DOUBLE_EQ(fx.dart.m_Width, 10.0);
    EXPECT_DOUBLE_EQ(fx.dart.m_Length, 40.0);

    const double theta = 2 * std::asin(5.0 / 50.0);
    EXPECT_NEAR(theta, 0.2003348, 1e-7);
    const CZqPoint end1 = fx.dart.m_SeamBefore.GetPoint(fx.dart.m_SeamBefore.GetPtSize() - 1);
    const CZqPoint end2 = fx.dart.m_SeamAfter.GetPoint(0);
    EXPECT_NEAR(end1.x, 49.0, 1e-9);
    EXPECT_NEAR(end1.y, 9.9499, 1e-4);
    EXPECT_NEAR(end2.x, 51.0, 1e-9);
    EXPECT_NEAR(end2.y, 9.9499, 1e-4);
    EXPECT_NEAR(fx.dart.m_Apex.x, 50.0, 1e-9);
    EXPECT_NEAR(fx.dart.m_Apex.y, -40.0, 1e-9);
    EXPECT_EQ(pane.baseReadout->text(), QStringLiteral("0.20"));
    EXPECT_EQ(pane.sideReadout->text(), QStringLiteral("5.00"));
    EXPECT_EQ(pane.heightReadout->text(), QStringLiteral("4.99"));
    pane.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/corner-dart-pane.png"));
}

TEST(PenCornerDart, TheSliderStepsFromTheLastTypedWidthAndTypingResetsIt)
{
    DartFixture fx;
    const auto owned = fx.OpenPane(QStringLiteral("2"), QStringLiteral("4"));
    CCornerDartPane &pane = *owned;
    DartFixture::SlideTo(pane.widthSlider, 10);
    EXPECT_DOUBLE_EQ(fx.dart.m_Width, 21.0);
    EXPECT_EQ(pane.widthEdit->text(), QStringLiteral("2.10"));
    DartFixture::Type(pane.widthEdit, QStringLiteral("1"));
    EXPECT_EQ(pane.widthSlider->value(), 0);
    EXPECT_DOUBLE_EQ(fx.dart.m_Width, 10.0);
}

TEST(PenCornerDart, InputsThatMakeNoDartBuildNothing)
{
    const struct
    {
        const char *name;
        double width;
        CZqPoint dartPoint;
    } cases[] = {
        {"wider than the pivots can turn to", 120, CZqPoint(50, 0, 0)},
        {"the dart point on a pivot", 10, CZqPoint(0, 0, 0)},
        {"the dart point off the seam", 10, CZqPoint(50, 30, 0)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DartFixture fx;
        fx.dart.m_Length = 40;
        fx.dart.m_Width = 10;
        fx.dart.BuildDart();
        ASSERT_EQ(fx.dart.m_Leg1.GetPtSize(), 2);
        fx.dart.m_Width = c.width;
        fx.dart.m_DartPoint = c.dartPoint;
        fx.dart.BuildDart();
        EXPECT_EQ(fx.dart.m_Leg1.GetPtSize(), 0);
        EXPECT_EQ(fx.dart.m_SeamBefore.GetPtSize(), 0);
        EXPECT_FALSE(fx.AnyNaN());
    }
}

TEST(PenCornerDart, ANetEdgeSeamGetsTheCentreLineOnly)
{
    DartFixture fx;
    fx.dart.m_Seam.SetLineMode(0x4000, 1);
    fx.dart.m_Length = 40;
    fx.dart.m_Width = 10;
    fx.dart.BuildDart();
    ASSERT_EQ(fx.dart.m_CentreLine.GetPtSize(), 2);
    EXPECT_NEAR(fx.dart.m_CentreLine.GetPoint(1).y, -40.0, 1e-9);
    EXPECT_EQ(fx.dart.m_SeamBefore.GetPtSize(), 0);
    EXPECT_EQ(fx.dart.m_Leg1.GetPtSize(), 0);
}

TEST(PenCornerDart, TheFoldLineSwitchesKeepTheFoldSide)
{
    DartFixture fx;
    const auto owned = fx.OpenPane(QStringLiteral("1"), QStringLiteral("4"));
    CCornerDartPane &pane = *owned;
    EXPECT_FALSE(pane.foldDirectionCheck->isEnabled());
    pane.foldLineCheck->click();
    ASSERT_TRUE(pane.foldDirectionCheck->isEnabled());
    ASSERT_EQ(fx.dart.m_FoldCurves[2].GetPtSize(), 2);
    fx.SaveDartPicture(QStringLiteral("corner-dart"));
    EXPECT_NEAR(fx.dart.m_FoldCurves[2].GetPoint(1).y, fx.dart.m_Apex.y, 1e-9);
    pane.foldDirectionCheck->click();
    EXPECT_EQ(fx.dart.m_bFoldDirection, 1);

    pane.foldLineCheck->click();
    EXPECT_FALSE(pane.foldDirectionCheck->isEnabled());
    EXPECT_FALSE(pane.foldDirectionCheck->isChecked());
    EXPECT_EQ(fx.dart.m_bFoldDirection, 1) << "the side is kept";
    EXPECT_EQ(fx.dart.m_FoldCurves[0].GetPtSize(), 0);
    fx.dart.OnKeyDown(27, 1, 0);
    EXPECT_EQ(fx.dart.m_Width, 0.0);
    EXPECT_EQ(fx.dart.m_Leg1.GetPtSize(), 0);
}

TEST(PenCornerDart, BetweenAdjoiningCurvesTheHorizontalSwitchKeepsBParallel)
{
    DartFixture fx;
    fx.dart.m_Mode = 1;
    fx.dart.m_AdjoinA.Add(CZqPoint(0, -50, 0), 1);
    fx.dart.m_AdjoinA.Add(CZqPoint(0, 0, 0), 1);
    fx.dart.m_AdjoinB.Add(CZqPoint(100, 0, 0), 1);
    fx.dart.m_AdjoinB.Add(CZqPoint(100, -50, 0), 1);
    fx.dart.m_AdjoinC.Add(CZqPoint(100, -50, 0), 1);
    fx.dart.m_AdjoinC.Add(CZqPoint(150, -50, 0), 1);
    fx.dart.m_Length = 40;
    fx.dart.m_Width = 10;
    fx.dart.m_bHorizontal = 1;
    fx.dart.BuildDart();
    ASSERT_EQ(fx.dart.m_AdjoinBMoved.GetPtSize(), 2);
    const CZqPoint seamEnd = fx.dart.m_AdjoinBMoved.GetPoint(0), farEnd = fx.dart.m_AdjoinBMoved.GetPoint(1);
    EXPECT_NEAR(farEnd.x - seamEnd.x, 0.0, 1e-9);
    EXPECT_NEAR(farEnd.y - seamEnd.y, -50.0, 1e-9);
    EXPECT_NE(seamEnd.x, 100.0) << "turned about the far end of A's partner";
    EXPECT_NEAR(fx.dart.m_AdjoinCMoved.GetPoint(0).x, farEnd.x, 1e-9);
    EXPECT_NEAR(fx.dart.m_AdjoinCMoved.GetPoint(1).x, 150.0, 1e-9);
    ASSERT_EQ(fx.dart.m_AdjoinAMoved.GetPtSize(), 2);
    EXPECT_EQ(fx.dart.m_Leg1.GetPtSize(), 2);
}
