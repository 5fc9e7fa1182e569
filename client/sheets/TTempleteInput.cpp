/*
 * Edits a rule that tells where the parts of a sheet stand in an Excel workbook, and starts the
 * import with it. Each block of the rule has boxes for its first and last row and column, and the
 * grid pairs sheet fields with captions found in the workbook. currentRule gathers all of this
 * from the widgets for saving, importing and comparing, while showBlocks, showGrid and
 * fillSheetSelector put a rule back into them. m_savedRule holds the state last loaded or saved,
 * so reject can tell whether changes would be lost. In BindMode the window chooses a rule for its
 * opener instead of importing.
 */
#include "TTempleteInput.h"

#include "PickListBox.h"
#include "TDataModule2.h"
#include "TModelName.h"
#include "TSysMgr.h"
#include "TemplateSheetBlock.h"
#include "TemplateSheetImport.h"
#include "TempleteInputRules.h"

#include "platform/IniFile.h"
#include "platform/Spreadsheet.h"
#include "platform/ado/Connection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLabel *redNote(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(u"color: red"_s);
    return label;
}

// The question before unsaved changes of the rule are dropped.
constexpr int UnsavedRuleText = 37;

} // namespace

TTempleteInput::TTempleteInput(SheetServices services, Spreadsheet &book, QList<TempleteFieldInfo> fields,
                               QWidget *parent)
    : QDialog(parent), m_services(std::move(services)), m_book(book), m_fields(std::move(fields))
{
    setObjectName(u"TempleteInput"_s);
    setWindowTitle(u"EXCEL导入规则设定"_s);
    // The handlers fetch these texts by position, for example 23 for a column box left without a
    // choice and 37 for unsaved changes, and the import gets the whole list. A new text therefore
    // belongs at the end; one put in between would shift the meaning of all later numbers.
    Ary_Txt = {u"样板导入"_s,
               u"请选择工作表！"_s,
               u"表格行数不能为空！"_s,
               u"请先完善板单主料导入条件！"_s,
               u"设置出错！请检查行列是否超出范围！"_s,
               u"模板设置信息不完善，请到模板管理功能完善"_s,
               u"请先设置对应字段！"_s,
               u"请先输入表格行数！"_s,
               u"主表导入错误！请检查数据类型是否一致或行列是否超出范围！"_s,
               u"工艺要求导入错误！请检查数据类型是否一致或行列是否超出范围！"_s,
               u"面料导入错误！请检查数据类型是否一致或行列是否超出范围！"_s,
               u"颜色尺码导入错误！请检查数据类型是否一致或行列是否超出范围！"_s,
               u"尺寸导入错误！请检查数据类型及是否一致或行列是否超出范围！"_s,
               u"包装要求导入错误！请检查数据类型及是否一致或行列是否超出范围！"_s,
               u"编号为%s的板单号重复"_s,
               u"请选择模板！"_s,
               u"保存成功！"_s,
               u"已存在相同名称的模板，您确定要覆盖？"_s,
               u"该模板为最后保存模板，您确定要覆盖？"_s,
               u"模板保存成功！"_s,
               u"模板保存失败！"_s,
               u"绑定模板将关闭该界面，确定要绑定？"_s,
               u"绑定成功！ "_s,
               u"请选择或输入数值！"_s,
               u"请先绑定模板！"_s,
               u"文件已被打开，请先关闭！"_s,
               u"已忽略信息"_s,
               u"导入错误"_s,
               u"重新加载字段将丢失现有数据，确定重新加载？"_s,
               u"请先加载字段！"_s,
               u"保存失败，系统设置限制款号与板单为一一对应关"_s,
               u"开始行号或者结束行号不能小于0"_s,
               u"打开出错，请确定以安装Excel或WPS"_s,
               u"  有%s条板单号为空"_s,
               u"  有%s条款号为空！"_s,
               u"，已跳过导入"_s,
               u"无可保存的规则"_s,
               u"导入规则已修改，尚未保存，确定要放弃修改吗？"_s};
    const FormLanguage language = m_services.data.formLanguage();
    language.SetLanguagestr(Ary_Txt, int(Ary_Txt.size()), u"TTempleteInput"_s);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(buildMainBlock(), 3);
    auto *right = new QVBoxLayout;
    auto *blocks = new QGridLayout;
    const QList<std::pair<TempleteInputRule::Block, QString>> groups{
        {TempleteInputRule::Size, u"尺码表"_s},
        {TempleteInputRule::Material, u"面料"_s},
        {TempleteInputRule::BasicStyleImage, u"款式图片"_s},
        {TempleteInputRule::WorkUpGuide, u"工艺要求"_s},
        {TempleteInputRule::Color, u"颜色尺码"_s},
        {TempleteInputRule::Pack, u"包装要求"_s}};
    // Fills two columns row by row: place 3, the work-up block, lands in row 1, column 1.
    for (int place = 0; place < groups.size(); ++place)
        blocks->addWidget(buildBlock(groups.at(place).first, groups.at(place).second), place / 2, place % 2);
    right->addLayout(blocks);
    right->addWidget(buildRuleGroup());
    right->addStretch();
    layout->addLayout(right, 2);
    language.CreateFormEvent(this);
    // In this mode the window is built for its texts alone; showEvent then skips FormShow for the
    // same reason.
    if (m_services.data.bWriteLanguage)
        return;

    m_settings = std::make_unique<IniFile>(
        QDir(m_services.data.options().programFolder).filePath(u"Layout/TempleteInput.ini"_s));
    // The section name is text 0 as it stands after SetLanguagestr, and cxButton4Click writes
    // under the same section and key. Without a stored value the box starts ticked.
    m_saveLast->setChecked(m_settings->readInt(Ary_Txt.value(0), u"IsSaveLast"_s, 1) != 0);
    resize(1080, 640);
}

