// The decoration process dialog: its defaults and results, the name it needs, and the
// full-stop key that brings the inch fraction into the spacing in an inch unit.
#include "draw/resources/records/CDecorProcessInfoDlg.h"

#include "kernel/CZqMeasure.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The unit decides how the dialog reads the spacing and what a full stop does: with 0 it is an
// ordinary character, with 16 it opens the fraction popup in the spacing edit.
constexpr int MillimetreUnit = 0;
constexpr int SixteenthInchUnit = 16;

// A popup that chooses "'1/2" and counts its runs.
struct HalfInchPopup
{
    int runs = 0;
    // The returned function keeps a pointer to this object, so the object must outlive the dialog
    // that receives it.
    CDecorProcessInfoDlg::FractionPopup popup()
    {
        return [this](QWidget *) {
            ++runs;
            // The choice travels back through the static CZqMeasure::m_strlen, not through a
            // return value, so the text stays there after the popup has run.
            CZqMeasure::m_strlen = QStringLiteral("'1/2");
        };
    }
};

} // namespace

TEST(DecorProcessInfoDialog, OkTakesNameCountSpacingAndScaleAndNeedsAName)
{
    // Made before the dialog, so that it is in place when the first OnOK reports the empty name.
    MessageBoxRecorder boxes;
    CDecorProcessInfoDlg dialog(MillimetreUnit, {});
    dialog.Create();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("图饰工艺信息"));
    EXPECT_EQ(dialog.CountEdit()->text(), QStringLiteral("2"));
    EXPECT_EQ(dialog.SpacingEdit()->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog.ScaleEdit()->text(), QStringLiteral("0"));

    // The name edit is still empty here: exactly one message is expected, and the dialog must not
    // count as accepted.
    dialog.OnOK();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().first().text, QStringLiteral("工艺名称不能为空"));
    EXPECT_NE(dialog.result(), CDecorProcessInfoDlg::ResultOk);

    dialog.NameEdit()->setText(QStringLiteral("花"));
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    dialog.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-decor-process-info.png"));
    // The same dialog is confirmed again, which shows that a refused OK leaves it usable. Count,
    // spacing and scale were not touched, so the results are the defaults.
    dialog.OnOK();
    EXPECT_EQ(dialog.result(), CDecorProcessInfoDlg::ResultOk);
    EXPECT_EQ(dialog.m_strName, QStringLiteral("花"));
    EXPECT_EQ(dialog.m_nCount, 2);
    EXPECT_EQ(dialog.m_dSpacing, 0.0);
    EXPECT_EQ(dialog.m_dScale, 0.0);
}

TEST(DecorProcessInfoDialog, TypedValuesAreReadInTheDialogsUnit)
{
    struct TypedCase
    {
        const char *count;
        const char *spacing;
        const char *scale;
        // What the edits hold after typing, then the results.
        const char *countShown;
        const char *scaleShown;
        int countValue;
        double spacingValue;
        double scaleValue;
    };
    // In this unit the spacing comes back as ten times the typed number (2.5 gives 25.0), while
    // the scale comes back as typed (1.5). An empty count or scale, and letters in the spacing,
    // all read as 0.
    const TypedCase cases[] = {
        {"7", "2.5", "1.5", "7", "1.5", 7, 25.0, 1.5},
        // Count takes digits only, the scale one decimal point.
        {"1a2", "0", "1.2.5", "12", "1.25", 12, 0.0, 1.25},
        {"", "abc", "", "", "", 0, 0.0, 0.0},
    };
    for (const TypedCase &step : cases) {
        CDecorProcessInfoDlg dialog(MillimetreUnit, {});
        dialog.Create();
        // OnOK refuses a dialog without a name, so each case gets one although the name is not
        // under test.
        dialog.NameEdit()->setText(QStringLiteral("花"));
        // The edits start with defaults, and typed keys would join them: 7 typed into the count
        // would stand next to its 2.
        for (QLineEdit *edit : {dialog.CountEdit(), dialog.SpacingEdit(), dialog.ScaleEdit()})
            edit->clear();
        // The keys are sent one by one because setText would go past the edit's filtering of
        // single characters, which is what turns 1a2 into 12.
        QTest::keyClicks(dialog.CountEdit(), QString::fromUtf8(step.count));
        QTest::keyClicks(dialog.SpacingEdit(), QString::fromUtf8(step.spacing));
        QTest::keyClicks(dialog.ScaleEdit(), QString::fromUtf8(step.scale));
        EXPECT_EQ(dialog.CountEdit()->text(), QLatin1String(step.countShown)) << step.count;
        EXPECT_EQ(dialog.ScaleEdit()->text(), QLatin1String(step.scaleShown)) << step.scale;
        dialog.OnOK();
        EXPECT_EQ(dialog.m_nCount, step.countValue) << step.count;
        EXPECT_DOUBLE_EQ(dialog.m_dSpacing, step.spacingValue) << step.spacing;
        EXPECT_DOUBLE_EQ(dialog.m_dScale, step.scaleValue) << step.scale;
    }
}

