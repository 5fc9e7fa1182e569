/*
 * Keeps the size template lines of JqSizeTemplete, listed by the category chosen in the tree, and
 * in picking mode lets a caller tick lines and fetch them with tickedLines. Choosing a category
 * runs loadLines, which opens m_lines for the grid. Adding and editing switch the window with
 * setEditState, and saving and cancelling reload the lines and switch it back. The tool bar's
 * browse state is the one record of whether a line is being edited, and the tree and grid are set
 * along with it.
 */
#include "TSizeTemplateFrm.h"

#include "ChoiceDelegate.h"
#include "ClientDataSet.h"
#include "DataSetGrid.h"
#include "DatabaseErrorStop.h"
#include "FormLanguage.h"
#include "KeyPreview.h"
#include "KeyText.h"
#include "ListEditBar.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "TPublicFrm.h"
#include "TSysMgr.h"
#include "TickColumnModel.h"
#include "TypeTreeView.h"
#include "UserAccountStore.h"
#include "platform/ado/Parameters.h"
#include "platform/ado/RecordsetRows.h"
#include "platform/ado/StoredProcedures.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Lines are read and stored under the same code; if the two differed, a line just saved would
// vanish at the reload.
QString templateBranchCode()
{
    return QString::fromLatin1(UserAccountStore::DefaultBranchCode);
}

// Takes the first column of the result in the order of the query, which thus decides the order of
// the choices. No rows give an empty list.
QStringList columnTexts(qelvo::ado::Connection &connection, const QString &sql,
                        const QVariantList &values = {})
{
    qelvo::ado::Recordset rows = SelectOrStop(connection, sql, values);
    QStringList texts;
    for (rows.moveFirst(); !rows.isEof(); rows.moveNext())
        texts << rows.field(0).toText();
    return texts;
}

// The question before a line being edited is left.
constexpr int UnsavedLinesText = 6;

} // namespace

