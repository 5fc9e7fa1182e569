/*
 * Drives the size chart window as a user would, once per database backend, and checks what it
 * shows, stores and asks. The fixture seeds two sheets, openWindow loads one of them, and the
 * tests then trigger commands by object name and compare the chart model with the rows read back
 * from the database. An edit runs in a fixed order: ToolButton25 starts it, setData types into a
 * cell, ToolButton27 saves. Questions and message boxes are answered from the queue in answers and
 * recorded by the base fixture, so a test can tell a silent save from a refused one. The signed-in
 * user and the rights are shared state in data(), which the window reads when it loads a sheet.
 */
#include "DataSetGrid.h"
#include "EditingTableView.h"
#include "NeighbourWindows.h"
#include "PictureFromField.h"
#include "SheetsTest.h"
#include "SizeChartModel.h"
#include "SizeChartTab.h"
#include "TDataModule2.h"
#include "TSizeFrm.h"
#include "TSizeTemplateFrm.h"
#include "TSubTableInfoOfTemplateFrm.h"
#include "TickColumnModel.h"
#include "TypeTreeView.h"
#include "platform/ado/RecordVersions.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolBar>

using namespace Qt::Literals::StringLiterals;

namespace {

// Sheet {A} of u1 with sizes S and M, one line "胸围" before washing (100, 104) and one after
// washing; sheet {B} of u2.
class SizeChartWindowTest : public SheetsTest
{
protected:
    void SetUp() override
    {
        SheetsTest::SetUp();
        // A fatal failure or a skip in the base set-up leaves only that function, so it has to be
        // checked here before rows are inserted.
        if (IsSkipped() || HasFatalFailure())
            return;
        addSheet(u"{A}"_s, u"A-1"_s, u"SA"_s, {{u"cSizeExplain"_s, u"量法"_s}});
        addSheet(u"{B}"_s, u"B-1"_s, u"SB"_s, {{u"cMaker"_s, u"u2"_s}});
        // S gets serial number 1 and M gets 2. The chart keys its values by that number, so
        // value("1") is the S value and value("2") the M value throughout these tests.
        int serial = 0;
        for (const QString &size : {u"S"_s, u"M"_s})
            insertRow(u"JqStyleSize"_s,
                      {{u"LID"_s, u"{A}"_s}, {u"iSerialNo"_s, ++serial}, {u"cSize"_s, size}});
        // Both rows have serial number 1 and the same position and differ in size, which makes
        // them one chart line holding 100 and 104. bBeforeOrAfter is not given, so the queries
        // below wrap it in COALESCE: a bare "<> 1" would drop rows where it is null.
        for (const auto &[size, value] : {std::pair{u"S"_s, u"100"_s}, std::pair{u"M"_s, u"104"_s}})
            insertRow(u"JqMeasure"_s, {{u"LID"_s, u"{A}"_s},
                                       {u"iSerialNo"_s, 1},
                                       {u"cPositionCN"_s, u"胸围"_s},
                                       {u"cSize"_s, size},
                                       {u"fNum"_s, value}});
        // This row shares serial number 1 with the line before washing, so bBeforeOrAfter is what
        // sets it apart. It must not appear in the window's chart and must survive the window's
        // saves.
        insertRow(u"JqMeasure"_s, {{u"LID"_s, u"{A}"_s},
                                   {u"iSerialNo"_s, 1},
                                   {u"cPositionCN"_s, u"衣长"_s},
                                   {u"cSize"_s, u"S"_s},
                                   {u"fNum"_s, u"70"_s},
                                   {u"bBeforeOrAfter"_s, 1}});
    }
    void TearDown() override
    {
        // Tests sign in other users and grant rights in data(), so both are put back for the next
        // test. A skipped test leaves data() alone.
        if (!IsSkipped()) {
            data().cUserCode = u"u1"_s;
            data().UserRights = 0;
        }
        SheetsTest::TearDown();
    }
    // Opens the window on a sheet and hands it to the caller, who owns it. The user and rights
    // must be set in data() beforehand, and SheetMID before N1Click, because that call loads the
    // sheet and settles the rights for it.
    std::unique_ptr<TSubTableInfoOfTemplateFrm> openWindow(const QString &sheet)
    {
        auto window = std::make_unique<TSubTableInfoOfTemplateFrm>(services());
        window->SheetMID = sheet;
        window->N1Click();
        window->show();
        QApplication::processEvents();
        return window;
    }
};

TEST_P(SizeChartWindowTest, TheToolBarIsForTheMakerAndTheRightsOfEachSheet)
{
    struct Case
    {
        QString user;
        quint32 rights;
        bool toolBar;
    };
    // The maker of {A} may edit, and U1 shows that the user code is compared without regard to
    // case. Another user needs a right: 0x200 or 0x4000 is enough alone, and with neither the tool
    // bar is hidden.
    const Case cases[] = {{u"u1"_s, 0, true},
                          {u"U1"_s, 0, true},
                          {u"u2"_s, 0x200, true},
                          {u"u2"_s, 0x4000, true},
                          {u"u2"_s, 0, false}};
    for (const Case &c : cases) {
        data().cUserCode = c.user;
        data().UserRights = c.rights;
        auto window = openWindow(u"{A}"_s);
        EXPECT_EQ(window->ToolBar_Size()->isVisible(), c.toolBar) << c.user.toStdString() << " " << c.rights;
        // Title, chart and notes are expected to be the same in all five cases: the rights decide
        // about editing, not about what can be read. The single line also shows that the row after
        // washing is left out.
        EXPECT_EQ(window->windowTitle(), u"板单: A-1"_s);
        EXPECT_EQ(window->chart()->lines.size(), 1);
        EXPECT_EQ(window->chart()->lines.first().value(u"1"_s).toString(), u"100"_s);
        EXPECT_EQ(window->cxMemo1()->toPlainText(), u"量法"_s);
    }
    // u2 on its own sheet, then u1's chosen by number: the right is that sheet's.
    data().cUserCode = u"u2"_s;
    data().UserRights = 0;
    auto window = openWindow(u"{B}"_s);
    EXPECT_TRUE(window->ToolBar_Size()->isVisible());
    window->cxComboBox1()->setCurrentText(u"A-1"_s);
    // Setting the text does not open a drop-down list, so the handler for its closing is called by
    // hand.
    window->cxComboBox1PropertiesCloseUp();
    EXPECT_EQ(window->SheetMID, u"{A}"_s);
    EXPECT_FALSE(window->ToolBar_Size()->isVisible());
    EXPECT_FALSE(window->CanEditChart);
    // A number that matches no sheet brings a message and leaves the window on the sheet it had.
    window->cxComboBox1()->setCurrentText(u"X-9"_s);
    window->cxComboBox1PropertiesCloseUp();
    EXPECT_EQ(boxTexts(), QStringList{window->Ary_Txt.at(2)});
    EXPECT_EQ(window->SheetMID, u"{A}"_s);
}

TEST_P(SizeChartWindowTest, ASaveKeepsTheAfterWashingRowsAndSetsTheInchFlag)
{
    auto window = openWindow(u"{A}"_s);
    // The tool bar belongs to the chart page, so it hides behind the notes even for a user who may
    // edit, and returns with the chart.
    window->notesChoice()->setChecked(true);
    EXPECT_FALSE(window->ToolBar_Size()->isVisible());
    window->chartChoice()->setChecked(true);
    EXPECT_TRUE(window->ToolBar_Size()->isVisible());
    window->command(u"ToolButton25"_s)->trigger();
    SizeChartModel *chart = window->chart();
    chart->setData(chart->index(0, SizeChartModel::ColumnOf(u"2"_s)), u"106"_s);
    window->ckIsInch()->setChecked(true);
    window->command(u"ToolButton27"_s)->trigger();
    // Saving the chart replaces lines before washing only; the row after washing is still there
    // afterwards.
    EXPECT_EQ(
        count(u"JqMeasure"_s, u"LID = '{A}' AND COALESCE(bBeforeOrAfter, 0) = 1 AND cPositionCN = '衣长'"_s),
        1);
    EXPECT_EQ(
        value(u"SELECT fNum FROM JqMeasure WHERE LID = '{A}' AND cSize = 'M' AND COALESCE(bBeforeOrAfter, 0) "
              "<> 1"_s)
            .toString(),
        u"106"_s);
    EXPECT_EQ(count(u"JqMeasure"_s, u"LID = '{A}' AND cAddNum IS NOT NULL"_s), 0);
    EXPECT_EQ(value(u"SELECT IsInch FROM JqTemplete WHERE MID = '{A}'"_s).toInt(), 1);
    EXPECT_TRUE(toastTexts().contains(window->Ary_Txt.at(4)));
    // Adding needs sizes.
    auto other = openWindow(u"{B}"_s);
    // The window was opened as u1, so N1Click runs again to judge the rights for u2, the maker of
    // {B}. That sheet has no sizes, so adding a line ends in a message.
    data().cUserCode = u"u2"_s;
    other->N1Click();
    other->command(u"ToolButton24"_s)->trigger();
    EXPECT_EQ(boxTexts(), QStringList{other->Ary_Txt.at(6)});
}

TEST_P(SizeChartWindowTest, ASaveOverAnotherUsersChartSaveIsRefusedWithTheirName)
{
    auto window = openWindow(u"{A}"_s);
    window->command(u"ToolButton25"_s)->trigger();
    SizeChartModel *chart = window->chart();
    chart->setData(chart->index(0, SizeChartModel::ColumnOf(u"2"_s)), u"106"_s);
    // Meanwhile another user saves the chart in the sheet editor.
    savedElsewhere(u"JqMeasure"_s, u"{A}/before"_s, u"u2"_s);
    const auto storedM = [this] {
        return value(u"SELECT fNum FROM JqMeasure WHERE LID = '{A}' AND cSize = 'M' AND "
                     u"COALESCE(bBeforeOrAfter, 0) <> 1"_s)
            .toString();
    };
    // Answering No writes nothing and stays in editing, so the typed 106 is not lost.
    answers = {false};
    window->command(u"ToolButton27"_s)->trigger();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.last().contains(u"尺寸表已被[u2]于[2026-01-02 03:04:05]"_s))
        << questions.last().toStdString();
    EXPECT_EQ(storedM(), u"104"_s);
    EXPECT_TRUE(window->command(u"ToolButton27"_s)->isEnabled()) << "the typed chart stays";

