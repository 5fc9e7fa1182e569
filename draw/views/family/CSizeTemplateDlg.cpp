#include "CSizeTemplateDlg.h"

#include "CQoViewHost.h"
#include "CSizeTemplateEditDlg.h"
#include "CTextInputDlg.h"
#include "TextInputTexts.h"

#include "draw/dialogs/CLanguageMenu.h"
#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/MenuResources.h"
#include "guikit/CReportCtrl.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/CSQLDataSetBase.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QMenu>
#include <QPersistentModelIndex>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int NoSizeSelectedText = 61906;

void RegisterMenus()
{
    static const bool registered = [] {
        MenuResources::registerMenu(CSizeTemplateDlg::TreeMenu, [](QMenu &menu) {
            QMenu *popup = menu.addMenu(QStringLiteral("尺寸类别"));
            SetCommandId(popup->addAction(QStringLiteral("新增大类")),
                         CSizeTemplateDlg::CommandNewTopCategory);
            SetCommandId(popup->addAction(QStringLiteral("新增子类")),
                         CSizeTemplateDlg::CommandNewSubcategory);
            SetCommandId(popup->addAction(QStringLiteral("编辑类别")), CSizeTemplateDlg::CommandEditCategory);
            SetCommandId(popup->addAction(QStringLiteral("删除类别")),
                         CSizeTemplateDlg::CommandDeleteCategory);
        });
        MenuResources::registerMenu(CSizeTemplateDlg::ListMenu, [](QMenu &menu) {
            QMenu *popup = menu.addMenu(QStringLiteral("尺寸"));
            SetCommandId(popup->addAction(QStringLiteral("新增尺寸")), CSizeTemplateDlg::CommandNewSize);
            SetCommandId(popup->addAction(QStringLiteral("编辑尺寸")), CSizeTemplateDlg::CommandEditSize);
            SetCommandId(popup->addAction(QStringLiteral("删除尺寸")), CSizeTemplateDlg::CommandDeleteSize);
        });
        return true;
    }();
    Q_UNUSED(registered);
}

void Refuse(const char *text)
{
    AfxShowMessageBox(AfxGetAppTitle(), QString::fromUtf8(text), MB_OK);
}

// A condition on a text column that reads null as empty.
QString TextEquals(const QString &column, const QString &value, QVariantList &values)
{
    if (value.isEmpty())
        return QStringLiteral("(%1 IS NULL OR %1 = '')").arg(column);
    values.append(value);
    return column + QStringLiteral(" = ?");
}

} // namespace

CSizeTemplateDlg::CSizeTemplateDlg(CQoViewHost &host, QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_host(host), m_tree(new QTreeWidget(this)),
      m_list(new CReportCtrl(this))
{
    setWindowTitle(QStringLiteral("尺寸模板"));
    SetControlId(m_tree, 1237);
    SetControlId(m_list, 1238);
    m_tree->setHeaderHidden(true);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tree->setMinimumWidth(180);
    m_list->setMinimumWidth(600);
    auto *ok = new QPushButton(QStringLiteral("确定"), this);
    auto *cancel = new QPushButton(QStringLiteral("取消"), this);
    SetControlId(ok, 1);
    SetControlId(cancel, 2);
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    auto *panes = new QHBoxLayout;
    panes->addWidget(m_tree);
    panes->addWidget(m_list, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *column = new QVBoxLayout(this);
    column->addLayout(panes, 1);
    column->addLayout(buttons);
    resize(860, 420);
    connect(ok, &QPushButton::clicked, this, &CSizeTemplateDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &CSizeTemplateDlg::OnCancel);
    connect(m_tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current) { OnCategoryChanged(current); });
    connect(m_tree, &QTreeWidget::itemExpanded, this, &CSizeTemplateDlg::OnItemExpanded);
    connect(m_tree, &QWidget::customContextMenuRequested, this, [this] { ShowMenu(TreeMenu); });
    connect(m_list, &QWidget::customContextMenuRequested, this, [this] { ShowMenu(ListMenu); });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &CSizeTemplateDlg::OnListDoubleClick);
}