TSizeTemplateFrm::TSizeTemplateFrm(SheetServices services, bool picking, QWidget *parent)
    : QDialog(parent), m_services(std::move(services)), m_picking(picking), m_lines(new ClientDataSet(this)),
      m_types(new ClientDataSet(this))
{
    setObjectName(u"SizeTemplateFrm"_s);
    setWindowTitle(u"尺寸模板"_s);
    m_lines->setObjectName(u"Qry_SizeTemplete"_s);
    m_types->setObjectName(u"Qry_Type"_s);
    for (ClientDataSet *rows : {m_lines, m_types})
        rows->setConnection(&m_services.data.ADOConnection1());
    // Names and handlers belong together by position: add, edit, delete, save, cancel. Moving one
    // means moving its partner.
    m_bar = new ListEditBar(u"ToolBar1"_s,
                            {u"TBSizeTemplete_Add"_s, u"TBSizeTemplete_Edit"_s, u"TBSizeTemplete_Delete"_s,
                             u"TBSizeTemplete_Save"_s, u"TBSizeTemplete_Cancel"_s},
                            {[this] { TBSizeTemplete_AddClick(); }, [this] { TBSizeTemplete_EditClick(); },
                             [this] { TBSizeTemplete_DeleteClick(); }, [this] { TBSizeTemplete_SaveClick(); },
                             [this] { TBSizeTemplete_CancelClick(); }},
                            this);
    m_tree = new TypeTreeView(this);
    m_tree->setObjectName(u"dxDBTreeView3"_s);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_treeMenu = new QMenu(this);
    QAction *editCategories = m_treeMenu->addAction(u"编辑分类"_s);
    editCategories->setObjectName(u"N18"_s);
    // Handlers started by a signal go through RunUserOperation, so that a stop raised in them ends
    // there and does not unwind through Qt's event loop.
    connect(editCategories, &QAction::triggered, this, [this] { RunUserOperation([this] { N18Click(); }); });
    connect(m_tree, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_treeMenu->popup(m_tree->viewport()->mapToGlobal(at)); });
    // This signal also comes when the current item moves by keyboard or by code, not just on a
    // click.
    connect(m_tree, &QTreeWidget::currentItemChanged, this,
            [this] { RunUserOperation([this] { dxDBTreeView3Click(); }); });
    QList<DataSetGrid::Column> columns{
        {u"iSerialNo"_s, u"序号"_s, 0},       {u"cType"_s, u"尺寸分类"_s, 80},
        {u"cNumber"_s, u"量度编码"_s, 70},    {u"cPositionCN"_s, u"位置(中)"_s, 90},
        {u"cPositionEN"_s, u"位置(英)"_s, 0}, {u"cTolerance"_s, u"公差(±)"_s, 60},
        {u"cDesc"_s, u"量度要求"_s, 120},     {u"cKsize"_s, u"尺寸"_s, 60},
        {u"cUnit"_s, u"单位"_s, 60}};
    if (m_picking)
        columns.prepend({QString::fromLatin1(DataSetGrid::TickField), u"选择"_s, 45});
    m_grid = new DataSetGrid(m_lines, u"cxGrid1DBTableView1"_s, columns, this);
    // Ticks are tied to the line's MID and not to its place in the grid; tickedLines looks the
    // lines up by those keys.
    m_grid->enableTicks(u"MID"_s);
    m_sizeChoice = new ChoiceDelegate(false, m_grid);
    m_unitChoice = new ChoiceDelegate(true, m_grid);
    // A column's place is known only from the opened result, so the two choice lists are put on
    // their columns again at each reset.
    connect(m_lines, &ClientDataSet::reset, this, [this] {
        m_grid->setItemDelegateForColumn(m_lines->fieldIndex(u"cKsize"_s), m_sizeChoice);
        m_grid->setItemDelegateForColumn(m_lines->fieldIndex(u"cUnit"_s), m_unitChoice);
    });
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(m_tree);
    splitter->addWidget(m_grid);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({170, 560});
    m_buttons = new QWidget(this);
    auto *ok = new QPushButton(u"确 定(&O)"_s, m_buttons);
    ok->setObjectName(u"cxButton1"_s);
    auto *cancel = new QPushButton(u"取 消(&C)"_s, m_buttons);
    cancel->setObjectName(u"cxButton2"_s);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // reject is virtual, so the cancel button reaches this class's version with its question about
    // an unsaved line.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout(m_buttons);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    m_buttons->setVisible(m_picking);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_bar);
    layout->addWidget(splitter, 1);
    layout->addWidget(m_buttons);
    resize(780, 480);
    // The code finds these texts by position, UnsavedLinesText being the last at 6. They must be
    // in place before loadSizesAndTree, which passes text 1 to the category search.
    Ary_Txt = {u"编辑尺寸模板分类"_s, u"尺寸分类"_s,     u"模板分类为空,无法继续操作"_s, u"无可操作内容"_s,
               u"记录删除成功"_s,     u"记录保存成功"_s, u"尺寸模板尚未保存,是否保存?"_s};
    const FormLanguage language = m_services.data.formLanguage();
    language.SetLanguagestr(Ary_Txt, int(Ary_Txt.size()), u"TSizeTemplateFrm"_s);
    language.CreateFormEvent(this);
    KeyPreview::CloseOnEscape(this);
    setEditState(false);
    // With bWriteLanguage set the window shows no data: showEvent leaves out the units on the same
    // condition.
    if (!m_services.data.bWriteLanguage)
        loadSizesAndTree();
}

TSizeTemplateFrm::~TSizeTemplateFrm() = default;

