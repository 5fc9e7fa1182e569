/*
 * Exercises the system settings dialog, which shows the application's settings in numbered
 * controls and writes them back, to theApp and to Log.ini, only when button 1120 accepts them. The
 * fixture gives theApp default settings and an empty configuration folder for each test and puts
 * the old ones back afterwards. Settings a test wants shown are set before Create. Where a message
 * box or a colour choice would come up, a recorder or a callback takes its place, so no test waits
 * for a user.
 */
#include "CSysSettingDlg.h"
#include "draw/views/family/TextInputSettings.h"

#include "GbkLanguageFile.h"
#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CColorSwatchButton.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/DrawStrings.h"
#include "kernel/CZqColor.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened reads as empty, so a caller comparing contents first has to make
// sure they are not empty.
QByteArray sysSettingDlgFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// theApp with its settings at their defaults and its configuration in a folder of its own.
class SysSettingDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterDrawStrings();
        // The dialog works on the global theApp, so its state is saved first; TearDown runs even
        // after a failed assertion and restores it.
        m_savedSettings = theApp.m_settings;
        m_savedFolder = theApp.m_strConfigFolder;
        theApp.m_settings = ProgramSettings();
        theApp.m_strConfigFolder = m_config.path() + QLatin1Char('/');
    }
    void TearDown() override
    {
        theApp.m_settings = m_savedSettings;
        theApp.m_strConfigFolder = m_savedFolder;
    }

    QString logFile() const { return m_config.filePath(QStringLiteral("Log.ini")); }

    template <typename Widget> static Widget *control(const CSysSettingDlg &dialog, int id)
    {
        return qobject_cast<Widget *>(FindControl(&dialog, id));
    }
    static void click(const CSysSettingDlg &dialog, int id) { control<QAbstractButton>(dialog, id)->click(); }

    // gtest builds a new fixture for each test, so the folder starts without a Log.ini, on which
    // the check that nothing was written relies.
    QTemporaryDir m_config;
    ProgramSettings m_savedSettings;
    QString m_savedFolder;
};

TEST_F(SysSettingDialog, ControlsCarryTheirNumbersAndHiddenRowsStayHidden)
{
    CSysSettingDlg dialog;
    dialog.Create();
    for (int id : {1030, 1401, 1042, 1043, 1044, 1045, 1116, 1117, 1118, 1119, 1120, 1103,
                   1121, 1122, 1123, 1124, 1125, 1126, 1132, 1259, 1260, 1419, 1420, 1503})
        EXPECT_NE(FindControl(&dialog, id), nullptr) << id;
    dialog.show();
    // These exist but stay hidden when the dialog shows; 1117 still carries its text 0.5.
    for (int id : {1117, 1123, 1132, 1419, 1420, 1503})
        EXPECT_FALSE(FindControl(&dialog, id)->isVisible()) << id;
    EXPECT_TRUE(FindControl(&dialog, 1118)->isVisible());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("系统设置"));
    EXPECT_EQ(control<QLineEdit>(dialog, 1118)->text(), QStringLiteral("132"));
    EXPECT_EQ(control<QLineEdit>(dialog, 1117)->text(), QStringLiteral("0.5"));
    EXPECT_EQ(control<QCheckBox>(dialog, 1119)->text(), QStringLiteral("自动登录"));
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    dialog.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/sys-setting-372.png"));
}

TEST_F(SysSettingDialog, GbkLanguageFileChangesCaptionAndOneControl)
{
    // Section 372 is the dialog, and its own number keys the caption. Controls without an entry,
    // such as 1120, keep the built-in text.
    GbkLanguageFile language(QStringLiteral("[372]\r\n372=System\r\n1122=默认\r\n"));
    ASSERT_TRUE(language.written());
    CSysSettingDlg dialog;
    dialog.Create();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("System"));
    EXPECT_EQ(control<QPushButton>(dialog, 1122)->text(), QStringLiteral("默认"));
    EXPECT_EQ(control<QPushButton>(dialog, 1120)->text(), QStringLiteral("确定"));
    EXPECT_EQ(control<QCheckBox>(dialog, 1124)->text(), QStringLiteral("显示数据"));
}

