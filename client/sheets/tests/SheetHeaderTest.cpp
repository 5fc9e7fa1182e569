/*
 * Checks the buttons, lists and boxes of the sheet header: what each one brings into the edited
 * row, when it refuses, and what reaches the tables. A test stores its rows, opens an editor,
 * usually starts an edit with tbEdit, and presses a header button found by field and name. When
 * the button opens a dialog, its answer is set up beforehand, since it has to run while the dialog
 * is open. Picked values land in the header's dataset and are stored with the save, whereas
 * copying a sheet writes the rows under the header at once.
 */
#include "ClientDataSet.h"
#include "EditingTableView.h"
#include "MaterialsTab.h"
#include "SheetHeaderBoxes.h"
#include "SheetHeaderPickers.h"
#include "SheetPickPage.h"
#include "SheetsTest.h"
#include "SilentStop.h"
#include "StyleSeriesPopup.h"
#include "TCustomersFrm.h"
#include "TPublicFrm.h"
#include "TSizeFrm.h"
#include "TSysMgr.h"
#include "TypeTreeView.h"
#include "UserAccountStore.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The branch code on the type rows of addStyleTree(), taken from the account store's default so
// that it follows a change there.
const QString HeaderBranch = QString::fromLatin1(UserAccountStore::DefaultBranchCode);

// Sheets of u1 opened in the editor; the header's buttons are pressed as the user does.
class SheetHeaderTest : public SheetsTest
{
protected:
    // Triggers the button's action without a mouse click. The result of button() is used
    // unchecked, so field and name must be a pair that the header has.
    static void press(TSizeFrm &editor, const QString &field, const QString &name)
    {
        editor.headerPickers().button(field, name)->trigger();
        QApplication::processEvents();
    }
    // The sheet chosen by number on the sheet-picking page the copy opens.
    static void answerSheetPick(const QString &number, QString *caption = nullptr)
    {
        // Has to be called before the press that opens the picker. The number is captured by value
        // because the lambda runs after this function has returned; `caption` is a plain pointer,
        // so the caller's string must live until the dialog has been answered.
        AnswerNextDialog(
            [number, caption](QWidget *dialog) {
                auto *picker = static_cast<TPublicFrm *>(dialog);
                if (caption)
                    *caption = picker->windowTitle();
                SheetPickPage &page = picker->sheetPage();
                // Typing the number narrows the list and Return takes the sheet found, so the
                // number given should fit one sheet only.
                QTest::keyClicks(page.sheetNoBox(), number);
                QTest::keyClick(page.sheetNoBox(), Qt::Key_Return);
            },
            "TPublicFrm");
    }
    // Three levels joined through PreMID: the root 款式, the category 上衣 below it and the series 衬衫
    // below that. Tests depend on this depth, because the three levels are treated differently by
    // the series tree.
    void addStyleTree()
    {
        insertRow(u"JqNormalType"_s,
                  {{u"MID"_s, u"{R}"_s}, {u"cTypeName"_s, u"款式"_s}, {u"cBranchCode"_s, HeaderBranch}});
        insertRow(u"JqNormalType"_s, {{u"MID"_s, u"{TOP}"_s},
                                      {u"PreMID"_s, u"{R}"_s},
                                      {u"cTypeName"_s, u"上衣"_s},
                                      {u"cBranchCode"_s, HeaderBranch}});
        insertRow(u"JqNormalType"_s, {{u"MID"_s, u"{SER}"_s},
                                      {u"PreMID"_s, u"{TOP}"_s},
                                      {u"cTypeName"_s, u"衬衫"_s},
                                      {u"cBranchCode"_s, HeaderBranch}});
    }
    QString sheetValue(const QString &mid, const QString &column)
    {
        // A column name cannot be bound as a parameter, so it is put into the text, while the key
        // is bound. Pass only fixed column names.
        return value(u"SELECT %1 FROM JqTemplete WHERE MID = ?"_s.arg(column), {mid}).toString();
    }
};

