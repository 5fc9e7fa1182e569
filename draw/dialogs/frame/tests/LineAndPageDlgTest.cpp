/*
 * Checks the sewing line and page setup dialogs through their control ids, mostly by creating them
 * without a modal loop, changing controls and reading back texts and fields. The helpers find a
 * control by number and cast it to the expected widget. Language tests install a temporary
 * language file before the dialog is created and show that one dialog ignores its texts while the
 * other takes them.
 */
#include "CPageSetDlg.h"
#include "CSewLineTypeDlg.h"

#include "GbkLanguageFile.h"
#include "draw/dialogs/ControlId.h"
#include "draw/shell/DrawStrings.h"

#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

// Gives null both for a missing id and for a control of another widget type, so a wrong type fails
// as clearly as a missing one.
template <typename Widget> Widget *control(const QWidget &dialog, int id)
{
    return qobject_cast<Widget *>(FindControl(&dialog, id));
}

// Labels are tried first, then line edits; an id that is neither must not be passed, because the
// second cast is used unchecked.
QString text(const QWidget &dialog, int id)
{
    if (auto *label = control<QLabel>(dialog, id))
        return label->text();
    return control<QLineEdit>(dialog, id)->text();
}

void saveShot(QWidget &dialog, const char *name)
{
    // QPixmap::save does not create folders, so the target folder is made first.
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    dialog.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/") + QLatin1String(name));
}

class LineAndPageDialogs : public ::testing::Test
{
protected:
    // The string table is filled before each test, ahead of any dialog that reads from it.
    void SetUp() override { RegisterDrawStrings(); }
};

TEST_F(LineAndPageDialogs, SewLineTypeOpensWithEachLineShowingItsKind)
{
    CSewLineTypeDlg dialog;
    dialog.Create();
    for (int id : {1030, 1031, 1155, 1090, 1093, 1099, 1091, 1092, 1094, 1095, 1100, 1101, 1102, 1103})
        EXPECT_NE(FindControl(&dialog, id), nullptr) << id;
    struct Line
    {
        int kindCombo, kind, firstLabel, secondLabel, firstEdit, secondEdit;
        QString first, second, firstSize, secondSize;
        bool enabled;
    };
    // One row for each sewing line, opening with kinds 0, 1 and 2. Kind 0 has no sizes, so its
    // labels and edits are empty and disabled; the other two kinds name their sizes differently
    // and bring their own defaults, 5 and 6 or 10 and 15.
    const Line lines[] = {
        {1090, 0, 1104, 1105, 1091, 1092, QString(), QString(), QString(), QString(), false},
        {1093, 1, 1106, 1107, 1094, 1095, QStringLiteral("虚线长"), QStringLiteral("实线长"),
         QStringLiteral("5"), QStringLiteral("6"), true},
        {1099, 2, 1108, 1109, 1100, 1101, QStringLiteral("折线宽"), QStringLiteral("折线高"),
         QStringLiteral("10"), QStringLiteral("15"), true}};
    for (const Line &line : lines) {
        EXPECT_EQ(control<QComboBox>(dialog, line.kindCombo)->currentIndex(), line.kind);
        EXPECT_EQ(text(dialog, line.firstLabel), line.first) << line.firstLabel;
        EXPECT_EQ(text(dialog, line.secondLabel), line.second) << line.secondLabel;
        EXPECT_EQ(text(dialog, line.firstEdit), line.firstSize);
        EXPECT_EQ(text(dialog, line.secondEdit), line.secondSize);
        EXPECT_EQ(FindControl(&dialog, line.firstEdit)->isEnabled(), line.enabled);
        EXPECT_EQ(FindControl(&dialog, line.secondEdit)->isEnabled(), line.enabled);
    }
    dialog.show();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // QRect::right() is the last pixel inside, hence the plus one. The window ends 160 pixels from
    // the right and 60 from the bottom of the screen: on a screen 1920 wide its right edge is at
    // 1760.
    EXPECT_EQ(dialog.frameGeometry().right() + 1, screen.width() - 160);
    EXPECT_EQ(dialog.frameGeometry().bottom() + 1, screen.height() - 60);
    saveShot(dialog, "sew-line-type-270.png");
    // Giving the first line kind 2 must both relabel its sizes and enable the edits that kind 0
    // had disabled.
    control<QComboBox>(dialog, 1090)->setCurrentIndex(2);
    EXPECT_EQ(text(dialog, 1104), QStringLiteral("折线宽"));
    EXPECT_TRUE(FindControl(&dialog, 1091)->isEnabled());
    // Index -1 clears the combo's selection; the labels of the last real kind have to stay.
    control<QComboBox>(dialog, 1090)->setCurrentIndex(-1);
    EXPECT_EQ(text(dialog, 1104), QStringLiteral("折线宽"));
}

