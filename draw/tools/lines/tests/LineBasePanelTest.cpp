// The line base panel over a sewing-mark view: each style pick, colour change and typed
// length switches to the sewing marks once and hands the ten values to the view's engine;
// the scroll shows styles 1 to 4 on the same buttons; a length that is no whole number is
// refused and the old one handed on; the slider alone and a program without a drawing hand
// nothing on.
#include "CLineBaseDlg.h"
#include "CLineStylesDlg.h"
#include "SewMarkSettings.h"

#include "LineToolsFixture.h"

#include "draw/dialogs/controls/CColorButton.h"
#include "draw/dialogs/controls/CSliderStatic.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QDir>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <array>

#include <gtest/gtest.h>

namespace {

using MarkValues = std::array<int, 10>;

// Takes the place of the sewing-mark engine and stores what it is handed. It derives from the
// settings interface as well as from the tool class, so the panel can reach it as it would the
// real engine.
class MarkRecorder : public CZqToolObject, public SewMarkSettings
{
public:
    int GetOpMode() const override { return 11092; }
    void SetMarkParameters(int style0, int style1, int style2, int style3, int style4, int style5,
                           int stitchSpacing, int markSpacing, int colour, int transparency) override
    {
        // Keeps the order of the parameters, which the tests index directly: 0 to 5 are the style
        // values, 6 the stitch spacing, 7 the mark spacing, 8 the colour and 9 the transparency.
        calls.append({style0, style1, style2, style3, style4, style5, stitchSpacing, markSpacing, colour,
                      transparency});
    }
    QList<MarkValues> calls;
};

// The recorder is entered under the engine's class name, so the view creates it as its member. The
// first panel test asserts that this worked before it relies on the recorder.
ToolMakers MarkTools()
{
    ToolMakers makers;
    makers.Add<MarkRecorder>(QStringLiteral("CZqSewMarkTool"));
    LineTools::RegisterTools(makers);
    ViewTools::RegisterTools(makers);
    return makers;
}

struct PanelHost : RecordingHost
{
    // Counts the switch and makes the sewing-mark view the active one, so that a panel asking for
    // the active view afterwards finds the recorder's view.
    void StartSewMark() override
    {
        ++switches;
        activeView = sewMarkView;
        activeClass = QStringLiteral("CZqSewMarkView");
    }
    void HighlightPaletteEntry(int entry) override { highlighted = entry; }
    CQoBaseView *sewMarkView = nullptr;
    int switches = 0;
    int highlighted = -1;
};

struct PanelFixture : FamilyFixture
{
    PanelFixture() : FamilyFixture(false, MarkTools())
    {
        // The panel's host replaces the fixture's before the view is shown, so that the document
        // and the panel talk to the same host.
        document.SetHost(&panelHost);
        Show(QStringLiteral("CZqSewMarkView"));
        panelHost.sewMarkView = view.get();
        panelHost.activeView = view.get();
        // Stands in for the modal colour chooser. It reads the member when called, so a test can
        // change the answer between clicks; an empty value means the chooser was cancelled.
        panel.m_chooseColour = [this](COLORREF, QWidget *) { return chosen; };
        panel.Create();
        panel.show();
        recorder = view->MemberAs<MarkRecorder>(QStringLiteral("E"));
    }
    // The panel's host is destroyed before the base fixture and its document. Without this line
    // the document would be left pointing at a dead host.
    ~PanelFixture() { document.SetHost(&host); }
    void Click(int id) { QTest::mouseClick(FindControl(&panel, id), Qt::LeftButton); }
    QString Text(int id) { return qobject_cast<QLineEdit *>(FindControl(&panel, id))->text(); }
    QScrollBar *Scroll()
    {
        return qobject_cast<QScrollBar *>(FindControl(&panel, CLineBaseDlg::ScrollBarId));
    }

    // Must stay declared before the panel, which is constructed with it and has to be destroyed
    // first.
    PanelHost panelHost;
    CLineBaseDlg panel{panelHost};
    std::optional<COLORREF> chosen;
    MarkRecorder *recorder = nullptr;
};

} // namespace

