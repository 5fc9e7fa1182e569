/*
 * Shows one named tree of JqNormalType rows and lets the user add, edit, delete, reorder and pick
 * its nodes. Showing the page creates a missing root row, reads the types into m_types and fills
 * the tree from them. Changes are written by SQL on the shared connection and followed by a
 * reload; m_types only feeds the tree and the edit boxes. m_editing holds the tree still from add
 * or edit until save or cancel. With the selection list shown, a clicked node fills it and
 * tickedItems returns the ticked lines. The style tree, told by its root name, also has drag
 * sorting, a depth limit and renames that reach other tables.
 */
#include "TypeTreePage.h"

#include "ClientDataSet.h"
#include "DatabaseErrorStop.h"
#include "KeyText.h"
#include "MessageFormat.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "TPublicFrm.h"
#include "TSysMgr.h"
#include "TypeTreeView.h"
#include "UserAccountStore.h"
#include "platform/ado/Connection.h"
#include "platform/ado/RecordVersions.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/ScopedTransaction.h"
#include "platform/ado/StoredProcedures.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using qelvo::ado::StoredProcedures;

namespace {

// New rows and the two procedures that take a branch get the code here, so that they agree.
QString treeBranchCode()
{
    return QString::fromLatin1(UserAccountStore::DefaultBranchCode);
}

// The bar owns the action, which is how action() finds it by its object name later.
QAction *treeCommand(QToolBar *bar, const QString &name, const QString &hint)
{
    QAction *action = bar->addAction(hint);
    action->setObjectName(name);
    action->setToolTip(hint);
    return action;
}

} // namespace

