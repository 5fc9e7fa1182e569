/*
 * Builds a fixed-size dialog in which the user maps worksheet columns to table fields and chooses
 * how duplicates and blank rows are treated. It works on m_rules, a list that starts as the rules
 * of the given ImportRuleSetup: the grids are drawn from it, clicks change it, and choosing a
 * template or another header row updates it and draws again. The constructor builds the widgets,
 * reads the saved options and starts the notice timer, in that order, because later steps use what
 * earlier ones made. After OK, choices() turns widgets and rules into the ImportChoices an import
 * takes.
 */
#include "TExcelAwoke.h"

#include "ImportTemplates.h"
#include "TDataModule2.h"
#include "TSysMgr.h"

#include "platform/IniFile.h"
#include "platform/Spreadsheet.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Shared by the duplicate stop and the blank stop. choices() casts the button position to
// ImportChoices::StopAction, so the order here must follow that enumeration.
const QStringList kStopItems{u"不做任何操作"_s, u"恢复导入前数据"_s, u"标记导入停止位置"_s,
                             u"标记并恢复导入前数据"_s};

// QButtonGroup reports -1 when no button is checked; that counts as the first choice, so the casts
// in choices() get no negative number.
int checkedIndex(const QButtonGroup *group)
{
    return qMax(0, group->checkedId());
}

// The index comes from the settings file in readSettings() and may fit no button: a stored 7 in a
// group of two finds no match and checks the first.
void check(QButtonGroup *group, int index)
{
    if (QAbstractButton *button = group->button(index))
        button->setChecked(true);
    else if (QAbstractButton *first = group->button(0))
        first->setChecked(true);
}

} // namespace