// Source S: 2 sizes, 3 chart rows, 2 packing rows, both drawings, 2 notes under its work-up
// drawing; target T: 4 chart rows and a note of its own.
class SheetCopyTest : public SheetHeaderTest
{
protected:
    void SetUp() override
    {
        SheetHeaderTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function only. Without
        // this test the inserts below would still run on a fixture that is not ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Both sheets have a series of their own, so that after the copy it can be seen whose was
        // kept. The customer is set only on the source and can therefore come from nowhere else.
        addSheet(u"{S}"_s, u"S-1"_s, u"ST-1"_s,
                 {{u"cCustomerName"_s, u"Acme"_s}, {u"fNum"_s, 12}, {u"cStyleSeries"_s, u"source series"_s}});
        addSheet(u"{T}"_s, u"T-1"_s, u"ST-2"_s, {{u"cStyleSeries"_s, u"own series"_s}});
        for (const QString &size : {u"S"_s, u"M"_s})
            insertRow(u"JqStyleSize"_s,
                      {{u"MID"_s, u"{SZ"_s + size + u"}"_s}, {u"LID"_s, u"{S}"_s}, {u"cSize"_s, size}});
        // cDesc marks whose rows these are. With 3 rows here and 4 at the target, a proper
        // replacement leaves 3, a copy added to the old rows would leave 7, and a copy that did
        // nothing 4.
        for (int row = 0; row < 3; ++row)
            insertRow(u"JqMeasure"_s,
                      {{u"MID"_s, u"{SM%1}"_s.arg(row)}, {u"LID"_s, u"{S}"_s}, {u"cDesc"_s, u"s"_s}});
        for (int row = 0; row < 4; ++row)
            insertRow(u"JqMeasure"_s,
                      {{u"MID"_s, u"{TM%1}"_s.arg(row)}, {u"LID"_s, u"{T}"_s}, {u"cDesc"_s, u"t"_s}});
        for (int row = 0; row < 2; ++row)
            insertRow(u"JqPack"_s, {{u"MID"_s, u"{SP%1}"_s.arg(row)}, {u"LID"_s, u"{S}"_s}});
        // The keys come out as {SSpec} and {SWorkUp}; the notes below refer to the second one.
        for (const QString &kind : {u"Spec"_s, u"WorkUp"_s})
            insertRow(u"TBX_File"_s, {{u"MID"_s, u"{S"_s + kind + u"}"_s},
                                      {u"LID"_s, u"{S}"_s},
                                      {u"cType"_s, u"Draw"_s},
                                      {u"cFileType"_s, kind},
                                      {u"iImage"_s, smallPng()}});
        // These notes hang under the drawing's key and not under the sheet's, so a copy has to
        // give them the key of the copied drawing.
        for (int row = 0; row < 2; ++row)
            insertRow(u"WorkUpGuide"_s, {{u"MID"_s, u"{SN%1}"_s.arg(row)},
                                         {u"LID"_s, u"{SWorkUp}"_s},
                                         {u"cType"_s, u"WorkUp"_s},
                                         {u"cContent"_s, u"note %1"_s.arg(row)}});
        // The target's own note hangs directly under the sheet. A replacement has to remove it as
        // well.
        insertRow(u"WorkUpGuide"_s, {{u"MID"_s, u"{TN}"_s}, {u"LID"_s, u"{T}"_s}, {u"cContent"_s, u"own"_s}});
    }
};