    // Answering Yes drops the typed 106 and loads the stored 104. The reload also takes over the
    // current version, so the same edit made again is saved without a third question.
    answers = {true};
    window->command(u"ToolButton27"_s)->trigger();
    ASSERT_EQ(questions.size(), 2);
    EXPECT_EQ(chart->lines.value(0).value(u"2"_s).toString(), u"104"_s) << "reloaded";
    window->command(u"ToolButton25"_s)->trigger();
    chart->setData(chart->index(0, SizeChartModel::ColumnOf(u"2"_s)), u"106"_s);
    window->command(u"ToolButton27"_s)->trigger();
    EXPECT_EQ(questions.size(), 2);
    EXPECT_EQ(storedM(), u"106"_s);
}

// The inch flag is the sheet header's: a change of it is written only over the header as the
// window read it, and a save that leaves it alone writes no header.
TEST_P(SizeChartWindowTest, AnInchFlagChangedOverAnotherUsersHeaderSaveIsRefusedWithTheirName)
{
    auto window = openWindow(u"{A}"_s);
    SizeChartModel *chart = window->chart();
    const auto storedInch = [this] {
        return value(u"SELECT IsInch FROM JqTemplete WHERE MID = '{A}'"_s).toInt();
    };
    const auto storedM = [this] {
        return value(u"SELECT fNum FROM JqMeasure WHERE LID = '{A}' AND cSize = 'M' AND "
                     u"COALESCE(bBeforeOrAfter, 0) <> 1"_s)
            .toString();
    };
    // The version and user recorded for the header, which show whether a save wrote the header and
    // who did it.
    const auto headerStamp = [this] {
        return qelvo::ado::RecordVersions::Read(connection(), u"JqTemplete"_s, u"{A}"_s);
    };
    // One whole edit: start, type the M value, set the flag, save. Passing the flag's present
    // value leaves it unchanged, which is how the last part of the test saves a chart without
    // touching the header.
    const auto save = [&](const QString &m, bool inch) {
        window->command(u"ToolButton25"_s)->trigger();
        chart->setData(chart->index(0, SizeChartModel::ColumnOf(u"2"_s)), m);
        window->ckIsInch()->setChecked(inch);
        window->command(u"ToolButton27"_s)->trigger();
    };
    // Meanwhile another user saves the sheet's header.
    savedElsewhere(u"JqTemplete"_s, u"{A}"_s, u"u2"_s);
    answers = {false};
    save(u"106"_s, true);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.last().contains(u"板单信息已被[u2]于[2026-01-02 03:04:05]"_s))
        << questions.last().toStdString();
    EXPECT_EQ(storedInch(), 0);
    EXPECT_EQ(storedM(), u"104"_s) << "the chart is not written without the flag";
    // Nobody else has saved the chart in this test, so a version row for it could only come from
    // the refused save. The chart and the flag are written together or not at all.
    EXPECT_EQ(count(u"QoRecordVersion"_s, u"cKind = 'JqMeasure'"_s), 0);
    EXPECT_TRUE(window->command(u"ToolButton27"_s)->isEnabled()) << "the typed chart stays";

    answers = {true};
    window->command(u"ToolButton27"_s)->trigger();
    ASSERT_EQ(questions.size(), 2);
    // The reload brings back the stored flag, still off, and ends editing, so saving is disabled
    // again.
    EXPECT_FALSE(window->ckIsInch()->isChecked()) << "reloaded";
    EXPECT_EQ(chart->lines.value(0).value(u"2"_s).toString(), u"104"_s);
    EXPECT_FALSE(window->command(u"ToolButton27"_s)->isEnabled());

    // From the header read again, the user's own saves follow one another.
    for (const bool inch : {true, false}) {
        // Both rounds really change the flag, from 0 to 1 and back to 0, so both write the header.
        // The other user's save counts as version 1, and these make it 2 and then 3.
        save(u"106"_s, inch);
        EXPECT_EQ(storedInch(), inch ? 1 : 0);
    }
    EXPECT_EQ(questions.size(), 2);
    EXPECT_EQ(headerStamp().version, 3);
    EXPECT_EQ(headerStamp().man, u"u1"_s);

    // The flag left alone: another user's header save since refuses nothing, and stays theirs.
    ASSERT_GT(connection().execute(
                  u"UPDATE QoRecordVersion SET iVersion = 9, cModifyMan = 'u3' WHERE cKind = 'JqTemplete'"_s),
              0);
    // The stored flag is turned on while the window still holds it as off. Saving with false is no
    // change for the window, so the header is not written: the 1 and version 9 both stay, although
    // that version is newer than the one the window read.
    connection().execute(u"UPDATE JqTemplete SET IsInch = 1 WHERE MID = '{A}'"_s);
    save(u"108"_s, false);
    EXPECT_EQ(questions.size(), 2);
    EXPECT_EQ(storedM(), u"108"_s);
    EXPECT_EQ(storedInch(), 1);
    EXPECT_EQ(headerStamp().version, 9);
}