TEST_F(SysSettingDialog, OkStoresIntoTheApplicationAndWritesTheFile)
{
    theApp.m_settings.bShowData = 1;
    CSysSettingDlg dialog;
    // Answers both colour buttons with 0x123456, without opening a colour dialog.
    dialog.m_chooseColour = [](COLORREF, QWidget *) { return std::optional<COLORREF>(0x123456); };
    dialog.Create();
    click(dialog, 1043);
    click(dialog, 1044);
    EXPECT_EQ(control<CColorSwatchButton>(dialog, 1043)->GetColor(), 0x123456u);
    control<QLineEdit>(dialog, 1116)->setText(QStringLiteral("-12"));
    control<QLineEdit>(dialog, 1118)->setText(QStringLiteral("7"));
    control<QCheckBox>(dialog, 1260)->setChecked(true);
    click(dialog, 1120);
    EXPECT_EQ(dialog.result(), CSysSettingDlg::ResultOk);
    const ProgramSettings &settings = theApp.m_settings;
    // One OK feeds several places: the settings, the static base colour of CZqColor and the colour
    // of the text input tool.
    EXPECT_EQ(settings.BaseClr, 0x123456u);
    EXPECT_EQ(CZqColor::s_colorBase, 0x123456u);
    EXPECT_EQ(theApp.m_toolSettings.Get<TextInputSettings>().colour, 0x123456u);
    EXPECT_EQ(settings.TextSizeSet, -12);
    EXPECT_EQ(settings.TimeSaveSet, 7);
    EXPECT_EQ(settings.LineAutoAddPt, 1);
    // The test touches no control for it, so the 1 set before Create must survive the round trip.
    EXPECT_EQ(settings.bShowData, 1);
    const QByteArray written = sysSettingDlgFileBytes(logFile());
    // Colours are written as decimal numbers: 0x123456 is 1193046, and the untouched default
    // 0xFF00FF is 16711935. Each section ends with a blank line, and lines end in CR LF.
    for (const char *section :
         {"[JMColor]\r\nJMColorSet=16711935\r\n\r\n", "[BaseColor]\r\nBaseClr=1193046\r\n\r\n",
          "[TextSize]\r\nTextSizeSet=-12\r\n\r\n", "[TimeSave]\r\nTimeSaveSet=7\r\n\r\n",
          "[LINEAUTOADDPT]\r\nLineAutoAddPt=1\r\n\r\n"})
        EXPECT_TRUE(written.contains(section)) << section;
}

TEST_F(SysSettingDialog, CancelledColourDialogKeepsTheColour)
{
    CSysSettingDlg dialog;
    dialog.m_chooseColour = [](COLORREF, QWidget *) { return std::optional<COLORREF>(); };
    dialog.Create();
    click(dialog, 1045);
    // An empty optional is a cancelled choice, so the default colour remains.
    EXPECT_EQ(control<CColorSwatchButton>(dialog, 1045)->GetColor(), 0xFF00FFu);
}

TEST_F(SysSettingDialog, RestoreDefaultsSetsTheTableAndKeepsTheRest)
{
    ProgramSettings &settings = theApp.m_settings;
    // Filled so that the button has something to replace. TimeSaveSet and bEnglishPro are not part
    // of its table and must come through unchanged.
    settings.AutoLogin = 1;
    settings.BKGClr = 0x111111;
    settings.BaseClr = 0x222222;
    settings.TextColorSet = 0x333333;
    settings.JMColorSet = 0x444444;
    settings.TextSizeSet = 12;
    settings.TextSpaceSet = 13;
    settings.ShowBasePtSet = 1;
    settings.LineAutoAddPt = 1;
    settings.nMatMove = 9;
    settings.TimeSaveSet = 20;
    settings.bShowData = 1;
    settings.bEnglishPro = 1;
    CSysSettingDlg dialog;
    dialog.Create();
    // The table is not the same as the defaults of ProgramSettings: the base colour becomes 0
    // here, while a fresh ProgramSettings has 0xFFFFFF.
    click(dialog, 1122);
    struct Shown
    {
        int id;
        QString text;
    };
    for (const Shown &edit : {Shown{1116, QStringLiteral("30")}, Shown{1125, QStringLiteral("30")},
                              Shown{1126, QStringLiteral("50")}, Shown{1118, QStringLiteral("20")}})
        EXPECT_EQ(control<QLineEdit>(dialog, edit.id)->text(), edit.text) << edit.id;
    struct Ticked
    {
        int id;
        bool on;
    };
    for (const Ticked &check : {Ticked{1119, false}, Ticked{1121, false}, Ticked{1260, false},
                                Ticked{1124, true}, Ticked{1259, true}})
        EXPECT_EQ(control<QCheckBox>(dialog, check.id)->isChecked(), check.on) << check.id;
    struct Swatch
    {
        int id;
        COLORREF colour;
    };
    for (const Swatch &swatch : {Swatch{1042, 0}, Swatch{1043, 0}, Swatch{1044, 0}, Swatch{1045, 0xFF00FF}})
        EXPECT_EQ(control<CColorSwatchButton>(dialog, swatch.id)->GetColor(), swatch.colour) << swatch.id;
    // settings refers to theApp's own object, so the checks below see what this click stored.
    click(dialog, 1120);
    EXPECT_EQ(settings.TimeSaveSet, 20);
    EXPECT_EQ(settings.bEnglishPro, 1);
    EXPECT_EQ(settings.JMColorSet, 0xFF00FFu);
    EXPECT_EQ(settings.AutoLogin, 0);
}

