// The recolour and soft light pixel work and their dialogs on a stand-in region: each run
// starts from the working copy, and the region keeps its picture.
#include "FabricRecolour.h"
#include "CRecolorDlg.h"
#include "CSoftLightDlg.h"
#include "RegionStandIn.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/COwnerDrawCombo.h"

#include <QDir>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

namespace {

// Four pixels: three of the dominant (200,50,50), one grey (100,100,100).
QImage FabricPicture()
{
    QImage picture(2, 2, QImage::Format_ARGB32);
    picture.fill(qRgb(200, 50, 50));
    picture.setPixel(1, 1, qRgb(100, 100, 100));
    return picture;
}

template <typename Dialog> struct Shown
{
    // Waits until the window is exposed, because the tests look at visibility and grab the dialog.
    // EXPECT is used since gtest's ASSERT macros cannot return from a constructor.
    explicit Shown(RegionStandIn &region) : dialog(region)
    {
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }
    // QPushButton::click() does nothing on a disabled button, so a press during a run would be
    // lost.
    void click(int id) { static_cast<QPushButton *>(FindControl(&dialog, id))->click(); }
    Dialog dialog;
};

} // namespace

TEST(FabricRecolour, TheDominantColourBecomesTheChosenOneAndTheRestScalesAlike)
{
    const QImage picture = FabricPicture();
    const QRgb dominant = FabricRecolour::DominantColour(picture);
    EXPECT_EQ(dominant, qRgb(200, 50, 50));
    // Each channel is multiplied by target / dominant and clamped. For the grey pixel: 100 * 50 /
    // 200 = 25, 100 * 50 / 50 = 100, and 100 * 200 / 50 = 400, which becomes 255.
    const QImage result = FabricRecolour::Recolour(picture, dominant, qRgb(50, 50, 200));
    EXPECT_EQ(result.pixel(0, 0), qRgb(50, 50, 200));
    EXPECT_EQ(result.pixel(1, 1), qRgb(25, 100, 255));
    // A zero channel of the dominant zeroes that channel.
    EXPECT_EQ(FabricRecolour::Recolour(picture, qRgb(200, 0, 50), qRgb(50, 50, 200)).pixel(1, 1),
              qRgb(25, 0, 255));
    // A transparent black dominant changes nothing.
    QImage clear(2, 1, QImage::Format_ARGB32);
    clear.fill(0);
    EXPECT_EQ(FabricRecolour::DominantColour(clear), 0u);
    // Value 0 has alpha 0 too; opaque black is 0xFF000000, so this case is not the same as a black
    // dominant.
    EXPECT_EQ(FabricRecolour::Recolour(picture, 0, qRgb(50, 50, 200)), picture);
    // Of equal counts the smallest value wins.
    QImage tie(2, 1, QImage::Format_ARGB32);
    // The larger value comes first, so picking the first one met would fail.
    tie.setPixel(0, 0, qRgb(9, 9, 9));
    tie.setPixel(1, 0, qRgb(3, 3, 3));
    EXPECT_EQ(FabricRecolour::DominantColour(tie), qRgb(3, 3, 3));
}

// The most frequent value by an ordered map over every pixel, of equal counts the smallest.
QRgb CountedInAMap(const QImage &picture)
{
    // A plain count to compare with. The map runs in ascending order and the comparison with most
    // is strict, so of several equal counts the first one, the smallest value, stays. An empty
    // picture gives 0.
    std::map<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y)];
    QRgb dominant = 0;
    int most = 0;
    for (const auto &[value, count] : counts)
        if (count > most)
            std::tie(dominant, most) = std::tie(value, count);
    return dominant;
}