// The user's own sheet editor, open while the window stays, saves the header and the chart: the
// window follows it once the editor closes, and its next saves are not refused.
TEST_P(SizeChartWindowTest, TheUsersOwnSheetEditorDoesNotRefuseTheWindowsSaves)
{
    auto window = openWindow(u"{A}"_s);
    SizeChartModel *chart = window->chart();
    // Opens the user's own editor on the chart page, runs the given steps and closes it on return,
    // so FollowSheetEditor can be called right after. The question about the chart side is
    // answered in advance, before the steps run.
    const auto inEditor = [this](const std::function<void(TSizeFrm &)> &work) {
        std::unique_ptr<TSizeFrm> editor = openEditor(u"{A}"_s, TSizeFrm::SizeChart);
        editor->sizeChart().askChartSide = []() -> std::optional<bool> { return true; };
        work(*editor);
    };
    // Browsing: the window shows what the editor saved.
    inEditor([](TSizeFrm &editor) {
        SizeChartTab &tab = editor.sizeChart();
        tab.command(u"ToolButton25"_s)->trigger();
        SizeChartModel *lines = tab.beforeModel();
        lines->setData(lines->index(0, SizeChartModel::ColumnOf(u"1"_s)), u"101"_s);
        tab.ckIsInch()->setChecked(true);
        tab.command(u"ToolButton27"_s)->trigger();
    });
    ASSERT_EQ(value(u"SELECT IsInch FROM JqTemplete WHERE MID = '{A}'"_s).toInt(), 1);
    // With nothing being edited, following reloads the lines and the flag: S is now 101 and the
    // inch flag is on. It also brings the window's versions up to date, without which the save
    // below would be refused as if another user had saved.
    window->FollowSheetEditor();
    EXPECT_EQ(chart->lines.value(0).value(u"1"_s).toString(), u"101"_s);
    EXPECT_TRUE(window->ckIsInch()->isChecked());
    window->command(u"ToolButton25"_s)->trigger();
    chart->setData(chart->index(0, SizeChartModel::ColumnOf(u"2"_s)), u"106"_s);
    window->ckIsInch()->setChecked(false);
    window->command(u"ToolButton27"_s)->trigger();
    EXPECT_TRUE(questions.isEmpty()) << questions.value(0).toStdString();
    EXPECT_EQ(value(u"SELECT IsInch FROM JqTemplete WHERE MID = '{A}'"_s).toInt(), 0);

    // Editing: the typed lines stay, and a header save that left the flag alone does not
    // refuse the window's change of it.
    window->command(u"ToolButton25"_s)->trigger();
    chart->setData(chart->index(0, SizeChartModel::ColumnOf(u"2"_s)), u"107"_s);
    // This time the editor saves a header field and leaves the chart and the flag alone.
    inEditor([this](TSizeFrm &editor) {
        editor.command(u"tbEdit"_s)->trigger();
        type(box(editor, u"cStyleCName"_s), u"Shirt"_s);
        editor.command(u"tbSave"_s)->trigger();
    });
    ASSERT_EQ(value(u"SELECT cStyleCName FROM JqTemplete WHERE MID = '{A}'"_s).toString(), u"Shirt"_s);
    // During editing the typed 107 must not be replaced by the stored value, yet the window still
    // has to accept the newer header version.
    window->FollowSheetEditor();
    EXPECT_EQ(chart->lines.value(0).value(u"2"_s).toString(), u"107"_s);
    // The flag goes from 0 to 1 over a header saved after the window read it, and no question
    // comes up. The style name from the editor must survive, so the save may not write back older
    // header values.
    window->ckIsInch()->setChecked(true);
    window->command(u"ToolButton27"_s)->trigger();
    EXPECT_TRUE(questions.isEmpty()) << questions.value(0).toStdString();
    EXPECT_EQ(value(u"SELECT IsInch FROM JqTemplete WHERE MID = '{A}'"_s).toInt(), 1);
    EXPECT_EQ(value(u"SELECT cStyleCName FROM JqTemplete WHERE MID = '{A}'"_s).toString(), u"Shirt"_s);
}

