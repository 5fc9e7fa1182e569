/*
 * Drives a TSizeFrm editor against a database and checks what its commands write, ask and refuse.
 * A test stores rows, opens an editor on one of them or on none, triggers commands or keys, and
 * then compares three things: the editor's boxes, the recorded message boxes and questions, and
 * the tables. The recorded messages add up during a test, so they are cleared before a step whose
 * messages are to be seen alone. An answer must be put in `answers` before the command that asks
 * its question.
 */
#include "ClientDataSet.h"
#include "SheetPickPage.h"
#include "SheetsTest.h"
#include "SilentStop.h"
#include "TPublicFrm.h"
#include "TSizeFrm.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

// The helpers split the ways into the editor: press() sends keys, addTyped() runs a whole addition
// through the tool bar commands, and numberOf() reads the table, so a test can tell what was saved
// from what was only typed.
class SheetEditorTest : public SheetsTest
{
protected:
    // Writes one FilePathExt row of iType 10 in which b1 to b9 are 1 except for the listed flags:
    // hidden = {5} gives b5 = 0 and the other eight 1. It only inserts, so a caller that wants
    // other flags has to delete the earlier row first.
    void setTabFlags(const QList<int> &hidden)
    {
        QVariantMap row{{u"MID"_s, u"{TABS}"_s}, {u"iType"_s, 10}};
        for (int flag = 1; flag <= 9; ++flag)
            row.insert(u"b"_s + QString::number(flag), hidden.contains(flag) ? 0 : 1);
        insertRow(u"FilePathExt"_s, row);
    }
    // The command through its key, as the user presses it in the header.
    static void press(TSizeFrm &editor, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The key goes to a header box and not to the window, so a command runs only if the editor
        // also takes keys pressed inside its boxes. The event loop is then run once so that queued
        // work is done before the caller checks anything.
        QTest::keyClick(box(editor, u"cStyleCName"_s), Qt::Key(key), modifiers);
        QApplication::processEvents();
    }
    QString numberOf(const QString &mid)
    {
        return value(u"SELECT cTempleteNo FROM JqTemplete WHERE MID = ?"_s, {mid}).toString();
    }
    // A new sheet typed and saved: the boxes keep what was typed when the save refuses.
    void addTyped(TSizeFrm &editor, const QString &number, const QString &style, const QString &type = {},
                  const QString &series = {})
    {
        // The addition has to begin first, since both the typing and the field values below need a
        // row that is being inserted.
        editor.command(u"tbAdd"_s)->trigger();
        type_(editor, number, style);
        // Category and series are set in the dataset and not typed. With the default arguments
        // both receive a null string, which is how the plain cases get a sheet without either.
        editor.Qry_Template().setFieldValue(u"cStyleType"_s, type);
        editor.Qry_Template().setFieldValue(u"cStyleSeries"_s, series);
        // Cleared directly before the save, so that boxTexts() afterwards holds the messages of
        // this save and nothing from opening the editor or adding the row.
        boxes.boxes.clear();
        editor.command(u"tbSave"_s)->trigger();
    }
    void type_(TSizeFrm &editor, const QString &number, const QString &style)
    {
        type(box(editor, u"cTempleteNo"_s), number);
        type(box(editor, u"cCompStyleNo"_s), style);
    }
};