TypeTreePage::TypeTreePage(TPublicFrm &frame, QWidget *parent)
    : QWidget(parent), m_frame(frame), m_types(new ClientDataSet(this)), m_items(new ClientDataSet(this))
{
    setObjectName(u"cxTabSheet2"_s);
    setWindowTitle(u"进度版本"_s);
    m_types->setObjectName(u"Qry_Type"_s);
    m_items->setObjectName(u"Qry_SelNormalData"_s);
    m_types->setConnection(&frame.services().data.ADOConnection1());
    m_items->setConnection(&frame.services().data.ADOConnection1());

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(u"ToolBar1"_s);
    connect(treeCommand(m_toolBar, u"tbAdd"_s, u"新增"_s), &QAction::triggered, this,
            &TypeTreePage::tbAddClick);
    connect(treeCommand(m_toolBar, u"tbEdit"_s, u"编辑"_s), &QAction::triggered, this,
            &TypeTreePage::tbEditClick);
    connect(treeCommand(m_toolBar, u"tbDelete"_s, u"删除"_s), &QAction::triggered, this,
            &TypeTreePage::tbDeleteClick);
    connect(treeCommand(m_toolBar, u"tbSave"_s, u"保存"_s), &QAction::triggered, this,
            &TypeTreePage::tbSaveClick);
    connect(treeCommand(m_toolBar, u"tbCancel"_s, u"取消"_s), &QAction::triggered, this,
            &TypeTreePage::tbCancelClick);

    m_tree = new TypeTreeView(this);
    m_tree->setObjectName(u"dxDBTreeView1"_s);
    m_tree->pressed = [this](QTreeWidgetItem *item) { dxDBTreeView1MouseDown(item); };
    m_tree->acceptsDrop = [this](const QString &dragged, const QString &target) {
        return dxDBTreeView1DragOver(dragged, target);
    };
    m_tree->dropped = [this](const QString &dragged, const QString &target) {
        RunUserOperation([&] { dxDBTreeView1DragDrop(dragged, target); });
    };
    connect(m_tree, &QTreeWidget::itemClicked, this,
            [this] { RunUserOperation([this] { dxDBTreeView1Click(); }); });
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this,
            [this] { RunUserOperation([this] { dxDBTreeView1DblClick(); }); });
    // Keeps the record of m_types on the current node, since tbDeleteClick tests its recNo. During
    // an edit the record must not move, because tbSaveClick reads the node's MID from it.
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
        const QString key = TypeTreeView::keyOf(current);
        if (!key.isEmpty() && !m_editing)
            m_types->locate({u"MID"_s}, {key});
    });

    m_menu = new QMenu(this);
    m_menu->setObjectName(u"PopupMenu1"_s);
    const QList<std::pair<QString, QString>> menuItems{{u"N1"_s, u"新增(&N)"_s},
                                                       {u"N2"_s, u"编辑(&E)"_s},
                                                       {u"N3"_s, u"删除(&D)"_s},
                                                       {u"N6"_s, u"全部展开"_s},
                                                       {u"N7"_s, u"全部收缩"_s}};
    for (const auto &[name, caption] : menuItems)
        m_menu->addAction(caption)->setObjectName(name);
    // The menu shares the toolbar's handlers. They test m_editing themselves, as SetTreeEditState
    // switches the toolbar actions but not these.
    connect(action(u"N1"_s), &QAction::triggered, this, &TypeTreePage::tbAddClick);
    connect(action(u"N2"_s), &QAction::triggered, this, &TypeTreePage::tbEditClick);
    connect(action(u"N3"_s), &QAction::triggered, this, &TypeTreePage::tbDeleteClick);
    connect(action(u"N6"_s), &QAction::triggered, m_tree, &QTreeWidget::expandAll);
    connect(action(u"N7"_s), &QAction::triggered, m_tree, &QTreeWidget::collapseAll);
    // The menu offers the same edits as the toolbar, so it stays away when the toolbar is hidden.
    // The position arrives in viewport coordinates, hence the mapping through the viewport.
    connect(m_tree, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        if (m_toolBarShown)
            m_menu->popup(m_tree->viewport()->mapToGlobal(at));
    });
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);

    m_editPanel = new QWidget(this);
    m_editPanel->setObjectName(u"Panel1"_s);
    m_code = new QLineEdit(m_editPanel);
    m_code->setObjectName(u"cxDBTextEdit1"_s);
    m_name = new QLineEdit(m_editPanel);
    m_name->setObjectName(u"cxDBTextEdit2"_s);
    m_name->setToolTip(u"此数据为必填项目"_s);
    m_remark = new QLineEdit(m_editPanel);
    m_remark->setObjectName(u"cxDBTextEdit3"_s);
    m_parentName = new QLineEdit(m_editPanel);
    m_parentName->setObjectName(u"cxTextEdit1"_s);
    m_parentName->setReadOnly(true);
    auto *form = new QFormLayout(m_editPanel);
    form->setContentsMargins(4, 4, 4, 4);
    form->addRow(u"编号："_s, m_code);
    auto *required = new QLabel(u"名称：<span style=\"color:red\">*</span>"_s, m_editPanel);
    required->setToolTip(u"此数据为必填项目"_s);
    form->addRow(required, m_name);
    form->addRow(u"备注："_s, m_remark);
    form->addRow(u"上级名称："_s, m_parentName);

    m_dragHint = new QLabel(u"可拖动同一层中的节点进行排序"_s, this);
    m_dragHint->setObjectName(u"cxLabel1"_s);
    m_levelHint = new QLabel(this);
    m_levelHint->setObjectName(u"cxLabel2"_s);
    m_levelHint->setWordWrap(true);

    auto *treeSide = new QWidget(this);
    auto *treeLayout = new QVBoxLayout(treeSide);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    treeLayout->addWidget(m_toolBar);
    treeLayout->addWidget(m_tree, 1);
    treeLayout->addWidget(m_editPanel);
    treeLayout->addWidget(m_dragHint);
    treeLayout->addWidget(m_levelHint);

    m_side = new QWidget(this);
    m_side->setObjectName(u"Panel_SelList"_s);
    m_selList = new QTreeWidget(m_side);
    m_selList->setObjectName(u"cxGrid1DBTableView1"_s);
    m_selList->setRootIsDecorated(false);
    // The positions matter: dxDBTreeView1Click fills the lines in this order, and tickedItems
    // reads name and remark back as columns 3 and 4.
    m_selList->setHeaderLabels({u"选择"_s, u"序号"_s, u"编号"_s, u"名称"_s, u"备注"_s});
    auto *selectAll = new QPushButton(u"全选"_s, m_side);
    selectAll->setObjectName(u"cxButton57"_s);
    // Push buttons in a dialog are auto-default, so Enter in an edit box could press one; this is
    // switched off here and for the two buttons below.
    selectAll->setAutoDefault(false);
    connect(selectAll, &QPushButton::clicked, this, &TypeTreePage::cxButton57Click);
    auto *ok = new QPushButton(u"确 定(&O)"_s, m_side);
    ok->setObjectName(u"cxButton1"_s);
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, &m_frame, &QDialog::accept);
    auto *cancel = new QPushButton(u"取 消(&C)"_s, m_side);
    cancel->setObjectName(u"cxButton2"_s);
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, &m_frame, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(selectAll);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *sideLayout = new QVBoxLayout(m_side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(m_selList, 1);
    sideLayout->addLayout(buttons);

    auto *splitter = new QSplitter(this);
    splitter->setObjectName(u"cxSplitter1"_s);
    splitter->addWidget(treeSide);
    splitter->addWidget(m_side);
    splitter->setStretchFactor(1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(splitter);
    // Comes last because it needs the toolbar actions, the edit panel and the tree. The page
    // starts with the edit boxes hidden.
    SetTreeEditState(false);
}

TypeTreePage::~TypeTreePage() = default;

// Looks in the toolbar first, then in the menu. An unknown name gives null, which the callers here
// do not test, so names must match those set in the constructor.
QAction *TypeTreePage::action(const QString &name) const
{
    if (QAction *found = m_toolBar->findChild<QAction *>(name))
        return found;
    return m_menu->findChild<QAction *>(name);
}

bool TypeTreePage::isStyleTree() const
{
    return m_frame.sRootName == m_frame.services().sys.Text(29);
}

// Sorting needs the style tree, the visible toolbar and the user code Admin, in upper or lower
// case. The mouse and drop handlers ask again through this test.
bool TypeTreePage::dragAllowed() const
{
    return isStyleTree() && m_toolBarShown &&
           m_frame.services().data.cUserCode.compare(u"Admin"_s, Qt::CaseInsensitive) == 0;
}

// Reads the frame's root name and list flag and m_toolBarShown, so these must be set before the
// page is shown. The root is ensured before the load, so that even a new tree has a node to add
// children to.
void TypeTreePage::cxTabSheet2Show()
{
    m_side->setVisible(m_frame.bShowSelList);
    m_toolBar->setVisible(m_toolBarShown);
    const bool drag = dragAllowed();
    m_tree->setDragEnabled(drag);
    m_tree->setAcceptDrops(drag);
    m_tree->setDragDropMode(drag ? QAbstractItemView::DragDrop : QAbstractItemView::NoDragDrop);
    m_dragHint->setVisible(drag);
    m_levelHint->setVisible(isStyleTree());
    m_levelHint->setText(m_frame.Ary_Txt.value(m_toolBarShown ? 125 : 124));
    ensureRoot();
    loadTree();
}

// A root is a row with the tree's name and an empty or NULL PreMID. A node of the same name deeper
// in a tree does not count, and a later call finds the root and inserts nothing.
void TypeTreePage::ensureRoot()
{
    qelvo::ado::Connection &connection = m_frame.services().data.ADOConnection1();
    const QVariant found = ScalarOrStop(
        connection, u"SELECT COUNT(*) FROM JqNormalType WHERE cTypeName = ? AND COALESCE(PreMID, '') = ''"_s,
        QVariantList{m_frame.sRootName});
    if (found.toInt() == 0)
        ExecuteOrStop(connection, u"INSERT INTO JqNormalType (cTypeName, cBranchCode) VALUES (?, ?)"_s,
                      QVariantList{m_frame.sRootName, treeBranchCode()});
}

void TypeTreePage::loadTree()
{
    // With the toolbar the root itself is loaded and is level 0. Without it the tree starts below
    // the root, so the same node sits one level higher: a style category is level 1 in the first
    // case and 0 in the second.
    const StoredProcedures::Selection selection =
        m_toolBarShown ? StoredProcedures::searchType({treeBranchCode(), m_frame.sRootName})
                       : StoredProcedures::typeTreeBelowRoot(m_frame.sRootName);
    DataSetOrStop(*m_types, m_types->open(selection.sql, selection.values));
    buildTree();
}

void TypeTreePage::buildTree()
{
    m_tree->fill(*m_types);
    // The style tree draws its upper levels bold.
    if (isStyleTree()) {
        // Levels 0 and 1 are bold with the toolbar, level 0 without it, which marks the categories
        // in both cases.
        const int boldBelow = m_toolBarShown ? 2 : 1;
        for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
            QFont font = (*it)->font(0);
            font.setBold(TypeTreeView::levelOf(*it) < boldBelow);
            (*it)->setFont(0, font);
        }
    }
}

