// The hue, lightness and saturation dialog on a stand-in region, and what the adjustment dialogs
// share: their place and their sliders' steps.
#include "CDaoBrightDlg.h"
#include "EffectDialogFrame.h"
#include "RegionStandIn.h"

#include "draw/dialogs/ControlId.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QApplication>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QRgb PixelOf(const QByteArray &bytes)
{
    // Decodes the bytes afresh, so the tests judge what was really written to the region and not
    // the dialog's own copy.
    return QImage::fromData(bytes).pixel(0, 0);
}

// Opens the dialog on a region that the caller owns. The tests declare the region first, so it is
// destroyed after the dialog that refers to it.
struct ShownDialog
{
    explicit ShownDialog(RegionStandIn &region) : dialog(region)
    {
        dialog.show();
        // An ASSERT cannot stand in a constructor, so a failure here is recorded and the test goes
        // on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }
    // The cast is unchecked: the id has to belong to a push button of this dialog. The click runs
    // its handlers before it returns, so results can be tested right after it.
    void click(int id) { static_cast<QPushButton *>(FindControl(&dialog, id))->click(); }
    CDaoBrightDlg dialog;
};

} // namespace

TEST(EffectDialogFrame, DialogsSit180RightOfTheMainWindowOnItsBottom)
{
    // The left edge is the frame's left plus 180 and the top is the frame's bottom less the
    // dialog's height. For the second frame that is -8 + 180 = 172 and -8 + 1016 - 300 = 708.
    const struct
    {
        QRect main;
        int height;
        QPoint at;
    } cases[] = {
        {{0, 0, 1600, 1000}, 360, {180, 640}},
        {{-8, -8, 1616, 1016}, 300, {172, 708}},
        {{400, 100, 800, 600}, 360, {580, 340}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(EffectDialogFrame::Position(c.main, c.height), c.at) << c.main.x();
}

// The effect-fill dialog keeps the tool palette's cells free: the palette at the drawings' corner
// of a 1366x768 frame, and one the user put at the frame's left edge.
TEST(EffectDialogFrame, ADialogOverThePaletteStandsBesideItAtTheSameHeight)
{
    const QRect main(0, 0, 1366, 768);
    const QSize dialog(176, 160);
    // The dialog covers x 180 to 356. A palette from 313 sends it left to 313 - 176 = 137. One
    // from 100 to 225 leaves no room on its left, so the dialog goes to 225. A palette ending at
    // 125, or an empty one, does not move it.
    const struct
    {
        QPoint given;
        QRect palette;
        QPoint at;
    } cases[] = {
        {{180, 608}, {313, 158, 125, 583}, {137, 608}},
        {{180, 608}, {0, 158, 125, 583}, {180, 608}},
        {{180, 608}, {100, 158, 125, 583}, {225, 608}},
        {{180, 608}, {}, {180, 608}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(EffectDialogFrame::ClearOf(c.given, dialog, c.palette, main), c.at) << c.palette.x();
}

TEST(EffectDialogFrame, KeyAndPageStepsMoveOneFurtherUnitWithinTheRange)
{
    using S = QAbstractSlider;
    // Steps at either end of the range stay there, and moves that are not steps, such as dragging
    // to 37, pass through unchanged.
    const struct
    {
        int action, position, result;
    } cases[] = {
        {S::SliderSingleStepAdd, 5, 6},  {S::SliderSingleStepAdd, 100, 100},
        {S::SliderSingleStepSub, 5, 4},  {S::SliderSingleStepSub, -100, -100},
        {S::SliderPageStepAdd, 99, 100}, {S::SliderPageStepSub, -99, -100},
        {S::SliderMove, 37, 37},         {S::SliderToMinimum, -100, -100},
    };
    for (const auto &c : cases)
        EXPECT_EQ(EffectDialogFrame::StepPosition(c.action, c.position, -100, 100), c.result) << c.action;
}

TEST(PictureAdjust, EachChangeIsWrittenIntoTheRegionAndAnArrowKeyMovesTwo)
{
    RegionStandIn region;
    // PNG keeps the colour exactly, which the comparisons of single pixels below depend on.
    region.picture = EncodedPixel(qRgb(200, 100, 50), "PNG");
    ShownDialog shown(region);
    ASSERT_FALSE(shown.dialog.WorkingCopyPath().isEmpty());
    EXPECT_TRUE(shown.dialog.WorkingCopyPath().endsWith(QLatin1String("proImage.png")));
    shown.dialog.HueSlider()->setValue(180);
    // Half a turn of hue exchanges the strong red for a strong blue, while the largest and
    // smallest channels stay 200 and 50.
    EXPECT_EQ(PixelOf(region.picture), qRgb(50, 151, 200));
    shown.dialog.HueSlider()->setValue(0);
    shown.dialog.SaturationSlider()->setValue(-100);
    // Without saturation each channel becomes the mean of the largest and smallest: (200 + 50) / 2
    // = 125.
    EXPECT_EQ(PixelOf(region.picture), qRgb(125, 125, 125));
    // A saturation typed beyond the slider's range is applied as typed.
    shown.dialog.SaturationEdit()->setValue(150);
    // The slider stops at its end while the number box keeps 150. The pixel below still has the
    // lightness (250 + 0) / 2 = 125, now at full saturation.
    EXPECT_EQ(shown.dialog.SaturationSlider()->value(), 100);
    EXPECT_EQ(PixelOf(region.picture), qRgb(250, 84, 0));
    shown.dialog.SaturationEdit()->setValue(0);
    shown.dialog.LightnessSlider()->setFocus();
    QTest::keyClick(shown.dialog.LightnessSlider(), Qt::Key_Right);
    // The slider's own step gives 1 and the further unit of StepPosition makes it 2.
    EXPECT_EQ(shown.dialog.LightnessSlider()->value(), 2);
    // The writes so far are previews; an undo step is made when the dialog ends, and this one is
    // still open.
    EXPECT_EQ(region.commits, 0);
}

TEST(PictureAdjust, CancelRestoresTheExactBytesOkAndCloseBoxKeepOneUndoStep)
{
    const QByteArray original = EncodedPixel(qRgb(255, 0, 0), "BMP");
    // A commit is expected exactly where the changed picture is kept. Ending with OK is not
    // enough: an untouched or zeroed dialog leaves no undo step.
    const struct
    {
        const char *end;
        bool changed;
        bool keeps;
        int commits;
    } cases[] = {
        {"ok", true, true, 1},   {"close", true, true, 1},         {"cancel", true, false, 0},
        {"ok", false, false, 0}, {"zero then ok", true, false, 0},
    };
    for (const auto &c : cases) {
        RegionStandIn region;
        region.picture = original;
        ShownDialog shown(region);
        if (c.changed)
            shown.dialog.HueSlider()->setValue(120);
        const QString end = QLatin1String(c.end);
        if (end == QLatin1String("ok"))
            shown.click(CDaoBrightDlg::ButtonOk);
        else if (end == QLatin1String("close"))
            shown.dialog.close();
        else if (end == QLatin1String("cancel"))
            shown.click(CDaoBrightDlg::ButtonCancel);
        else {
            // Zero takes the adjustment back but leaves the dialog open, so a separate OK has to
            // end it.
            shown.click(CDaoBrightDlg::ButtonZero);
            EXPECT_TRUE(shown.dialog.isVisible());
            EXPECT_EQ(PixelOf(region.picture), qRgb(255, 0, 0));
            shown.click(CDaoBrightDlg::ButtonOk);
        }
        EXPECT_FALSE(shown.dialog.isVisible()) << c.end;
        if (c.keeps) {
            EXPECT_EQ(PixelOf(region.picture), qRgb(0, 255, 0)) << c.end;
        } else {
            // The whole byte array is compared, not the pixel: the same red encoded anew in
            // another format would fail here.
            EXPECT_EQ(region.picture, original) << c.end;
        }
        EXPECT_EQ(region.commits, c.commits) << c.end;
    }
}

TEST(PictureAdjust, TabRunsThroughTheRowsInTheOrderTheyAreShown)
{
    // The region holds no picture, so the dialog gets empty bytes just as it does without a
    // selection, and no message box interrupts the test.
    RegionStandIn region;
    ShownDialog shown(region);
    shown.dialog.activateWindow();
    // Keyboard focus needs an active window. Without it focusWidget() could be null and the key
    // clicks below would have no target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shown.dialog));
    // Hue, saturation and lightness, each slider with its number box.
    const int order[] = {1343, 1346, 1344, 1117, 1345, 1118};
    // Focus may sit on a child inside a numbered control, so the search climbs through the
    // parents. It gives 0, which is no id in the list, when none matches.
    const auto controlOf = [&](QWidget *focused) {
        for (QWidget *at = focused; at; at = at->parentWidget())
            for (int id : order)
                if (at == FindControl(&shown.dialog, id))
                    return id;
        return 0;
    };
    FindControl(&shown.dialog, order[0])->setFocus(Qt::TabFocusReason);
    for (int id : order) {
        EXPECT_EQ(controlOf(QApplication::focusWidget()), id);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

TEST(PictureAdjust, WithoutARegionOrWithABrokenPictureNothingIsWritten)
{
    for (const bool selected : {false, true}) {
        // The recorder stands before the dialog, so a box raised while the dialog opens is counted
        // too.
        MessageBoxRecorder boxes;
        RegionStandIn region;
        region.selected = selected;
        region.picture = QByteArrayLiteral("not a picture");
        ShownDialog shown(region);
        shown.dialog.HueSlider()->setValue(90);
        shown.click(CDaoBrightDlg::ButtonOk);
        EXPECT_TRUE(shown.dialog.WorkingCopyPath().isEmpty());
        EXPECT_EQ(region.writes, 0);
        EXPECT_EQ(region.commits, 0);
        // Has to be an ASSERT, because the first box is indexed below.
        ASSERT_EQ(boxes.boxes().size(), selected ? 1 : 0);
        if (selected) {
            EXPECT_TRUE(boxes.boxes()[0].text.endsWith(QLatin1String("CDaoBrightDlg::DaoInitBitmap()")));
        }
    }
}
