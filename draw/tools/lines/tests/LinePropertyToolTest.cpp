// The line property views with their real engines: a right click puts the line styles
// dialog's definition (or the interval decoration of the cut row) on the drag-selected curves
// and marks texts as user-set, one undo step; the reset gives curves their plain line back.
// The line styles dialog itself: its first opening, the definition it hands on and its
// reopening with the last solid row.
#include "CLineStylesDlg.h"
#include "CZqLinePropertyDelTool.h"
#include "CZqLinePropertyTool.h"
#include "LinePropertySettings.h"

#include "LineToolsFixture.h"

#include "draw/dialogs/controls/CColorSwatchButton.h"
#include "draw/dialogs/controls/CLineWidthCombo.h"
#include "draw/dialogs/controls/CSliderStatic.h"
#include "kernel/CZqCircle.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqText.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kBlue = 0x0000FF;
// In order: colour, width, pen style, transparency 6, and the two break lengths 8 and 2. The tests
// below read the same values back from the curves.
const LineDefinition kPatterned{kBlue, 2.5, 7, 6, 8, 2};

// The program's side of the line tools: its line property settings and the palette's line
// styles dialog, or a fixed definition.
struct LineHost : RecordingHost
{
    // An open dialog takes precedence over the fixed definition. With neither set the result is
    // empty, which the tool has to treat as nothing to apply.
    std::optional<LineDefinition> LineStylesDefinition() override
    {
        if (dialog)
            return dialog->GetLineDefinition();
        return definition;
    }
    // Not owned. A test that sets it must clear it before the dialog is destroyed.
    CLineStylesDlg *dialog = nullptr;
    std::optional<LineDefinition> definition;
};

struct LinePropertyFixture : FamilyFixture
{
    explicit LinePropertyFixture(const char *viewClass = "CZqLinePropertyView")
        : FamilyFixture(false, LineAndFrameworkTools())
    {
        document.SetHost(&lineHost);
        layer.DaoSaveTempFile();
        Show(QString::fromLatin1(viewClass));
    }
    // The line host dies before the base fixture's document, so the document gets the fixture's
    // own host back first.
    ~LinePropertyFixture() { document.SetHost(&host); }

    // Adds a horizontal line and selects it. Each line lies 20 units from the previous one, at y =
    // 10, 30, 50 and so on, which keeps them apart. The callback changes the curve before the
    // layer receives it.
    int AddLine(int mode, const std::function<void(CZqCurve &)> &prepare = {})
    {
        CZqCurve curve(1, 0, 1.0, 0xFFFFFF);
        curve.Add(CZqPoint(10, 10 + 20 * layer.GetCurveApt().GetSize(), 0), 1);
        curve.Add(CZqPoint(90, 10 + 20 * layer.GetCurveApt().GetSize(), 0), 1);
        curve.SetLineMode(mode, 1);
        if (prepare)
            prepare(curve);
        const int id = layer.AddCurve(curve);
        layer.GetDragInfoApt().append(GetInfoBy3Val(id, ZQ_KIND_CURVE, 0));
        return id;
    }
    // Takes the position in the layer's curve list, not the id that AddLine returns.
    CZqCurve &Curve(int index) { return layer.GetCurveApt()[index]; }
    void RightClick()
    {
        Send(ToolMessage::RButtonDown, QPoint(300, 250));
        Send(ToolMessage::RButtonUp, QPoint(300, 250));
    }
    // Counts how many of the listed states are set, so 0 means that all of them were cleared. The
    // count does not tell which one is set; where that matters, the tests ask for the state as
    // well.
    static int StatesSet(const CZqBase &element)
    {
        int set = 0;
        for (const CZqBase::State state :
             {CZqBase::StNoOutPut, CZqBase::StMustOutPut, CZqBase::StNormal, CZqBase::StBroken,
              CZqBase::StNoPiece, CZqBase::StSymmetry, CZqBase::StAllCut, CZqBase::StAssi,
              CZqBase::StNoSymmetry, CZqBase::StMidCut, CZqBase::StCut, CZqBase::StJMX})
            set += element.GetState(state) ? 1 : 0;
        return set;
    }