QTreeWidgetItem *TypeTreePage::selectedItem() const
{
    return m_tree->currentItem();
}

int TypeTreePage::selectedLevel() const
{
    return TypeTreeView::levelOf(selectedItem());
}

QString TypeTreePage::selectedText() const
{
    const QTreeWidgetItem *item = selectedItem();
    return item ? item->text(0) : QString();
}

// Moves the tree and m_types together. The locate is needed beside the currentItemChanged handler,
// which does not run for a node that is already current and does nothing during an edit.
bool TypeTreePage::selectNode(const QString &key)
{
    QTreeWidgetItem *item = m_tree->itemByKey(key);
    if (!item)
        return false;
    m_tree->setCurrentItem(item);
    return m_types->locate({u"MID"_s}, {key});
}

// Disabling the tree keeps the selection fixed during an edit; tbSaveClick relies on that when it
// takes the node's level from the selection.
void TypeTreePage::SetTreeEditState(bool editing)
{
    m_editing = editing;
    for (const QString &name : {u"tbAdd"_s, u"tbEdit"_s, u"tbDelete"_s})
        action(name)->setEnabled(!editing);
    for (const QString &name : {u"tbSave"_s, u"tbCancel"_s})
        action(name)->setEnabled(editing);
    m_editPanel->setVisible(editing);
    m_tree->setEnabled(!editing);
}