// The workbook behind setup.book is read again whenever headers are shown, so it must stay open
// for as long as the dialog is used.
TExcelAwoke::TExcelAwoke(TDataModule2 &data, TSysMgr &sys, const ImportRuleSetup &setup, QWidget *parent)
    : QDialog(parent), m_data(data), m_sys(sys), m_setup(setup), m_rules(setup.rules)
{
    setObjectName(u"ExcelAwoke"_s);
    setWindowTitle(u"Excel数据导入"_s);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // Filled before the tabs are built, since buildBasicTab() takes the caption of its rules
    // button from text 2. Text 0 later names the section of the settings file. The texts are used
    // by position.
    Ary_Txt = {u"Excel规则设置"_s,
               u"请至少选择一不允许重复字段"_s,
               u"打开设置重复规则"_s,
               u"关闭设置重复规则"_s,
               u"已存在相同名称的模板，确定覆盖吗？"_s,
               u"模板保存成功！"_s,
               u"模板保存失败！"_s,
               u"开始导入行数不能为空"_s,
               u"请输入不小于2的整数！"_s};
    m_data.formLanguage().SetLanguagestr(Ary_Txt, int(Ary_Txt.size()), u"TExcelAwoke"_s);
    m_settings =
        std::make_unique<IniFile>(QDir(m_data.options().programFolder).filePath(u"Layout/ExcelAwoke.ini"_s));

    auto *layout = new QVBoxLayout(this);
    // The notice is built before m_timer exists. Its close button touches the timer when clicked,
    // which is after the constructor has created it.
    m_notice = buildNotice();
    layout->addWidget(m_notice);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(u"cxPageControl1"_s);
    // The pages scroll while the notice takes room in the fixed-size window.
    for (const auto &[page, caption] :
         {std::pair{buildBasicTab(), u"基本设置"_s}, std::pair{buildMoreTab(), u"更多设置"_s}}) {
        auto *scroll = new QScrollArea(m_tabs);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(page);
        m_tabs->addTab(scroll, caption);
    }
    layout->addWidget(m_tabs, 1);

    auto *bar = new QHBoxLayout;
    auto *save = new QPushButton(u"存为模板"_s, this);
    save->setObjectName(u"cxButton1"_s);
    m_templates = new QComboBox(this);
    m_templates->setObjectName(u"cxComboBox1"_s);
    m_templates->setMinimumWidth(140);
    m_moreButton = new QPushButton(u"更多设置"_s, this);
    m_moreButton->setObjectName(u"cxButton2"_s);
    m_preview = new QCheckBox(u"显示预览"_s, this);
    m_preview->setObjectName(u"cxCheckBox1"_s);
    auto *ok = new QPushButton(u"确定"_s, this);
    ok->setObjectName(u"btn_OK"_s);
    ok->setDefault(true);
    auto *cancel = new QPushButton(u"取消"_s, this);
    cancel->setObjectName(u"btn_Cancel"_s);
    bar->addWidget(save);
    bar->addWidget(new QLabel(u"选择模板"_s, this));
    bar->addWidget(m_templates);
    bar->addWidget(m_moreButton);
    bar->addStretch();
    bar->addWidget(m_preview);
    bar->addWidget(ok);
    bar->addWidget(cancel);
    layout->addLayout(bar);

    connect(save, &QPushButton::clicked, this, &TExcelAwoke::saveTemplate);
    connect(m_moreButton, &QPushButton::clicked, this, [this] { m_tabs->setCurrentIndex(1); });
    // Flips the button on each page change, which works out as enabled on the first page and
    // disabled on the second. Connecting after both pages are in place matters: the first addTab()
    // changes the current page itself and would flip the button too early.
    connect(m_tabs, &QTabWidget::currentChanged, this,
            [this] { m_moreButton->setEnabled(!m_moreButton->isEnabled()); });
    connect(ok, &QPushButton::clicked, this, &TExcelAwoke::accept);
    connect(cancel, &QPushButton::clicked, this, &TExcelAwoke::reject);

    // Must run after the tabs are built, because it checks their buttons, and before m_noticeShow
    // decides whether the notice is visible.
    readSettings();
    // The first rule supplies the form and table names under which templates are listed; without
    // rules both are empty.
    const QString form = m_rules.isEmpty() ? QString() : m_rules.first().formName;
    const QString table = m_rules.isEmpty() ? QString() : m_rules.first().tableName;
    for (const auto &stored : ImportTemplates::ListTemplates(m_data.ADOConnection1(), form, table))
        m_templates->addItem(stored.name);
    // Adding the first item to an empty combo box selects it, so the selection is cleared: until
    // the user picks a template, choices() reports -1.
    m_templates->setCurrentIndex(-1);
    // activated comes from the user's choice alone, so showing a selection from code does not load
    // a template.
    connect(m_templates, &QComboBox::activated, this, &TExcelAwoke::templateChosen);
    showRules();
    m_omitted->setPlainText(m_setup.omittedFields.join(u'\n'));
    m_notice->setVisible(checkedIndex(m_noticeShow) == 0 && !m_setup.omittedFields.isEmpty());
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &TExcelAwoke::tick);
    // Runs even when the notice is hidden from the start; tick() stops it at the end of the
    // countdown.
    m_timer->start(1000);
    setFixedSize(754, 585);
}

// Defined here, where IniFile is a complete type, which deleting it through the unique_ptr
// requires.
TExcelAwoke::~TExcelAwoke() = default;

// Button ids are the positions in items, which is why the stored settings and the casts in
// choices() can use checkedIndex() directly. items must not be empty, as the first button is
// checked at once. The group belongs to its box and goes with it.
QButtonGroup *TExcelAwoke::radioGroup(QWidget *parent, const QString &name, const QString &title,
                                      const QStringList &items, QLayout *into)
{
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(name);
    auto *boxLayout = new QHBoxLayout(box);
    auto *group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items.at(i), box);
        group->addButton(button, i);
        boxLayout->addWidget(button);
    }
    boxLayout->addStretch();
    group->button(0)->setChecked(true);
    into->addWidget(box);
    return group;
}