    LineHost lineHost;
    // Refers to the host's own settings, the ones the tools work with, so a change made here
    // reaches them. It must stay declared after the host.
    LinePropertySettings &settings = lineHost.Settings<LinePropertySettings>();
};

} // namespace

TEST(LinePropertyTool, ASolidDefinitionRestylesTheSelectionAsOneStep)
{
    LinePropertyFixture fx;
    fx.lineHost.definition = kPatterned;
    fx.settings.kind = LinePropertySettings::Solid;
    fx.AddLine(ZQ_LM_PLAIN, [](CZqCurve &c) {
        c.SetCutState(1);
        c.SetJMXState(1);
    });
    fx.AddLine(ZQ_LM_PIECE_MARKED, [](CZqCurve &c) { c.SetSymmetryState(1); });
    CZqText text;
    const int textId = fx.layer.AddText(text);
    fx.layer.GetDragInfoApt().append(GetInfoBy3Val(textId, ZQ_KIND_TEXT, 0));
    // Selected together with the curves and the text to show that the tool leaves a circle as it
    // was.
    CZqCircle circle(CZqPoint(50, 150, 0), 10);
    const int circleId = fx.layer.AddCircle(circle);
    fx.layer.GetDragInfoApt().append(GetInfoBy3Val(circleId, ZQ_KIND_CIRCLE, 0));
    // Saved after the elements are added, so that adding them is not counted in the step measured
    // from here.
    fx.layer.DaoSaveTempFile();
    const int steps = fx.layer.GetHeldUndoSteps();

    fx.RightClick();

    const CZqCurve &plain = fx.Curve(0);
    EXPECT_EQ(LinePropertyFixture::StatesSet(plain), 0);
    EXPECT_EQ(plain.GetColor(), kBlue);
    EXPECT_EQ(plain.GetPenWidth(), 2.5);
    EXPECT_EQ(plain.GetPenStyle(), 7);
    EXPECT_EQ(std::pair(plain.GetDaoBreakA(), plain.GetDaoBreakB()), std::pair(8, 2));
    EXPECT_EQ(plain.GetDaoAlpha(), 6);
    EXPECT_EQ(plain.GetLineSetInfo(), 1);
    const ST_PEN_INFO pen = plain.GetCurrentPenInfo();
    EXPECT_EQ((std::vector<double>{double(pen.style), double(pen.unused), pen.width, double(pen.color),
                                   double(pen.word5), double(pen.breakA), double(pen.breakB),
                                   double(pen.alpha), double(pen.word9)}),
              (std::vector<double>{7, 0, 2.5, double(kBlue), 0, 8, 2, 6, 0}));
    // The plain curve had its cut and JMX states removed, but its line mode stays the same; the
    // symmetric curve below goes the other way.
    EXPECT_EQ(plain.GetLineMode(), ZQ_LM_PLAIN);
    // A symmetric curve keeps its states and takes the solid bit.
    EXPECT_EQ(fx.Curve(1).GetSymmetryState(), 1);
    EXPECT_EQ(fx.Curve(1).GetLineMode(), 0x41);
    // A text gets just the mark that it was set by the user, while the circle keeps both its unset
    // mark and its colour.
    EXPECT_EQ(fx.layer.GetTextApt()[0].GetLineSetInfo(), 1);
    EXPECT_EQ(fx.layer.GetCircleApt()[0].GetLineSetInfo(), 0);
    EXPECT_EQ(fx.layer.GetCircleApt()[0].GetColor(), circle.GetColor());

    // One step covers the whole selection, however many elements changed, and the selection is
    // empty afterwards.
    EXPECT_EQ(fx.layer.GetHeldUndoSteps(), steps + 1);
    EXPECT_EQ(fx.layer.GetDragInfoApt().GetSize(), 0);
    // The applied colour, width and style are also remembered in the solid row, from which a newly
    // opened line styles dialog starts.
    EXPECT_EQ(fx.settings.solidRow.colour, kBlue);
    EXPECT_EQ(fx.settings.solidRow.width, 2.5);
    EXPECT_EQ(fx.settings.solidRow.style, 7);
    EXPECT_TRUE(fx.host.lostEdits.isEmpty());
}