TEST(DecorProcessInfoDialog, FullStopBringsTheInchFractionIntoTheSpacingOnly)
{
    struct KeyCase
    {
        int unit;
        int edit;
        Qt::KeyboardModifiers keypad;
        const char *before;
        const char *after;
        int popupRuns;
    };
    // A whole number keeps its place before the fraction: 3 becomes 3'1/2. Text that already holds
    // a fraction, such as 3'1/2 or 1/4, counts as no whole number and becomes 0'1/2. In the inch
    // unit the full stop is swallowed in the name and scale edits, without a popup; in the
    // millimetre unit it is typed as usual.
    const KeyCase cases[] = {
        {SixteenthInchUnit, CDecorProcessInfoDlg::SpacingId, {}, "3", "3'1/2", 1},
        {SixteenthInchUnit, CDecorProcessInfoDlg::SpacingId, Qt::KeypadModifier, "3", "3'1/2", 1},
        {SixteenthInchUnit, CDecorProcessInfoDlg::SpacingId, {}, "3'1/2", "0'1/2", 1},
        {SixteenthInchUnit, CDecorProcessInfoDlg::SpacingId, {}, "1/4", "0'1/2", 1},
        {SixteenthInchUnit, CDecorProcessInfoDlg::NameId, {}, "花", "花", 0},
        {SixteenthInchUnit, CDecorProcessInfoDlg::ScaleId, {}, "1", "1", 0},
        {MillimetreUnit, CDecorProcessInfoDlg::SpacingId, {}, "3", "3.", 0},
        {MillimetreUnit, CDecorProcessInfoDlg::NameId, {}, "a", "a.", 0},
    };
    for (const KeyCase &step : cases) {
        // A new popup for each case starts its count at 0, and being declared before the dialog it
        // is destroyed after it.
        HalfInchPopup popup;
        CDecorProcessInfoDlg dialog(step.unit, popup.popup());
        dialog.Create();
        QLineEdit *edit = step.edit == CDecorProcessInfoDlg::SpacingId ? dialog.SpacingEdit()
                          : step.edit == CDecorProcessInfoDlg::NameId  ? dialog.NameEdit()
                                                                       : dialog.ScaleEdit();
        // setText leaves the cursor at the end, so an ordinary full stop is appended: 3 becomes 3.
        edit->setText(QString::fromUtf8(step.before));
        QTest::keyClick(edit, Qt::Key_Period, step.keypad);
        EXPECT_EQ(edit->text(), QString::fromUtf8(step.after)) << step.before;
        EXPECT_EQ(popup.runs, step.popupRuns) << step.before;
        // After the popup the dialog has replaced the whole text, so the cursor must stand behind
        // the fraction for typing to go on there.
        if (step.popupRuns) {
            EXPECT_EQ(edit->cursorPosition(), edit->text().size()) << step.before;
        }
    }
}
