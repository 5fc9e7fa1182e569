/*
 * Drives the rule dialog on one small workbook: captions are loaded into a grid, assigned to
 * fields, and the rule is saved, saved under another name, loaded again or given up. A rule is
 * stored as one QoTempleteInput row per field, and the rows of the rule saved last carry the mark
 * 'Last', so the tests count rows to see what was written. Showing a dialog loads the marked rule,
 * so what a test saved earlier decides what its next dialog holds. Widgets are found by object
 * name, and answers to windows a button raises are set before it is pressed.
 */
#include "SheetImportColumns.h"
#include "SheetsTest.h"
#include "TSizeFrm.h"
#include "TTempleteInput.h"
#include "TempleteInputRules.h"
#include "WorkbookScript.h"

#include "platform/Spreadsheet.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// The rules of the template-sheet import in their dialog, on a workbook of two worksheets
// whose first holds captions with either colon, one with a blank before it and one without.
class TempleteInputTest : public SheetsTest
{
protected:
    void SetUp() override
    {
        SheetsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        file = QDir(dir.path()).filePath(u"customer.xlsx"_s);
        // Cells are row, column and text, counted from 1. 备注 has no colon and must not turn up
        // among the captions; the second worksheet has no cells and is there to be left unchecked.
        ASSERT_TRUE(RunWorkbookScript({u"book"_s, file, uR"([{"name": "板单1", "cells": [
            [1, 1, "板单号："], [1, 2, "A01"], [1, 3, "款号:"], [1, 4, "S-1"],
            [2, 1, "款式名称："], [2, 2, "衬衫"], [2, 3, "款号 ："], [2, 4, "x"], [3, 1, "备注"]]},
            {"name": "板单2"}])"_s}));
        // Opened once; the dialogs a test makes through openRules all work on this book.
        ASSERT_TRUE(book.open(file));
    }

    // A rule the dialog should start with has to be saved before this call. Each call makes a new
    // dialog, so nothing but the database carries over from an earlier one.
    std::unique_ptr<TTempleteInput> openRules()
    {
        auto rules = std::make_unique<TTempleteInput>(services(), book, fields);
        rules->TemplateKind = u"TempleteForm"_s;
        rules->show();
        QApplication::processEvents();
        return rules;
    }

    // The worksheets are checkable actions in the button's menu. A name that is not in the menu
    // changes nothing and reports nothing.
    static void checkSheet(QWidget *rules, const QString &name, bool on = true)
    {
        for (QAction *item : rules->findChild<QToolButton *>(u"cxCheckComboBox1"_s)->menu()->actions())
            if (item->text() == name)
                item->setChecked(on);
    }

    static QStringList checkedSheets(QWidget *rules)
    {
        QStringList names;
        for (QAction *item : rules->findChild<QToolButton *>(u"cxCheckComboBox1"_s)->menu()->actions())
            if (item->isChecked())
                names << item->text();
        return names;
    }

    // The main block A1:D3, sheets of 20 rows.
    static void setMainBlock(QWidget *rules)
    {
        rules->findChild<QSpinBox *>(u"_StartRow"_s)->setValue(1);
        rules->findChild<QSpinBox *>(u"_EndRow"_s)->setValue(3);
        // Column boxes count from 0, so index 0 is A and 3 is D, while the row boxes hold the
        // worksheet's own numbers from 1.
        rules->findChild<QComboBox *>(u"_StartColumn"_s)->setCurrentIndex(0);
        rules->findChild<QComboBox *>(u"_EndColumn"_s)->setCurrentIndex(3);
        rules->findChild<QLineEdit *>(u"AllRows"_s)->setText(u"20"_s);
    }

    static QTableWidget *grid(QWidget *rules) { return rules->findChild<QTableWidget *>(u"cxGrid1"_s); }

    // Column 0 of the grid holds the field's caption and column 1 the box with the workbook's
    // captions. The row has to exist: without a box there the result is null.
    static QComboBox *choice(QWidget *rules, int row)
    {
        return qobject_cast<QComboBox *>(grid(rules)->cellWidget(row, 1));
    }

    // The grid row of the field's caption (-1 without one).
    static int rowOf(QWidget *rules, const QString &caption)
    {
        // Compares the whole caption, so a blank or colon more is no match.
        for (int row = 0; row < grid(rules)->rowCount(); ++row)
            if (grid(rules)->item(row, 0)->text() == caption)
                return row;
        return -1;
    }

    static QStringList items(const QComboBox *box)
    {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    }

    // "规则另存为" under the name, typed into the rule-name window.
    static void saveAs(QWidget *rules, const QString &name)
    {
        // The answer is prepared before the button is pressed, since the name window opens while
        // the press is handled. The name is captured by value, so the answer does not depend on
        // the caller's string.
        AnswerNextDialog(
            [name](QWidget *names) {
                names->findChild<QLineEdit *>(u"Edit1"_s)->setText(name);
                PressButton(names, u"btn_OK"_s);
            },
            "TModelName");
        PressButton(rules, u"cxButton5"_s);
    }

    int lastRows(const QString &name)
    {
        // The mark stands on each row of the rule, so a marked rule gives its number of fields and
        // an unmarked one 0.
        return count(u"QoTempleteInput"_s, u"ModelName = ? AND iLastTime = 'Last'"_s, {name});
    }

    // Declared before `book` and so destroyed after it: the workbook is let go before its folder
    // is removed.
    QTemporaryDir dir;
    QString file;
    Spreadsheet book;
    // Four fields, one of them without a caption and therefore not offered; this is where the 3
    // rows per rule in the tests come from.
    QList<TempleteFieldInfo> fields{{u"板单号"_s, u"cTempleteNo"_s},
                                    {QString(), u"cStyleType"_s},
                                    {u"公司款号"_s, u"cCompStyleNo"_s},
                                    {u"款式名称"_s, u"cStyleCName"_s}};
};