TEST(LinePropertyTool, IntervalDecorationIsTheCutRowDottedAndCut)
{
    LinePropertyFixture fx;
    fx.settings.kind = LinePropertySettings::Cut;
    fx.settings.decorationMode = 1;
    fx.AddLine(ZQ_LM_INNER_LINE, [](CZqCurve &c) { c.SetNormalState(1); });
    // The host has no definition here. The interval decoration takes its values from the settings'
    // cut row, so it works without one.
    fx.RightClick();
    const CZqCurve &line = fx.Curve(0);
    // Exactly one state is left: the normal state set on the line was cleared and the cut state
    // put in its place.
    EXPECT_EQ(LinePropertyFixture::StatesSet(line), 1);
    EXPECT_EQ(line.GetCutState(), 1);
    EXPECT_EQ(line.GetColor(), 0u);
    EXPECT_EQ(line.GetPenWidth(), 0.0);
    EXPECT_EQ(line.GetPenStyle(), 2);
    EXPECT_EQ(line.GetDaoAlpha(), 10);
    EXPECT_EQ(line.GetLineMode(), 0x10200);
    EXPECT_EQ(fx.settings.interval, 1.0);
}

TEST(LinePropertyTool, NothingToApplyTakesNoStep)
{
    // Each case takes away one thing the tool needs and keeps the others, so a failure points to
    // the missing condition.
    const struct
    {
        const char *name;
        bool select;
        std::optional<LineDefinition> definition;
        bool mainWindow;
    } cases[] = {{"empty selection", false, kPatterned, true},
                 {"no definition ever loaded", true, std::nullopt, true},
                 {"no main window", true, kPatterned, false}};
    for (const auto &c : cases) {
        LinePropertyFixture fx;
        fx.settings.kind = LinePropertySettings::Solid;
        fx.lineHost.definition = c.definition;
        fx.lineHost.mainWindow = c.mainWindow;
        fx.AddLine(ZQ_LM_PLAIN);
        // AddLine selects what it adds, so the case without a selection has to clear it again.
        if (!c.select)
            fx.layer.GetDragInfoApt().RemoveAll();
        fx.layer.DaoSaveTempFile();
        const int steps = fx.layer.GetHeldUndoSteps();
        fx.RightClick();
        EXPECT_EQ(fx.Curve(0).GetColor(), 0xFFFFFFu) << c.name;
        EXPECT_EQ(fx.layer.GetHeldUndoSteps(), steps) << c.name;
        // The remembered row must stay untouched too; otherwise the dialog would later open with
        // values that were not applied to a line.
        EXPECT_EQ(fx.settings.solidRow.width, 0.0) << c.name;
    }
}

TEST(LinePropertyTool, TheResetGivesEachKindOfLineItsPlainColourAndMode)
{
    LinePropertyFixture fx("CZqLinePropertyDelView");
    // The third mode combines the bits of the first two. The expected row shows that 0x10000 wins:
    // the line gets that colour, and the 0x20000 bit is removed from its mode. The last mode has
    // neither bit and falls back to white.
    const int modes[] = {0x10000, 0x20000, 0x30000, 1};
    for (const int mode : modes)
        fx.AddLine(mode, [](CZqCurve &c) {
            c.SetColor(kBlue);
            c.SetPenStyle(7);
            c.SetPenWidth(3.0);
            c.SetCutState(1);
            c.SetLineSetInfo(1);
        });
    fx.layer.DaoSaveTempFile();
    const int steps = fx.layer.GetHeldUndoSteps();
    fx.RightClick();
    const struct
    {
        COLORREF colour;
        int mode;
    } expected[] = {{0x5A6478, 0x10000}, {0x14BEF0, 0x20000}, {0x5A6478, 0x10000}, {0xFFFFFF, 1}};
    for (int i = 0; i < 4; ++i) {
        const CZqCurve &curve = fx.Curve(i);
        EXPECT_EQ(curve.GetColor(), expected[i].colour) << i;
        EXPECT_EQ(curve.GetLineMode(), expected[i].mode) << i;
        EXPECT_EQ(curve.GetPenStyle(), 0) << i;
        EXPECT_EQ(curve.GetPenWidth(), 1.0) << i;
        EXPECT_EQ(curve.GetLineSetInfo(), 0) << i;
        EXPECT_EQ(LinePropertyFixture::StatesSet(curve), 0) << i;
    }
    EXPECT_EQ(fx.layer.GetHeldUndoSteps(), steps + 1);
    // The first click emptied the selection, so this one finds nothing to reset and adds no step.
    fx.RightClick();
    EXPECT_EQ(fx.layer.GetHeldUndoSteps(), steps + 1) << "empty selection";
}