TTempleteInput::~TTempleteInput() = default;

QWidget *TTempleteInput::buildMainBlock()
{
    auto *group = new QGroupBox(u"板单主要信息"_s, this);
    group->setObjectName(u"cxGroupBox1"_s);
    auto *layout = new QVBoxLayout(group);
    m_grid = new QTableWidget(0, 2, group);
    m_grid->setObjectName(u"cxGrid1"_s);
    m_grid->setHorizontalHeaderLabels({u"对应字段"_s, u"导入字段"_s});
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Hidden until a rule is chosen or fields are loaded. gridShown reads this state, and saving
    // under a new name and importing both depend on it.
    m_grid->hide();
    layout->addWidget(m_grid, 1);
    auto *form = new QGridLayout;
    const BlockBoxes &boxes = makeBlockBoxes(TempleteInputRule::Main, group);
    m_allRows = new QLineEdit(group);
    m_allRows->setObjectName(u"AllRows"_s);
    // The validator still lets the text be empty, so the handlers that need a row count test it
    // again.
    m_allRows->setValidator(new QIntValidator(0, 65536, m_allRows));
    form->addWidget(new QLabel(u"开始行号"_s, group), 0, 0);
    form->addWidget(boxes.startRow, 0, 1);
    form->addWidget(new QLabel(u"结束行号"_s, group), 0, 2);
    form->addWidget(boxes.endRow, 0, 3);
    form->addWidget(new QLabel(u"开始列号"_s, group), 1, 0);
    form->addWidget(boxes.startColumn, 1, 1);
    form->addWidget(new QLabel(u"结束列号"_s, group), 1, 2);
    form->addWidget(boxes.endColumn, 1, 3);
    form->addWidget(new QLabel(u"板单行数"_s, group), 2, 0);
    form->addWidget(m_allRows, 2, 1);
    form->addWidget(redNote(u"（* 每个板单的最大行数）"_s, group), 2, 2, 1, 2);
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);
    layout->addLayout(form);
    m_loadFields = new QPushButton(u"加载字段"_s, group);
    m_loadFields->setObjectName(u"cxButton1"_s);
    layout->addWidget(m_loadFields, 0, Qt::AlignRight);
    connect(m_loadFields, &QPushButton::clicked, this, &TTempleteInput::cxButton1Click);
    return group;
}