QWidget *TExcelAwoke::buildNotice()
{
    auto *panel = new QGroupBox(this);
    panel->setObjectName(u"Panel_Notice"_s);
    auto *layout = new QVBoxLayout(panel);
    auto *line = new QHBoxLayout;
    // The label is the counter itself: tick() reads its text, subtracts one and writes it back.
    m_countdown = new QLabel(u"10"_s, panel);
    m_countdown->setObjectName(u"Label_Countdown"_s);
    line->addWidget(new QLabel(u"该提示将在"_s, panel));
    line->addWidget(m_countdown);
    line->addWidget(new QLabel(u"秒钟后自动关闭"_s, panel));
    line->addStretch();
    auto *close = new QPushButton(u"关闭"_s, panel);
    close->setObjectName(u"btn_CloseNotice"_s);
    line->addWidget(close);
    layout->addLayout(line);
    auto *first = new QLabel(u"您所选的以下字段不允许手动导入，"_s, panel);
    first->setStyleSheet(u"color: red"_s);
    layout->addWidget(first);
    m_omitted = new QPlainTextEdit(panel);
    m_omitted->setObjectName(u"cxMemo1"_s);
    m_omitted->setReadOnly(true);
    m_omitted->setMaximumHeight(48);
    layout->addWidget(m_omitted);
    auto *last = new QLabel(u"已自动省略掉"_s, panel);
    last->setStyleSheet(u"color: red"_s);
    layout->addWidget(last);
    connect(close, &QPushButton::clicked, this, [this] {
        // Stopping the timer together with the panel keeps the countdown from running on behind
        // it.
        m_notice->hide();
        m_timer->stop();
    });
    return panel;
}