TEST(LineStylesDialog, OpensWithTheSolidRowAndHandsOnItsDefinition)
{
    LinePropertyFixture fx;
    auto dialog = std::make_unique<CLineStylesDlg>(fx.lineHost);
    // Answers in place of the modal colour chooser, which would otherwise block the test at the
    // click on the swatch.
    dialog->m_chooseColour = [](COLORREF, QWidget *) { return std::optional<COLORREF>(kBlue); };
    dialog->show();
    auto *width = qobject_cast<QLineEdit *>(FindControl(dialog.get(), CLineStylesDlg::WidthEditId));
    auto *swatch =
        qobject_cast<CColorSwatchButton *>(FindControl(dialog.get(), CLineStylesDlg::ColourButtonId));
    auto *styles = qobject_cast<CLineWidthCombo *>(FindControl(dialog.get(), CLineStylesDlg::PenStyleListId));
    auto *slider =
        qobject_cast<CSliderStatic *>(FindControl(dialog.get(), CLineStylesDlg::TransparencySliderId));
    ASSERT_TRUE(width && swatch && styles && slider);
    // The first opening of a run: the solid row is still zero.
    EXPECT_EQ(width->text(), QStringLiteral("0"));
    EXPECT_EQ(swatch->GetColor(), 0u);
    EXPECT_EQ(styles->count(), 7);
    EXPECT_EQ(fx.settings.kind, LinePropertySettings::Solid);

    styles->setCurrentIndex(5);
    // Setting the index from code does not emit activated, which Qt reserves for a choice by the
    // user, so the signal is sent by hand. Entry 5 brings pen style 7 and the breaks 8 and 2.
    emit styles->activated(5);
    QTest::mouseClick(swatch, Qt::LeftButton);
    width->clear();
    QTest::keyClicks(width, QStringLiteral("2.5"));
    slider->setFocus();
    // Four steps to the left bring the transparency down to the 6 of the expected definition.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(slider, Qt::Key_Left);
    QTest::qWait(20);
    EXPECT_EQ(dialog->GetLineDefinition(), kPatterned);

    // From here on the host asks the dialog itself, so the right click tests the way from the
    // controls to the curve.
    fx.lineHost.dialog = dialog.get();
    fx.AddLine(ZQ_LM_PLAIN);
    fx.RightClick();
    EXPECT_EQ(fx.Curve(0).GetPenStyle(), 7);
    EXPECT_EQ(fx.Curve(0).GetColor(), kBlue);
    // The dialog is replaced below, and the host would keep a pointer to the destroyed one.
    fx.lineHost.dialog = nullptr;

    // Reopened: the solid row's width and colour; style 7 is no entry's position, so none is
    // chosen and the list keeps its start patterns.
    dialog = std::make_unique<CLineStylesDlg>(fx.lineHost);
    dialog->show();
    // The controls belonged to the first dialog and were destroyed with it, so they are looked up
    // again in the new one.
    width = qobject_cast<QLineEdit *>(FindControl(dialog.get(), CLineStylesDlg::WidthEditId));
    swatch = qobject_cast<CColorSwatchButton *>(FindControl(dialog.get(), CLineStylesDlg::ColourButtonId));
    styles = qobject_cast<CLineWidthCombo *>(FindControl(dialog.get(), CLineStylesDlg::PenStyleListId));
    EXPECT_EQ(width->text(), QStringLiteral("2.5"));
    EXPECT_EQ(swatch->GetColor(), kBlue);
    // The list has seven entries at positions 0 to 6, so a stored style of 7 selects none. The
    // patterns are therefore 5 and 5 rather than 8 and 2, yet the definition still reports style
    // 7.
    EXPECT_EQ(styles->currentIndex(), -1);
    EXPECT_EQ(std::pair(styles->m_nDashA, styles->m_nDashB), std::pair(5, 5));
    EXPECT_EQ(dialog->GetLineDefinition().style, 7);
}