// Creates the four boxes of one block and keeps them in m_blocks under the block's number, where
// showBlocks, readCaptions and currentRule find them. The caller only has to place them in its
// layout. The object names start with the block's prefix, which keeps them apart between blocks.
TTempleteInput::BlockBoxes &TTempleteInput::makeBlockBoxes(TempleteInputRule::Block which, QWidget *group)
{
    const QString prefix = TempleteInputRule::prefix(which);
    BlockBoxes &boxes = m_blocks.at(which);
    const bool shortStart = which == TempleteInputRule::Main || which == TempleteInputRule::BasicStyleImage;
    boxes.startRow = new QSpinBox(group);
    boxes.startRow->setObjectName(prefix + u"_StartRow"_s);
    boxes.startRow->setRange(0, shortStart ? 25536 : 65536);
    boxes.endRow = new QSpinBox(group);
    boxes.endRow->setObjectName(prefix + u"_EndRow"_s);
    boxes.endRow->setRange(0, 65536);
    boxes.startColumn = new QComboBox(group);
    boxes.startColumn->setObjectName(prefix + u"_StartColumn"_s);
    boxes.endColumn = new QComboBox(group);
    boxes.endColumn->setObjectName(prefix + u"_EndColumn"_s);
    for (QComboBox *box : {boxes.startColumn, boxes.endColumn}) {
        box->addItems(TempleteColumnLetters());
        // Index -1 stands for no column chosen. It is kept apart from index 0, which is the first
        // column.
        box->setCurrentIndex(-1);
        // eventFilter watches these boxes for being left without a choice.
        box->installEventFilter(this);
    }
    return boxes;
}

QWidget *TTempleteInput::buildBlock(TempleteInputRule::Block which, const QString &title)
{
    auto *group = new QGroupBox(title, this);
    group->setObjectName(TempleteInputRule::prefix(which) + u"Group"_s);
    auto *form = new QFormLayout(group);
    const BlockBoxes &boxes = makeBlockBoxes(which, group);
    form->addRow(u"开始行号"_s, boxes.startRow);
    form->addRow(u"结束行号"_s, boxes.endRow);
    form->addRow(u"开始列号"_s, boxes.startColumn);
    form->addRow(u"结束列号"_s, boxes.endColumn);
    return group;
}