TEST_F(LineAndPageDialogs, SewLineTypeKeepsTheTemplateTexts)
{
    // The section offers a caption and an OK text under the dialog's own numbers, and neither may
    // appear.
    GbkLanguageFile language(QStringLiteral("[270]\r\n270=Other\r\n1102=OK\r\n"));
    ASSERT_TRUE(language.written());
    CSewLineTypeDlg dialog;
    dialog.Create();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("车缝线型工具"));
    EXPECT_EQ(control<QPushButton>(dialog, 1102)->text(), QStringLiteral("确定"));
}

TEST_F(LineAndPageDialogs, SewLineTypeResults)
{
    struct LineAndPageDlgCase
    {
        int button;
        QString firstSize;
        int result;
        // Three numbers for each line in turn: kind, first size, second size. Edit 1094 is the
        // first size of the middle line, so the typed value lands at index 4.
        std::array<int, 9> values;
    };
    // A negative size is kept, text that is no number becomes 0, and cancelling gives -1
    // throughout, even though valid sizes were on screen.
    const LineAndPageDlgCase cases[] = {
        {1102, QStringLiteral("7"), 1102, {0, 0, 0, 1, 7, 6, 2, 10, 15}},
        {1102, QStringLiteral("-4"), 1102, {0, 0, 0, 1, -4, 6, 2, 10, 15}},
        {1102, QStringLiteral("abc"), 1102, {0, 0, 0, 1, 0, 6, 2, 10, 15}},
        {1103, QStringLiteral("7"), 1103, {-1, -1, -1, -1, -1, -1, -1, -1, -1}},
    };
    for (const LineAndPageDlgCase &test : cases) {
        CSewLineTypeDlg dialog;
        dialog.Create();
        control<QLineEdit>(dialog, 1094)->setText(test.firstSize);
        control<QPushButton>(dialog, test.button)->click();
        EXPECT_EQ(dialog.result(), test.result);
        std::array<int, 9> values{};
        for (int line = 0; line < 3; ++line) {
            values[line * 3] = dialog.m_lines[line].kind;
            values[line * 3 + 1] = dialog.m_lines[line].firstSize;
            values[line * 3 + 2] = dialog.m_lines[line].secondSize;
        }
        EXPECT_EQ(values, test.values) << test.firstSize.toStdString();
    }
}

