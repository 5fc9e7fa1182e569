/*
 * Works the import rule dialog through its widgets and checks the choices it hands back, the
 * settings it writes to a file and the templates it stores. The fixture prepares a small workbook
 * and two rules for the dialog to open on. Tests find the widgets by object name, cause the clicks
 * and signals a user would, and then read choices(), the file or the database. Opening another
 * dialog on the same setup shows which choices outlast the first one.
 */
#include "ImportTemplates.h"
#include "SheetsTest.h"
#include "TDataModule2.h"
#include "TExcelAwoke.h"
#include "WorkbookScript.h"

#include "platform/IniFile.h"
#include "platform/Spreadsheet.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace {

// The rule dialog over a sheet with the headers Name, Price in row 1.
class ImportRuleDialogTest : public SheetsTest
{
protected:
    void SetUp() override
    {
        SheetsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString path = QDir(dir.path()).filePath(u"rules.xlsx"_s);
        ASSERT_TRUE(RunWorkbookScript({u"rows"_s, path, uR"([["Name", "Price"], ["a", 1]])"_s}));
        ASSERT_TRUE(book.open(path));
        // The setup holds only a pointer, so the workbook must stay alive and open while a dialog
        // uses it.
        setup.book = &book;
        setup.columnCount = 2;
        for (const auto &[caption, field] :
             {std::pair{u"名称"_s, u"cName"_s}, std::pair{u"单价"_s, u"fPrice"_s}}) {
            ImportRule rule;
            rule.formName = u"TImportFrm"_s;
            rule.tableName = u"cdsTarget"_s;
            rule.fieldName = field;
            rule.chineseFieldName = caption;
            // Both rules start on the first header, so a test can see the price rule move to the
            // second.
            rule.excelField = u"Name"_s;
            rule.excelColumnIndex = u"0"_s;
            // The size before the rule is added gives 0 for cName and 1 for fPrice.
            rule.serialNo = int(setup.rules.size());
            setup.rules << rule;
        }
    }
    QString settingsPath()
    {
        return QDir(data().options().programFolder).filePath(u"Layout/ExcelAwoke.ini"_s);
    }
    // Takes the button by its position among the group's children, counted from 0, so item 1 is
    // the second one created. click() also emits clicked(), which setChecked() would not. A
    // missing group fails the test but leaves only this helper; the test itself runs on.
    static void choose(TExcelAwoke &dialog, const QString &group, int item)
    {
        auto *box = dialog.findChild<QGroupBox *>(group);
        ASSERT_TRUE(box) << group.toStdString();
        box->findChildren<QRadioButton *>().at(item)->click();
    }
    static void press(TExcelAwoke &dialog, const QString &name)
    {
        auto *button = dialog.findChild<QPushButton *>(name);
        ASSERT_TRUE(button) << name.toStdString();
        button->click();
    }
    QString lastBox() const
    {
        const QStringList texts = boxTexts();
        return texts.isEmpty() ? QString() : texts.last();
    }

    QTemporaryDir dir;
    Spreadsheet book;
    ImportRuleSetup setup;
};

TEST_P(ImportRuleDialogTest, TheStartRowAndTheDuplicateTicksAreChecked)
{
    TExcelAwoke dialog(data(), SysMgr(), setup);
    dialog.show();
    auto *start = dialog.findChild<QComboBox *>(u"cxComboBox2"_s);
    const struct
    {
        QString typed;
        QString box;
    } cases[] = {{u"1"_s, u"请输入不小于2的整数！"_s}, {u""_s, u"开始导入行数不能为空"_s}};
    for (const auto &c : cases) {
        start->setCurrentText(c.typed);
        // Setting the text from code does not tell the line edit that typing has ended, so the
        // signal is sent by hand to start the check.
        emit start->lineEdit()->editingFinished();
        EXPECT_EQ(lastBox(), c.box);
    }
    start->setCurrentText(u"3"_s);

    // Skipping duplicates needs at least one field to compare by, so OK is refused and the dialog
    // stays open until a field is ticked.
    choose(dialog, u"cxRadioGroup1"_s, 1);
    press(dialog, u"btn_OK"_s);
    EXPECT_EQ(lastBox(), u"请至少选择一不允许重复字段"_s);
    EXPECT_TRUE(dialog.isVisible());
    auto *ticks = dialog.findChild<QTableWidget *>(u"cxGrid8"_s);
    EXPECT_TRUE(ticks->isVisibleTo(&dialog));
    // Row 1 of the tick list is the second rule, fPrice, so only rules[1] comes back as distinct.
    emit ticks->cellClicked(1, 0);
    press(dialog, u"btn_OK"_s);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const ImportChoices choices = dialog.choices();
    EXPECT_EQ(choices.startRow, u"3"_s);
    EXPECT_EQ(choices.duplicates, ImportChoices::Duplicates::Skip);
    EXPECT_FALSE(choices.rules[0].distinct);
    EXPECT_TRUE(choices.rules[1].distinct);
}