TEST_P(SheetCopyTest, TheChosenSheetsRowsReplaceTheOwnAndItsHeaderIsTaken)
{
    auto editor = openEditor(u"{T}"_s);
    // The copy button does nothing while browsing, so an edit has to be running first.
    editor->command(u"tbEdit"_s)->trigger();
    QString caption;
    answerSheetPick(u"S-1"_s, &caption);
    press(*editor, u"cTempleteNo"_s, u"Copy"_s);
    EXPECT_EQ(caption, editor->Ary_Txt.at(51));
    // The target had no sizes, no packing rows and no drawings, so these counts come from the
    // source alone: 2, 2 and 2.
    EXPECT_EQ(count(u"JqStyleSize"_s, u"LID = '{T}'"_s), 2);
    EXPECT_EQ(count(u"JqMeasure"_s, u"LID = '{T}'"_s), 3) << "the own chart goes, not doubled";
    EXPECT_EQ(count(u"JqMeasure"_s, u"LID = '{T}' AND cDesc = 't'"_s), 0);
    EXPECT_EQ(count(u"JqPack"_s, u"LID = '{T}'"_s), 2) << "packing copied once";
    EXPECT_EQ(
        count(u"TBX_File"_s, u"LID = '{T}' AND cType = 'Draw' AND cFileExt = '.qod' AND cMaker = 'u1'"_s), 2);
    // The copied drawing has a key of its own, which is looked up here. Two notes under it show
    // that they were attached to the copy and not left pointing at {SWorkUp}.
    const QString workUp =
        value(u"SELECT MID FROM TBX_File WHERE LID = '{T}' AND cFileType = 'WorkUp'"_s).toString();
    EXPECT_EQ(count(u"WorkUpGuide"_s, u"LID = ?"_s, {workUp}), 2);
    EXPECT_EQ(count(u"WorkUpGuide"_s, u"MID = '{TN}'"_s), 0);
    EXPECT_EQ(count(u"JqMeasure"_s, u"LID = '{S}'"_s), 3) << "the source keeps its rows";
    // The header takes the chosen sheet's values but keeps its number and series, unsaved.
    EXPECT_EQ(box(*editor, u"cCustomerName"_s)->text(), u"Acme"_s);
    EXPECT_EQ(box(*editor, u"cCompStyleNo"_s)->text(), u"ST-1"_s);
    EXPECT_EQ(box(*editor, u"cTempleteNo"_s)->text(), u"T-1"_s);
    EXPECT_EQ(editor->Qry_Template().field(u"cComeFromTempNo"_s).toText(), u"S-1"_s);
    EXPECT_EQ(editor->Qry_Template().field(u"cStyleSeries"_s).toText(), u"own series"_s);
    // The two halves of a copy differ: the rows under the sheet are already in the tables, but the
    // header's new customer is only in the edited row until a save.
    EXPECT_EQ(sheetValue(u"{T}"_s, u"cCustomerName"_s), QString());
}

TEST_P(SheetCopyTest, ItselfAuditedBrowsingAndFailuresChangeNothing)
{
    auto editor = openEditor(u"{T}"_s);
    // Browsing: the buttons do nothing.
    press(*editor, u"cTempleteNo"_s, u"Copy"_s);
    editor->command(u"tbEdit"_s)->trigger();
    // The target's own number is picked. The message for that has to be the only one recorded,
    // which also shows that the earlier press while browsing said nothing.
    answerSheetPick(u"T-1"_s);
    press(*editor, u"cTempleteNo"_s, u"Copy"_s);
    EXPECT_EQ(boxTexts(), QStringList{editor->Ary_Txt.at(55)});
    // A procedure failing part way leaves the target's rows as they were.
    failInsertsInto(connection(), u"JqPack"_s);
    answerSheetPick(u"S-1"_s);
    press(*editor, u"cTempleteNo"_s, u"Copy"_s);
    // Everything is as before the copy: the 4 own chart rows, no size, no drawing and the own
    // note. Had the copy not been undone as a whole, any table handled before JqPack would show
    // it.
    EXPECT_EQ(count(u"JqMeasure"_s, u"LID = '{T}' AND cDesc = 't'"_s), 4);
    EXPECT_EQ(count(u"JqStyleSize"_s, u"LID = '{T}'"_s), 0);
    EXPECT_EQ(count(u"TBX_File"_s, u"LID = '{T}'"_s), 0);
    EXPECT_EQ(count(u"WorkUpGuide"_s, u"MID = '{TN}'"_s), 1);
    EXPECT_EQ(box(*editor, u"cCustomerName"_s)->text(), QString()) << "nor the header";
    allowInsertsInto(u"JqPack"_s);
    // Ends the edit of the first editor before the same row is changed below through SQL.
    editor->command(u"tbCancel"_s)->trigger();
    connection().execute(u"UPDATE JqTemplete SET cAuditMan = 'boss' WHERE MID = '{T}'"_s);
    // A new editor, so that the auditor just written is read from the table.
    auto audited = openEditor(u"{T}"_s);
    // The dataset is put into edit directly, because tbEdit refuses an audited sheet. Now the
    // button is not stopped for browsing, and the audit alone can be the reason for its refusal.
    audited->Qry_Template().edit();
    press(*audited, u"cTempleteNo"_s, u"SameStyle"_s);
    // Only the last box is compared, since the message of the earlier refusal is still recorded.
    EXPECT_EQ(boxTexts().last(), audited->Ary_Txt.at(44));
    EXPECT_EQ(box(*audited, u"cCompStyleNo"_s)->text(), u"ST-2"_s);
}