TEST(FabricRecolour, TheDominantColourIsTheExactMostFrequentValueWhateverTheBuckets)
{
    // A fixed seed gives the same noise on each run.
    QRandomGenerator random(7);
    struct Case
    {
        const char *name;
        std::function<QRgb(int x, int y)> pixel;
        QRgb expected;
    };
    const Case cases[] = {
        // Thirty buckets of 32 pixels, one pixel per value; the winner (20 pixels) has a bucket of
        // its own that is smaller than all of them.
        {"winner outside the fullest buckets",
         [](int x, int y) {
             // Rows 60 and 61 hold 32 pixels, numbered 0 to 31: the first 20 are the winner, and
             // the other 12 differ in alpha, so each of those values counts once.
             const int i = (y - 60) * 16 + x;
             // In the first 60 rows, two rows at a time share a red value and differ in the low
             // bits and alpha, which makes 960 distinct pixels in groups of 32.
             return y < 60   ? qRgba(4 * (y / 2), x / 4, x % 4, 255 - y % 2)
                    : i < 20 ? qRgb(0, 0, 200)
                             : qRgba(0, 200, 0, i);
         },
         qRgb(0, 0, 200)},
        // Two values of one bucket that differ only in alpha and the low bits: counted apart.
        {"one bucket, several values",
         [](int x, int) {
             // Across the 62 rows the three values count 620, 248 and 124.
             return x < 10 ? qRgba(80, 80, 80, 255) : x < 14 ? qRgba(80, 80, 80, 254) : qRgba(81, 82, 83, 10);
         },
         qRgba(80, 80, 80, 255)},
        // Equal counts in different buckets: the smaller value.
        {"tie across buckets", [](int x, int) { return x < 8 ? qRgb(250, 0, 0) : qRgb(0, 250, 0); },
         qRgb(0, 250, 0)},
        {"noise", [&](int, int) { return 0xFF000000u | (random.generate() & 0x0F0F0F); }, 0},
    };
    for (const Case &c : cases) {
        QImage picture(16, 62, QImage::Format_ARGB32);
        // The picture is filled once, before either count, because the noise case draws a new
        // number at each call.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, c.pixel(x, y));
        // An expected 0 means that the map supplies the answer, as in the noise case. Otherwise
        // the map is checked against the written value first, so a wrong expectation shows itself.
        const QRgb expected = c.expected ? c.expected : CountedInAMap(picture);
        EXPECT_EQ(CountedInAMap(picture), expected) << c.name;
        EXPECT_EQ(FabricRecolour::DominantColour(picture), expected) << c.name;
    }
}

TEST(FabricRecolour, TheDominantColourTellsItsProgressAndStopsWhenAsked)
{
    QImage picture(10, 200, QImage::Format_ARGB32);
    picture.fill(qRgb(1, 2, 3));
    QList<int> told;
    // The callback returns true to go on; the comma expression stores the percentage first.
    EXPECT_EQ(
        FabricRecolour::DominantColour(picture, [&](int percent) { return told.append(percent), true; }),
        qRgb(1, 2, 3));
    ASSERT_FALSE(told.isEmpty());
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    EXPECT_EQ(told.last(), 100);
    int calls = 0;
    // The third call returns false. The search must then give 0 and make no further call, so the
    // count stays at 3.
    EXPECT_EQ(FabricRecolour::DominantColour(picture, [&](int) { return ++calls < 3; }), 0u);
    EXPECT_EQ(calls, 3);
}

TEST(FabricRecolour, GreyAndBrightenWorkOnEachChannel)
{
    QImage picture(1, 1, QImage::Format_ARGB32);
    // The alpha of 128 must come through unchanged, and 124.5 is cut to 124.
    picture.setPixel(0, 0, qRgba(200, 100, 50, 128));
    // 0.3 * 200 + 0.59 * 100 + 0.11 * 50 = 124.5
    EXPECT_EQ(FabricRecolour::Grey(picture).pixel(0, 0), qRgba(124, 124, 124, 128));
    picture.setPixel(0, 0, qRgb(10, 100, 250));
    // The amount is added to each colour channel and clamped: 250 + 50 becomes 255.
    EXPECT_EQ(FabricRecolour::Brighten(picture, 50).pixel(0, 0), qRgb(60, 150, 255));
    EXPECT_EQ(FabricRecolour::Brighten(picture, 0).pixel(0, 0), qRgb(10, 100, 250));
}

TEST(FabricRecolour, TheRecolourDialogStartsEachRecolourFromTheWorkingCopy)
{
    RegionStandIn region;
    region.picture = EncodedPicture(FabricPicture());
    const QByteArray original = region.picture;
    Shown<CRecolorDlg> shown(region);
    EXPECT_EQ(shown.dialog.SampleCombo()->count(), 23);
    // COLORREF has blue in the highest colour byte, so 0xC83232 matches the QRgb (50,50,200)
    // expected below.
    std::optional<COLORREF> answer = 0xC83232; // red 50, green 50, blue 200
    shown.dialog.m_chooseColour = [&](COLORREF, QWidget *) { return answer; };
    // If the second press started from the first result, the dominant colour would be (50,50,200),
    // and the check on (200,50,50) would fail.
    for (int press = 0; press < 2; ++press) {
        shown.click(CRecolorDlg::ButtonRecolour);
        // The result arrives through the event loop, so the test has to run it until the work is
        // over.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.dialog.IsWorking(); }));
        EXPECT_TRUE(FindControl(&shown.dialog, CRecolorDlg::ButtonRecolour)->isEnabled());
        EXPECT_EQ(shown.dialog.DominantColour(), qRgb(200, 50, 50));
        EXPECT_EQ(shown.dialog.Result().pixel(0, 0), qRgb(50, 50, 200)) << press;
        EXPECT_EQ(shown.dialog.Result().pixel(1, 1), qRgb(25, 100, 255)) << press;
    }
    // A cancelled chooser changes nothing; "确定" greys the reference and keeps the dialog open.
    answer.reset();
    shown.click(CRecolorDlg::ButtonRecolour);
    EXPECT_EQ(shown.dialog.Result().pixel(1, 1), qRgb(25, 100, 255));
    shown.click(CRecolorDlg::ButtonGrey);
    EXPECT_TRUE(shown.dialog.isVisible());
    // 0.3 * 200 + 0.59 * 50 + 0.11 * 50 = 95.
    EXPECT_EQ(shown.dialog.Reference().pixel(0, 0), qRgb(95, 95, 95));
    shown.dialog.close();
    EXPECT_EQ(region.picture, original);
    EXPECT_EQ(region.writes, 0);
}