TEST_P(ImportRuleDialogTest, DetailChoicesAreKeptOnlyWhenSaved)
{
    {
        // This dialog is gone before the file is read, and the next one is built anew, so the
        // choices can only reach it through the file.
        TExcelAwoke dialog(data(), SysMgr(), setup);
        choose(dialog, u"cxRadioGroup2"_s, 3);
        choose(dialog, u"cxRadioGroup3"_s, 1);
        choose(dialog, u"cxRadioGroup4"_s, 2);
        choose(dialog, u"cxRadioGroup6"_s, 1);
        choose(dialog, u"cxRadioGroup7"_s, 3);
        choose(dialog, u"cxRadioGroup8"_s, 1);
        dialog.findChild<QCheckBox *>(u"cxCheckBox1"_s)->setChecked(false);
        press(dialog, u"cxButton3"_s);
    }
    IniFile settings(settingsPath());
    const QString section = u"Excel规则设置"_s;
    const struct
    {
        QString key;
        int value;
    } stored[] = {{u"cxRadioGroup2"_s, 3}, {u"cxRadioGroup3"_s, 1}, {u"cxRadioGroup4"_s, 2},
                  {u"cxRadioGroup6"_s, 1}, {u"cxRadioGroup7"_s, 3}, {u"cxRadioGroup8"_s, 1},
                  {u"cxCheckBox1"_s, 0}};
    // The fallback -1 is not an item, so a key missing from the file fails the comparison. Each
    // group is stored under its object name as the 0-based item: the fourth button gives 3.
    for (const auto &s : stored)
        EXPECT_EQ(settings.readInt(section, s.key, -1), s.value) << s.key.toStdString();

    // Defaults for this import only: the file keeps the saved choices.
    TExcelAwoke dialog(data(), SysMgr(), setup);
    // The new dialog starts from the file: item 2 of cxRadioGroup4 comes back as Mark.
    EXPECT_EQ(dialog.choices().duplicateStop, ImportChoices::StopAction::Mark);
    EXPECT_FALSE(dialog.choices().preview);
    press(dialog, u"cxButton4"_s);
    press(dialog, u"cxButton5"_s);
    const ImportChoices choices = dialog.choices();
    EXPECT_EQ(choices.importAllCheck, ImportChoices::ImportAllCheck::None);
    EXPECT_FALSE(choices.markSkippedDuplicates);
    EXPECT_EQ(choices.duplicateStop, ImportChoices::StopAction::Nothing);
    EXPECT_FALSE(choices.markSkippedBlanks);
    EXPECT_EQ(choices.blankStop, ImportChoices::StopAction::Nothing);
    // cxButton3 was not pressed in this dialog, so the file still has item 2 although the dialog
    // now says Nothing.
    EXPECT_EQ(IniFile(settingsPath()).readInt(section, u"cxRadioGroup4"_s, -1), 2);
}

TEST_P(ImportRuleDialogTest, TemplatesAreSavedAndChosenByName)
{
    TExcelAwoke dialog(data(), SysMgr(), setup);
    QStringList asked;
    // The quote in the name would break a statement that had the name pasted into its text.
    dialog.askTemplateName = [] { return u"O'Neil"_s; };
    dialog.askOverwrite = [&](const QString &text) {
        asked << text;
        return true;
    };
    // The price takes the second header (after the empty choice), then the rules are stored.
    auto *grid = dialog.findChild<QTableWidget *>(u"cxGrid7"_s);
    auto *price = qobject_cast<QComboBox *>(grid->cellWidget(1, 1));
    EXPECT_TRUE(price->itemText(0).isEmpty());
    // Item 0 is the empty choice, item 1 is Name and item 2 is Price, which is stored as column
    // index 2 - 1 = 1. A change from code does not emit activated(), so the test does.
    price->setCurrentIndex(2);
    emit price->activated(2);
    press(dialog, u"cxButton1"_s);
    // This press meets the name stored by the first one: it asks once and replaces the two rules
    // instead of adding two more.
    press(dialog, u"cxButton1"_s);
    EXPECT_EQ(asked, QStringList{u"已存在相同名称的模板，确定覆盖吗？"_s});
    const QList<ImportRule> stored =
        ImportTemplates::LoadTemplateRules(data().ADOConnection1(), u"TImportFrm"_s, u"cdsTarget"_s, 0);
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[1].excelField, u"Price"_s);
    EXPECT_EQ(stored[1].excelColumnIndex, u"1"_s);
    EXPECT_TRUE(toastTexts().contains(u"模板保存成功！"_s));

    // A template of another layout: its header is not on this sheet.
    insertRow(u"QoDoExcelInput"_s, {{u"cFormName"_s, u"TImportFrm"_s},
                                    {u"cTableName"_s, u"cdsTarget"_s},
                                    {u"cFieldName"_s, u"cName"_s},
                                    {u"cExcelField"_s, u"Other"_s},
                                    {u"iSerialNo"_s, 0},
                                    {u"iModelNo"_s, 1},
                                    {u"cModelName"_s, u"other"_s}});
    TExcelAwoke second(data(), SysMgr(), setup);
    auto *chooser = second.findChild<QComboBox *>(u"cxComboBox1"_s);
    ASSERT_EQ(chooser->count(), 2);
    // The stored templates are listed, but none is chosen until the user picks one.
    EXPECT_EQ(chooser->currentIndex(), -1);
    chooser->setCurrentIndex(1);
    emit chooser->activated(1);
    const ImportChoices choices = second.choices();
    // The template's single rule takes the place of the two from the setup. Its header "Other" is
    // not found, so it ends up unmapped.
    ASSERT_EQ(choices.rules.size(), 1);
    EXPECT_EQ(choices.rules[0].excelColumnIndex, u"-1"_s);
    EXPECT_EQ(choices.chosenTemplate, 1);
}

QELVO_BACKEND_TESTS(ImportRuleDialogTest);

} // namespace