TEST_P(SizeChartWindowTest, GradingCopyDownAndTemplatesWorkOnTheWindowsLines)
{
    // The base size is read when grading: M, set after the window opened.
    auto window = openWindow(u"{A}"_s);
    // The lower-case m has to match the size M, and it is stored after the window has loaded, so a
    // base size remembered from opening would miss it.
    connection().execute(u"UPDATE JqTemplete SET cStandardSize = 'm' WHERE MID = '{A}'"_s);
    SizeChartModel *chart = window->chart();
    QStringList asked;
    // Stands in for the prompt and records that it was asked, which shows that outside editing the
    // command stops before prompting.
    window->askGradingStep = [&asked]() -> std::optional<QString> {
        asked << u"step"_s;
        return u"2"_s;
    };
    window->command(u"ToolButton8"_s)->trigger();
    EXPECT_TRUE(asked.isEmpty()) << "only while editing";
    window->command(u"ToolButton25"_s)->trigger();
    window->cxGrid1DBBandedTableView1()->setCurrentIndex(chart->index(0, SizeChartModel::ColumnOf(u"1"_s)));
    // M is the base size and keeps 104. S lies one size below it, so with a step of 2 it becomes
    // 104 - 2 = 102 and replaces the stored 100.
    window->command(u"ToolButton8"_s)->trigger();
    EXPECT_EQ(chart->lines.at(0).value(u"1"_s).toString(), u"102"_s) << "104 at M, one size below";
    EXPECT_EQ(chart->lines.at(0).value(u"2"_s).toString(), u"104"_s);

    // A template line, then the M value copied down onto it.
    const QString branch = u"{CA6BFF78-322C-4EA9-94AF-0BF243459C4E}"_s;
    insertRow(u"JqNormalType"_s,
              {{u"MID"_s, u"{R}"_s}, {u"cTypeName"_s, u"尺寸分类"_s}, {u"cBranchCode"_s, branch}});
    // The type hangs below {R} through PreMID, so it is the first child of the first tree item.
    // The template refers to it by name in cType, and all the rows share one branch code.
    insertRow(u"JqNormalType"_s, {{u"MID"_s, u"{TOP}"_s},
                                  {u"PreMID"_s, u"{R}"_s},
                                  {u"cTypeName"_s, u"上衣"_s},
                                  {u"cBranchCode"_s, branch}});
    insertRow(u"JqSizeTemplete"_s, {{u"MID"_s, u"{T1}"_s},
                                    {u"cType"_s, u"上衣"_s},
                                    {u"cNumber"_s, u"A9"_s},
                                    {u"cPositionCN"_s, u"肩宽"_s},
                                    {u"cBranchCode"_s, branch}});
    // The answer is set up before the command is triggered, because the dialog is handled while
    // that command runs. Inside it the type is chosen first, so that its template is the row that
    // gets ticked.
    AnswerNextDialog(
        [](QWidget *dialog) {
            auto *templates = static_cast<TSizeTemplateFrm *>(dialog);
            TypeTreeView *tree = templates->dxDBTreeView3();
            tree->setCurrentItem(tree->topLevelItem(0)->child(0));
            templates->cxGrid1DBTableView1()->ticks()->setTicked(0, true);
            PressButton(dialog, u"cxButton1"_s);
        },
        "TSizeTemplateFrm");
    window->command(u"TBGetSize"_s)->trigger();
    ASSERT_EQ(chart->lines.size(), 2);
    EXPECT_EQ(chart->lines.at(1).value(u"cPositionCN"_s).toString(), u"肩宽"_s);
    // The template line is numbered after the last one, so it follows serial number 1 with 2.
    EXPECT_EQ(chart->lines.at(1).value(u"iSerialNo"_s).toInt(), 2);
    window->cxGrid1DBBandedTableView1()->setCurrentIndex(chart->index(0, SizeChartModel::ColumnOf(u"2"_s)));
    // One answer is used per question: the first copy is declined and leaves M empty on the new
    // line, the second is accepted and fills it with 104 from the line above.
    answers = {false, true};
    window->command(u"ToolButton9"_s)->trigger();
    EXPECT_TRUE(chart->lines.at(1).value(u"2"_s).toString().isEmpty()) << "No keeps the lines";
    window->command(u"ToolButton9"_s)->trigger();
    EXPECT_EQ(questions.last(), u"\r\n该操作将清空目的行中已有的档差值,是否继续?"_s);
    EXPECT_EQ(chart->lines.at(1).value(u"2"_s).toString(), u"104"_s);
    // The position is never copied.
    window->cxGrid1DBBandedTableView1()->setCurrentIndex(
        chart->index(0, SizeChartModel::ColumnOf(u"cPositionCN"_s)));
    // With the current cell in the position column the command does nothing, not even ask, so the
    // number of questions stays the same.
    const qsizetype asking = questions.size();
    window->command(u"ToolButton9"_s)->trigger();
    EXPECT_EQ(questions.size(), asking);
    window->command(u"ToolButton27"_s)->trigger();
    // Both lines now hold 104 at M, which gives two stored rows, and the graded 102 is stored for
    // S.
    EXPECT_EQ(count(u"JqMeasure"_s,
                    u"LID = '{A}' AND cSize = 'M' AND fNum = '104' AND COALESCE(bBeforeOrAfter, 0) "
                    u"<> 1"_s),
              2);
    EXPECT_EQ(
        value(u"SELECT fNum FROM JqMeasure WHERE LID = '{A}' AND cSize = 'S' AND cPositionCN = '胸围' AND "
              u"COALESCE(bBeforeOrAfter, 0) <> 1"_s)
            .toString(),
        u"102"_s);
}