// Puts the column mapping on the left and the start row, duplicate and blank choices on the right.
// The controls for the no-duplicate fields start disabled or hidden, which matches the first
// duplicate choice; duplicatesChosen() opens them.
QWidget *TExcelAwoke::buildBasicTab()
{
    auto *page = new QWidget(this);
    auto *layout = new QHBoxLayout(page);
    auto *importBox = new QGroupBox(u"数据导入"_s, page);
    auto *importLayout = new QVBoxLayout(importBox);
    auto *wrong = new QCheckBox(u"发现对应的列不对？"_s, importBox);
    wrong->setObjectName(u"cxCheckBox2"_s);
    auto *rowBox = new QGroupBox(u"重新更改数据开始行数"_s, importBox);
    auto *rowLayout = new QHBoxLayout(rowBox);
    m_headerRow = new QComboBox(rowBox);
    m_headerRow->setObjectName(u"cxComboBox3"_s);
    for (int i = 1; i <= 10; ++i)
        m_headerRow->addItem(QString::number(i));
    rowLayout->addWidget(m_headerRow);
    rowBox->hide();
    importLayout->addWidget(wrong);
    importLayout->addWidget(rowBox);
    m_ruleGrid = new QTableWidget(0, 2, importBox);
    m_ruleGrid->setObjectName(u"cxGrid7"_s);
    m_ruleGrid->setHorizontalHeaderLabels({u"数据库字段"_s, u"Excel字段"_s});
    m_ruleGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_ruleGrid->verticalHeader()->hide();
    importLayout->addWidget(m_ruleGrid, 1);
    layout->addWidget(importBox, 3);
    connect(wrong, &QCheckBox::toggled, rowBox, &QWidget::setVisible);
    // The list begins with row 1 at index 0, so adding one gives the sheet row.
    connect(m_headerRow, &QComboBox::activated, this, [this](int index) { headerRowChosen(index + 1); });

    auto *conditions = new QGroupBox(u"常规条件设置"_s, page);
    auto *conditionLayout = new QVBoxLayout(conditions);
    auto *startLine = new QHBoxLayout;
    startLine->addWidget(new QLabel(u"设置开始导入行数："_s, conditions));
    m_startRow = new QComboBox(conditions);
    m_startRow->setObjectName(u"cxComboBox2"_s);
    m_startRow->setEditable(true);
    // The offered rows start at 2, the least startRowLeft() accepts; larger ones can be typed.
    for (int i = 2; i <= 15; ++i)
        m_startRow->addItem(QString::number(i));
    // Lets in digits or nothing. An empty text counts as acceptable, so editingFinished still
    // fires for it and startRowLeft() can report it.
    m_startRow->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), m_startRow));
    m_startRow->setCurrentText(u"2"_s);
    startLine->addWidget(m_startRow);
    auto *note = new QLabel(u"*　可手动输入数值"_s, conditions);
    note->setStyleSheet(u"color: red"_s);
    startLine->addWidget(note);
    conditionLayout->addLayout(startLine);
    connect(m_startRow->lineEdit(), &QLineEdit::editingFinished, this, &TExcelAwoke::startRowLeft);
    m_duplicates = radioGroup(conditions, u"cxRadioGroup1"_s, u"遇到重复数据时："_s,
                              {u"导入全部数据"_s, u"跳过重复数据"_s, u"停止导入数据"_s}, conditionLayout);
    m_blanks = radioGroup(conditions, u"cxRadioGroup5"_s, u"遇到空白数据时："_s,
                          {u"导入空白数据"_s, u"跳过空白数据"_s, u"停止导入数据"_s}, conditionLayout);
    auto *uniqueLine = new QHBoxLayout;
    m_uniqueButton = new QPushButton(Ary_Txt.value(2), conditions);
    m_uniqueButton->setObjectName(u"cxButton27"_s);
    m_uniqueButton->setEnabled(false);
    m_selectAll = new QCheckBox(u"全选"_s, conditions);
    m_selectAll->setObjectName(u"cxCheckBox3"_s);
    m_selectAll->setEnabled(false);
    uniqueLine->addWidget(m_uniqueButton);
    uniqueLine->addWidget(m_selectAll);
    uniqueLine->addStretch();
    conditionLayout->addLayout(uniqueLine);
    m_uniqueGrid = new QTableWidget(0, 2, conditions);
    m_uniqueGrid->setObjectName(u"cxGrid8"_s);
    m_uniqueGrid->setHorizontalHeaderLabels({u"不允许重复"_s, u"数据库字段"_s});
    m_uniqueGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_uniqueGrid->verticalHeader()->hide();
    m_uniqueGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_uniqueGrid->hide();
    conditionLayout->addWidget(m_uniqueGrid, 1);
    conditionLayout->addStretch();
    layout->addWidget(conditions, 4);
    connect(m_duplicates, &QButtonGroup::idClicked, this, &TExcelAwoke::duplicatesChosen);
    connect(m_uniqueButton, &QPushButton::clicked, this, [this] {
        // The caption doubles as the state: text 2 offers to open the grid, text 3 to close it.
        // The two texts must differ, also after translation, or the button could no longer close
        // the grid.
        const bool open = m_uniqueButton->text() == Ary_Txt.value(2);
        m_uniqueButton->setText(Ary_Txt.value(open ? 3 : 2));
        m_uniqueGrid->setVisible(open);
        m_selectAll->setEnabled(open);
    });
    // The ticks live in the rules, so all of them are set there first and the grid is then drawn
    // from the list.
    connect(m_selectAll, &QCheckBox::clicked, this, [this](bool on) {
        for (ImportRule &rule : m_rules)
            rule.distinct = on;
        showUniqueGrid();
    });
    // A click in either column flips the field's tick, and the redraw makes the grid follow
    // m_rules.
    connect(m_uniqueGrid, &QTableWidget::cellClicked, this, [this](int row, int) {
        if (row >= 0 && row < m_rules.size()) {
            m_rules[row].distinct = !m_rules[row].distinct;
            showUniqueGrid();
        }
    });
    return page;
}