QWidget *TTempleteInput::buildRuleGroup()
{
    auto *group = new QGroupBox(u"规则"_s, this);
    group->setObjectName(u"cxGroupBox8"_s);
    auto *layout = new QGridLayout(group);
    m_sheets = new QToolButton(group);
    m_sheets->setObjectName(u"cxCheckComboBox1"_s);
    m_sheets->setPopupMode(QToolButton::InstantPopup);
    m_sheets->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_sheetMenu = new QMenu(m_sheets);
    // The menu holds one checkable entry for each worksheet. The button's text is the ticked names
    // joined by semicolons, and currentRule stores that text as the rule's sheetName.
    m_sheets->setMenu(m_sheetMenu);
    m_rules = new PickListBox(u"cxComboBox5"_s, group);
    // The names are read from the database at each call, so a refill also shows rules saved in the
    // meantime.
    m_rules->choices = [this] { return TempleteInputRules::RuleNames(m_services.data.ADOConnection1()); };
    m_saveLast = new QCheckBox(u"采用最后一次保存格式"_s, group);
    m_saveLast->setObjectName(u"IsSaveLast"_s);
    layout->addWidget(new QLabel(u"工作表选择"_s, group), 0, 0);
    layout->addWidget(m_sheets, 0, 1, 1, 3);
    layout->addWidget(new QLabel(u"规则选择"_s, group), 1, 0);
    layout->addWidget(m_rules, 1, 1, 1, 3);
    layout->addWidget(m_saveLast, 2, 0, 1, 4);
    const auto button = [group](const QString &name, const QString &caption) {
        auto *made = new QPushButton(caption, group);
        made->setObjectName(name);
        return made;
    };
    m_import = button(u"cxButton2"_s, u"开始导入(&O)"_s);
    m_cancel = button(u"cxButton3"_s, u"取消"_s);
    m_close = button(u"cxButton6"_s, u"关闭"_s);
    m_save = button(u"cxButton4"_s, u"保存规则(&S)"_s);
    m_saveAs = button(u"cxButton5"_s, u"规则另存为(&A)..."_s);
    m_bind = button(u"cxButton7"_s, u"绑定模板"_s);
    layout->addWidget(m_save, 3, 0);
    layout->addWidget(m_saveAs, 3, 1);
    layout->addWidget(m_bind, 3, 2);
    layout->addWidget(m_import, 4, 0);
    layout->addWidget(m_cancel, 4, 1);
    layout->addWidget(m_close, 4, 2);
    layout->addWidget(redNote(u"注意：填写的Excel表中，颜色尺码与尺码表中尺码顺序，个数必须一致"_s, group), 5,
                      0, 1, 4);
    layout->addWidget(redNote(u"否则可能导致数据错误"_s, group), 6, 0, 1, 4);
    // FormShow shows this button in BindMode only, and cxComboBox5PropertiesChange enables it once
    // a rule name is there.
    m_bind->hide();
    m_bind->setEnabled(false);
    m_close->hide();
    connect(m_rules, &QComboBox::currentTextChanged, this, &TTempleteInput::cxComboBox5PropertiesChange);
    connect(m_import, &QPushButton::clicked, this, &TTempleteInput::cxButton2Click);
    // Cancel and Close both go through reject, which asks before unsaved changes are dropped.
    connect(m_cancel, &QPushButton::clicked, this, &TTempleteInput::reject);
    connect(m_close, &QPushButton::clicked, this, &TTempleteInput::reject);
    connect(m_save, &QPushButton::clicked, this, &TTempleteInput::cxButton4Click);
    connect(m_saveAs, &QPushButton::clicked, this, &TTempleteInput::cxButton5Click);
    connect(m_bind, &QPushButton::clicked, this, &TTempleteInput::cxButton7Click);
    return group;
}

void TTempleteInput::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The window is filled at its first show only; filling it again at a later show event would
    // replace what the user has entered since.
    if (m_shown || m_services.data.bWriteLanguage)
        return;
    m_shown = true;
    FormShow();
}

// Warns when a column box is left with nothing chosen and brings the focus back to it. The event
// itself is passed on, so the box still handles its loss of focus normally.
bool TTempleteInput::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving the box by Tab or a click elsewhere; its own list opening is no leaving.
    auto *box = qobject_cast<QComboBox *>(watched);
    const auto leaving = [event] {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
               reason == Qt::MouseFocusReason;
    };
    // The event type is tested before leaving() is called, since the cast in there is valid for
    // focus events only. The test for visibility keeps the warning away while the window is
    // closing or hidden.
    if (box && event->type() == QEvent::FocusOut && leaving() && box->currentIndex() < 0 && isVisible()) {
        m_services.sys.WarningMSNPop(Ary_Txt.value(23));
        // The focus is set from the event loop, after the present focus change has finished; set
        // right here, it could be overridden by the widget that is just receiving it. With the box
        // as context, the call is dropped if the box is gone by then.
        QTimer::singleShot(0, box, [box] { box->setFocus(); });
    }
    return QDialog::eventFilter(watched, event);
}