TEST(FabricRecolour, TheRecolourRunsBesideTheWindowAndHidingTheDialogStopsIt)
{
    RegionStandIn region;
    QImage picture(1200, 800, QImage::Format_ARGB32);
    picture.fill(qRgb(200, 50, 50));
    region.picture = EncodedPicture(picture);
    Shown<CRecolorDlg> shown(region);
    shown.dialog.m_chooseColour = [](COLORREF, QWidget *) { return std::optional<COLORREF>(0xC83232); };
    auto *recolour = FindControl(&shown.dialog, CRecolorDlg::ButtonRecolour);
    auto *progress = shown.dialog.findChild<QProgressBar *>();
    ASSERT_NE(progress, nullptr);
    EXPECT_FALSE(progress->isVisible());
    // Until the event loop hands the result over, the run is under way: the bar shows and the
    // work buttons wait, whatever the worker's pace.
    shown.click(CRecolorDlg::ButtonRecolour);
    EXPECT_TRUE(shown.dialog.IsWorking());
    EXPECT_TRUE(progress->isVisible());
    EXPECT_FALSE(recolour->isEnabled());
    EXPECT_FALSE(FindControl(&shown.dialog, CRecolorDlg::ButtonGrey)->isEnabled());
    // QPixmap::save does not create folders.
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    EXPECT_TRUE(shown.dialog.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-recolour-working.png")));
    // Hiding must end the run at once, before the event loop turns again.
    shown.dialog.hide();
    EXPECT_FALSE(shown.dialog.IsWorking());
    // Gives a late result of the stopped run time to arrive. It must be dropped, which leaves the
    // dominant colour at 0xFFFFFFFF, its value while no run has finished.
    QTest::qWait(20);
    EXPECT_EQ(shown.dialog.DominantColour(), 0xFFFFFFFFu);
    EXPECT_TRUE(recolour->isEnabled());
    // Shown again, a run goes through.
    shown.dialog.show();
    shown.click(CRecolorDlg::ButtonRecolour);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.dialog.IsWorking(); }, 20000));
    EXPECT_EQ(shown.dialog.DominantColour(), qRgb(200, 50, 50));
    EXPECT_EQ(shown.dialog.Result().pixel(7, 7), qRgb(50, 50, 200));
    EXPECT_FALSE(progress->isVisible());
}

TEST(FabricRecolour, SoftLightAddsTheBlurPositionOnceWhateverTheNotifications)
{
    RegionStandIn region;
    region.picture = EncodedPixel(qRgb(10, 100, 250));
    const QByteArray original = region.picture;
    Shown<CSoftLightDlg> shown(region);
    ASSERT_EQ(shown.dialog.BlurSlider()->value(), 50);
    // QSlider signals only a changed value, so alternating between 60 and 40 keeps the
    // notifications coming. If the blur were added to the last result, red would go 60, 110, 160
    // instead of staying at 60.
    for (int notification = 0; notification < 6; ++notification) {
        shown.dialog.TransparencySlider()->setValue(notification % 2 ? 40 : 60);
        EXPECT_EQ(shown.dialog.Working().pixel(0, 0), qRgb(60, 150, 255)) << notification;
    }
    // Blue was clamped at 255, so taking 50 off again would give 205; getting 250 back requires
    // starting from the unbrightened picture.
    shown.dialog.BlurSlider()->setValue(0);
    EXPECT_EQ(shown.dialog.Working().pixel(0, 0), qRgb(10, 100, 250));
    // OK ends the dialog with the button's id as its result and writes nothing to the region.
    shown.click(CSoftLightDlg::ButtonOk);
    EXPECT_EQ(shown.dialog.result(), CSoftLightDlg::ButtonOk);
    EXPECT_EQ(region.picture, original);
    EXPECT_EQ(region.writes, 0);
}