// Builds the options that refine the first page. An option for skipped or stopping rows takes
// effect in the import only when the first page chooses to skip or stop.
QWidget *TExcelAwoke::buildMoreTab()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    auto *duplicates = new QGroupBox(u"重复数据详细规则设置"_s, page);
    auto *duplicateLayout = new QVBoxLayout(duplicates);
    // The five positions become ImportChoices::ImportAllCheck by a cast in choices(), so a new
    // entry needs its place in that enumeration too.
    m_importAllCheck = radioGroup(
        duplicates, u"cxRadioGroup2"_s, u"导入全部数据时"_s,
        {u"忽略任何检查"_s, u"检查有无审核"_s, u"检查有无发布"_s, u"检查审核或发布"_s, u"检查审核并发布"_s},
        duplicateLayout);
    m_skipDuplicates = radioGroup(duplicates, u"cxRadioGroup3"_s, u"跳过重复数据时"_s,
                                  {u"不做任何操作"_s, u"标记Excel重复数据行"_s}, duplicateLayout);
    m_duplicateStop =
        radioGroup(duplicates, u"cxRadioGroup4"_s, u"停止导入数据时"_s, kStopItems, duplicateLayout);
    layout->addWidget(duplicates);
    auto *blanks = new QGroupBox(u"空白数据详细规则设置"_s, page);
    auto *blankLayout = new QVBoxLayout(blanks);
    m_skipBlanks = radioGroup(blanks, u"cxRadioGroup6"_s, u"跳过空白数据时"_s,
                              {u"不做任何操作"_s, u"标记Excel空白行"_s}, blankLayout);
    m_blankStop = radioGroup(blanks, u"cxRadioGroup7"_s, u"停止倒数数据时"_s, kStopItems, blankLayout);
    layout->addWidget(blanks);
    auto *omitted = new QGroupBox(u"忽略字段提示设置"_s, page);
    auto *omittedLayout = new QVBoxLayout(omitted);
    m_noticeShow =
        radioGroup(omitted, u"cxRadioGroup8"_s, u"窗体显示时"_s, {u"总是提示"_s, u"不提示"_s}, omittedLayout);
    layout->addWidget(omitted);
    auto *buttons = new QHBoxLayout;
    auto *saveBack = new QPushButton(u"保存修改并返回主界面"_s, page);
    saveBack->setObjectName(u"cxButton3"_s);
    auto *defaults = new QPushButton(u"恢复默认值"_s, page);
    defaults->setObjectName(u"cxButton4"_s);
    auto *back = new QPushButton(u"本次修改并返回主界面"_s, page);
    back->setObjectName(u"cxButton5"_s);
    buttons->addStretch();
    buttons->addWidget(saveBack);
    buttons->addWidget(defaults);
    buttons->addWidget(back);
    layout->addLayout(buttons);
    layout->addStretch();
    // Writes the options to the settings file for later dialogs; the button connected last merely
    // goes back, and its changes hold for this dialog alone.
    connect(saveBack, &QPushButton::clicked, this, [this] {
        m_tabs->setCurrentIndex(0);
        writeSettings();
    });
    connect(defaults, &QPushButton::clicked, this, &TExcelAwoke::restoreDefaults);
    connect(back, &QPushButton::clicked, this, [this] { m_tabs->setCurrentIndex(0); });
    return page;
}

// Returns the texts of one sheet row, with column 1 at list index 0. Without a workbook the list
// is empty, and the callers then find no column for a field.
QStringList TExcelAwoke::headers(int row) const
{
    QStringList texts;
    for (int column = 1; m_setup.book && column <= m_setup.columnCount; ++column) {
        QString text;
        m_setup.book->cell(row, column, text);
        texts << text;
    }
    return texts;
}