void TTempleteInput::FormShow()
{
    m_rules->refill();
    // The blocks of the rule saved last show in any case; its name and worksheets only when
    // that rule is taken.
    const auto last = TempleteInputRules::LoadLastRule(m_services.data.ADOConnection1());
    if (last)
        showBlocks(*last);
    // Stays empty when no rule is to be taken, which leaves the rule name blank and no worksheet
    // ticked.
    std::optional<TempleteInputRule> read;
    if (BindMode) {
        // Binding is offered only to a user who manages rules, and only while no rule is bound
        // yet.
        m_bind->setVisible(ManageRules && BoundRule.isEmpty());
        m_rules->setEnabled(ManageRules);
        // isVisible also depends on the window itself being visible, which holds here because
        // showEvent leads to this method.
        m_loadFields->setVisible(m_bind->isVisible());
        m_saveAs->setVisible(ManageRules);
        m_close->setVisible(!ManageRules);
        for (QWidget *hidden : std::initializer_list<QWidget *>{m_saveLast, m_import, m_cancel})
            hidden->hide();
        read = TempleteInputRules::LoadRule(m_services.data.ADOConnection1(), BoundRule);
    } else if (m_saveLast->isChecked()) {
        read = last;
    }
    // The worksheets are ticked before the name is set: a changed name runs
    // cxComboBox5PropertiesChange, which refuses to load a rule while no worksheet is ticked.
    fillSheetSelector(read ? read->sheetName : QString());
    m_rules->setText(read ? read->modelName : QString());
    // Taken last, after all widgets are filled, so that the filling itself does not count as a
    // change by the user.
    m_savedRule = currentRule();
}

// Esc and the window's close button arrive here too. The present state is compared with
// m_savedRule as a whole, so a change undone by hand raises no question. Before the first show
// there is no saved state to compare with, hence the test of m_shown.
void TTempleteInput::reject()
{
    if (m_shown && currentRule() != m_savedRule &&
        !m_services.askYesCancel(this, Ary_Txt.value(UnsavedRuleText)))
        return;
    QDialog::reject();
}

// Puts the rows, columns and sheet height of a rule into the boxes. Name, worksheets and field
// grid are left to the callers, since FormShow shows the blocks even of a rule it does not take.
void TTempleteInput::showBlocks(const TempleteInputRule &rule)
{
    for (int which = 0; which < TempleteInputRule::BlockCount; ++which) {
        const TempleteBlock &block = rule.blocks.at(which);
        BlockBoxes &boxes = m_blocks.at(which);
        // The rows are stored as text; an empty or non-numeric text becomes 0.
        boxes.startRow->setValue(block.startRow.trimmed().toInt());
        boxes.endRow->setValue(block.endRow.trimmed().toInt());
        // An index past the end of the letter list becomes -1, no choice. A stored -1 passes the
        // comparison and stays -1.
        boxes.startColumn->setCurrentIndex(block.startColumn < boxes.startColumn->count() ? block.startColumn
                                                                                          : -1);
        boxes.endColumn->setCurrentIndex(block.endColumn < boxes.endColumn->count() ? block.endColumn : -1);
    }
    m_allRows->setText(rule.allRows);
}

// Rebuilds the menu from the open workbook and ticks the worksheets named in the list: "A;C" ticks
// A and C if the workbook has them. A name the workbook does not have gets no entry, so it is also
// absent from the next currentRule.
void TTempleteInput::fillSheetSelector(const QString &sheetNames)
{
    const QStringList chosen = sheetNames.split(u';');
    m_sheetMenu->clear();
    // Worksheets are counted from 1.
    for (int index = 1; index <= m_book.sheetCount(); ++index) {
        const QString name = m_book.sheetName(index);
        QAction *item = m_sheetMenu->addAction(name);
        item->setCheckable(true);
        // Ticked before the handler is connected, so the button text is not rebuilt for each
        // entry; it is set once after the loop.
        item->setChecked(chosen.contains(name));
        connect(item, &QAction::toggled, this, [this] { m_sheets->setText(checkedSheets().join(u';')); });
    }
    m_sheets->setText(checkedSheets().join(u';'));
}