TEST_P(SheetHeaderTest, TheSheetNumberBecomesTheStyleNumberWithItsStyle)
{
    addStyleTree();
    // The sheet's number equals a stored style number, while its own style is X. After the button
    // the style box must therefore have changed from X to ST-9.
    addSheet(u"{A}"_s, u"ST-9"_s, u"X"_s);
    insertRow(u"JqBasicStyle"_s, {{u"MID"_s, u"{STY}"_s},
                                  {u"cCompStyleNo"_s, u"ST-9"_s},
                                  {u"cStyleA"_s, u"上衣"_s},
                                  {u"cStyleB"_s, u"衬衫"_s}});
    // The picture hangs under the style and not under the sheet, so it can be shown only if the
    // style was found by its number.
    insertRow(u"jqerppictur.JqPicture"_s, {{u"MID"_s, u"{PIC}"_s},
                                           {u"LID"_s, u"{STY}"_s},
                                           {u"cFileType"_s, u"Plate"_s},
                                           {u"iPicture"_s, smallPng()}});
    auto editor = openEditor(u"{A}"_s);
    editor->command(u"tbEdit"_s)->trigger();
    press(*editor, u"cTempleteNo"_s, u"SameStyle"_s);
    EXPECT_EQ(box(*editor, u"cCompStyleNo"_s)->text(), u"ST-9"_s);
    EXPECT_EQ(box(*editor, u"cStyleType"_s)->text(), u"上衣"_s);
    EXPECT_EQ(box(*editor, u"cStyleSeries"_s)->text(), u"衬衫"_s);
    EXPECT_FALSE(editor->ImageEnDBView3()->pixmap().isNull()) << "the style's picture shown";
    EXPECT_EQ(count(u"jqerppictur.JqPicture"_s), 1) << "and not stored again";
    // A number that names no style sets only the style number.
    type(box(*editor, u"cTempleteNo"_s), u"NEW-1"_s);
    press(*editor, u"cTempleteNo"_s, u"SameStyle"_s);
    EXPECT_EQ(box(*editor, u"cCompStyleNo"_s)->text(), u"NEW-1"_s);
    EXPECT_EQ(box(*editor, u"cStyleSeries"_s)->text(), u"衬衫"_s);
}

TEST_P(SheetHeaderTest, TheStyleListOpensOnlyWhileEditingAndItsChoiceBringsTheStyle)
{
    addSheet(u"{A}"_s, u"A-1"_s, u"X"_s);
    // Inserted in the order B-2, A-2 and with one empty number, so the expected list shows both
    // that it is sorted and that styles without a number are left out.
    insertRow(u"JqBasicStyle"_s,
              {{u"MID"_s, u"{B}"_s}, {u"cCompStyleNo"_s, u"B-2"_s}, {u"cStyleA"_s, u"裤"_s}});
    insertRow(u"JqBasicStyle"_s,
              {{u"MID"_s, u"{A}"_s}, {u"cCompStyleNo"_s, u"A-2"_s}, {u"cStyleA"_s, u"裙"_s}});
    insertRow(u"JqBasicStyle"_s, {{u"MID"_s, u"{E}"_s}, {u"cCompStyleNo"_s, u""_s}});
    auto editor = openEditor(u"{A}"_s);
    QMenu *list = editor->headerPickers().list(u"cCompStyleNo"_s);
    // Pressed once before the edit and once during it, so the edit is the only difference between
    // the closed and the open list.
    press(*editor, u"cCompStyleNo"_s, u"List"_s);
    EXPECT_FALSE(list->isVisible()) << "browsing";
    editor->command(u"tbEdit"_s)->trigger();
    press(*editor, u"cCompStyleNo"_s, u"List"_s);
    ASSERT_TRUE(list->isVisible());
    QStringList items;
    for (QAction *item : list->actions())
        items << item->text();
    EXPECT_EQ(items, (QStringList{u"A-2"_s, u"B-2"_s}));
    // Index 1 is B-2 in the sorted list, although it was inserted first.
    list->actions().at(1)->trigger();
    // Triggering an action from code does not close its menu, as a click would, so the menu is
    // hidden by hand.
    list->hide();
    QApplication::processEvents();
    EXPECT_EQ(box(*editor, u"cCompStyleNo"_s)->text(), u"B-2"_s);
    EXPECT_EQ(box(*editor, u"cStyleType"_s)->text(), u"裤"_s);
}

