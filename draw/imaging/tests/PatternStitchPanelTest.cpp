// The pattern-stitch panel: its start values, typed row values taken at two thirds, the rows'
// enabled fields by line type, templates saved, found and chosen by name, the stitch buttons'
// editor, and the settings the pattern-stitch tool reads.
#include "draw/imaging/CDaoHuaYangXDlg.h"
#include "draw/imaging/CStitchEditDlg.h"

#include "draw/dialogs/ClassRunner.h"
#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CDrawItemCombo.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct Panel
{
    Panel()
    {
        // The chooser is replaced so that the colour button answers green without a modal window.
        dialog.m_chooseColour = [](COLORREF, QWidget *) { return std::optional<COLORREF>(0x00FF00); };
        dialog.Create();
        dialog.show();
    }
    QLineEdit *Edit(int id) { return qobject_cast<QLineEdit *>(FindControl(&dialog, id)); }
    void Type(int id, const QString &text)
    {
        // Selecting all first makes the typed keys replace the old text instead of adding to it.
        QLineEdit *edit = Edit(id);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    void ChooseType(int row, int type)
    {
        auto *combo =
            qobject_cast<CDrawItemCombo *>(FindControl(&dialog, CDaoHuaYangXDlg::Rows[size_t(row)].combo));
        // setCurrentIndex does not emit activated, which Qt sends for a user's choice, so the
        // signal is emitted by hand.
        combo->setCurrentIndex(type);
        emit combo->activated(type);
    }
    QComboBox *Names()
    {
        return qobject_cast<QComboBox *>(FindControl(&dialog, CDaoHuaYangXDlg::TemplateNameId));
    }
    void Save(const QString &name)
    {
        Names()->setCurrentText(name);
        qobject_cast<QPushButton *>(FindControl(&dialog, CDaoHuaYangXDlg::SaveButtonId))->click();
    }

    // Declared before the dialog because the dialog is given its address: members are built in
    // this order and destroyed in reverse, so the map outlives the dialog.
    CDaoHuaYangXDlg::TemplateMap templates;
    CDaoHuaYangXDlg dialog{nullptr, &templates};
};

} // namespace

TEST(PatternStitchPanel, StartsWithItsRowsAndTakesTypedValuesAtTwoThirds)
{
    Panel panel;
    const CDaoHuaYangXDlg::RowIds &row1 = CDaoHuaYangXDlg::Rows[0];
    EXPECT_EQ(panel.Edit(CDaoHuaYangXDlg::LineWidthId)->text(), QStringLiteral("1"));
    EXPECT_EQ(panel.Edit(CDaoHuaYangXDlg::LineSpacingId)->text(), QStringLiteral("10"));
    EXPECT_EQ(panel.Edit(row1.spacing)->text(), QStringLiteral("5"));
    EXPECT_EQ(panel.Edit(row1.length)->text(), QStringLiteral("6"));
    const int types[] = {2, 4, 5};
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(panel.dialog.RowRecords()[size_t(row)].kind, types[row]) << row;
    // The key joins kind, spacing, length and angle of each row as typed, not at two thirds: the
    // first row is 2, 5, 6, 0.
    EXPECT_EQ(panel.dialog.TemplateKey(), QStringLiteral("2-5-6-0-4-5-6-0-5-5-6-0-"));

    panel.Type(row1.spacing, QStringLiteral("9"));
    // Type 1 comes before the angle because type 2 leaves the angle field disabled, and a disabled
    // field takes no keys.
    panel.ChooseType(0, 1);
    panel.Type(row1.angle, QStringLiteral("90"));
    // A typed 9 is stored as 9 * 2/3 = 6 and an angle of 90 as 60; the tolerance allows for a
    // float factor that is not exactly two thirds.
    EXPECT_NEAR(panel.dialog.RowRecords()[0].spacing, 6.0000002, 1e-7);
    EXPECT_NEAR(panel.dialog.RowRecords()[0].angle, 60.000002, 1e-6);

    std::array<CLineStyleItem, 3> rows;
    // Start values that differ from the expected ones show that GetSettings writes them.
    COLORREF colour = 1;
    int width = 0, spacing = 0;
    QTest::mouseClick(FindControl(&panel.dialog, CDaoHuaYangXDlg::ColourButtonId), Qt::LeftButton);
    panel.Type(CDaoHuaYangXDlg::LineSpacingId, QStringLiteral("12"));
    panel.dialog.GetSettings(rows, colour, width, spacing);
    EXPECT_EQ(rows[0].kind, 1);
    EXPECT_EQ(rows[0].spacing, panel.dialog.RowRecords()[0].spacing);
    EXPECT_EQ(colour, 0x00FF00u);
    EXPECT_EQ(width, 1);
    // The line spacing is handed over as typed; the two-thirds rule applies to the row values.
    EXPECT_EQ(spacing, 12);
}

TEST(PatternStitchPanel, TheLineTypeEnablesTheRowsFields)
{
    Panel panel;
    const CDaoHuaYangXDlg::RowIds &row2 = CDaoHuaYangXDlg::Rows[1];
    const struct
    {
        int type;
        bool spacing, angle;
    } cases[] = {{0, false, false}, {1, true, true}, {2, true, false}, {5, true, false}};
    // Type 0 turns off the row's fields, type 1 turns them on, and types 2 and 5 leave the angle
    // off. The angle's spin control follows its field.
    for (const auto &c : cases) {
        panel.ChooseType(1, c.type);
        EXPECT_EQ(panel.dialog.RowRecords()[1].kind, c.type);
        EXPECT_EQ(panel.Edit(row2.spacing)->isEnabled(), c.spacing) << c.type;
        EXPECT_EQ(panel.Edit(row2.length)->isEnabled(), c.spacing) << c.type;
        EXPECT_EQ(panel.Edit(row2.angle)->isEnabled(), c.angle) << c.type;
        EXPECT_EQ(FindControl(&panel.dialog, row2.angleSpin)->isEnabled(), c.angle) << c.type;
    }
}