CSizeTemplateDlg::~CSizeTemplateDlg() = default;

void CSizeTemplateDlg::SetNotifyTarget(CTextInputDlg *target)
{
    m_pNotify = target;
}

bool CSizeTemplateDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    ReloadTopCategories();
    return true;
}

void CSizeTemplateDlg::SetHeadings()
{
    QString headings;
    const std::pair<int, int> columns[] = {{61899, 60},  {61900, 100}, {61901, 100}, {61902, 80},
                                           {61903, 120}, {61904, 60},  {61905, 60},  {61905, 0}};
    for (const auto &[text, width] : columns)
        headings += TextInputText(text) + QStringLiteral(",%1;").arg(width);
    m_list->SetColumnHeader(headings);
}

void CSizeTemplateDlg::ReloadTopCategories()
{
    m_tree->blockSignals(true);
    m_tree->clear();
    m_tree->blockSignals(false);
    m_nodes.clear();
    SetHeadings();
    LoadCategories(nullptr, QString());
}

SizeTypeNode *CSizeTemplateDlg::NodeOf(const QTreeWidgetItem *item) const
{
    return item ? static_cast<SizeTypeNode *>(item->data(0, Qt::UserRole).value<void *>()) : nullptr;
}

void CSizeTemplateDlg::LoadCategories(QTreeWidgetItem *parent, const QString &key)
{
    CSQLDataSetBase *data = m_host.DataSet();
    if (!data)
        return;
    std::vector<std::unique_ptr<SizeTypeNode>> rows;
    if (data->ExecSql(
            QStringLiteral("SELECT t.MID AS MID, t.PreMID AS PreMID, t.cTypeName AS cTypeName, "
                           "CASE WHEN EXISTS (SELECT 1 FROM JqNormalType c WHERE c.PreMID = t.MID) "
                           "THEN '1' ELSE '0' END AS cHasChild FROM JqNormalType t WHERE t.PreMID = ? "
                           "ORDER BY COALESCE(t.cTypeNo, ''), t.MID"),
            SqlParameters(QVariantList{key.isEmpty() ? QLatin1String(RootKey) : key}))) {
        for (data->MoveFirst(); !data->IsEof(); data->MoveNext()) {
            auto node = std::make_unique<SizeTypeNode>();
            node->MID = data->GetFieldValue(QStringLiteral("MID"));
            node->PreMID = data->GetFieldValue(QStringLiteral("PreMID"));
            node->cTypeName = data->GetFieldValue(QStringLiteral("cTypeName"));
            node->cHasChild = data->GetFieldValue(QStringLiteral("cHasChild"));
            rows.push_back(std::move(node));
        }
        data->Close();
    }
    if (parent && parent->childCount() > 0)
        delete parent->takeChild(0);
    for (auto &node : rows) {
        auto *item = new QTreeWidgetItem(QStringList{node->cTypeName});
        item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void *>(node.get())));
        if (node->cHasChild == QLatin1String("1"))
            item->addChild(new QTreeWidgetItem(QStringList{QStringLiteral(" ")}));
        if (parent)
            parent->addChild(item);
        else
            m_tree->addTopLevelItem(item);
        m_nodes.push_back(std::move(node));
    }
}

void CSizeTemplateDlg::LoadSizes(const QString &category)
{
    CSQLDataSetBase *data = m_host.DataSet();
    if (!data)
        return;
    QVariantList values;
    const QString sql =
        QStringLiteral("SELECT iSerialNo, cPositionCN, cPositionEN, cTolerance, cDesc, cKsize, "
                       "cUnit, MID FROM JqSizeTemplete WHERE ") +
        TextEquals(QStringLiteral("cType"), category, values) +
        QStringLiteral(" ORDER BY COALESCE(iSerialNo, 0), MID");
    if (!data->ExecSql(sql, SqlParameters(values)))
        return;
    static const char *const fields[] = {"iSerialNo", "cPositionCN", "cPositionEN", "cTolerance",
                                         "cDesc",     "cKsize",      "cUnit",       "MID"};
    for (data->MoveFirst(); !data->IsEof(); data->MoveNext()) {
        QStringList texts;
        for (const char *field : fields)
            texts.append(data->GetFieldValue(QLatin1String(field)));
        m_list->InsertItem(texts);
    }
    data->Close();
}