TEST_P(SheetHeaderTest, TheBaseSizeListKeepsTheSheetsSizeOrder)
{
    addSheet(u"{A}"_s, u"A-1"_s, u"X"_s);
    int serial = 0;
    // iSerialNo rises from 1 to 6 in the order of wear. Sorted as text the list would begin 2XL,
    // 3XL, 4XL, L, so the expected order can come only from the serial numbers.
    for (const QString &size : {u"M"_s, u"L"_s, u"XL"_s, u"2XL"_s, u"3XL"_s, u"4XL"_s})
        insertRow(u"JqStyleSize"_s, {{u"LID"_s, u"{A}"_s}, {u"iSerialNo"_s, ++serial}, {u"cSize"_s, size}});
    auto editor = openEditor(u"{A}"_s);
    editor->command(u"tbEdit"_s)->trigger();
    QMenu *list = editor->headerPickers().list(u"cStandardSize"_s);
    press(*editor, u"cStandardSize"_s, u"List"_s);
    ASSERT_TRUE(list->isVisible());
    QStringList items;
    for (QAction *item : list->actions())
        items << item->text();
    list->hide();
    EXPECT_EQ(items, (QStringList{u"M"_s, u"L"_s, u"XL"_s, u"2XL"_s, u"3XL"_s, u"4XL"_s}));
}

TEST_P(SheetHeaderTest, TheSeriesTreeTakesSeriesOnlyAndStartsTheEdit)
{
    addStyleTree();
    // No style with the number NEW is stored yet, which is the condition for choosing a series
    // freely; the second half of the test adds it.
    addSheet(u"{A}"_s, u"A-1"_s, u"NEW"_s);
    addSheet(u"{D}"_s, u"D-1"_s, u"NEW"_s, {{u"cAuditMan"_s, u"boss"_s}});
    auto editor = openEditor(u"{A}"_s);
    // Pressed without tbEdit: unlike the style list, this tree also opens while browsing.
    press(*editor, u"cStyleSeries"_s, u"List"_s);
    TypeTreeView *tree = editor->headerPickers().seriesTree();
    ASSERT_TRUE(editor->headerPickers().seriesPopup()->isVisible());
    ASSERT_EQ(tree->topLevelItemCount(), 1) << "the root is left out";
    QTreeWidgetItem *category = tree->topLevelItem(0);
    EXPECT_TRUE(category->font(0).bold());
    // The signal is emitted directly, so no item has to be hit with the mouse. A category is
    // answered with text 62 and nothing is taken from it.
    emit tree->itemDoubleClicked(category, 0);
    EXPECT_EQ(boxTexts(), QStringList{editor->Ary_Txt.at(62)});
    // A series is accepted: the edit starts by itself, the category is filled from the parent item
    // and the popup closes.
    emit tree->itemDoubleClicked(category->child(0), 0);
    EXPECT_TRUE(editor->command(u"tbSave"_s)->isEnabled()) << "the edit started";
    EXPECT_EQ(box(*editor, u"cStyleSeries"_s)->text(), u"衬衫"_s);
    EXPECT_EQ(box(*editor, u"cStyleType"_s)->text(), u"上衣"_s);
    EXPECT_FALSE(editor->headerPickers().seriesPopup()->isVisible());

    // A stored style keeps its series (64); an audited sheet refuses the edit (44).
    insertRow(u"JqBasicStyle"_s, {{u"MID"_s, u"{STY}"_s}, {u"cCompStyleNo"_s, u"NEW"_s}});
    // The style was added behind the editor's back; the lists are loaded again so that it is known
    // before the next choice.
    editor->headerPickers().LoadStylePickLists();
    emit tree->itemDoubleClicked(tree->topLevelItem(0)->child(0), 0);
    EXPECT_EQ(boxTexts().last(), editor->Ary_Txt.at(64));
    auto audited = openEditor(u"{D}"_s);
    audited->headerPickers().LoadStylePickLists();
    TypeTreeView *auditedTree = audited->headerPickers().seriesTree();
    // The stored style is removed and the lists are loaded again, so that text 64 cannot be the
    // reason here. What remains to refuse the choice is the audit, with text 44.
    connection().execute(u"DELETE FROM JqBasicStyle"_s);
    audited->headerPickers().LoadStylePickLists();
    emit auditedTree->itemDoubleClicked(auditedTree->topLevelItem(0)->child(0), 0);
    EXPECT_EQ(boxTexts().last(), audited->Ary_Txt.at(44));
    EXPECT_FALSE(audited->command(u"tbSave"_s)->isEnabled());
    EXPECT_EQ(box(*audited, u"cStyleSeries"_s)->text(), QString());
}