// The message is an index into Ary_Txt. The callers have no return after this call and rely on
// StopSilently to leave them; otherwise the save would go on with the refused name.
void TypeTreePage::warnAndFocus(int message, QWidget *box)
{
    m_frame.services().sys.WarningMSNPop(m_frame.Ary_Txt.value(message));
    box->setFocus();
    StopSilently();
}

// The new node goes below the selected one. In the style tree a level 2 node takes no children, so
// the depth ends at root, category and series. Without a selected node nothing happens.
void TypeTreePage::tbAddClick()
{
    if (m_editing)
        return;
    if (isStyleTree() && m_toolBarShown && selectedLevel() == 2)
        m_frame.services().sys.RefuseWith(m_frame.Ary_Txt.value(129));
    const QTreeWidgetItem *parent = selectedItem();
    m_parentKey = TypeTreeView::keyOf(parent);
    m_parentName->setText(parent ? parent->text(0) : QString());
    if (m_parentKey.isEmpty() || m_parentName->text().isEmpty())
        return;
    m_inserting = true;
    m_code->clear();
    m_name->clear();
    m_remark->clear();
    SetTreeEditState(true);
    m_name->setFocus();
    // Qry_TypeNewRecord: the new node's key, parent and branch.
    if (m_types->append()) {
        // The save does not post this record: tbSaveClick inserts its own row under another new
        // key and then cancels this one.
        m_types->setFieldValue(u"MID"_s, NewGuidText());
        m_types->setFieldValue(u"PreMID"_s, m_parentKey);
        m_types->setFieldValue(u"cBranchCode"_s, treeBranchCode());
    }
}