void CSizeTemplateDlg::OnCategoryChanged(QTreeWidgetItem *item)
{
    m_list->DeleteAllItems();
    SizeTypeNode *node = NodeOf(item);
    if (!node)
        return;
    LoadSizes(item->text(0));
    if (node->loaded == 0) {
        node->loaded = 1;
        LoadCategories(item, node->MID);
    }
}

void CSizeTemplateDlg::OnItemExpanded(QTreeWidgetItem *item)
{
    // The expanded category becomes the selected one, so the list and the commands are
    // always about the same category. That reads its children, which the view must not see
    // change while it is still laying out the expansion: it happens on the next turn.
    const QPersistentModelIndex expanded(m_tree->indexFromItem(item));
    QTimer::singleShot(0, this, [this, expanded] {
        if (QTreeWidgetItem *still = expanded.isValid() ? m_tree->itemFromIndex(expanded) : nullptr)
            m_tree->setCurrentItem(still);
    });
}

void CSizeTemplateDlg::Pick(int row)
{
    m_strResultPosition = m_list->GetItemText(row, ColumnPosition);
    m_strResultSize = m_list->GetItemText(row, ColumnSize);
    m_strResultRequirement = m_list->GetItemText(row, ColumnRequirement);
    hide();
    if (m_pNotify)
        m_pNotify->OnSizeTemplatePicked(m_strResultRequirement, m_strResultPosition, m_strResultSize);
}

void CSizeTemplateDlg::OnOK()
{
    const int row = m_list->GetFirstSelectedItem();
    if (row < 0) {
        AfxShowMessageBox(AfxGetAppTitle(), TextInputText(NoSizeSelectedText), MB_OK);
        return;
    }
    Pick(row);
}

void CSizeTemplateDlg::OnListDoubleClick()
{
    const int row = m_list->GetFirstSelectedItem();
    if (row >= 0)
        Pick(row);
}

void CSizeTemplateDlg::OnCancel()
{
    hide();
}

void CSizeTemplateDlg::reject()
{
    hide();
}

void CSizeTemplateDlg::ShowMenu(int number)
{
    RegisterMenus();
    CLanguageMenu menu;
    menu.LoadMenu(number);
    QMenu *popup = menu.GetSubMenu(0);
    if (!popup)
        return;
    if (const QAction *chosen = popup->exec(QCursor::pos()))
        OnCommand(CommandId(chosen));
}

void CSizeTemplateDlg::OnCommand(int command)
{
    switch (command) {
    case CommandNewTopCategory:
        OnNewCategory(CSizeTemplateEditDlg::NewTopCategory);
        break;
    case CommandNewSubcategory:
        OnNewCategory(CSizeTemplateEditDlg::NewSubcategory);
        break;
    case CommandEditCategory:
        OnEditCategory();
        break;
    case CommandDeleteCategory:
        OnDeleteCategory();
        break;
    case CommandNewSize:
        OnNewSize();
        break;
    case CommandEditSize:
        OnEditSize();
        break;
    case CommandDeleteSize:
        OnDeleteSize();
        break;
    default:
        break;
    }
}

bool CSizeTemplateDlg::RunEditor(CSizeTemplateEditDlg &editor)
{
    return (m_runEditor ? m_runEditor(editor) : editor.DoModal()) == IDOK;
}

bool CSizeTemplateDlg::Confirmed()
{
    return AfxShowMessageBox(AfxGetAppTitle(), QStringLiteral("是否确认删除?"), MB_YESNO | MB_ICONQUESTION) ==
           IDYES;
}

void CSizeTemplateDlg::OnNewCategory(int mode)
{
    // A top category needs no selection, so the first one can be made in an empty tree.
    SizeTypeNode *node = NodeOf(m_tree->currentItem());
    const bool top = mode == CSizeTemplateEditDlg::NewTopCategory;
    if (!node && !top)
        return;
    CSizeTemplateEditDlg editor(m_host, this);
    editor.m_nMode = mode;
    editor.m_strKey = top ? QLatin1String(RootKey) : node->MID;
    if (RunEditor(editor))
        ReloadTopCategories();
}