TEST_P(SheetHeaderTest, TheCustomerFillsItsFieldsAndKeepsATypedCustomerStyle)
{
    insertRow(u"Customers"_s, {{u"MID"_s, u"{C1}"_s},
                               {u"cCustNo"_s, u"K9"_s},
                               {u"cShortName"_s, u"Own"_s},
                               {u"cName"_s, u"Own Ltd"_s},
                               {u"cMaker"_s, u"u1"_s}});
    // The address is not in the customer row but in a row below it, joined through LID, so the
    // choice has to read two tables.
    insertRow(u"ImportantFile"_s,
              {{u"MID"_s, u"{AD}"_s}, {u"LID"_s, u"{C1}"_s}, {u"cAddress"_s, u"Road 1"_s}});
    struct Case
    {
        QString customerStyle, expected;
    };
    // An empty customer style is filled with the customer's number K9, while X1 is the user's own
    // entry and stays.
    const Case cases[] = {{QString(), u"K9"_s}, {u"X1"_s, u"X1"_s}};
    for (const Case &check : cases) {
        SCOPED_TRACE(check.customerStyle.toStdString());
        // Each case uses the key {A} again, so the sheet of the previous case has to go first.
        connection().execute(u"DELETE FROM JqTemplete"_s);
        addSheet(u"{A}"_s, u"A-1"_s, u"X"_s, {{u"cCustStyleNo"_s, check.customerStyle}});
        auto editor = openEditor(u"{A}"_s);
        editor->command(u"tbEdit"_s)->trigger();
        QString caption;
        AnswerNextDialog(
            [&caption](QWidget *dialog) {
                auto *customers = static_cast<TCustomersFrm *>(dialog);
                caption = customers->windowTitle();
                // Takes the row the customer dataset stands on. Only one customer was stored, so
                // it need not be searched for.
                customers->pickCurrent(customers->Qry_Customer());
            },
            "TCustomersFrm");
        press(*editor, u"cCustomerName"_s, u"Pick"_s);
        EXPECT_EQ(caption, editor->Ary_Txt.at(12));
        EXPECT_EQ(box(*editor, u"cCustStyleNo"_s)->text(), check.expected);
        EXPECT_EQ(box(*editor, u"cCustomerName"_s)->text(), u"Own"_s);
        EXPECT_EQ(box(*editor, u"cCustAddress"_s)->text(), u"Road 1"_s);
        // The code column receives the customer's key {C1} and not the number K9; after the save
        // the same key is expected in the table.
        EXPECT_EQ(editor->Qry_Template().field(u"cCustomerCode"_s).toText(), u"{C1}"_s);
        editor->command(u"tbSave"_s)->trigger();
        EXPECT_EQ(sheetValue(u"{A}"_s, u"cCustomerCode"_s), u"{C1}"_s);
    }
}