// Draws both grids anew from m_rules. It must be called whenever the list is replaced, because the
// handlers set up here hold row numbers into it.
void TExcelAwoke::showRules()
{
    m_ruleGrid->setRowCount(int(m_rules.size()));
    for (int i = 0; i < m_rules.size(); ++i) {
        auto *field = new QTableWidgetItem(m_rules.at(i).chineseFieldName);
        field->setFlags(field->flags() & ~Qt::ItemIsEditable);
        m_ruleGrid->setItem(i, 0, field);
        // The empty first choice leaves the field out of the import.
        auto *choice = new QComboBox(m_ruleGrid);
        // Read for each rule separately, since every rule carries its own header row.
        const QStringList texts = headers(m_rules.at(i).headerRow());
        choice->addItem(QString());
        choice->addItems(texts);
        const ImportRule &rule = m_rules.at(i);
        const int column = rule.unmapped() ? -1 : rule.excelColumnIndex.trimmed().toInt();
        // Item 0 is the empty choice, so column index 2 selects item 3. An index outside the
        // header row shows the empty choice.
        choice->setCurrentIndex(column >= 0 && column < texts.size() ? column + 1 : 0);
        m_ruleGrid->setCellWidget(i, 1, choice);
        // Picking an item stores the header text along with its index, because templateChosen()
        // finds columns again by that text and not by their position.
        connect(choice, &QComboBox::activated, this, [this, i, choice] {
            if (choice->currentIndex() == 0) {
                m_rules[i].leaveUnmapped();
                return;
            }
            m_rules[i].excelField = choice->currentText();
            m_rules[i].excelColumnIndex = QString::number(choice->currentIndex() - 1);
        });
    }
    showUniqueGrid();
}

// Shows the distinct flag of each rule as a tick, a word and a colour. setItem() deletes the item
// it replaces, so repeated drawing leaves nothing behind.
void TExcelAwoke::showUniqueGrid()
{
    m_uniqueGrid->setRowCount(int(m_rules.size()));
    for (int i = 0; i < m_rules.size(); ++i) {
        auto *tick = new QTableWidgetItem;
        tick->setCheckState(m_rules.at(i).distinct ? Qt::Checked : Qt::Unchecked);
        tick->setText(m_rules.at(i).distinct ? u"True"_s : u"False"_s);
        tick->setForeground(m_rules.at(i).distinct ? QColor(Qt::red) : QColor(Qt::black));
        m_uniqueGrid->setItem(i, 0, tick);
        m_uniqueGrid->setItem(i, 1, new QTableWidgetItem(m_rules.at(i).chineseFieldName));
    }
}

// The first choice imports everything and needs no fields to compare, so the grid is closed. The
// two others open it at once, and the button then offers to close it.
void TExcelAwoke::duplicatesChosen()
{
    const bool rules = m_duplicates->checkedId() != 0;
    m_uniqueButton->setEnabled(rules);
    m_uniqueButton->setText(Ary_Txt.value(rules ? 3 : 2));
    m_uniqueGrid->setVisible(rules);
    m_selectAll->setEnabled(rules);
}

// Replaces the whole list with the rules of the template, which drops changes made by hand.
// position is the place in the combo box, which was filled in the order of ListTemplates().
void TExcelAwoke::templateChosen(int position)
{
    // Without rules there is no form and table name to look the template up by.
    if (m_rules.isEmpty() && m_setup.rules.isEmpty())
        return;
    const ImportRule &key = m_setup.rules.isEmpty() ? m_rules.first() : m_setup.rules.first();
    const QList<ImportRule> stored =
        ImportTemplates::LoadTemplateRules(m_data.ADOConnection1(), key.formName, key.tableName, position);
    // The headers come from the row selected in the combo box, not from the template's own header
    // row.
    const QStringList texts = headers(m_headerRow->currentIndex() + 1);
    m_rules.clear();
    for (ImportRule rule : stored) {
        rule.formName = key.formName;
        rule.tableName = key.tableName;
        // Numbered afresh from 0 in list order, whatever the template had stored.
        rule.serialNo = int(m_rules.size());
        // The column is found again by the stored header text (-1 when the sheet lacks it).
        rule.excelColumnIndex =
            QString::number(rule.excelField.isEmpty() ? -1 : int(texts.indexOf(rule.excelField)));
        m_rules << rule;
    }
    showRules();
}