// The names come in the order of the workbook, not in that of the stored rule: "C;A" is read back
// as "A;C".
QStringList TTempleteInput::checkedSheets() const
{
    QStringList names;
    for (const QAction *item : m_sheetMenu->actions())
        if (item->isChecked())
            names << item->text();
    return names;
}

// Shows one row for each mapping, with the sheet field on the left and a box of workbook captions
// on the right. m_captions must be up to date before the call, because the boxes copy it when they
// are made.
void TTempleteInput::showGrid(const QList<TempleteFieldMapping> &rows)
{
    // Going down to zero rows first removes the old items and boxes, so none is left over from the
    // previous rule.
    m_grid->setRowCount(0);
    m_grid->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        const TempleteFieldMapping &mapping = rows.at(row);
        auto *caption = new QTableWidgetItem(mapping.fieldValue);
        // The field name and serial number travel unseen with the caption item; currentRule needs
        // both to rebuild the mapping.
        caption->setData(Qt::UserRole, mapping.fieldName);
        caption->setData(Qt::UserRole + 1, mapping.serialNo);
        m_grid->setItem(row, 0, caption);
        auto *choice = new QComboBox(m_grid);
        // The blank first entry means that no caption is assigned. A mapping with an empty
        // excelField finds this entry and adds no second one.
        choice->addItem(QString());
        choice->addItems(m_captions);
        // A stored caption the worksheet no longer shows stays chosen.
        int at = choice->findText(mapping.excelField);
        if (at < 0) {
            choice->addItem(mapping.excelField);
            at = choice->count() - 1;
        }
        choice->setCurrentIndex(at);
        m_grid->setCellWidget(row, 1, choice);
    }
}

// Collects the texts with a colon from the range of the main block, row by row, with the colons
// taken off. Both ends of the range count. Equal captions are not merged.
QStringList TTempleteInput::readCaptions() const
{
    QStringList captions;
    const BlockBoxes &boxes = m_blocks.at(TempleteInputRule::Main);
    for (int row = boxes.startRow->value(); row <= boxes.endRow->value(); ++row)
        for (int column = boxes.startColumn->currentIndex() + 1;
             column <= boxes.endColumn->currentIndex() + 1; ++column) {
            QString text;
            // Row 0 and column 0 come from boxes still at their starting values and are skipped
            // before the workbook is asked.
            if (row >= 1 && column >= 1 && m_book.cell(row, column, text) && HasColon(text))
                captions << CaptionWithoutColons(text);
        }
    return captions;
}

// Builds the rule from what the widgets show now. The saved snapshot and the state compared with
// it in reject both come from here, so a new part of the rule must be read here, or changes to it
// go unnoticed.
TempleteInputRule TTempleteInput::currentRule() const
{
    TempleteInputRule rule;
    rule.modelName = m_rules->currentText();
    rule.sheetName = m_sheets->text();
    rule.allRows = m_allRows->text();
    for (int which = 0; which < TempleteInputRule::BlockCount; ++which) {
        const BlockBoxes &boxes = m_blocks.at(which);
        rule.blocks.at(which) = {boxes.startRow->text(), boxes.endRow->text(),
                                 boxes.startColumn->currentIndex(), boxes.endColumn->currentIndex()};
    }
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        const QTableWidgetItem *caption = m_grid->item(row, 0);
        const auto *choice = qobject_cast<QComboBox *>(m_grid->cellWidget(row, 1));
        // The order must match the members of TempleteFieldMapping: serial number, workbook
        // caption, field name, field caption.
        rule.fields << TempleteFieldMapping{caption->data(Qt::UserRole + 1).toInt(),
                                            choice ? choice->currentText() : QString(),
                                            caption->data(Qt::UserRole).toString(), caption->text()};
    }
    return rule;
}

// Asks for the grid's own hidden flag rather than isVisible, which would also be false while the
// whole window is not on screen.
bool TTempleteInput::gridShown() const
{
    return !m_grid->isHidden();
}