void TypeTreePage::tbEditClick()
{
    if (m_editing)
        return;
    const QTreeWidgetItem *item = selectedItem();
    if (!item)
        return;
    if (TypeTreeView::levelOf(item) == 0 && m_toolBarShown)
        m_frame.services().sys.RefuseWith(m_frame.Ary_Txt.value(43));
    // The record must be on the node first, as the parent's key and the box contents are read from
    // it below.
    if (!m_types->locate({u"MID"_s}, {TypeTreeView::keyOf(item)}))
        return;
    // The parent's name is more than display: renameStatements takes the category of a renamed
    // series from that box. A node without a parent finds no row here and gets an empty key and
    // name.
    qelvo::ado::Recordset parent = SelectOrStop(m_frame.services().data.ADOConnection1(),
                                                u"SELECT MID, cTypeName FROM JqNormalType WHERE MID = ?"_s,
                                                QVariantList{m_types->field(u"PreMID"_s).value()});
    m_parentKey = parent.recordCount() > 0 ? parent.field(u"MID"_s).toText() : QString();
    m_parentName->setText(parent.recordCount() > 0 ? parent.field(u"cTypeName"_s).toText() : QString());
    m_code->setText(m_types->field(u"cTypeNo"_s).toText());
    m_name->setText(m_types->field(u"cTypeName"_s).toText());
    m_remark->setText(m_types->field(u"cDesc"_s).toText());
    m_inserting = false;
    m_types->edit();
    SetTreeEditState(true);
    m_name->setFocus();
}

// Appends the statements that carry a new node name into the sheets and files, with one value list
// per statement at the same index. Level 1 is a category and is matched by its old name alone;
// otherwise the node is a series, matched within its category, so that a series of the same name
// elsewhere keeps its name.
void TypeTreePage::renameStatements(const QString &oldName, const QString &newName, int level,
                                    QStringList &sql, QList<QVariantList> &values) const
{
    // The renamed sheets' header stamps are raised before their names change, so that a sheet
    // editor that has one open is refused rather than writing the old name back.
    const SheetServices &services = m_frame.services();
    // The key query finds the sheets by the old name, so after the UPDATE it would find none of
    // them.
    const QString raise = qelvo::ado::RecordVersions::RaiseAnyOfStatement(
        services.data.ADOConnection1().dialect(),
        level == 1 ? u"SELECT MID AS RecordKey FROM JqTemplete WHERE COALESCE(cStyleType, '') <> '' AND "
                     "cStyleType = ?"_s
                   : u"SELECT MID AS RecordKey FROM JqTemplete WHERE COALESCE(cStyleType, '') <> '' AND "
                     "cStyleType = ? AND COALESCE(cStyleSeries, '') <> '' AND cStyleSeries = ?"_s);
    // These two fill the first placeholders of the raise statement; the values of its key query
    // follow.
    const QVariantList stamped{u"JqTemplete"_s, services.data.cUserCode};
    if (level == 1) {
        sql << raise;
        values << stamped + QVariantList{oldName};
        sql << u"UPDATE JqTemplete SET cStyleType = ? WHERE COALESCE(cStyleType, '') <> '' AND cStyleType = ?"_s
            << u"UPDATE TBX_File SET cStyleA = ? WHERE COALESCE(cStyleA, '') <> '' AND cStyleA = ?"_s;
        values << QVariantList{newName, oldName} << QVariantList{newName, oldName};
        return;
    }
    const QString category = m_parentName->text();
    sql << raise;
    values << stamped + QVariantList{category, oldName};
    sql << u"UPDATE JqTemplete SET cStyleSeries = ? WHERE COALESCE(cStyleType, '') <> '' AND cStyleType = ? "
           "AND COALESCE(cStyleSeries, '') <> '' AND cStyleSeries = ?"_s
        << u"UPDATE TBX_File SET cStyleB = ? WHERE COALESCE(cStyleB, '') <> '' AND cStyleB = ? "
           "AND COALESCE(cStyleA, '') <> '' AND cStyleA = ?"_s;
    // The value order differs because the second statement tests the series (cStyleB) before the
    // category (cStyleA).
    values << QVariantList{newName, category, oldName} << QVariantList{newName, oldName, category};
}

