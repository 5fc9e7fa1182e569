/*
 * Runs the option dialogs without a user: the tests create a dialog, set its controls by number,
 * click a button where needed and compare the dialog's result, its members and, for the fill
 * colour, the global application object. Inputs such as a mode member, a language file or a colour
 * chooser are put in place before Create, because texts and states are read right after it.
 */
#include "CDxfSetDlg.h"
#include "CPartLabelSetDlg.h"
#include "CSelectFillDlg.h"
#include "GbkLanguageFile.h"

#include "draw/dialogs/ControlId.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/DrawStrings.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

template <typename Widget> Widget *optionControl(const QWidget &dialog, int id)
{
    return qobject_cast<Widget *>(FindControl(&dialog, id));
}

void optionDlgSaveShot(QWidget &dialog, const char *name)
{
    dialog.show();
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    dialog.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/") + QLatin1String(name));
}

class OptionDialogs : public ::testing::Test
{
protected:
    void SetUp() override { RegisterDrawStrings(); }
};

TEST_F(OptionDialogs, DxfModeByButton)
{
    struct OptionDlgCase
    {
        int radio;
        int button;
        int result;
        int mode;
    };
    // Radio 0 leaves the preset 1505 ticked, which button 1120 turns into mode 0; 1506 gives mode
    // 1. Button 1103 yields 0 even with 1506 ticked, so leaving that way ends in mode 0 and not in
    // the initial -1.
    for (const OptionDlgCase &test : {OptionDlgCase{0, 1120, 1120, 0}, OptionDlgCase{1506, 1120, 1120, 1},
                                      OptionDlgCase{1506, 1103, 1103, 0}}) {
        CDxfSetDlg dialog;
        EXPECT_EQ(dialog.m_nDxfMode, -1);
        dialog.Create();
        EXPECT_TRUE(optionControl<QRadioButton>(dialog, 1505)->isChecked());
        if (test.radio)
            optionControl<QRadioButton>(dialog, test.radio)->setChecked(true);
        optionControl<QPushButton>(dialog, test.button)->click();
        EXPECT_EQ(dialog.result(), test.result);
        EXPECT_EQ(dialog.m_nDxfMode, test.mode) << test.radio << " " << test.button;
    }
    CDxfSetDlg shown;
    optionDlgSaveShot(shown, "dxf-set-1098.png");
}

TEST_F(OptionDialogs, DxfTakesLanguageTexts)
{
    // The section is the dialog's number; within it the key equal to that number sets the caption
    // and other keys name controls. 1505 has no entry and keeps its built-in text.
    GbkLanguageFile language(QStringLiteral("[1098]\r\n1098=DXF\r\n1506=保形\r\n"));
    ASSERT_TRUE(language.written());
    CDxfSetDlg dialog;
    dialog.Create();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("DXF"));
    EXPECT_EQ(optionControl<QRadioButton>(dialog, 1506)->text(), QStringLiteral("保形"));
    EXPECT_EQ(optionControl<QRadioButton>(dialog, 1505)->text(), QStringLiteral("最大可编辑"));
}

TEST_F(OptionDialogs, PartLabelTextsByArrayMode)
{
    struct OptionDlgCase
    {
        int arrayMode;
        QString caption;
        QString partMode;
    };
    for (const OptionDlgCase &test :
         {OptionDlgCase{0, QStringLiteral("配件标注参数设置"), QStringLiteral("配件模式")},
          OptionDlgCase{1, QStringLiteral("线上阵列参数设置"), QStringLiteral("阵列模式")}}) {
        CPartLabelSetDlg dialog;
        // Set before Create, as the caption and the text of 1435 depend on it.
        dialog.m_bArrayMode = test.arrayMode;
        dialog.Create();
        EXPECT_EQ(dialog.windowTitle(), test.caption);
        EXPECT_EQ(optionControl<QCheckBox>(dialog, 1435)->text(), test.partMode);
        EXPECT_TRUE(optionControl<QCheckBox>(dialog, 1435)->isChecked());
        EXPECT_TRUE(optionControl<QCheckBox>(dialog, 1436)->isChecked());
        if (test.arrayMode)
            optionDlgSaveShot(dialog, "part-label-set-1193.png");
    }
}

TEST_F(OptionDialogs, PartLabelOkTakesValuesExceptOnTheBackstage)
{
    // With 1436 unticked, a normal OK stores 0, closes the dialog and returns IDOK. On the
    // backstage the same click leaves the member at 1, the dialog open and the result at 0.
    for (bool backstage : {false, true}) {
        CPartLabelSetDlg dialog;
        dialog.m_bBackstageMode = backstage;
        dialog.Create();
        dialog.show();
        optionControl<QCheckBox>(dialog, 1436)->setChecked(false);
        optionControl<QPushButton>(dialog, IDOK)->click();
        EXPECT_EQ(dialog.m_bAutoVertical, backstage ? 1 : 0);
        EXPECT_EQ(dialog.isVisible(), backstage);
        EXPECT_EQ(dialog.result(), backstage ? 0 : IDOK);
    }
}

TEST_F(OptionDialogs, SelectFillStoresTheBrushColourInTheApplication)
{
    theApp.m_crCurrentFill = 0x010203;
    theApp.m_nCurrentFillMode = 0;
    {
        CSelectFillDlg dialog;
        QList<COLORREF> offered;
        // Takes the place of the modal colour dialog and records the colour it would start with.
        // An empty optional means that the user cancelled.
        dialog.m_chooseColour = [&offered](COLORREF current, QWidget *) {
            offered.append(current);
            return std::optional<COLORREF>();
        };
        dialog.Create();
        dialog.show();
        optionControl<QPushButton>(dialog, 1044)->click();
        optionControl<QPushButton>(dialog, 1042)->click();
        // The two clicks ask for a colour only once. Since that choice is cancelled, the dialog
        // stays open with mode 0, and neither it nor the application takes a colour.
        EXPECT_EQ(offered, QList<COLORREF>{0x00FFFF});
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.m_nFillMode, 0);
        EXPECT_EQ(dialog.m_crFill, 0xFFFFFFu);
        EXPECT_EQ(theApp.m_crCurrentFill, 0x010203u);
        EXPECT_EQ(theApp.m_nCurrentFillMode, 0);
        optionDlgSaveShot(dialog, "select-fill-286.png");
    }
    CSelectFillDlg dialog;
    // A chosen colour closes the dialog with IDOK at once and sets mode 1 together with the colour
    // in the application.
    dialog.m_chooseColour = [](COLORREF, QWidget *) { return std::optional<COLORREF>(0x3366CC); };
    dialog.Create();
    optionControl<QPushButton>(dialog, 1042)->click();
    EXPECT_EQ(dialog.result(), IDOK);
    EXPECT_EQ(dialog.m_nFillMode, 1);
    EXPECT_EQ(theApp.m_crCurrentFill, 0x3366CCu);
    EXPECT_EQ(theApp.m_nCurrentFillMode, 1);
}

} // namespace