SizeTypeNode *CSizeTemplateDlg::CategoryWithoutSizes(const char *refusal)
{
    SizeTypeNode *node = NodeOf(m_tree->currentItem());
    if (node && m_list->GetItemCount() > 0) {
        Refuse(refusal);
        return nullptr;
    }
    return node;
}

QTreeWidgetItem *CSizeTemplateDlg::SizeCategory()
{
    QTreeWidgetItem *item = m_tree->currentItem();
    if (NodeOf(item))
        return item;
    Refuse("请先选择尺寸类别");
    return nullptr;
}

void CSizeTemplateDlg::RunSizeEditor(CSizeTemplateEditDlg &editor, const QString &category)
{
    editor.m_strCategoryName = category;
    if (RunEditor(editor)) {
        m_list->DeleteAllItems();
        LoadSizes(category);
    }
}

void CSizeTemplateDlg::OnEditCategory()
{
    SizeTypeNode *node = CategoryWithoutSizes("有尺寸数据不能修改该类别");
    if (!node)
        return;
    CSizeTemplateEditDlg editor(m_host, this);
    editor.m_nMode = CSizeTemplateEditDlg::EditCategory;
    editor.m_strCategoryName = m_tree->currentItem()->text(0);
    editor.m_strKey = node->MID;
    if (RunEditor(editor))
        ReloadTopCategories();
}

void CSizeTemplateDlg::OnDeleteCategory()
{
    SizeTypeNode *node = CategoryWithoutSizes("有尺寸数据不能删除该类别");
    if (!node)
        return;
    if (m_tree->currentItem()->childCount() > 0) {
        Refuse("有子尺寸类别不能删除该类别");
        return;
    }
    CSQLDataSetBase *data = m_host.DataSet();
    if (!data || !Confirmed())
        return;
    data->ExecSql(QStringLiteral("DELETE FROM JqNormalType WHERE MID = ?"),
                  SqlParameters(QVariantList{node->MID}));
    if (!data->m_bError)
        ReloadTopCategories();
}

void CSizeTemplateDlg::OnNewSize()
{
    QTreeWidgetItem *item = SizeCategory();
    if (!item)
        return;
    CSizeTemplateEditDlg editor(m_host, this);
    editor.m_nMode = CSizeTemplateEditDlg::NewSize;
    RunSizeEditor(editor, item->text(0));
}

void CSizeTemplateDlg::OnEditSize()
{
    QTreeWidgetItem *item = SizeCategory();
    const int row = m_list->GetFirstSelectedItem();
    if (!item || row < 0)
        return;
    CSizeTemplateEditDlg editor(m_host, this);
    editor.m_nMode = CSizeTemplateEditDlg::EditSize;
    editor.m_strCode = m_list->GetItemText(row, ColumnCode);
    editor.m_strPositionCN = m_list->GetItemText(row, ColumnPosition);
    editor.m_strPositionEN = m_list->GetItemText(row, ColumnPositionEN);
    editor.m_strTolerance = m_list->GetItemText(row, ColumnTolerance);
    editor.m_strDesc = m_list->GetItemText(row, ColumnRequirement);
    editor.m_strSize = m_list->GetItemText(row, ColumnSize);
    editor.m_strUnit = m_list->GetItemText(row, ColumnUnit);
    editor.m_strRowKey = m_list->GetItemText(row, ColumnKey);
    RunSizeEditor(editor, item->text(0));
}

void CSizeTemplateDlg::OnDeleteSize()
{
    const int row = m_list->GetFirstSelectedItem();
    CSQLDataSetBase *data = m_host.DataSet();
    if (row < 0 || !data || !Confirmed())
        return;
    data->ExecSql(QStringLiteral("DELETE FROM JqSizeTemplete WHERE MID = ?"),
                  SqlParameters(QVariantList{m_list->GetItemText(row, ColumnKey)}));
    if (!data->m_bError)
        m_list->DeleteItem(row);
}