TEST_F(SysSettingDialog, CancelAndCloseBoxLeaveTheFileAndTheApplication)
{
    theApp.SaveSettings();
    const QByteArray before = sysSettingDlgFileBytes(logFile());
    // Guards against comparing two empty reads below.
    ASSERT_FALSE(before.isEmpty());
    // 1103 is a button; 0 stands for the close box, played by reject(). Defaults are restored and
    // a box ticked first, so there are changes to throw away.
    for (int closing : {1103, 0}) {
        CSysSettingDlg dialog;
        dialog.Create();
        click(dialog, 1122);
        control<QCheckBox>(dialog, 1119)->setChecked(true);
        if (closing)
            click(dialog, closing);
        else
            static_cast<QDialog &>(dialog).reject();
        EXPECT_EQ(sysSettingDlgFileBytes(logFile()), before) << closing;
        EXPECT_EQ(theApp.m_settings.JMColorSet, 0xFF00FFu);
        EXPECT_EQ(theApp.m_settings.BaseClr, 0xFFFFFFu);
        EXPECT_EQ(theApp.m_settings.AutoLogin, 0);
    }
}

TEST_F(SysSettingDialog, AutoLoginSetsRecordPassAndNeverClearsIt)
{
    struct SysSettingDlgStep
    {
        bool ticked;
        int autoLogin;
        int recordPass;
    };
    // The second pass builds on the first: unticking clears AutoLogin, but RecordPass keeps the 1
    // set before.
    for (const SysSettingDlgStep &step : {SysSettingDlgStep{true, 1, 1}, SysSettingDlgStep{false, 0, 1}}) {
        CSysSettingDlg dialog;
        dialog.Create();
        control<QCheckBox>(dialog, 1119)->setChecked(step.ticked);
        click(dialog, 1120);
        EXPECT_EQ(theApp.m_settings.AutoLogin, step.autoLogin);
        EXPECT_EQ(theApp.m_settings.RecordPass, step.recordPass);
        const QByteArray written = sysSettingDlgFileBytes(logFile());
        EXPECT_TRUE(
            written.contains(QByteArray("[AUTOLOGIN]\r\nAutoLogin=") + QByteArray::number(step.autoLogin)));
        EXPECT_TRUE(written.contains("[RECORDPASS]\r\nRecordPass=1\r\n\r\n"));
    }
}

TEST_F(SysSettingDialog, TimedSaveBelowOneBecomesOne)
{
    for (const QString &typed :
         {QString(), QStringLiteral("0"), QStringLiteral("-3"), QStringLiteral("abc")}) {
        CSysSettingDlg dialog;
        dialog.Create();
        // Made after Create, so it counts only boxes from the edit.
        MessageBoxRecorder boxes;
        // Setting the text runs the check at once. The dialog answers by writing 1 itself, and
        // that change must not raise a second box.
        control<QLineEdit>(dialog, 1118)->setText(typed);
        ASSERT_EQ(boxes.boxes().size(), 1) << typed.toStdString();
        EXPECT_EQ(boxes.boxes().first().text, QStringLiteral("设置时间不能少于3分钟"));
        EXPECT_EQ(control<QLineEdit>(dialog, 1118)->text(), QStringLiteral("1"));
        click(dialog, 1120);
        EXPECT_EQ(theApp.m_settings.TimeSaveSet, 1);
    }
}

TEST_F(SysSettingDialog, AnEmptyIntegerEditStoresNothingAndKeepsTheDialogOpen)
{
    for (int id : {1116, 1125, 1126}) {
        CSysSettingDlg dialog;
        dialog.Create();
        dialog.show();
        // A valid change beside the emptied edit: TimeSaveSet staying at 132 and not 9 shows that
        // nothing is stored when one edit fails.
        control<QLineEdit>(dialog, 1118)->setText(QStringLiteral("9"));
        control<QLineEdit>(dialog, id)->clear();
        MessageBoxRecorder boxes;
        click(dialog, 1120);
        ASSERT_EQ(boxes.boxes().size(), 1) << id;
        EXPECT_EQ(boxes.boxes().first().text, QStringLiteral("请输入整数。"));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(theApp.m_settings.TimeSaveSet, 132);
        EXPECT_FALSE(QFile::exists(logFile()));
        static_cast<QDialog &>(dialog).reject();
    }
    CSysSettingDlg dialog;
    dialog.Create();
    QLineEdit *textSize = control<QLineEdit>(dialog, 1116);
    textSize->clear();
    // Typed key by key, because setText() bypasses a validator while keys do not; the dot and the
    // x are dropped, leaving 15.
    QTest::keyClicks(textSize, QStringLiteral("1.5x"));
    EXPECT_EQ(textSize->text(), QStringLiteral("15"));
}

} // namespace