TEST(PatternStitchPanel, TemplatesAreSavedFoundAndChosenByName)
{
    Panel panel;
    const CDaoHuaYangXDlg::RowIds &row1 = CDaoHuaYangXDlg::Rows[0];
    {
        // The recorder catches message boxes while it lives, so the test does not wait for a
        // click.
        MessageBoxRecorder boxes;
        panel.Save(QString());
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("模板名称不能为空!"));
        EXPECT_TRUE(panel.templates.isEmpty());
        panel.Save(QStringLiteral("B"));
        ASSERT_EQ(boxes.boxes().size(), 2);
        EXPECT_EQ(boxes.boxes()[1].text, QStringLiteral("保存成功!"));
    }
    // Templates are stored by key with the name as the value, so two sets of numbers can share a
    // name, but one set has one name.
    EXPECT_EQ(panel.templates.value(QStringLiteral("2-5-6-0-4-5-6-0-5-5-6-0-")), QStringLiteral("B"));
    // Other numbers: the name box empties; back to the saved ones: their name shows.
    panel.Type(row1.length, QStringLiteral("7"));
    EXPECT_EQ(panel.Names()->currentText(), QString());
    {
        MessageBoxRecorder boxes;
        // Stores the numbers with length 7 under B as well, which makes two keys with that name.
        panel.Save(QStringLiteral("B"));
    }
    panel.Type(row1.length, QStringLiteral("6"));
    EXPECT_EQ(panel.Names()->currentText(), QStringLiteral("B"));
    EXPECT_EQ(panel.Names()->count(), 2);

    // Two templates named B: choosing B applies the key that sorts first ("2-5-6-0-..." before
    // "2-5-7-0-..."); colour, width and line spacing stay.
    panel.Type(row1.length, QStringLiteral("7"));
    // The third row's type and the line spacing are changed to see which of them a chosen template
    // brings back: the type returns to 5, the spacing stays at 15.
    panel.ChooseType(2, 1);
    panel.Type(CDaoHuaYangXDlg::LineSpacingId, QStringLiteral("15"));
    const int index = panel.Names()->findText(QStringLiteral("B"));
    ASSERT_GE(index, 0);
    panel.Names()->setCurrentIndex(index);
    emit panel.Names()->activated(index);
    EXPECT_EQ(panel.Edit(row1.length)->text(), QStringLiteral("6"));
    EXPECT_EQ(panel.dialog.RowRecords()[2].kind, 5);
    // Applying a template also sets the stored value: 6 * 2/3 = 4.
    EXPECT_NEAR(panel.dialog.RowRecords()[0].length, 4.0, 1e-6);
    EXPECT_EQ(panel.Edit(CDaoHuaYangXDlg::LineSpacingId)->text(), QStringLiteral("15"));

    // Saving the same numbers under a new name renames them; the old name stays listed and
    // choosing it changes nothing.
    {
        MessageBoxRecorder boxes;
        // The current numbers are those of the 2-5-6-0 template, so its name is overwritten with
        // C.
        panel.Save(QStringLiteral("C"));
    }
    EXPECT_EQ(panel.templates.value(QStringLiteral("2-5-6-0-4-5-6-0-5-5-6-0-")), QStringLiteral("C"));
    // Spacing 8 gives a key that no template has. B now names just the 2-5-7-0 template, so
    // choosing it must change the key.
    panel.Type(row1.spacing, QStringLiteral("8"));
    const QString before = panel.dialog.TemplateKey();
    emit panel.Names()->activated(panel.Names()->findText(QStringLiteral("B")));
    EXPECT_NE(panel.dialog.TemplateKey(), before) << "the other B (2-5-7-0-...) remains";
}

TEST(PatternStitchPanel, AStitchButtonTakesTheEditorsRunsOnlyOnItsOk)
{
    Panel panel;
    // Cancel runs first, while the row's entries are still empty, so runs taken over by mistake
    // would show.
    for (const int result : {CStitchEditDlg::CancelResult, CStitchEditDlg::OkButtonId}) {
        // The runner acts in place of a user at the editor: it fills in the runs and returns the
        // result under test.
        ClassRunner<CStitchEditDlg>::Set([result](CStitchEditDlg &editor) {
            editor.m_pRuns = {3, 2, 15};
            editor.m_nRuns = 3;
            return result;
        });
        qobject_cast<QPushButton *>(FindControl(&panel.dialog, CDaoHuaYangXDlg::Rows[1].stitchButton))
            ->click();
        EXPECT_EQ(panel.dialog.RowRecords()[1].dashEntries.isEmpty(), result != CStitchEditDlg::OkButtonId);
    }
    // The runner is set for the class, not for this panel, so it is cleared here to keep it from
    // later tests.
    ClassRunner<CStitchEditDlg>::Set({});
    EXPECT_EQ(panel.dialog.RowRecords()[1].dashEntries, (QList<int>{3, 2, 15}));
    EXPECT_TRUE(panel.dialog.RowRecords()[0].dashEntries.isEmpty());
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    EXPECT_TRUE(
        panel.dialog.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-pattern-stitch-panel.png")));
}