// A flag of 0 can take away a whole tab or only a page inside it, and a start tab that is hidden
// gives way to another one.
TEST_P(SheetEditorTest, TabsFollowTheSettingsAndTheStartTab)
{
    addSheet(u"{S1}"_s, u"T-01"_s, u"S1"_s);
    {
        // This test has stored no flag row yet: all the tabs show and the requested start tab 3 is
        // kept.
        std::unique_ptr<TSizeFrm> editor = openEditor(u"{S1}"_s, 3);
        EXPECT_EQ(editor->cxPageControl1()->currentIndex(), 3);
        for (int tab = 0; tab < TSizeFrm::TabCount; ++tab)
            EXPECT_TRUE(editor->cxPageControl1()->isTabVisible(tab)) << tab;
    }
    struct Case
    {
        int hiddenFlag;
        int startTab;
        int shownTab;
    };
    // With b1 = 0 the start tab 0 is hidden and the editor lands on tab 1. With b5 = 0 the start
    // tab 4 stays, because that flag does not hide the tab itself.
    for (const Case &c : {Case{1, 0, 1}, Case{5, 4, 4}}) {
        // Without this the row with b1 = 0 from the first case would still be stored during the
        // second one.
        connection().execute(u"DELETE FROM FilePathExt WHERE iType = 10"_s);
        setTabFlags({c.hiddenFlag});
        std::unique_ptr<TSizeFrm> editor = openEditor(u"{S1}"_s, c.startTab);
        EXPECT_EQ(editor->cxPageControl1()->currentIndex(), c.shownTab) << c.hiddenFlag;
    }
    // The row with b5 = 0 from the last case is still in the table, so this editor opens under the
    // same flags and shows what b5 does hide.
    std::unique_ptr<TSizeFrm> editor = openEditor(u"{S1}"_s, 4);
    EXPECT_TRUE(editor->cxPageControl1()->isTabVisible(TSizeFrm::Materials));
    EXPECT_FALSE(editor->materialPages()->isTabVisible(0)) << "b5 hides the inner page only";
    EXPECT_EQ(box(*editor, u"cTempleteNo"_s)->text(), u"T-01"_s);
}