TEST_F(LineAndPageDialogs, PageSetupPapersAndSpins)
{
    CPageSetDlg dialog;
    dialog.Create();
    for (int id : {1148, 1117, 1118, 1149, 1150, 1104, 1103})
        EXPECT_NE(FindControl(&dialog, id), nullptr) << id;
    EXPECT_EQ(text(dialog, 1117), QStringLiteral("21.0 厘米"));
    EXPECT_EQ(text(dialog, 1118), QStringLiteral("29.7 厘米"));
    EXPECT_EQ(control<QScrollBar>(dialog, 1149)->value(), 5000);
    EXPECT_EQ(dialog.m_nSpinPos2, 5000);
    struct Step
    {
        int paper;
        int spin;
        QAbstractSlider::SliderAction action;
        QString width;
        QString height;
    };
    const auto none = QAbstractSlider::SliderNoAction;
    const auto up = QAbstractSlider::SliderSingleStepAdd;
    const auto down = QAbstractSlider::SliderSingleStepSub;
    // The steps build on each other within one dialog. Spinning the height from 29.7 gives 29.8
    // written without a space before the unit, and that text stays while the width is spun from
    // 21.0 to 20.9. Choosing paper 3 keeps both numbers and writes the height with its space
    // again.
    const Step steps[] = {
        {0, 0, none, QStringLiteral("29.7 厘米"), QStringLiteral("42.0 厘米")},
        {2, 0, none, QStringLiteral("14.8 厘米"), QStringLiteral("21.0 厘米")},
        {1, 1150, up, QStringLiteral("21.0 厘米"), QStringLiteral("29.8厘米")},
        {-1, 1149, down, QStringLiteral("20.9 厘米"), QStringLiteral("29.8厘米")},
        {3, 0, none, QStringLiteral("20.9 厘米"), QStringLiteral("29.8 厘米")},
    };
    for (const Step &step : steps) {
        // Paper -1 and spin 0 mean that the step leaves that control alone. The paper is set
        // first, so a spin starts from the size of the paper just chosen.
        if (step.paper >= 0)
            control<QComboBox>(dialog, 1148)->setCurrentIndex(step.paper);
        if (step.spin)
            control<QScrollBar>(dialog, step.spin)->triggerAction(step.action);
        EXPECT_EQ(text(dialog, 1117), step.width) << step.paper << " " << step.spin;
        EXPECT_EQ(text(dialog, 1118), step.height) << step.paper << " " << step.spin;
    }
    // Typing into the edit does not reach the stored width, which stays at the 20.9 left by the
    // last spin.
    control<QLineEdit>(dialog, 1117)->setText(QStringLiteral("5"));
    EXPECT_FLOAT_EQ(dialog.m_fWidth, 20.9f);
    dialog.show();
    saveShot(dialog, "page-set-409.png");
}

TEST_F(LineAndPageDialogs, PageSetupSpinsBelowZeroAndEndsWithItsNumbers)
{
    CPageSetDlg dialog;
    dialog.Create();
    // With steps of 0.1 the width goes from 0.05 to about -0.05, shown as -0.1, then to about
    // -0.15, shown as -0.2. There is no stop at zero, and an argument of 2 lowers the width just
    // as -1 does.
    dialog.m_fWidth = 0.05f;
    dialog.OnWidthSpin(-1);
    EXPECT_EQ(text(dialog, 1117), QStringLiteral("-0.1 厘米"));
    dialog.OnWidthSpin(2);
    EXPECT_EQ(text(dialog, 1117), QStringLiteral("-0.2 厘米"));
    // A fresh dialog for each button, since the first click already ends it.
    for (int button : {1104, 1103}) {
        CPageSetDlg ending;
        ending.Create();
        control<QPushButton>(ending, button)->click();
        EXPECT_EQ(ending.result(), button == 1104 ? CPageSetDlg::ResultConfirm : CPageSetDlg::ResultCancel);
    }
}

TEST_F(LineAndPageDialogs, PageSetupTakesLanguageTexts)
{
    // Only the caption and button 1103 have entries, so button 1104 must fall back to its built-in
    // text.
    GbkLanguageFile language(QStringLiteral("[409]\r\n409=Page\r\n1103=关闭\r\n"));
    ASSERT_TRUE(language.written());
    CPageSetDlg dialog;
    dialog.Create();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Page"));
    EXPECT_EQ(control<QPushButton>(dialog, 1103)->text(), QStringLiteral("关闭"));
    EXPECT_EQ(control<QPushButton>(dialog, 1104)->text(), QStringLiteral("确定"));
}

} // namespace