// Loads the rule with the name now in the box. A name without a stored rule keeps the block boxes
// as they are, but empties the grid and unticks the worksheets.
void TTempleteInput::cxComboBox5PropertiesChange()
{
    if (checkedSheets().isEmpty()) {
        m_services.sys.WarningMSNPop(Ary_Txt.value(1));
        m_sheets->setFocus();
        return;
    }
    m_grid->show();
    m_bind->setEnabled(!m_rules->currentText().trimmed().isEmpty());
    const auto rule = TempleteInputRules::LoadRule(m_services.data.ADOConnection1(), m_rules->currentText());
    // The blocks come first because readCaptions takes its range from their boxes, and the
    // captions come before the grid, whose boxes list them.
    if (rule)
        showBlocks(*rule);
    m_captions = readCaptions();
    showGrid(rule ? rule->fields : QList<TempleteFieldMapping>());
    fillSheetSelector(rule ? rule->sheetName : QString());
    // What has just been loaded is the new starting point, so closing right after choosing a rule
    // asks nothing.
    m_savedRule = currentRule();
}

// Starts a new mapping: one row for each sheet field with a caption, none of them assigned yet,
// and the captions of the main block's range to choose from.
void TTempleteInput::cxButton1Click()
{
    const BlockBoxes &boxes = m_blocks.at(TempleteInputRule::Main);
    if (boxes.startRow->value() < 1 || boxes.endRow->value() <= 0) {
        m_services.sys.WarningMSNPop(Ary_Txt.value(31));
        return;
    }
    // Existing rows are replaced below, so the user is asked first; an empty or hidden grid has
    // nothing to lose.
    if (gridShown() && m_grid->rowCount() > 0 && !m_services.askYesCancel(this, Ary_Txt.value(28)))
        return;
    m_grid->setRowCount(0);
    if (checkedSheets().isEmpty()) {
        m_services.sys.WarningMSNPop(Ary_Txt.value(1));
        return;
    }
    if (m_allRows->text().isEmpty()) {
        m_services.sys.WarningMSNPop(Ary_Txt.value(2));
        return;
    }
    if (boxes.startColumn->currentIndex() < 0 || boxes.endColumn->currentIndex() < 0) {
        m_services.sys.WarningMSNPop(Ary_Txt.value(3));
        return;
    }
    m_grid->show();
    // The captions are taken with the first worksheet active, whichever worksheets are ticked.
    if (!m_book.activate(1)) {
        m_services.sys.WarningMSNPop(Ary_Txt.value(4));
        return;
    }
    m_captions = readCaptions();
    {
        // Blanking the name must not run cxComboBox5PropertiesChange, which would look for a rule
        // and rebuild grid and worksheets in the middle of this load.
        const QSignalBlocker quiet(m_rules);
        m_rules->setText(QString());
    }
    for (QAction *item : m_sheetMenu->actions())
        item->setChecked(false);
    QList<TempleteFieldMapping> rows;
    // Fields without a caption are left out, and the serial number counts the rows kept: captions
    // "A", "" and "B" give A number 0 and B number 1.
    for (const TempleteFieldInfo &field : m_fields)
        if (!field.caption.isEmpty())
            rows << TempleteFieldMapping{int(rows.size()), QString(), field.fieldName, field.caption};
    showGrid(rows);
}

// Saves under the name in the box without asking about overwriting. Both the name and at least one
// field row are needed.
void TTempleteInput::cxButton4Click()
{
    TempleteInputRule rule = currentRule();
    if (rule.modelName.isEmpty()) {
        m_services.sys.WarningMSNPop(Ary_Txt.value(15));
        return;
    }
    if (rule.fields.isEmpty()) {
        m_services.sys.WarningMSNPop(Ary_Txt.value(36));
        return;
    }
    qelvo::ado::Connection &connection = m_services.data.ADOConnection1();
    if (!TempleteInputRules::SaveRule(connection, rule, true)) {
        // After a failed save m_savedRule stays as it was, so reject still treats the changes as
        // unsaved.
        m_services.sys.ReportDatabaseError(connection.errorText());
        return;
    }
    // Stored as "1" or "0", which the constructor reads back as a number at the next opening. The
    // tick is kept only together with a successful save.
    m_settings->writeString(Ary_Txt.value(0), u"IsSaveLast"_s, m_saveLast->isChecked() ? u"1"_s : u"0"_s);
    m_savedRule = currentRule();
    m_services.sys.SuccessMSNPop(Ary_Txt.value(16));
}