void TSizeTemplateFrm::loadSizesAndTree()
{
    qelvo::ado::Connection &connection = m_services.data.ADOConnection1();
    m_sizeChoice->setChoices(columnTexts(connection, u"SELECT cSize FROM JqBasicSize ORDER BY iSerialNo"_s));
    const qelvo::ado::StoredProcedures::Selection selection =
        qelvo::ado::StoredProcedures::searchType({templateBranchCode(), Ary_Txt.value(1)});
    DataSetOrStop(*m_types, m_types->open(selection.sql, selection.values));
    // Filling the tree can change its current item, and each change would load lines. The signals
    // are held back and the lines loaded once below, after the fill, because loadLines needs the
    // new current category.
    const QSignalBlocker quiet(m_tree);
    m_tree->fill(*m_types);
    loadLines();
}

void TSizeTemplateFrm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_services.data.bWriteLanguage)
        return;
    // Units are read again at each showing, while the sizes are read when the window is built and
    // after the categories were edited.
    RunUserOperation([this] {
        m_unitChoice->setChoices(
            columnTexts(m_services.data.ADOConnection1(),
                        u"SELECT cUnitName FROM JqBasicUnit ORDER BY cUnitNo, cUnitName"_s));
    });
}

QStringList TSizeTemplateFrm::sizeChoices() const
{
    return m_sizeChoice->choices();
}

QStringList TSizeTemplateFrm::unitChoices() const
{
    return m_unitChoice->choices();
}

// Empty when no item is current. loadLines then asks for lines with an empty cType, and adding a
// line is refused.
QString TSizeTemplateFrm::currentCategory() const
{
    const QTreeWidgetItem *item = m_tree->currentItem();
    return item ? item->text(0) : QString();
}

// Replaces the rows of m_lines, so an unsaved line is lost. Save posts and cancel drops the line
// before calling it.
void TSizeTemplateFrm::loadLines()
{
    DataSetOrStop(
        *m_lines,
        m_lines->open(
            u"SELECT * FROM JqSizeTemplete WHERE cBranchCode = ? AND cType = ? ORDER BY cType, iSerialNo"_s,
            QVariantList{templateBranchCode(), currentCategory()}));
}

void TSizeTemplateFrm::dxDBTreeView3Click()
{
    // Opening the lines of another category would throw away the line being edited.
    if (!editing())
        loadLines();
}

void TSizeTemplateFrm::N18Click()
{
    TPublicFrm::EditCategoryTree(m_services, this, Ary_Txt.value(0), Ary_Txt.value(1));
    // Categories may have been added, renamed or removed, so the tree and the lines that depend on
    // its current item are both built again.
    loadSizesAndTree();
}

bool TSizeTemplateFrm::editing() const
{
    return !m_bar->browsing();
}