TEST_P(SheetHeaderTest, ABoundPatternFileKeepsThePatternMaker)
{
    addSheet(u"{A}"_s, u"A-1"_s, u"X"_s, {{u"cTempleteMan"_s, u"Old Hand"_s}});
    // A file of type Pattern under this sheet is what holds the pattern maker fixed. Its maker u7
    // differs from the sheet's Old Hand, so the prompt and the box can be told apart.
    insertRow(u"TBX_File"_s, {{u"MID"_s, u"{PF}"_s},
                              {u"LID"_s, u"{A}"_s},
                              {u"cFileType_"_s, u"Pattern"_s},
                              {u"cMaker"_s, u"u7"_s},
                              {u"cFileName"_s, u"a.qof"_s}});
    auto editor = openEditor(u"{A}"_s);
    editor->command(u"tbEdit"_s)->trigger();
    QString prompt;
    // No class name is given, because the kind of dialog does not matter here. The label texts are
    // gathered before it is closed, as they would be gone afterwards, and closing it without a
    // choice has to leave the name alone.
    AnswerNextDialog([&prompt](QWidget *dialog) {
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            prompt += label->text() + u"\n"_s;
        dialog->close();
    });
    press(*editor, u"cTempleteMan"_s, u"Pick"_s);
    EXPECT_TRUE(prompt.contains(SysMgr().Text(171))) << prompt.toStdString();
    EXPECT_TRUE(prompt.contains(u"u7"_s)) << "the file's maker is shown";
    EXPECT_EQ(box(*editor, u"cTempleteMan"_s)->text(), u"Old Hand"_s);
}

TEST_P(SheetHeaderTest, ListedFieldsShowTheirCaptionsAndStoreTheirValues)
{
    // Values as they are stored, some of them codes and some already captions, to be compared with
    // what the boxes make of them.
    addSheet(u"{A}"_s, u"A-1"_s, u"X"_s,
             {{u"cType"_s, u"2"_s},
              {u"cPaperFrom"_s, u"Buy"_s},
              {u"cTempleteFrom"_s, u"客供"_s},
              {u"cMatState"_s, u"缺货"_s},
              {u"fNum"_s, 12}});
    auto editor = openEditor(u"{A}"_s);
    // A stored code is shown as its caption: "2" as 已发布 and Buy as 采购. A column that was not set
    // shows nothing, and 12 is shown with two decimals.
    const struct
    {
        const char *field;
        const char *shown;
    } shown[] = {{"cType", "已发布"},       {"cPaperFrom", "采购"},
                 {"cTempleteFrom", "客供"}, {"cMatState", "缺货"}, // a value outside the list stays as stored
                 {"cSizeFrom", ""},         {"fNum", "12.00"}};
    for (const auto &c : shown)
        EXPECT_EQ(box(*editor, QString::fromLatin1(c.field))->text(), QString::fromUtf8(c.shown)) << c.field;
    EXPECT_NE(box(*editor, u"fNum"_s)->findChild<QAction *>(u"unit"_s), nullptr) << "数量 shows 件";

    QLineEdit *state = box(*editor, u"cType"_s);
    QAction *choose = state->findChild<QAction *>(u"choose"_s);
    ASSERT_NE(choose, nullptr);
    QMenu *choices = editor->LayoutControl_Helper()->valueMenu(u"cType"_s);
    // Triggered while browsing first, then again after tbEdit: only the second may open the menu.
    // The box itself stays read-only even during the edit.
    choose->trigger();
    EXPECT_FALSE(choices->isVisible()) << "browsing";
    editor->command(u"tbEdit"_s)->trigger();
    EXPECT_TRUE(state->isReadOnly()) << "picked, never typed";
    choose->trigger();
    ASSERT_TRUE(choices->isVisible());
    QStringList captions;
    for (QAction *choice : choices->actions())
        captions << choice->text();
    EXPECT_EQ(captions, (QStringList{u"未开始"_s, u"进行中"_s, u"已发布"_s, u"已审核"_s, u"已打印"_s}));
    // The fourth caption, 已审核, is stored as "3": the code counts from 0, which fits the "2" shown
    // above as the third caption.
    choices->actions().at(3)->trigger();
    choices->hide();
    // The actions of a menu can be triggered without opening it, so the paper source is chosen
    // without its button.
    editor->LayoutControl_Helper()->valueMenu(u"cPaperFrom"_s)->actions().at(2)->trigger();
    EXPECT_EQ(state->text(), u"已审核"_s);
    editor->command(u"tbSave"_s)->trigger();
    EXPECT_EQ(sheetValue(u"{A}"_s, u"cType"_s), u"3"_s);
    EXPECT_EQ(sheetValue(u"{A}"_s, u"cPaperFrom"_s), u"Cust"_s);
}