// Maps the fields again from the default template, taking stored rule i for field i, against the
// headers of the new row. Fields beyond the stored rules, or without a match in that row, become
// unmapped, and earlier changes by hand are lost.
void TExcelAwoke::headerRowChosen(int row)
{
    const QStringList texts = headers(row);
    const QList<ImportRule> stored = ImportTemplates::LoadDefaultTemplate(
        m_data.ADOConnection1(), m_rules.isEmpty() ? QString() : m_rules.first().formName,
        m_rules.isEmpty() ? QString() : m_rules.first().tableName);
    for (int i = 0; i < m_rules.size(); ++i) {
        const bool known = i < stored.size();
        const int index = known && !texts.isEmpty() ? stored.at(i).headerIndex(int(texts.size())) : -1;
        if (index < 0) {
            m_rules[i].leaveUnmapped();
        } else {
            m_rules[i].excelField = texts.at(index);
            m_rules[i].excelColumnIndex = QString::number(index);
        }
        // This is the row of the headers. The first data row is a separate setting that choices()
        // takes from m_startRow.
        m_rules[i].startRow = row;
    }
    showRules();
}

void TExcelAwoke::saveTemplate()
{
    // Does nothing without rules or without a hook that asks for the name; an empty name cancels
    // as well.
    if (m_rules.isEmpty() || !askTemplateName)
        return;
    const QString name = askTemplateName();
    if (name.isEmpty())
        return;
    // The question is passed in as a function, so SaveTemplate() decides whether it is put.
    // Without a hook the answer is no.
    const auto result = ImportTemplates::SaveTemplate(m_data.ADOConnection1(), m_rules, name, [this] {
        return askOverwrite && askOverwrite(Ary_Txt.value(4));
    });
    // A result other than Saved or Failed passes without a message.
    if (result == ImportTemplates::SaveResult::Saved)
        m_sys.SuccessMSNPop(Ary_Txt.value(5));
    else if (result == ImportTemplates::SaveResult::Failed)
        m_sys.WarningMSNPop(Ary_Txt.value(6));
}

// Each key is the object name of its control, and writeSettings() must use the same keys and
// section. A missing radio entry gives the first choice. The duplicate and blank choices of the
// first page are not kept, so they start at importing everything.
void TExcelAwoke::readSettings()
{
    const QString section = Ary_Txt.value(0);
    check(m_importAllCheck, m_settings->readInt(section, u"cxRadioGroup2"_s, 0));
    check(m_skipDuplicates, m_settings->readInt(section, u"cxRadioGroup3"_s, 0));
    check(m_duplicateStop, m_settings->readInt(section, u"cxRadioGroup4"_s, 0));
    check(m_skipBlanks, m_settings->readInt(section, u"cxRadioGroup6"_s, 0));
    check(m_blankStop, m_settings->readInt(section, u"cxRadioGroup7"_s, 0));
    check(m_noticeShow, m_settings->readInt(section, u"cxRadioGroup8"_s, 0));
    // The preview is on unless the entry says 0 or false; a missing entry counts as 1.
    const QString preview = m_settings->readString(section, u"cxCheckBox1"_s, u"1"_s).trimmed().toLower();
    m_preview->setChecked(preview != u"0" && preview != u"false");
}