// The steps in the dialog run inside the trigger, and the dialog is gone once it returns, so what
// they see is copied into local variables and checked afterwards.
TEST_P(TempleteInputTest, TheEditorsRuleSettingLoadsCaptionsAndSavesTheRule)
{
    std::unique_ptr<TSizeFrm> editor = openEditor();
    QMenu *menu = importMenu(*editor);
    ASSERT_TRUE(menu);
    QAction *setting = menu->actions().value(0);
    ASSERT_TRUE(setting);
    EXPECT_EQ(setting->text(), u"EXCEL导入规则设定"_s);
    chooseFileInNextDialog(file);
    QStringList captions;
    // No grid has -1 rows, so a dialog that never opened cannot pass for one with an empty grid.
    int gridRows = -1;
    QStringList sheetsAfterLoading;
    AnswerNextDialog(
        [&](QWidget *rules) {
            EXPECT_TRUE(grid(rules)->isHidden());
            checkSheet(rules, u"板单1"_s);
            setMainBlock(rules);
            PressButton(rules, u"cxButton1"_s);
            gridRows = grid(rules)->rowCount();
            captions = items(choice(rules, 0));
            // Loading the captions takes the check marks off the worksheets, which is why the
            // worksheet is checked again before the plain save.
            sheetsAfterLoading = checkedSheets(rules);
            choice(rules, rowOf(rules, u"板单号"_s))->setCurrentText(u"板单号"_s);
            choice(rules, rowOf(rules, u"公司款号"_s))->setCurrentText(u"款号"_s);
            saveAs(rules, u"客户A"_s);
            checkSheet(rules, u"板单1"_s);
            PressButton(rules, u"cxButton4"_s);
            PressButton(rules, u"cxButton3"_s);
        },
        "TTempleteInput");
    setting->trigger();

    // Fields without a caption are not offered; "款号 ：" keeps its blank.
    const auto offered =
        std::count_if(SheetImportColumns().begin(), SheetImportColumns().end(),
                      [](const ImportViewColumn &column) { return !column.caption.isEmpty(); });
    EXPECT_EQ(gridRows, offered);
    // An empty choice comes first, then the captions row by row without their colons. The blank
    // makes "款号 " an entry of its own beside "款号".
    EXPECT_EQ(captions, QStringList({QString(), u"板单号"_s, u"款号"_s, u"款式名称"_s, u"款号 "_s}));
    EXPECT_TRUE(sheetsAfterLoading.isEmpty());
    EXPECT_EQ(count(u"QoTempleteInput"_s, u"ModelName = ?"_s, {u"客户A"_s}), offered);
    EXPECT_EQ(lastRows(u"客户A"_s), offered);
    const auto rule = TempleteInputRules::LoadRule(connection(), u"客户A"_s);
    ASSERT_TRUE(rule);
    QMap<QString, QString> mapped;
    // Fields left without a workbook caption are stored as well, so they are filtered out before
    // the two assigned ones are compared.
    for (const TempleteFieldMapping &field : rule->fields)
        if (!field.excelField.isEmpty())
            mapped.insert(field.fieldName, field.excelField);
    EXPECT_EQ(mapped,
              (QMap<QString, QString>{{u"cTempleteNo"_s, u"板单号"_s}, {u"cCompStyleNo"_s, u"款号"_s}}));
    EXPECT_EQ(rule->sheetName, u"板单1"_s);
    EXPECT_EQ(rule->allRows, u"20"_s);
    EXPECT_EQ(rule->block(TempleteInputRule::Main).endColumn, 3);
    EXPECT_TRUE(toastTexts().contains(u"保存成功！"_s));
}