TEST_P(SheetHeaderTest, TheFabricGridsUnitColumnsOfferTheBasicUnits)
{
    // Unit 02 is stored before 01, and 03 has no name. The expected choices 码, 米 show the order of
    // the unit numbers and that a nameless unit is not offered.
    insertRow(u"JqBasicUnit"_s, {{u"MID"_s, u"{U2}"_s}, {u"cUnitNo"_s, u"02"_s}, {u"cUnitName"_s, u"米"_s}});
    insertRow(u"JqBasicUnit"_s, {{u"MID"_s, u"{U1}"_s}, {u"cUnitNo"_s, u"01"_s}, {u"cUnitName"_s, u"码"_s}});
    insertRow(u"JqBasicUnit"_s, {{u"MID"_s, u"{U3}"_s}, {u"cUnitNo"_s, u"03"_s}, {u"cUnitName"_s, u""_s}});
    addSheet(u"{A}"_s, u"A-1"_s, u"X"_s);
    auto editor = openEditor(u"{A}"_s, TSizeFrm::Materials);
    // Called directly, as when the fabric page is shown, so that its data and choices are loaded
    // before they are read.
    editor->materials().TabSheet14Show();
    EXPECT_EQ(editor->materials().unitChoices(), (QStringList{u"码"_s, u"米"_s}));
    const ClientDataSet &lines = editor->materials().Qry_Cloth();
    for (const char *field : {"cUnit", "cWidthUnit"})
        EXPECT_NE(
            editor->materials().cxGrid10()->itemDelegateForColumn(lines.fieldIndex(QLatin1String(field))),
            editor->materials().cxGrid10()->itemDelegate())
            << field;
}

TEST_P(SheetHeaderTest, NumberBoxesKeepEveryTypedCharacterAndASaveRefusesTextThatIsNoNumber)
{
    addSheet(u"{A}"_s, u"A-1"_s, u"X"_s, {{u"dScort"_s, 2}});
    auto editor = openEditor(u"{A}"_s);
    editor->command(u"tbEdit"_s)->trigger();
    // Each text has one character that makes it no number: a letter, a comma used as decimal sign
    // and a percent sign.
    const struct
    {
        const char *field;
        const char *typed;
        const char *caption;
    } refused[] = {{"iMarker", "3x", "唛架用量"}, {"dScort", "1,5", "分值"}, {"dShrink", "2%", "缩水率"}};
    for (const auto &c : refused) {
        const QString field = QString::fromLatin1(c.field);
        const QString typed = QString::fromUtf8(c.typed);
        type(box(*editor, field), typed);
        EXPECT_EQ(box(*editor, field)->text(), typed) << "no character dropped while typing";
        editor->command(u"tbSave"_s)->trigger();
        // The refusal may come as a toast or as a box, so both are joined. It must name the field
        // by its caption and repeat the text, so that the user can find the wrong entry.
        const QString told = (toastTexts() + boxTexts()).join(u' ');
        EXPECT_TRUE(told.contains(QString::fromUtf8(c.caption)) && told.contains(typed))
            << told.toStdString();
        EXPECT_TRUE(editor->command(u"tbSave"_s)->isEnabled()) << c.field << ": still being edited";
        EXPECT_EQ(box(*editor, field)->text(), typed) << "the typed text is kept";
        EXPECT_EQ(sheetValue(u"{A}"_s, u"dScort"_s).toDouble(), 2.0) << "nothing written";
        // Emptied before the next round, so that only one field at a time is wrong. An empty box
        // is no error: the last save passes with iMarker and dShrink left empty.
        type(box(*editor, field), QString());
    }
    // Blanks around a number are accepted: " 1.5 " is stored as 1.5 in place of the 2 that the
    // refused saves left untouched.
    type(box(*editor, u"dScort"_s), u" 1.5 "_s);
    editor->command(u"tbSave"_s)->trigger();
    EXPECT_FALSE(editor->command(u"tbSave"_s)->isEnabled());
    EXPECT_EQ(sheetValue(u"{A}"_s, u"dScort"_s).toDouble(), 1.5);
}

// Each fixture needs a line of its own. SheetCopyTest derives from SheetHeaderTest, but a TEST_P
// belongs to the fixture it names, so neither line covers the tests of the other.
QELVO_BACKEND_TESTS(SheetHeaderTest);
QELVO_BACKEND_TESTS(SheetCopyTest);

} // namespace