// Checks the name, gathers the statements, runs them in one transaction and then reloads the tree.
// A refused name or a cancelled question leaves before the first write, with the page still in its
// edit state and the typed text kept.
void TypeTreePage::tbSaveClick()
{
    if (!m_editing)
        return;
    const SheetServices &services = m_frame.services();
    qelvo::ado::Connection &connection = services.data.ADOConnection1();
    const QString name = m_name->text().trimmed();
    if (name.isEmpty())
        warnAndFocus(14, m_name);
    // A new node has no key yet: an empty (not a missing) key excludes no row.
    const QString ownKey = m_inserting ? u""_s : m_types->field(u"MID"_s).toText();
    // The name must be unique among the children of one parent; other parents may use it too.
    // Excluding the node's own key lets an edit keep its name.
    const QVariant siblings = ScalarOrStop(
        connection,
        u"SELECT COUNT(*) FROM JqNormalType WHERE COALESCE(PreMID, '') = ? AND cTypeName = ? AND MID <> ?"_s,
        QVariantList{m_parentKey, name, ownKey});
    if (siblings.toInt() > 0)
        warnAndFocus(74, m_name);

    QStringList sql;
    QList<QVariantList> values;
    if (m_inserting) {
        // The new node goes to the end: with a largest serial of 4 it gets 5. Without siblings MAX
        // gives NULL, which toInt turns into 0, so the first child gets 1.
        const QVariant largest = ScalarOrStop(
            connection, u"SELECT MAX(COALESCE(iSerialNo, 0)) FROM JqNormalType WHERE PreMID = ?"_s,
            QVariantList{m_parentKey});
        sql << u"INSERT INTO JqNormalType (MID, cBranchCode, PreMID, cTypeName, cDesc, cTypeNo, iSerialNo) "
               "VALUES (?, ?, ?, ?, ?, ?, ?)"_s;
        values << QVariantList{NewGuidText(),    treeBranchCode(),         m_parentKey,        name,
                               m_remark->text(), m_code->text().trimmed(), largest.toInt() + 1};
    } else {
        sql << u"UPDATE JqNormalType SET cTypeNo = ?, cTypeName = ?, cDesc = ? WHERE MID = ?"_s;
        values << QVariantList{m_code->text().trimmed(), name, m_remark->text(), ownKey};
        const int level = selectedLevel();
        if (isStyleTree() && (level == 1 || level == 2)) {
            // The old name is read from the table, not from the loaded record, because the sheets
            // are matched by it. A change of case alone, such as "abc" to "ABC", is not treated as
            // a rename and leaves the sheets as they are.
            const QString stored =
                ScalarOrStop(connection, u"SELECT cTypeName FROM JqNormalType WHERE MID = ?"_s,
                             QVariantList{ownKey})
                    .toString();
            if (!stored.isEmpty() && stored.compare(name, Qt::CaseInsensitive) != 0) {
                if (!services.askYesCancel(&m_frame, m_frame.Ary_Txt.value(143)))
                    return;
                renameStatements(stored, name, level, sql, values);
            }
        }
    }
    // The node and the names that follow it change together or not at all.
    {
        // Entry i of values belongs to entry i of sql. The braces end the transaction before the
        // message and the reload.
        ScopedTransaction transaction(connection, ScopedTransaction::Write, StopOnDatabaseError);
        for (qsizetype i = 0; i < sql.size(); ++i)
            ExecuteOrStop(connection, sql.at(i), values.at(i));
        transaction.commit();
    }
    // The statements above did the writing, so the pending record is dropped before loadTree opens
    // the data set again.
    m_types->cancel();
    services.sys.SuccessMSNPop(m_frame.Ary_Txt.value(44));
    // For a new node this is the MID just inserted. It relies on the INSERT being the first
    // statement and MID its first value.
    const QString key = m_inserting ? values.first().first().toString() : ownKey;
    m_inserting = false;
    SetTreeEditState(false);
    loadTree();
    selectNode(key);
}

