// The black-and-white dialog on a stand-in region: presets, weights, the tint box and colour,
// and the region left as it was.
#include "CBlackWhiteDlg.h"
#include "RegionStandIn.h"

#include "draw/dialogs/controls/CColorSwatchButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Shows the dialog on a region owned by the test, which must outlive it because the dialog is
// built on a reference.
struct ShownBlackWhite
{
    explicit ShownBlackWhite(RegionStandIn &region) : dialog(region)
    {
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }
    QRgb result() const { return dialog.Result().pixel(0, 0); }
    void choosePreset(int row)
    {
        dialog.PresetCombo()->setCurrentIndex(row);
        // Qt emits activated only for a user's choice, not for setCurrentIndex, so the signal is
        // sent by hand.
        emit dialog.PresetCombo()->activated(row);
    }
    CBlackWhiteDlg dialog;
};

} // namespace

TEST(BlackWhiteDialog, OpensOnTheDefaultPresetAndFollowsPresetsAndWeights)
{
    RegionStandIn region;
    region.picture = EncodedPixel(qRgb(10, 200, 90));
    // A copy to compare with after closing, to show that the dialog left the region's picture
    // alone.
    const QByteArray original = region.picture;
    ShownBlackWhite shown(region);
    EXPECT_EQ(shown.dialog.PresetCombo()->count(), 12);
    EXPECT_EQ(shown.dialog.WeightSlider(0)->value(), 40);
    EXPECT_FALSE(shown.dialog.TintHueSlider()->isEnabled());
    EXPECT_EQ(shown.dialog.TintHsv(), (BlackWhite::Hsv{42, 20, 225}));
    const struct
    {
        // For the pixel (10, 200, 90), preset 2 gives its largest channel, 200, and preset 3 its
        // smallest, 10.
        int preset;
        int grey;
    } cases[] = {{2, 200}, {3, 10}};
    for (const auto &c : cases) {
        shown.choosePreset(c.preset);
        EXPECT_EQ(shown.result(), qRgb(c.grey, c.grey, c.grey)) << c.preset;
    }
    // "自定义" keeps the weights.
    shown.choosePreset(11);
    EXPECT_EQ(shown.result(), qRgb(10, 10, 10));
    shown.dialog.WeightSlider(2)->setValue(100);
    // The grey rises from 10 by 110, which is the gap between the green 200 and the blue 90.
    EXPECT_EQ(shown.dialog.Result().pixel(0, 0), qRgb(120, 120, 120));
    shown.dialog.close();
    EXPECT_EQ(region.picture, original);
    EXPECT_EQ(region.writes, 0);
}

TEST(BlackWhiteDialog, TheTintFollowsItsSlidersAndChosenColourAndAPresetClearsIt)
{
    RegionStandIn region;
    region.picture = EncodedPixel(qRgb(128, 128, 128));
    ShownBlackWhite shown(region);
    std::optional<COLORREF> answer;
    COLORREF offered = 0;
    // Replaces the colour chooser. It reads answer by reference, so an empty optional acts as a
    // cancel now and a value assigned later acts as a choice.
    shown.dialog.m_chooseColour = [&](COLORREF current, QWidget *) {
        offered = current;
        return answer;
    };
    QTest::mouseClick(shown.dialog.TintBox(), Qt::LeftButton);
    ASSERT_TRUE(shown.dialog.TintBox()->isChecked());
    EXPECT_TRUE(shown.dialog.TintHueSlider()->isEnabled());
    // A cancelled chooser keeps the tint and renders.
    shown.dialog.TintButton()->click();
    // Before any choice the chooser is offered white, although the tint in use is the default one.
    EXPECT_EQ(offered, 0xFFFFFFu);
    EXPECT_EQ(shown.dialog.TintColour(), BlackWhite::DefaultTint);
    EXPECT_EQ(shown.result(), qRgb(141, 127, 95));
    // The slider may already stand at 42, and setValue with an unchanged value emits nothing;
    // going through 41 forces a change.
    shown.dialog.TintHueSlider()->setValue(41);
    shown.dialog.TintHueSlider()->setValue(42);
    // Value 225 at 20 percent saturation has a lowest channel of 180, and hue 42 puts green 42/60
    // of the way up, at 211.
    EXPECT_EQ(shown.dialog.TintColour(), qRgb(225, 211, 180));
    answer = 0xFFFFFF;
    shown.dialog.TintButton()->click();
    EXPECT_EQ(shown.dialog.TintColour(), qRgb(255, 255, 255));
    // A white tint adds no colour, so the grey of 128 comes through unchanged.
    EXPECT_EQ(shown.result(), qRgb(128, 128, 128));

    shown.choosePreset(0);
    EXPECT_FALSE(shown.dialog.TintBox()->isChecked());
    EXPECT_EQ(shown.dialog.TintColour(), BlackWhite::DefaultTint);
    EXPECT_EQ(shown.result(), qRgb(128, 128, 128));
}

TEST(BlackWhiteDialog, WithoutARegionThePreviewsStayEmpty)
{
    RegionStandIn region;
    // The picture is present but not selected, so the empty result must come from the missing
    // selection, even after a preset is chosen.
    region.selected = false;
    region.picture = EncodedPixel(qRgb(10, 200, 90));
    ShownBlackWhite shown(region);
    shown.choosePreset(2);
    EXPECT_TRUE(shown.dialog.Result().isNull());
}