// Saves the present state under a name asked for in its own dialog. An existing rule of that name
// is replaced only after a question, and after a second one if it is marked as the rule saved
// last.
void TTempleteInput::cxButton5Click()
{
    if (!gridShown()) {
        m_services.sys.WarningMSNPop(Ary_Txt.value(29));
        return;
    }
    TModelName names(m_services.data, m_services.sys, QString(), QString(), this);
    names.setTemplateKind(TemplateKind);
    if (names.exec() != QDialog::Accepted)
        return;
    TempleteInputRule rule = currentRule();
    rule.modelName = names.name();
    qelvo::ado::Connection &connection = m_services.data.ADOConnection1();
    if (const auto stored = TempleteInputRules::LoadRule(connection, rule.modelName)) {
        if (!m_services.askYesCancel(this, Ary_Txt.value(17)))
            return;
        if (stored->last && !m_services.askYesCancel(this, Ary_Txt.value(18)))
            return;
    }
    // With no field rows, the rule of that name is deleted instead of being stored empty; the
    // success message is then left out.
    const bool saved = rule.fields.isEmpty() ? TempleteInputRules::DeleteRule(connection, rule.modelName)
                                             : TempleteInputRules::SaveRule(connection, rule, false);
    if (!saved) {
        m_services.sys.WarningMSNPop(Ary_Txt.value(20));
        return;
    }
    if (!rule.fields.isEmpty())
        m_services.sys.SuccessMSNPop(Ary_Txt.value(19));
    // A changed name runs cxComboBox5PropertiesChange, which reads the rule back from the database
    // and renews m_savedRule.
    m_rules->setText(rule.modelName);
}

void TTempleteInput::cxButton7Click()
{
    const QString name = m_rules->currentText();
    if (name.isEmpty()) {
        m_services.sys.WarningMSNPop(Ary_Txt.value(15));
        return;
    }
    if (!m_services.askYesCancel(this, Ary_Txt.value(21)))
        return;
    // The name is kept before the window closes, so it is in place when the dialog ends as
    // accepted.
    BoundResult = name;
    m_bind->hide();
    accept();
    m_services.sys.SuccessMSNPop(Ary_Txt.value(22));
}

void TTempleteInput::cxButton2Click()
{
    // A sheet height that is no positive number would never end the block loop.
    bool number = false;
    const int height = m_allRows->text().trimmed().toInt(&number);
    if (!gridShown() || !number || height <= 0) {
        // With RuleHints the user is sent to complete the rule (5). Otherwise a shown grid means
        // the row count is at fault (7), and a hidden one that fields must be set first (6).
        m_services.sys.WarningMSNPop(Ary_Txt.value(RuleHints ? 5 : (gridShown() ? 7 : 6)));
        return;
    }
    if (m_grid->rowCount() == 0)
        return;
    const TemplateSheetImportOptions options{BindMode, OverwriteSheets, PresetSheetMID, ReplaceKey,
                                             ReplacedSheetNo};
    // The window disappears for the time of the import, but its widgets live on, so currentRule
    // and checkedSheets still read them. A running exec returns only after this handler ends, and
    // so gets the result set by done.
    hide();
    TemplateSheetImport import(m_services, m_book, Ary_Txt);
    ImportOK = import.run(currentRule(), checkedSheets(), options);
    LastSheetMID = import.lastSheetMID();
    // done is called directly instead of reject, so a failed import closes the window without the
    // question about unsaved changes.
    done(ImportOK ? QDialog::Accepted : QDialog::Rejected);
}