TEST_P(SheetEditorTest, AuditedAndMissingSheetsRefuseTheirCommands)
{
    // A filled cAuditMan is what makes a sheet audited; no other column is set for it here.
    addSheet(u"{A1}"_s, u"T-A"_s, u"SA"_s, {{u"cAuditMan"_s, u"boss"_s}});
    std::unique_ptr<TSizeFrm> editor = openEditor(u"{A1}"_s);
    EXPECT_TRUE(editor->LayoutControl_TempleteState()->isVisibleTo(editor.get()));
    // Ctrl+E and Ctrl+D are both refused with the same text, so two equal messages are expected.
    // The row count below shows that the deletion did not run behind its message.
    press(*editor, Qt::Key_E, Qt::ControlModifier);
    press(*editor, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(boxTexts(), (QStringList{u"数据已审核"_s, u"数据已审核"_s}));
    EXPECT_EQ(count(u"JqTemplete"_s), 1);

    // An editor without a sheet. RunUserOperation returns false when the check stops the
    // operation, and the reason is found in the recorded boxes.
    std::unique_ptr<TSizeFrm> empty = openEditor();
    boxes.boxes.clear();
    EXPECT_FALSE(RunUserOperation([&] { empty->CheckSheetUnlocked(); }));
    // An addition gives the editor a header that is not stored yet, so the same check stops again
    // but with the other reason: first "choose a sheet", now "save it first". Both texts are
    // compared together, in the order of the calls.
    empty->command(u"tbAdd"_s)->trigger();
    EXPECT_FALSE(RunUserOperation([&] { empty->CheckSheetUnlocked(); }));
    EXPECT_EQ(boxTexts(), (QStringList{u"请先确定板单信息"_s, u"请先保存板单信息"_s}));
}

TEST_P(SheetEditorTest, KeysOfTheMainToolBar)
{
    addSheet(u"{S1}"_s, u"T-01"_s, u"S1"_s);
    std::unique_ptr<TSizeFrm> editor = openEditor(u"{S1}"_s);
    // Modifiers have to match exactly. If Shift were ignored, this key would start an addition and
    // Save would be enabled.
    press(*editor, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(editor->command(u"tbSave"_s)->isEnabled()) << "Ctrl+Shift+N does nothing";
    press(*editor, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(editor->EditMode, u"dsInsert"_s);
    // The date box filters while typing: of "a2" only "2" arrives.
    type(box(*editor, u"tStartDate"_s), u"a2"_s);
    EXPECT_EQ(box(*editor, u"tStartDate"_s)->text(), u"2"_s) << "the letter is dropped";
    // Esc has two stages. During an addition it ends the addition and leaves the window open; only
    // in browse, at the end of this test, does it close the window.
    press(*editor, Qt::Key_Escape);
    EXPECT_TRUE(editor->isVisible()) << "Esc cancels the addition first";
    EXPECT_TRUE(editor->EditMode.isEmpty());
    EXPECT_EQ(count(u"JqTemplete"_s), 1);

    // Declared outside the loop because the timer's lambda holds a reference to it and runs later
    // than the statement that creates it.
    int finds = 0;
    for (Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
          Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        // Closes the picker if it opened, so that no answer outlives the key.
        QTimer::singleShot(60, [&finds] {
            // topLevelWidgets() also returns hidden windows, so visibility is tested too;
            // otherwise a picker closed in an earlier round could be counted again. The class name
            // is checked before the cast, which would otherwise be applied to the editor as well.
            for (QWidget *window : QApplication::topLevelWidgets())
                if (window->isVisible() && window->inherits("TPublicFrm")) {
                    ++finds;
                    static_cast<QDialog *>(window)->reject();
                }
        });
        // The timer is armed before the key, since a picker that runs modally holds up press()
        // until something closes it.
        press(*editor, Qt::Key_F3, modifiers);
        // Longer than the 60 ms of the timer, so that it has fired before the next round even when
        // no picker opened. A late timer would count the picker of the following key.
        QTest::qWait(100);
    }
    EXPECT_EQ(finds, 2) << "F3 and Shift+F3 find, Ctrl+F3 does nothing";

    editor->SheetMID = u"{S1}"_s;
    press(*editor, Qt::Key_Escape);
    EXPECT_FALSE(editor->isVisible()) << "Esc in browse closes";
}

TEST_P(SheetEditorTest, TheSaveRefusesBadNumbersAndKeepsTheTypedValues)
{
    // The one stored sheet that the cases run against: number T-01, style S1, category 上衣, series
    // 春.
    addSheet(u"{S1}"_s, u"T-01"_s, u"S1"_s, {{u"cStyleType"_s, u"上衣"_s}, {u"cStyleSeries"_s, u"春"_s}});
    struct Case
    {
        QString number;
        QString style;
        // Written to the system flag b2: off means one sheet for each style, on allows more under
        // a condition.
        bool severalSheetsPerStyle;
        QString type;
        QString series;
        QString refusal; // empty: saved
    };
    // Refusals write nothing, so each case meets the same single sheet; the saving case must stay
    // last, as it adds T-02. Numbers are compared trimmed and without regard to case, so " T-01 "
    // and "t-01" both clash. With b2 off, S1 is refused because T-01 has it. With b2 on, 上衣/夏 is
    // refused against the stored 上衣/春, while 上衣/春 is accepted.
    const QList<Case> cases{
        {u""_s, u"S2"_s, false, {}, {}, u"板单号不能为空,请输入"_s},
        {u"   "_s, u"S2"_s, false, {}, {}, u"板单号不能为空,请输入"_s},
        {u" T-01 "_s, u"S2"_s, false, {}, {}, u"已存在该板单号,请重新输入"_s},
        {u"t-01"_s, u"S2"_s, false, {}, {}, u"已存在该板单号,请重新输入"_s},
        {u"T-02"_s, u""_s, false, {}, {}, u"款号不能为空,请输入"_s},
        {u"T-02"_s, u"S1"_s, false, {}, {}, u"已设置板单与款号一一对应，此款号已对应板单，请重新输入！"_s},
        {u"T-02"_s, u"S1"_s, true, u"上衣"_s, u"夏"_s,
         u"已存在其他分类[上衣]、系列[春]的板单对应当前款号,请重新输入款号"_s},
        {u"T-02"_s, u"S1"_s, true, u"上衣"_s, u"春"_s, {}},
    };
    for (const Case &c : cases) {
        // Set before the editor is opened, so the case holds whether the flag is read on opening
        // or on saving.
        setSystemFlag(u"b2"_s, c.severalSheetsPerStyle);
        std::unique_ptr<TSizeFrm> editor = openEditor();
        addTyped(*editor, c.number, c.style, c.type, c.series);
        const QString label = c.number.toStdString().empty() ? u"(empty)"_s : c.number + u" "_s + c.style;
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(boxTexts().isEmpty()) << label.toStdString();
            EXPECT_EQ(count(u"JqTemplete"_s, u"cTempleteNo = 'T-02'"_s), 1);
            continue;
        }
        EXPECT_EQ(boxTexts(), QStringList{c.refusal}) << label.toStdString();
        EXPECT_EQ(count(u"JqTemplete"_s), 1) << "a refusal writes nothing";
        // A refusal leaves the addition open with the text exactly as typed: the box still shows "
        // T-01 " with its spaces, although the comparison used the trimmed number.
        EXPECT_TRUE(editor->command(u"tbSave"_s)->isEnabled());
        EXPECT_EQ(box(*editor, u"cTempleteNo"_s)->text(), c.number);
        // Ends the addition, so that the editor is not destroyed at the end of the round with a
        // row still being inserted.
        editor->command(u"tbCancel"_s)->trigger();
    }
    // A sheet of the style without category and series never blocks.
    connection().execute(u"UPDATE JqTemplete SET cStyleType = NULL, cStyleSeries = NULL"_s);
    // By now S1 has two sheets, T-01 and T-02, both just emptied of category and series, and b2 is
    // still on from the last case. 裤/冬 differs from both, yet the save has to pass.
    std::unique_ptr<TSizeFrm> editor = openEditor();
    addTyped(*editor, u"T-03"_s, u"S1"_s, u"裤"_s, u"冬"_s);
    EXPECT_TRUE(boxTexts().isEmpty());
    // After a save SheetMID names the new row, which is how the test finds it without searching by
    // number.
    EXPECT_EQ(numberOf(editor->SheetMID), u"T-03"_s);
    // The stored numbers are the trimmed texts.
    std::unique_ptr<TSizeFrm> trimmed = openEditor();
    addTyped(*trimmed, u"  T-04 "_s, u" S4  "_s);
    EXPECT_EQ(numberOf(trimmed->SheetMID), u"T-04"_s);
    EXPECT_EQ(value(u"SELECT cCompStyleNo FROM JqTemplete WHERE MID = ?"_s, {trimmed->SheetMID}).toString(),
              u"S4"_s);
}

TEST_P(SheetEditorTest, TheSaveNamesTheDrawingFilesAndFollowsAChangedStyle)
{
    addSheet(u"{S1}"_s, u"T-01"_s, u"S1"_s);
    insertRow(u"JqBasicStyle"_s, {{u"MID"_s, u"{ST1}"_s}, {u"cCompStyleNo"_s, u"S1"_s}});
    // Three drawings of the same sheet that differ only in kind, so the checks can separate what
    // depends on the kind, the name, from what does not, the sheet and style numbers.
    for (const auto &[mid, kind] :
         {std::pair{u"{F1}"_s, u"Spec"_s}, {u"{F2}"_s, u"WorkUp"_s}, {u"{F3}"_s, u"Other"_s}})
        insertRow(u"TBX_File"_s, {{u"MID"_s, mid},
                                  {u"LID"_s, u"{S1}"_s},
                                  {u"cType"_s, u"Draw"_s},
                                  {u"cFileType"_s, kind},
                                  {u"cFileName"_s, u"old"_s},
                                  {u"cStyleNo"_s, u"S1"_s}});
    std::unique_ptr<TSizeFrm> editor = openEditor(u"{S1}"_s);
    editor->command(u"tbEdit"_s)->trigger();
    type(box(*editor, u"cTempleteNo"_s), u"T-02"_s);
    type(box(*editor, u"cCompStyleNo"_s), u"S2"_s);
    // One No for the first save. The typed values and the edit survive it, so the second save
    // needs no typing again.
    answers = {false};
    editor->command(u"tbSave"_s)->trigger();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions.first(), u"\r\n款号发生变化,将刷新关联至该板单的文件\r\n继续操作？"_s);
    EXPECT_EQ(numberOf(u"{S1}"_s), u"T-01"_s) << "Cancel writes nothing";
    EXPECT_EQ(count(u"TBX_File"_s, u"cStyleNo = 'S1'"_s), 3);

    // No answer is queued any more; the test counts on the question being accepted in that case.
    editor->command(u"tbSave"_s)->trigger();
    EXPECT_EQ(numberOf(u"{S1}"_s), u"T-02"_s);
    const auto name = [this](const QString &mid) {
        return value(u"SELECT cFileName FROM TBX_File WHERE MID = ?"_s, {mid}).toString();
    };
    // The name is a prefix chosen by the kind followed by the new sheet number. A kind without a
    // prefix keeps its old name, but its number columns follow the sheet like those of the other
    // two.
    EXPECT_EQ(name(u"{F1}"_s), u"规格图_T-02"_s);
    EXPECT_EQ(name(u"{F2}"_s), u"缝制样式图_T-02"_s);
    EXPECT_EQ(name(u"{F3}"_s), u"old"_s);
    EXPECT_EQ(count(u"TBX_File"_s, u"cTempletNo = 'T-02' AND cStyleNo = 'S2'"_s), 3);
    EXPECT_FALSE(editor->command(u"tbSave"_s)->isEnabled());
}

TEST_P(SheetEditorTest, ANewStyleNumberMakesOneStyleWithThePendingPicture)
{
    // A picture with an empty LID belongs to no style yet. The save is expected to bring it under
    // the style that it creates.
    insertRow(u"jqerppictur.JqPicture"_s, {{u"MID"_s, u"{PEND}"_s},
                                           {u"LID"_s, QString()},
                                           {u"iPicture"_s, QByteArray("picture")},
                                           {u"iMinPicture"_s, QByteArray("small")},
                                           {u"iPicSize"_s, 7}});
    // Needed for the second half, where T-10 uses the style S9 that T-09 already has; with b2 off
    // that save would be refused.
    setSystemFlag(u"b2"_s, true);
    std::unique_ptr<TSizeFrm> editor = openEditor();
    editor->command(u"tbAdd"_s)->trigger();
    // Places the pending row in the editor's picture dataset directly, after the addition has
    // begun and before the save that takes the picture from there.
    ASSERT_TRUE(editor->Qry_TemplatePic().open(u"SELECT * FROM JqPicture WHERE MID = '{PEND}'"_s));
    type_(*editor, u"T-09"_s, u"S9"_s);
    editor->command(u"tbSave"_s)->trigger();
    ASSERT_EQ(count(u"JqBasicStyle"_s, u"cCompStyleNo = 'S9'"_s), 1);
    // The style's key is made during the save, so it is read back and used to find the picture and
    // the file row that must hang under it.
    const QString style = value(u"SELECT MID FROM JqBasicStyle WHERE cCompStyleNo = 'S9'"_s).toString();
    EXPECT_EQ(count(u"jqerppictur.JqPicture"_s,
                    u"LID = ? AND cFileType = 'Plate' AND cPictureName = '款式图_S9'"_s, {style}),
              1);
    EXPECT_EQ(count(u"jqerppictur.JqPicture"_s, u"MID = '{PEND}'"_s), 0) << "the pending row is gone";
    EXPECT_EQ(
        count(
            u"TBX_File"_s,
            u"LID = ? AND cFileName = '产品款式图(S9)' AND cFileType = 'ProductStyle' AND cFileExt = '.qod'"_s,
            {style}),
        1);

    // S9 exists now. A second sheet with that number has to use the stored style and not create
    // another.
    std::unique_ptr<TSizeFrm> second = openEditor();
    addTyped(*second, u"T-10"_s, u"S9"_s);
    EXPECT_EQ(count(u"JqBasicStyle"_s, u"cCompStyleNo = 'S9'"_s), 1);
}

TEST_P(SheetEditorTest, AdditionsTakeRuleNumbersAndCancelLeavesNoRow)
{
    // The rule has a single part, a serial number of length 3, and the next serial is 5, so the
    // first addition gets "005".
    insertRow(u"JqBillCodeRuleMst"_s, {{u"MID"_s, u"R1"_s},
                                       {u"cFormName"_s, u"TempleteForm"_s},
                                       {u"cTableName"_s, u"JqTemplete"_s},
                                       {u"cNewSerialNo"_s, 5}});
    insertRow(u"JqBillCodeRuleDtl"_s, {{u"LID"_s, u"R1"_s},
                                       {u"cFieldName"_s, u"cTempleteNo"_s},
                                       {u"iOrderNo"_s, 1},
                                       {u"cType"_s, u"SerialNum"_s},
                                       {u"fLength"_s, 3}});
    // Another pending picture without an owner. This test never loads it into an editor, so
    // neither a save nor a cancel may take it away.
    insertRow(u"jqerppictur.JqPicture"_s, {{u"MID"_s, u"{OTHER}"_s}, {u"LID"_s, QString()}});
    std::unique_ptr<TSizeFrm> editor = openEditor();
    QStringList numbers;
    for (int addition = 0; addition < 3; ++addition) {
        editor->command(u"tbAdd"_s)->trigger();
        numbers << box(*editor, u"cTempleteNo"_s)->text();
        // The second addition is cancelled after its number was given out. 006 is not used again,
        // so the third gets 007 and two rows remain, for 005 and 007.
        if (addition == 1) {
            editor->command(u"tbCancel"_s)->trigger();
            continue;
        }
        // S0 and S2 differ, so the second save cannot be refused for a style that already has a
        // sheet.
        type(box(*editor, u"cCompStyleNo"_s), u"S"_s + QString::number(addition));
        editor->command(u"tbSave"_s)->trigger();
    }
    EXPECT_EQ(numbers, (QStringList{u"005"_s, u"006"_s, u"007"_s}));
    EXPECT_EQ(count(u"JqTemplete"_s), 2);

    // A save whose new style fails writes nothing of the sheet, says so and keeps what was
    // typed; the cancel then leaves no row either.
    failInsertsInto(u"JqBasicStyle"_s);
    editor->command(u"tbAdd"_s)->trigger();
    type(box(*editor, u"cCompStyleNo"_s), u"S-new"_s);
    // The boxes are not cleared in this test, so the failure is recognised by the count growing
    // beyond this value.
    const qsizetype shown = boxes.boxes.size();
    editor->command(u"tbSave"_s)->trigger();
    EXPECT_EQ(count(u"JqTemplete"_s), 2) << "the header's row went with the failed style";
    EXPECT_GT(boxes.boxes.size(), shown) << "the failure is told";
    EXPECT_EQ(box(*editor, u"cCompStyleNo"_s)->text(), u"S-new"_s);
    EXPECT_TRUE(editor->command(u"tbSave"_s)->isEnabled());
    editor->command(u"tbCancel"_s)->trigger();
    EXPECT_EQ(count(u"JqTemplete"_s), 2);
    EXPECT_EQ(count(u"jqerppictur.JqPicture"_s, u"MID = '{OTHER}'"_s), 1)
        << "another user's pending picture stays";
}

TEST_P(SheetEditorTest, DeletingTakesCtrlDAndYes)
{
    addSheet(u"{S1}"_s, u"T-01"_s, u"S1"_s);
    // A size row under the sheet, there to show that the deletion stops at the header row.
    insertRow(u"JqStyleSize"_s, {{u"LID"_s, u"{S1}"_s}, {u"cSize"_s, u"M"_s}});
    std::unique_ptr<TSizeFrm> editor = openEditor(u"{S1}"_s);
    // The No is used up by the first Ctrl+D, which must delete nothing. The second press finds no
    // queued answer and is expected to go through.
    answers = {false};
    press(*editor, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(questions, QStringList{u"\r\n您确定要执行删除操作吗？"_s});
    EXPECT_EQ(count(u"JqTemplete"_s), 1);
    press(*editor, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(count(u"JqTemplete"_s), 0);
    EXPECT_EQ(count(u"JqStyleSize"_s), 1) << "child rows stay";
    // One refresh for two presses: the refused one must not have told the browser anything.
    EXPECT_EQ(browserRefreshes, 1);
    // The editor stays open without a sheet, so the lock check below gives the same reason as in
    // an editor that never had one.
    EXPECT_TRUE(editor->SheetMID.isEmpty());
    boxes.boxes.clear();
    EXPECT_FALSE(RunUserOperation([&] { editor->CheckSheetUnlocked(); }));
    EXPECT_EQ(boxTexts(), QStringList{u"请先确定板单信息"_s});
}

TEST_P(SheetEditorTest, FindListsLiteralMatchesAndOpensTheChosenSheet)
{
    // "_" is a one-character wildcard in SQL LIKE. Used unescaped, the search text A_1 would list
    // AB1 too, and that is why the second sheet has this number. The first is audited so that its
    // stamp can be seen once it is chosen.
    addSheet(u"{A}"_s, u"A_1"_s, u"SA"_s, {{u"cAuditMan"_s, u"boss"_s}});
    addSheet(u"{B}"_s, u"AB1"_s, u"SB"_s);
    std::unique_ptr<TSizeFrm> editor = openEditor();
    QStringList listed;
    // The answer is set up before tbFind, because it has to run while the picker is open. `listed`
    // is filled from inside it and is read only after the command has returned.
    AnswerNextDialog(
        [&](QWidget *dialog) {
            auto *picker = static_cast<TPublicFrm *>(dialog);
            EXPECT_EQ(picker->windowTitle(), u"板单信息"_s);
            SheetPickPage &page = picker->sheetPage();
            QTest::keyClicks(page.sheetNoBox(), u"A_1"_s);
            // Read after the typing and before Return, so it shows that the list already narrows
            // while the number is being typed.
            for (int row = 0; row < page.Qry_TempList().recordCount(); ++row)
                listed << page.Qry_TempList()
                              .value(row, page.Qry_TempList().fieldIndex(u"cTempleteNo"_s))
                              .toString();
            QTest::keyClick(page.sheetNoBox(), Qt::Key_Return);
        },
        "TPublicFrm");
    editor->command(u"tbFind"_s)->trigger();
    EXPECT_EQ(listed, QStringList{u"A_1"_s});
    EXPECT_EQ(editor->SheetMID, u"{A}"_s);
    EXPECT_EQ(box(*editor, u"cTempleteNo"_s)->text(), u"A_1"_s);
    EXPECT_TRUE(editor->LayoutControl_TempleteState()->isVisibleTo(editor.get())) << "the stamp follows";
}

TEST_P(SheetEditorTest, AnUnchangedHeaderEndsWithoutAQuestionAndEscAsksBeforeDroppingTyping)
{
    addSheet(u"{S1}"_s, u"T-01"_s, u"S1"_s);
    // Two ways into an unsaved header times two ways out of it. In all four nothing is typed, so
    // no question may come.
    struct Case
    {
        const char *name;
        bool edit;   // opened by the browser's edit command, else a new sheet added
        bool escape; // ended by Esc, else by closing
    };
    const Case cases[] = {{"edit, closed", true, false},
                          {"edit, Esc", true, true},
                          {"addition, closed", false, false},
                          {"addition, Esc", false, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Built by hand and not with openEditor(), because SheetMID and EditMode have to be set
        // before show() for the window to come up in edit already.
        auto editor = std::make_unique<TSizeFrm>(services());
        if (c.edit) {
            editor->SheetMID = u"{S1}"_s;
            editor->EditMode = u"dsEdit"_s;
        }
        editor->show();
        QApplication::processEvents();
        if (!c.edit)
            editor->command(u"tbAdd"_s)->trigger();
        // Proves that an edit is really running; without it the missing question below would mean
        // nothing.
        ASSERT_TRUE(editor->command(u"tbSave"_s)->isEnabled());
        questions.clear();
        if (c.escape)
            press(*editor, Qt::Key_Escape);
        else
            EXPECT_TRUE(editor->close());
        EXPECT_TRUE(questions.isEmpty()) << questions.join(u'|').toStdString();
        EXPECT_FALSE(editor->command(u"tbSave"_s)->isEnabled());
        // For the additions this means that the untouched new row is gone again, leaving the one
        // stored sheet.
        EXPECT_EQ(count(u"JqTemplete"_s), 1);
    }
    // Typed, Esc asks: Cancel keeps the typing and the edit, Yes drops them.
    std::unique_ptr<TSizeFrm> editor = openEditor(u"{S1}"_s);
    editor->command(u"tbEdit"_s)->trigger();
    type(box(*editor, u"cStyleCName"_s), u"typed"_s);
    questions.clear();
    answers = {false};
    press(*editor, Qt::Key_Escape);
    EXPECT_EQ(questions, QStringList{u"\r\n板单信息尚未保存,确定放弃所做的修改吗?"_s});
    EXPECT_TRUE(editor->command(u"tbSave"_s)->isEnabled());
    EXPECT_EQ(box(*editor, u"cStyleCName"_s)->text(), u"typed"_s);
    answers = {true};
    // Yes ends the edit but not the window; closing would take another Esc in browse. The stored
    // name is still empty, so the typing was dropped and not saved.
    press(*editor, Qt::Key_Escape);
    EXPECT_FALSE(editor->command(u"tbSave"_s)->isEnabled());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(value(u"SELECT cStyleCName FROM JqTemplete"_s).toString(), QString());
}

TEST_P(SheetEditorTest, ClosingAsksForTheUnsavedHeader)
{
    addSheet(u"{S1}"_s, u"T-01"_s, u"S1"_s);
    {
        // No at closing means leave without saving: the window closes and the column stays empty.
        std::unique_ptr<TSizeFrm> editor = openEditor(u"{S1}"_s);
        editor->command(u"tbEdit"_s)->trigger();
        type(box(*editor, u"cStyleCName"_s), u"typed"_s);
        answers = {false};
        EXPECT_TRUE(editor->close());
        // value(0) gives an empty string when no question was asked, so the comparison fails in an
        // orderly way where first() would break on an empty list.
        EXPECT_EQ(questions.value(0),
                  u"\r\n板单信息尚未保存,是否保存?\r\n点击[Yes]保存数据并退出，点击[No]取消编辑状态并退出"_s);
        EXPECT_EQ(value(u"SELECT cStyleCName FROM JqTemplete"_s).toString(), QString());
    }
    {
        std::unique_ptr<TSizeFrm> editor = openEditor(u"{S1}"_s);
        editor->command(u"tbEdit"_s)->trigger();
        type(box(*editor, u"cTempleteNo"_s), QString());
        boxes.boxes.clear();
        // Yes asks for a save, and that save is refused for the empty number. The close has to be
        // given up with it, or the typed header would be lost; the later No then lets the window
        // go.
        answers = {true};
        EXPECT_FALSE(editor->close());
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(boxTexts(), QStringList{u"板单号不能为空,请输入"_s});
        answers = {false};
        EXPECT_TRUE(editor->close());
    }
    // The same No for a header that was never stored: only the sheet from the start of the test
    // may remain.
    std::unique_ptr<TSizeFrm> editor = openEditor();
    editor->command(u"tbAdd"_s)->trigger();
    type_(*editor, u"T-05"_s, u"S5"_s);
    answers = {false};
    EXPECT_TRUE(editor->close());
    EXPECT_EQ(count(u"JqTemplete"_s), 1) << "the addition is deleted";
}

// Tests written with TEST_P run only once their suite is instantiated, so the fixture has to be
// named here.
QELVO_BACKEND_TESTS(SheetEditorTest);

} // namespace