// Save as stores a rule without the mark; the plain save after it sets the mark and takes it from
// the rule that had it. So A goes from 3 marked rows to 0 when B is saved.
TEST_P(TempleteInputTest, SavingMovesTheLastMarkAndSaveAsOverItAsksAndLeavesNoneMarked)
{
    {
        auto rules = openRules();
        checkSheet(rules.get(), u"板单1"_s);
        setMainBlock(rules.get());
        PressButton(rules.get(), u"cxButton1"_s);
        saveAs(rules.get(), u"A"_s);
        checkSheet(rules.get(), u"板单1"_s);
        PressButton(rules.get(), u"cxButton4"_s);
        saveAs(rules.get(), u"B"_s);
        checkSheet(rules.get(), u"板单1"_s);
        PressButton(rules.get(), u"cxButton4"_s);
        EXPECT_EQ(lastRows(u"A"_s), 0);
        EXPECT_EQ(lastRows(u"B"_s), 3);
        // Save as over the rule saved last: both questions, then no rule carries the mark.
        saveAs(rules.get(), u"B"_s);
        EXPECT_EQ(questions, QStringList({u"已存在相同名称的模板，您确定要覆盖？"_s,
                                          u"该模板为最后保存模板，您确定要覆盖？"_s}));
        EXPECT_EQ(count(u"QoTempleteInput"_s, u"iLastTime = 'Last'"_s), 0);
        EXPECT_EQ(count(u"QoTempleteInput"_s, u"ModelName = 'B'"_s), 3);
        // Cancel at the first question keeps the rule as it was.
        questions.clear();
        answers = {false};
        // Makes the grid differ from the stored rule: had the save gone on after the cancel, A
        // would be left with 1 row instead of 3.
        grid(rules.get())->setRowCount(1);
        saveAs(rules.get(), u"A"_s);
        EXPECT_EQ(questions.size(), 1);
        EXPECT_EQ(count(u"QoTempleteInput"_s, u"ModelName = 'A'"_s), 3);
    }
    // A failing insert keeps the stored rule whole, and the mark where it was.
    const auto marked = TempleteInputRules::LoadRule(connection(), u"B"_s);
    ASSERT_TRUE(marked);
    // Puts the mark back on B, which the save as above had removed. It has to come before the
    // inserts are made to fail.
    ASSERT_TRUE(TempleteInputRules::SaveRule(connection(), *marked, true));
    auto rule = TempleteInputRules::LoadRule(connection(), u"A"_s);
    ASSERT_TRUE(rule);
    // Two fields instead of three, so a rule that was half replaced would show in the count. With
    // the mark still on B, the failed save must have undone that move as well.
    rule->fields.removeLast();
    failInsertsInto(u"QoTempleteInput"_s);
    EXPECT_FALSE(TempleteInputRules::SaveRule(connection(), *rule, true));
    EXPECT_EQ(count(u"QoTempleteInput"_s, u"ModelName = 'A'"_s), 3);
    EXPECT_EQ(lastRows(u"B"_s), 3);
}