void TExcelAwoke::writeSettings()
{
    const QString section = Ary_Txt.value(0);
    // The folder may not exist before the first save, so it is created along with its parents.
    QDir().mkpath(QFileInfo(m_settings->path()).absolutePath());
    m_settings->writeString(section, u"cxRadioGroup2"_s, QString::number(checkedIndex(m_importAllCheck)));
    m_settings->writeString(section, u"cxRadioGroup3"_s, QString::number(checkedIndex(m_skipDuplicates)));
    m_settings->writeString(section, u"cxRadioGroup4"_s, QString::number(checkedIndex(m_duplicateStop)));
    m_settings->writeString(section, u"cxRadioGroup6"_s, QString::number(checkedIndex(m_skipBlanks)));
    m_settings->writeString(section, u"cxRadioGroup7"_s, QString::number(checkedIndex(m_blankStop)));
    m_settings->writeString(section, u"cxRadioGroup8"_s, QString::number(checkedIndex(m_noticeShow)));
    m_settings->writeString(section, u"cxCheckBox1"_s, m_preview->isChecked() ? u"1"_s : u"0"_s);
}

// Resets the groups for duplicates and blank rows in the dialog alone. The notice setting and the
// preview box stay as they are, and nothing is written to the settings file here.
void TExcelAwoke::restoreDefaults()
{
    for (QButtonGroup *group :
         {m_importAllCheck, m_skipDuplicates, m_duplicateStop, m_skipBlanks, m_blankStop})
        check(group, 0);
}

// Starting from 10 with one tick a second, the label shows 0 after ten ticks and the notice goes
// at the eleventh, when the value reaches -1.
void TExcelAwoke::tick()
{
    const int left = m_countdown->text().toInt() - 1;
    m_countdown->setText(QString::number(left));
    if (left <= -1) {
        m_notice->hide();
        m_timer->stop();
    }
}

// Runs when editing of the start row ends and puts the focus back there after a wrong entry.
bool TExcelAwoke::startRowLeft()
{
    const QString text = m_startRow->currentText().trimmed();
    if (text.isEmpty()) {
        m_sys.WarningMSNPop(Ary_Txt.value(7));
        m_startRow->setFocus();
        return false;
    }
    // toInt() gives 0 for a number beyond the int range, so that is refused along with 0 and 1.
    if (text.toInt() < 2) {
        m_sys.WarningMSNPop(Ary_Txt.value(8));
        m_startRow->setFocus();
        return false;
    }
    return true;
}

// Keeps the dialog open when duplicates are to be skipped or to stop the import but no field is
// ticked, since the user has then named nothing to compare by.
void TExcelAwoke::accept()
{
    const bool needsRules = m_duplicates->checkedId() != 0;
    const bool anyRule =
        std::any_of(m_rules.cbegin(), m_rules.cend(), [](const ImportRule &rule) { return rule.distinct; });
    if (needsRules && !anyRule) {
        m_sys.WarningMSNPop(Ary_Txt.value(1));
        return;
    }
    QDialog::accept();
}

// Copies the current state and changes nothing. The casts rely on the button order matching the
// enumerations.
ImportChoices TExcelAwoke::choices() const
{
    ImportChoices result;
    result.rules = m_rules;
    // Passed on as typed; TExcel::import() trims and parses it.
    result.startRow = m_startRow->currentText();
    result.chosenTemplate = m_templates->currentIndex();
    result.duplicates = ImportChoices::Duplicates(checkedIndex(m_duplicates));
    result.importAllCheck = ImportChoices::ImportAllCheck(checkedIndex(m_importAllCheck));
    result.markSkippedDuplicates = checkedIndex(m_skipDuplicates) == 1;
    result.duplicateStop = ImportChoices::StopAction(checkedIndex(m_duplicateStop));
    result.blanks = ImportChoices::Blanks(checkedIndex(m_blanks));
    result.markSkippedBlanks = checkedIndex(m_skipBlanks) == 1;
    result.blankStop = ImportChoices::StopAction(checkedIndex(m_blankStop));
    result.preview = m_preview->isChecked();
    return result;
}