TEST(LineBasePanel, APickHandsTheStyleAndLengthsToTheSewingMarks)
{
    PanelFixture fx;
    ASSERT_NE(fx.recorder, nullptr);
    EXPECT_EQ(fx.Text(CLineBaseDlg::StitchLengthId), QStringLiteral("0"));
    EXPECT_FALSE(FindControl(&fx.panel, CLineBaseDlg::PenWidthId)->isEnabled());

    fx.Click(CLineBaseDlg::FirstSampleButtonId + 1);
    EXPECT_EQ(fx.Text(CLineBaseDlg::StitchLengthId), QStringLiteral("5"));
    EXPECT_EQ(fx.Text(CLineBaseDlg::SeamDistanceId), QStringLiteral("8"));
    ASSERT_EQ(fx.recorder->calls.size(), 1);
    EXPECT_EQ(fx.recorder->calls.back(), (MarkValues{8, 6, 0, 1, 0, 5, 5, 8, 0, 10}));
    EXPECT_EQ(fx.panelHost.switches, 1);
    EXPECT_EQ(fx.panelHost.highlighted, CLineBaseDlg::SewMarkPaletteEntry);

    // Down twice stops at position 1; the first button now shows style 1.
    fx.Scroll()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    fx.Scroll()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(fx.panel.FirstShownStyle(), 1);
    // With the scroll at 1, button 0 stands for style 0 + 1 = 1 and hands on the same ten values
    // as button 1 did before. Button 3 stands for style 4.
    fx.Click(CLineBaseDlg::FirstSampleButtonId);
    EXPECT_EQ(fx.recorder->calls.back(), (MarkValues{8, 6, 0, 1, 0, 5, 5, 8, 0, 10}));
    fx.Click(CLineBaseDlg::FirstSampleButtonId + 3);
    EXPECT_EQ(fx.recorder->calls.back(), (MarkValues{8, 10, 5, 3, 0, 5, 5, 8, 0, 10}));
    // Three picks and three calls: scrolling by itself hands nothing on.
    EXPECT_EQ(fx.recorder->calls.size(), 3);
}

TEST(LineBasePanel, ColoursMoveOnAndACancelledChooserHandsNothingOn)
{
    PanelFixture fx;
    // Two different colours show the shift: the second choice moves the first one, 0x00FF00, into
    // the old colour and becomes the new one.
    for (const COLORREF colour : {COLORREF(0x00FF00), COLORREF(0x0000FF)}) {
        fx.chosen = colour;
        fx.Click(CLineBaseDlg::NewColourButtonId);
    }
    EXPECT_EQ(fx.panel.OldColour(), 0x00FF00u);
    EXPECT_EQ(fx.panel.NewColour(), 0x0000FFu);
    auto *oldButton = qobject_cast<CColorButton *>(FindControl(&fx.panel, CLineBaseDlg::OldColourButtonId));
    EXPECT_EQ(oldButton->GetColor(), 0x00FF00u);
    ASSERT_EQ(fx.recorder->calls.size(), 2);
    EXPECT_EQ(fx.recorder->calls.back()[8], 0x0000FF);
    fx.chosen.reset();
    fx.Click(CLineBaseDlg::NewColourButtonId);
    EXPECT_EQ(fx.recorder->calls.size(), 2);
    EXPECT_EQ(fx.panel.NewColour(), 0x0000FFu);
}

TEST(LineBasePanel, ATypedLengthNotifiesAndANonNumberKeepsTheOldValue)
{
    PanelFixture fx;
    fx.Click(CLineBaseDlg::FirstSampleButtonId + 1);
    auto *stitch = qobject_cast<QLineEdit *>(FindControl(&fx.panel, CLineBaseDlg::StitchLengthId));
    // Selected first so that the 7 replaces the 5 from the style pick; otherwise the digits would
    // join into another number.
    stitch->selectAll();
    QTest::keyClicks(stitch, QStringLiteral("7"));
    EXPECT_EQ(fx.recorder->calls.back()[6], 7);
    MessageBoxRecorder boxes;
    // Deleting the single digit leaves an empty field, which is no whole number. One message box
    // appears and the last values handed on still carry 7.
    QTest::keyClick(stitch, Qt::Key_Backspace);
    EXPECT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(fx.recorder->calls.back()[6], 7);
    const int calls = fx.recorder->calls.size();

    // The slider alone hands nothing on; its position travels with the next notification.
    auto *slider = qobject_cast<CSliderStatic *>(FindControl(&fx.panel, CLineBaseDlg::TransparencySliderId));
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Left);
    // Gives a delayed notification time to arrive, so that an unchanged count really means that
    // none was sent.
    QTest::qWait(20);
    EXPECT_EQ(fx.recorder->calls.size(), calls);
    fx.Click(CLineBaseDlg::FirstSampleButtonId);
    // One step to the left takes the transparency from 10 to 9, and the value goes out with the
    // style pick.
    EXPECT_EQ(fx.recorder->calls.back()[9], 9);
}

TEST(LineBasePanel, WithoutAToolViewNothingSwitches)
{
    PanelFixture fx;
    fx.panelHost.activeView = nullptr;
    MessageBoxRecorder boxes;
    // The pick still fills in the panel's own lengths. What is left out, without a message, is the
    // switch and the handing on.
    fx.Click(CLineBaseDlg::FirstSampleButtonId + 2);
    EXPECT_EQ(fx.Text(CLineBaseDlg::StitchLengthId), QStringLiteral("5"));
    EXPECT_EQ(fx.panelHost.switches, 0);
    EXPECT_TRUE(fx.recorder->calls.isEmpty());
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST(LineBasePanel, PicturesOfThePanelAndTheLineStylesDialog)
{
    PanelFixture fx;
    fx.Click(CLineBaseDlg::FirstSampleButtonId + 1);
    // Saving a picture does not create missing folders, so the directory is made first. The test
    // checks that the files can be written, not what they show.
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    EXPECT_TRUE(fx.panel.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-line-base-panel.png")));
    CLineStylesDlg styles(fx.panelHost);
    styles.show();
    EXPECT_TRUE(styles.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-line-styles.png")));
}