TEST_P(TempleteInputTest, ARuleShowsItsSettingsAndAnEmptyGridSavesNothing)
{
    TempleteInputRule stored;
    stored.modelName = u"R"_s;
    // Worksheet names are joined by semicolons. 其它 is not in this workbook and is passed over, and
    // 板单2 stays unchecked.
    stored.sheetName = u"板单1;其它"_s;
    stored.allRows = u"20"_s;
    stored.blocks.at(TempleteInputRule::Main) = {u"1"_s, u"3"_s, 0, 3};
    // A block may lack its rows: the empty start row shows as 0 in its box, while the end column 5
    // shows as F.
    stored.blocks.at(TempleteInputRule::Size) = {QString(), QString(), 1, 5};
    stored.fields = {{0, u"款号"_s, u"cCompStyleNo"_s, u"公司款号"_s},
                     {1, QString(), u"cStyleCName"_s, u"款式名称"_s}};
    ASSERT_TRUE(TempleteInputRules::SaveRule(connection(), stored, true));

    auto rules = openRules();
    // The rule saved last is read when the dialog shows, its worksheets checked by exact name.
    EXPECT_EQ(rules->findChild<QComboBox *>(u"cxComboBox5"_s)->currentText(), u"R"_s);
    EXPECT_EQ(checkedSheets(rules.get()), QStringList{u"板单1"_s});
    EXPECT_FALSE(grid(rules.get())->isHidden());
    // The rows come from the stored rule, which has two fields, not from the three the fixture
    // would offer.
    EXPECT_EQ(grid(rules.get())->rowCount(), 2);
    EXPECT_EQ(choice(rules.get(), 0)->currentText(), u"款号"_s);
    EXPECT_EQ(rules->findChild<QSpinBox *>(u"Size_StartRow"_s)->text(), u"0"_s);
    EXPECT_EQ(rules->findChild<QComboBox *>(u"Size_EndColumn"_s)->currentText(), u"F"_s);

    // Fields loaded from an empty list leave the grid empty and every worksheet unchecked; the
    // rule chosen then asks for a worksheet, and saving it stores nothing.
    answers = {true};
    auto emptyList = std::make_unique<TTempleteInput>(services(), book, QList<TempleteFieldInfo>{});
    emptyList->show();
    checkSheet(emptyList.get(), u"板单1"_s);
    PressButton(emptyList.get(), u"cxButton1"_s);
    EXPECT_EQ(grid(emptyList.get())->rowCount(), 0);
    EXPECT_TRUE(checkedSheets(emptyList.get()).isEmpty());
    emptyList->findChild<QComboBox *>(u"cxComboBox5"_s)->setCurrentText(u"R"_s);
    PressButton(emptyList.get(), u"cxButton4"_s);
    EXPECT_EQ(boxTexts(), QStringList({u"请选择工作表！"_s, u"无可保存的规则"_s}));
    // The two rows stored at the start are still there, so the refused save did not clear the rule
    // either.
    EXPECT_EQ(count(u"QoTempleteInput"_s, u"ModelName = 'R'"_s), 2);
}

TEST_P(TempleteInputTest, LeavingWithChangedBlocksAsksAndCancelKeepsThem)
{
    // With nothing changed no question may come, neither for the rule the dialog loaded nor for
    // its defaults.
    auto rules = openRules();
    // Unchanged: closes at once.
    QTest::keyClick(rules.get(), Qt::Key_Escape);
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_FALSE(rules->isVisible());

    rules = openRules();
    // Looked up after the new dialog is in place, because the assignment above destroys the old
    // one and its widgets.
    auto *startRow = rules->findChild<QSpinBox *>(u"Size_StartRow"_s);
    ASSERT_TRUE(startRow);
    startRow->setValue(7);
    answers = {false};
    QTest::keyClick(rules.get(), Qt::Key_Escape);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions.first(), u"导入规则已修改，尚未保存，确定要放弃修改吗？"_s);
    EXPECT_TRUE(rules->isVisible());
    EXPECT_EQ(startRow->value(), 7);
    answers = {true};
    // Closing the window asks the same question as Escape; this time the yes lets it go with the
    // change unsaved.
    rules->close();
    EXPECT_FALSE(rules->isVisible());
}

TEST_P(TempleteInputTest, LeavingAColumnBoxWithoutAChoiceWarnsAndKeepsTheFocus)
{
    auto rules = openRules();
    // Focus and the Tab key need an active window; without one focusWidget() would be null.
    rules->activateWindow();
    auto *column = rules->findChild<QComboBox *>(u"Pack_StartColumn"_s);
    // No rule is stored in this test, so the box starts without a choice, which the warning
    // depends on.
    ASSERT_EQ(column->currentIndex(), -1);
    column->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // Its own list opening is no leaving.
    column->showPopup();
    QApplication::processEvents();
    column->hidePopup();
    EXPECT_TRUE(boxTexts().isEmpty());
    // Sent to the widget that has the focus, as a user's key would be. The warning has to come
    // once, and the focus has to be back in the box afterwards.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(boxTexts(), QStringList{u"请选择或输入数值！"_s});
    EXPECT_EQ(QApplication::focusWidget(), column);
}

// Instantiates the suite; without it the TEST_P bodies above would not run.
QELVO_BACKEND_TESTS(TempleteInputTest);

} // namespace
