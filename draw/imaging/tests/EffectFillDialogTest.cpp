// The effect-fill brush dialog over a stand-in for the effect fill's selected region: each radio
// and swatch writes only its own member, as one undo step, and the colours carry over to the
// next dialog of the run.
#include "CEffectFillDlg.h"
#include "EffectFillContext.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CColorSwatchButton.h"
#include "kernel/FillColorRegion.h"

#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Plays the context the dialog edits through: clearing selected makes the region null, commits
// counts the undo steps, and last keeps the brush colours that one dialog leaves for the next.
struct EffectRegionStandIn : EffectFillContext
{
    FillColorRegion region;
    bool selected = true;
    int commits = 0;
    EffectBrush last;

    FillColorRegion *SelectedEffectRegion() override { return selected ? &region : nullptr; }
    void CommitBrushEdit() override { ++commits; }
    EffectBrush &LastColours() override { return last; }
    QRect MainWindowFrame() const override { return {}; }
};

// COLORREF keeps red in the low byte and blue in the third, the reverse of QRgb.
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kGreen = 0x00FF00;

struct EffectDialogFixture
{
    EffectDialogFixture()
    {
        // The start values are mode 2, red and blue. The changes tested below move away from them,
        // so an untouched member can be recognised.
        context.region.fillKind = FillColorRegion::KindEffect;
        context.region.brushMode = 2;
        context.region.fillColor = kRed;
        context.region.edgeColor = int(kBlue);
    }
    std::unique_ptr<CEffectFillDlg> open()
    {
        auto dialog = std::make_unique<CEffectFillDlg>(context);
        // The chooser is replaced so that no modal window opens: it notes the colour it was
        // offered and returns answer, where an empty optional means cancelled. The lambda holds
        // this, so the fixture must outlive the dialog.
        dialog->m_chooseColour = [this](COLORREF current, QWidget *) {
            offered << current;
            return answer;
        };
        dialog->show();
        return dialog;
    }
    template <typename Control> Control *control(CEffectFillDlg &dialog, int id)
    {
        // The cast is unchecked, so Control must be the type, or a base of the type, that the id
        // really has.
        return static_cast<Control *>(FindControl(&dialog, id));
    }

    EffectRegionStandIn context;
    std::optional<COLORREF> answer;
    QList<COLORREF> offered;
};

} // namespace

TEST(EffectFillDialog, EachControlWritesOnlyItsOwnMemberOfTheSelectedRegionAsOneStep)
{
    struct Change
    {
        const char *what;
        int control;
        std::optional<COLORREF> answer;
        int brushMode;
        COLORREF centre;
        int edge;
        int commits;
    };
    // Each row lists the whole expected state, so a control that also wrote a neighbour's member
    // fails. The cancelled chooser must leave zero commits.
    const Change changes[] = {
        {"radial", CEffectFillDlg::KindRadios[1], std::nullopt, 1, kRed, int(kBlue), 1},
        {"sand-blast", CEffectFillDlg::KindRadios[3], std::nullopt, 3, kRed, int(kBlue), 1},
        {"centre green", CEffectFillDlg::CentreSwatch, kGreen, 2, kGreen, int(kBlue), 1},
        {"edge green", CEffectFillDlg::EdgeSwatch, kGreen, 2, kRed, int(kGreen), 1},
        {"chooser cancelled", CEffectFillDlg::CentreSwatch, std::nullopt, 2, kRed, int(kBlue), 0},
    };
    for (const Change &change : changes) {
        SCOPED_TRACE(change.what);
        // A new fixture for each case brings back the start values and a commit count of zero.
        EffectDialogFixture fx;
        fx.answer = change.answer;
        auto dialog = fx.open();
        QTest::mouseClick(fx.control<QAbstractButton>(*dialog, change.control), Qt::LeftButton);
        EXPECT_EQ(fx.context.region.brushMode, change.brushMode);
        EXPECT_EQ(fx.context.region.fillColor, change.centre);
        EXPECT_EQ(fx.context.region.edgeColor, change.edge);
        EXPECT_EQ(fx.context.commits, change.commits);
    }
}

TEST(EffectFillDialog, WithoutASelectedRegionNothingIsWrittenButTheControlsKeepTheChoice)
{
    EffectDialogFixture fx;
    fx.context.selected = false;
    fx.answer = kGreen;
    auto dialog = fx.open();
    QTest::mouseClick(fx.control<QRadioButton>(*dialog, CEffectFillDlg::KindRadios[1]), Qt::LeftButton);
    QTest::mouseClick(fx.control<CColorSwatchButton>(*dialog, CEffectFillDlg::CentreSwatch), Qt::LeftButton);
    // The region object still exists but is not handed out, so its start values prove that nothing
    // reached it, while Brush() reports what the controls hold.
    EXPECT_EQ(fx.context.region.brushMode, 2);
    EXPECT_EQ(fx.context.region.fillColor, kRed);
    EXPECT_EQ(fx.context.commits, 0);
    EXPECT_EQ(dialog->Brush().mode, 1);
    EXPECT_EQ(dialog->Brush().centre, kGreen);
}

TEST(EffectFillDialog, ASecondDialogShowsTheLastColoursAndTheLinearBrush)
{
    EffectDialogFixture fx;
    fx.answer = kGreen;
    {
        auto first = fx.open();
        // The region is at mode 2 with a red centre, yet the dialog opens on the first kind and on
        // the last colours, which are still 0.
        EXPECT_TRUE(fx.control<QRadioButton>(*first, CEffectFillDlg::KindRadios[0])->isChecked());
        EXPECT_EQ(fx.control<CColorSwatchButton>(*first, CEffectFillDlg::CentreSwatch)->GetColor(), 0u);
        // This choice of kind must not reach the second dialog, unlike the two colours.
        QTest::mouseClick(fx.control<QRadioButton>(*first, CEffectFillDlg::KindRadios[2]), Qt::LeftButton);
        QTest::mouseClick(fx.control<CColorSwatchButton>(*first, CEffectFillDlg::CentreSwatch),
                          Qt::LeftButton);
        // The chooser reads answer at the click, so changing it here gives the edge another colour
        // than the centre.
        fx.answer = kBlue;
        QTest::mouseClick(fx.control<CColorSwatchButton>(*first, CEffectFillDlg::EdgeSwatch), Qt::LeftButton);
    }
    // The chooser starts from the swatch's colour.
    EXPECT_EQ(fx.offered, (QList<COLORREF>{0, 0}));
    // The first dialog is already destroyed here, so the colours must have been kept outside it.
    auto second = fx.open();
    EXPECT_TRUE(fx.control<QRadioButton>(*second, CEffectFillDlg::KindRadios[0])->isChecked());
    EXPECT_EQ(fx.control<CColorSwatchButton>(*second, CEffectFillDlg::CentreSwatch)->GetColor(), kGreen);
    EXPECT_EQ(fx.control<CColorSwatchButton>(*second, CEffectFillDlg::EdgeSwatch)->GetColor(), kBlue);
    EXPECT_EQ(second->Brush().mode, 0);
    second->grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-effect-fill-dialog.png"));
}