void TypeTreePage::tbCancelClick()
{
    // Nothing is written before a save, so dropping the pending record is all there is to undo.
    m_types->cancel();
    m_inserting = false;
    SetTreeEditState(false);
}

// Refuses the root and a node that still has children, so no child is left pointing to a missing
// parent. As in tbAddClick, RefuseWith is relied on to end the handler.
void TypeTreePage::tbDeleteClick()
{
    if (m_editing)
        return;
    const SheetServices &services = m_frame.services();
    const QTreeWidgetItem *item = selectedItem();
    if (!item || m_types->recNo() < 0)
        return;
    if (TypeTreeView::levelOf(item) == 0 && m_toolBarShown)
        services.sys.RefuseWith(m_frame.Ary_Txt.value(41));
    if (item->childCount() > 0)
        services.sys.RefuseWith(m_frame.Ary_Txt.value(42));
    const QString question =
        u"\r\n"_s + (isStyleTree() ? m_frame.Ary_Txt.value(130) : QString()) + services.sys.DeletedConfirm();
    if (!services.askYesNo(&m_frame, question))
        return;
    qelvo::ado::Connection &connection = services.data.ADOConnection1();
    const QString key = TypeTreeView::keyOf(item);
    {
        ScopedTransaction transaction(connection, ScopedTransaction::Write, StopOnDatabaseError);
        // Serials 1, 2, 3, 4 become 1, 2, 3 when the second node goes: 3 and 4 move down by one.
        // This has to run before the DELETE, since the subquery reads the serial of the node being
        // removed; without that row the comparison would match nothing.
        if (isStyleTree()) {
            // Only the siblings close the gap; other parents keep their numbering.
            ExecuteOrStop(
                connection,
                u"UPDATE JqNormalType SET iSerialNo = iSerialNo - 1 WHERE COALESCE(PreMID, '') = ? AND "
                "iSerialNo > 0 AND iSerialNo > (SELECT COALESCE(iSerialNo, 0) FROM JqNormalType "
                "WHERE MID = ?)"_s,
                QVariantList{TypeTreeView::keyOf(item->parent()), key});
        }
        ExecuteOrStop(connection, u"DELETE FROM JqNormalType WHERE MID = ?"_s, QVariantList{key});
        transaction.commit();
    }
    services.sys.SuccessMSNPop(m_frame.Ary_Txt.value(30));
    loadTree();
}

// Rebuilds the selection list for the clicked node, so ticks set under another node are lost. The
// list is emptied before the key test, and a click without a node leaves no old lines.
void TypeTreePage::dxDBTreeView1Click()
{
    if (!m_frame.bShowSelList)
        return;
    const QString key = TypeTreeView::keyOf(selectedItem());
    m_selList->clear();
    if (key.isEmpty())
        return;
    const StoredProcedures::Selection selection = StoredProcedures::normalTypeItems({key, treeBranchCode()});
    DataSetOrStop(*m_items, m_items->open(selection.sql, selection.values));
    for (int row = 0; row < m_items->recordCount(); ++row) {
        const auto text = [this, row](const QString &field) {
            return m_items->value(row, m_items->fieldIndex(field)).toString();
        };
        // The result can contain the clicked node itself, which is not an item of its own list.
        if (text(u"MID"_s) == key)
            continue;
        auto *line = new QTreeWidgetItem(m_selList, {QString(), text(u"iSerialNo"_s), text(u"cTypeNo"_s),
                                                     text(u"cTypeName"_s), text(u"cDesc"_s)});
        line->setCheckState(0, Qt::Unchecked);
    }
}