// The one place that moves bar, tree and grid together. The tree is locked during an edit, so the
// category cannot change under the line; while browsing, the grid selects whole rows and opens no
// editor.
void TSizeTemplateFrm::setEditState(bool editing)
{
    m_bar->setBrowse(!editing);
    // Adding stays possible while a line is edited: the line is saved first.
    m_bar->action(ListEditBar::Add)->setEnabled(true);
    m_tree->setEnabled(!editing);
    m_grid->setEditTriggers(editing ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(editing ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
}

void TSizeTemplateFrm::TBSizeTemplete_AddClick()
{
    const QString category = currentCategory();
    if (category.isEmpty())
        m_services.sys.RefuseWith(Ary_Txt.value(2));
    // A line still open is stored first. If that save is stopped, the stop leaves this method too
    // and no second line is appended.
    if (editing())
        TBSizeTemplete_SaveClick();
    if (!m_lines->isActive())
        loadLines();
    // Counted before the append, so the new line is not in it: with four lines listed the new one
    // gets serial number 5.
    const int listed = m_lines->recordCount();
    m_lines->append();
    m_lines->setFieldValue(u"MID"_s, NewGuidText());
    m_lines->setFieldValue(u"cType"_s, category);
    m_lines->setFieldValue(u"cBranchCode"_s, templateBranchCode());
    m_lines->setFieldValue(u"iSerialNo"_s, listed + 1);
    // Proposes the unit of the line last saved in this window, to spare typing it for a run of
    // lines.
    m_lines->setFieldValue(u"cUnit"_s, m_lastUnit);
    setEditState(true);
    m_grid->setCurrentIndex(m_grid->model()->index(m_grid->model()->rowCount() - 1, 0));
}

void TSizeTemplateFrm::TBSizeTemplete_EditClick()
{
    // No current row, as in an empty category, is refused with text 3.
    if (m_lines->recNo() < 0)
        m_services.sys.RefuseWith(Ary_Txt.value(3));
    m_lines->edit();
    setEditState(true);
}

void TSizeTemplateFrm::TBSizeTemplete_DeleteClick()
{
    if (m_lines->recNo() < 0)
        m_services.sys.RefuseWith(Ary_Txt.value(3));
    if (!m_services.askYesCancel(this, u"\r\n"_s + m_services.sys.DeletedConfirm()))
        return;
    DataSetOrStop(*m_lines, m_lines->deleteRecord());
    loadLines();
    m_services.sys.SuccessMSNPop(Ary_Txt.value(4));
}

void TSizeTemplateFrm::TBSizeTemplete_SaveClick()
{
    // Text in a cell whose editor is still open has not reached the data set yet and would be
    // missing from the post.
    m_grid->commitOpenEditor();
    // Read before the reload, which can make another row current, and remembered only once the
    // post has succeeded.
    const QString unit = m_lines->field(u"cUnit"_s).toText();
    PostOrStop(*m_lines);
    m_lastUnit = unit;
    loadLines();
    m_services.sys.SuccessMSNPop(Ary_Txt.value(5));
    // Comes last, so a stopped save leaves the window in editing with the line still open. reject
    // relies on this.
    setEditState(false);
}

// Yes saves, no drops the line, and both then close the window. A save that was stopped, or that
// left the line in editing, keeps it open. The window's close button comes here too, since QDialog
// turns a close into a reject.
void TSizeTemplateFrm::reject()
{
    if (editing()) {
        if (!m_services.askYesNo(this, u"\r\n"_s + Ary_Txt.value(UnsavedLinesText)))
            TBSizeTemplete_CancelClick();
        else if (!RunUserOperation([this] { TBSizeTemplete_SaveClick(); }) || editing())
            return;
    }
    QDialog::reject();
}

void TSizeTemplateFrm::TBSizeTemplete_CancelClick()
{
    m_lines->cancel();
    // Brings back the stored lines, without a line that had only been appended.
    loadLines();
    setEditState(false);
}

QList<QVariantMap> TSizeTemplateFrm::tickedLines() const
{
    const QStringList keys = m_grid->ticks()->allTickedKeys();
    // An empty key list would make IN () and a syntax error, so no ticks give an empty result
    // without a query.
    if (keys.isEmpty())
        return {};
    const QVariantList values(keys.cbegin(), keys.cend());
    // Read from the table and not from the grid, so the result does not depend on the category
    // listed now. The order is by category and serial number, not by ticking, and a line deleted
    // in the meantime is simply absent.
    qelvo::ado::Recordset rows =
        SelectOrStop(m_services.data.ADOConnection1(),
                     u"SELECT * FROM JqSizeTemplete WHERE MID IN (%1) ORDER BY cType, iSerialNo"_s.arg(
                         qelvo::ado::Placeholders(values.size())),
                     values);
    // The columns by their own names, whatever case the back end reports.
    const QStringList columns{u"MID"_s,         u"cType"_s,       u"iSerialNo"_s,  u"cNumber"_s,
                              u"cPositionCN"_s, u"cPositionEN"_s, u"cTolerance"_s, u"cDesc"_s,
                              u"cKsize"_s,      u"cUnit"_s};
    return qelvo::ado::ReadRows(rows, columns);
}