TEST_P(SizeChartWindowTest, AnOpenPictureViewerFollowsTheChosenSheetsStyle)
{
    QStringList followed;
    // Replaces the call that shows a style's picture with one that notes the style it was given,
    // so the test sees whether the window asked for a picture and for which style.
    Neighbours().showStylePicture = [&followed](const QString &style) {
        followed << style;
        return QRect();
    };
    auto window = openWindow(u"{A}"_s);
    window->cxComboBox1()->setCurrentText(u"B-1"_s);
    window->cxComboBox1PropertiesCloseUp();
    EXPECT_TRUE(followed.isEmpty()) << "no viewer open";
    // Opens the shared viewer. From here on, choosing a sheet passes on its style, SA for sheet
    // A-1, while the earlier choice of B-1 passed nothing.
    ShowPictureBytes(smallPng(), u"style"_s);
    window->cxComboBox1()->setCurrentText(u"A-1"_s);
    window->cxComboBox1PropertiesCloseUp();
    EXPECT_EQ(followed, QStringList{u"SA"_s});
    // The viewer is shared rather than owned by the window, so it is freed here; left open, it
    // would upset a later test that expects none.
    FreeSharedPictureViewer();
}

// Value-parameterised tests run only when instantiated, which this does for the backends.
QELVO_BACKEND_TESTS(SizeChartWindowTest);

} // namespace