QList<TypeTreePage::TickedItem> TypeTreePage::tickedItems() const
{
    QList<TickedItem> ticked;
    for (int row = 0; row < m_selList->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *line = m_selList->topLevelItem(row);
        if (line->checkState(0) == Qt::Checked)
            ticked.append({line->text(3), line->text(4)});
    }
    return ticked;
}

void TypeTreePage::cxButton57Click()
{
    for (int row = 0; row < m_selList->topLevelItemCount(); ++row)
        m_selList->topLevelItem(row)->setCheckState(0, Qt::Checked);
}

// A pick level of -1 accepts a node of any depth; otherwise the levels must be equal. Levels count
// from 0 and the message from 1, so a pick level of 1 is shown as 2.
void TypeTreePage::dxDBTreeView1DblClick()
{
    const QTreeWidgetItem *item = selectedItem();
    if (!item)
        return;
    if (m_frame.iPickLevel == -1 || m_frame.iPickLevel == TypeTreeView::levelOf(item)) {
        m_frame.accept();
        return;
    }
    m_frame.services().sys.WarningMSNPop(FormatMessage(m_frame.Ary_Txt.value(36), {m_frame.iPickLevel + 1}));
}

// Remembers what a drag may start from. The key is cleared first, so a press on the root or
// without drag rights leaves no earlier node behind for dxDBTreeView1DragOver to accept.
void TypeTreePage::dxDBTreeView1MouseDown(QTreeWidgetItem *item)
{
    m_draggedKey.clear();
    if (!dragAllowed() || TypeTreeView::levelOf(item) < 1)
        return;
    m_tree->setCurrentItem(item);
    m_draggedKey = TypeTreeView::keyOf(item);
    m_draggedParent = TypeTreeView::keyOf(item->parent());
    m_draggedLevel = TypeTreeView::levelOf(item);
}

// Accepts just another node of the same parent and level, and only for the node remembered at the
// mouse press, so a drop reorders siblings and never moves a node to another parent.
bool TypeTreePage::dxDBTreeView1DragOver(const QString &dragged, const QString &target) const
{
    const QTreeWidgetItem *node = m_tree->itemByKey(target);
    return dragged == m_draggedKey && !m_draggedKey.isEmpty() && node && target != dragged &&
           TypeTreeView::levelOf(node) == m_draggedLevel &&
           TypeTreeView::keyOf(node->parent()) == m_draggedParent;
}

void TypeTreePage::dxDBTreeView1DragDrop(const QString &dragged, const QString &target)
{
    if (!dxDBTreeView1DragOver(dragged, target))
        return;
    qelvo::ado::Connection &connection = m_frame.services().data.ADOConnection1();
    const auto serialOf = [&connection](const QString &key) {
        return ScalarOrStop(connection, u"SELECT iSerialNo FROM JqNormalType WHERE MID = ?"_s,
                            QVariantList{key});
    };
    // Both serials are read before the first UPDATE, which overwrites one of them. Dragging serial
    // 2 onto serial 5 gives 5 and 2; the siblings between keep theirs, so this is a swap and not
    // an insertion.
    const QVariant draggedSerial = serialOf(dragged);
    const QVariant targetSerial = serialOf(target);
    {
        ScopedTransaction transaction(connection, ScopedTransaction::Write, StopOnDatabaseError);
        const QString swap = u"UPDATE JqNormalType SET iSerialNo = ? WHERE MID = ?"_s;
        ExecuteOrStop(connection, swap, QVariantList{draggedSerial, target});
        ExecuteOrStop(connection, swap, QVariantList{targetSerial, dragged});
        transaction.commit();
    }
    loadTree();
    selectNode(dragged);
    // Ends the drag: with an empty key a further drop is refused until the next mouse press.
    m_draggedKey.clear();
}
