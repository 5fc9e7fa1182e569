/*
 * Manages the catalogue of report templates: it lists the reports, edits their entries, and moves
 * template files between the database, the local folder and the designer. The dialog is either
 * browsing or editing one row, and SetBrowseMode switches between the two. Commands on a single
 * report first call currentRow, which brings the data set to the grid's selection, and then read
 * the fields of that row. Template files lie in a table of their own under the report's MID, and
 * StoreReportFile is the one way they are written, for saving, syncing and designing alike.
 * DesignClick remembers the row and its version stamp, against which DesignerSave later stores the
 * result.
 */
#include "TReportManager.h"

#include "CatalogueCellsModel.h"
#include "ClientDataSet.h"
#include "ClientDataSetModel.h"
#include "GridColumns.h"
#include "GridFilterHeader.h"
#include "GridFilterModel.h"
#include "GridHooks.h"
#include "LiteralLike.h"
#include "LockedRowsModel.h"
#include "MessageFormat.h"
#include "ReportDataModule2.h"
#include "ReportFormClasses.h"
#include "ReportFormat.h"
#include "ReportModel.h"
#include "ReportPrompts.h"
#include "ReportSysMgr.h"
#include "ReportTemplateRules.h"
#include "TWaitLoadingFrm.h"
#include "platform/Kilobytes.h"
#include "platform/PlainFileName.h"
#include "platform/ado/Catalogs.h"
#include "platform/ado/RecordVersions.h"
#include "platform/ado/ScopedTransaction.h"
#include "windowkit/ScreenFit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

#include <optional>

using qelvo::ado::Catalogs;

namespace {

// Qualified because the files lie in another catalogue than JqReport. LID in this table is the MID
// of the report the file belongs to.
const QString StorageTable =
    Catalogs::qualified(QLatin1String(Catalogs::picture), QStringLiteral("JqFileStorage"));
const QString TemplateFilter = QStringLiteral("报表文件(*.fr3)");

// A report-type box refilled each time its list drops down.
class RefilledComboBox final : public QComboBox
{
public:
    using QComboBox::QComboBox;
    std::function<void()> beforePopup;
    void showPopup() override
    {
        // The refill has to run before the base class opens the list, or the list would show the
        // earlier entries.
        if (beforePopup)
            beforePopup();
        QComboBox::showPopup();
    }
};

struct GridColumn
{
    // Compared with the field names of the rows without regard to case.
    const char *field;
    const char *caption;
    // A column with false here still gets its caption and its place, but starts hidden.
    bool visible;
};

// The grid's columns in their order; every other field of the rows stays hidden.
const GridColumn CatalogueColumns[] = {
    {"cReportType", "报表分类", true},  {"cEdition", "版本号", true},       {"cReportName", "报表名称", true},
    {"cReportTitle", "报表别名", true}, {"cExplain", "备注", true},         {"bIsUsed", "启用", true},
    {"bSystem", "系统报表", true},      {"tMakeDate", "创建时间", false},   {"cMaker", "创建人", false},
    {"cModifyMan", "修改人", false},    {"dModifyDate", "修改日期", false}, {"IsLock", "锁定", false},
    {"cForm", "所在功能", false},
};

bool writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    // QSaveFile writes to a temporary file and puts it in place only on commit. A short write or a
    // full disk therefore returns false and leaves a file already at the path as it was.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// Tells whether storing a template also locks its report. Either the exact file name or the type
// is enough: "QO_R_245.fr3" locks under any type, and a file of any name locks under type
// QO_R_T_166.
bool isLockingTemplate(const QString &reportName, const QString &reportType)
{
    for (const char *name : {"QO_R_245.fr3", "QO_R_246.fr3"}) {
        if (reportName == QLatin1String(name))
            return true;
    }
    return reportType == u"QO_R_T_166" || reportType == u"QO_R_T_167";
}

} // namespace

TReportManager::TReportManager(TDataModule2 &data, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint), m_data(data),
      Ary_Txt(builtInMessages())
{
    setObjectName(QStringLiteral("ReportManager"));
    setWindowTitle(QStringLiteral("报表管理"));
    ScreenFit::CentreOnScreen(*this, QSize(860, 520));

    toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("dxBarManager1Bar1"));
    toolBar->setMovable(false);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const auto action = [this](const char *name, const QString &text, const QKeySequence &keys) {
        QAction *item = toolBar->addAction(text);
        item->setObjectName(QLatin1String(name));
        item->setShortcut(keys);
        item->setShortcutContext(Qt::WindowShortcut);
        return item;
    };
    // SetBrowseMode disables the row commands while a report is edited, and a disabled action
    // gives up its shortcut. Ctrl+A therefore adds a report only while browsing and never while
    // text is being typed in the panel.
    btnAdd = action("btnAdd", QStringLiteral("新增"), QKeySequence(QStringLiteral("Ctrl+A")));
    btnEdit = action("btnEdit", QStringLiteral("编辑"), QKeySequence(QStringLiteral("Ctrl+E")));
    btnDelete = action("btnDelete", QStringLiteral("删除"), QKeySequence(QStringLiteral("Ctrl+D")));
    btnSave = action("btnSave", QStringLiteral("保存"), QKeySequence(QStringLiteral("Ctrl+S")));
    // Escape cancels only during an edit. While browsing this action is disabled, so the key
    // reaches the dialog itself and closes it.
    btnCancel = action("btnCancel", QStringLiteral("取消"), QKeySequence(Qt::Key_Escape));
    toolBar->addSeparator();
    btnDesign = action("btnDesign", QStringLiteral("编辑报表"), QKeySequence(QStringLiteral("Ctrl+W")));
    btnExport = action("btnExport", QStringLiteral("导出"), QKeySequence(QStringLiteral("Ctrl+O")));
    btnExportAll = action("btnExportAll", QStringLiteral("全部导出"), QKeySequence());
    btnSyncAll = action("btnSyncAll", QStringLiteral("同步报表"), QKeySequence(QStringLiteral("Ctrl+R")));
    btnSyncAll->setToolTip(QStringLiteral("将本地报表上传至数据库服务器"));
    toolBar->addSeparator();
    chkReplace = action("chkReplace", QStringLiteral("编辑时替换"), QKeySequence());
    chkReplace->setCheckable(true);
    // Checked means that the designer's save overwrites the designed report; unchecked, its first
    // save becomes a new edition. DesignerSave reads the box at each save.
    chkReplace->setChecked(true);
    chkReplace->setToolTip(QStringLiteral("编辑报表时直接替换原有报表"));

    editPanel = new QWidget(this);
    editPanel->setObjectName(QStringLiteral("EditPanel"));
    edtReportName = new QLineEdit(editPanel);
    edtReportName->setObjectName(QStringLiteral("edtReportName"));
    // The name is not typed but comes from the file picked in ChooseFileClick, so that it matches
    // a real template file.
    edtReportName->setReadOnly(true);
    btnChoose = new QPushButton(QStringLiteral("选择"), editPanel);
    btnChoose->setObjectName(QStringLiteral("btnChoose"));
    btnChoose->setToolTip(QStringLiteral("手动选择上传报表"));
    btnSync = new QPushButton(QStringLiteral("同步"), editPanel);
    btnSync->setObjectName(QStringLiteral("btnSync"));
    btnSync->setToolTip(QStringLiteral("用本地报表覆盖数据库相应报表"));
    edtReportTitle = new QLineEdit(editPanel);
    edtReportTitle->setObjectName(QStringLiteral("edtReportTitle"));
    auto *typeBox = new RefilledComboBox(editPanel);
    typeBox->beforePopup = [this] { refillReportTypes(); };
    cmbReportType = typeBox;
    cmbReportType->setObjectName(QStringLiteral("cmbReportType"));
    chkIsUsed = new QCheckBox(QStringLiteral("启用报表(&Q)"), editPanel);
    chkIsUsed->setObjectName(QStringLiteral("chkIsUsed"));
    memExplain = new QPlainTextEdit(editPanel);
    memExplain->setObjectName(QStringLiteral("memExplain"));
    memExplain->setMaximumHeight(60);
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(edtReportName, 1);
    nameRow->addWidget(btnChoose);
    nameRow->addWidget(btnSync);
    auto *fields = new QFormLayout(editPanel);
    const auto label = [this](const char *name, const QString &text) {
        auto *caption = new QLabel(text, editPanel);
        caption->setObjectName(QLatin1String(name));
        return caption;
    };
    fields->addRow(label("lblReportName", QStringLiteral("报表名称：")), nameRow);
    fields->addRow(label("lblReportTitle", QStringLiteral("报表别名：")), edtReportTitle);
    fields->addRow(label("lblReportType", QStringLiteral("报表分类：")), cmbReportType);
    fields->addRow(QString(), chkIsUsed);
    fields->addRow(label("lblExplain", QStringLiteral("备注：")), memExplain);

    Qry_Report = new ClientDataSet(this);
    Qry_Report->setObjectName(QStringLiteral("Qry_Report"));
    // The rows share the connection of the transactions further down. A row posted inside such a
    // transaction is rolled back with it, which StoreDesigned relies on for a new edition.
    Qry_Report->setConnection(&m_data.ADOCon_Data);
    // The grid sees the rows through a chain: data set, cell texts, locked rows, filter. A grid
    // row number is therefore no data set row number; currentRow maps it back through the chain,
    // and selectCurrentInGrid maps the other way. A model added to the chain has to be added to
    // both.
    m_model = new ClientDataSetModel(Qry_Report, this);
    m_cells = new CatalogueCellsModel(this);
    m_cells->setSourceModel(m_model);
    m_lockedRows = new LockedRowsModel(this);
    m_lockedRows->setSourceModel(m_cells);
    m_filter = new GridFilterModel(this);
    m_filter->setSourceModel(m_lockedRows);
    cxGrid1DBTableView1 = new QTableView(this);
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->setHorizontalHeader(new GridFilterHeader(cxGrid1DBTableView1));
    cxGrid1DBTableView1->setModel(m_filter);
    // Rows are changed through the edit panel only, so that the checks in SaveClick cannot be
    // bypassed.
    cxGrid1DBTableView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid1DBTableView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1DBTableView1->setSelectionMode(QAbstractItemView::SingleSelection);
    cxGrid1DBTableView1->setContextMenuPolicy(Qt::CustomContextMenu);

    gridMenu = new QMenu(this);
    gridMenu->setObjectName(QStringLiteral("PopupMenu1"));
    miAdd = gridMenu->addAction(QStringLiteral("新增(&N)"));
    miAdd->setObjectName(QStringLiteral("miAdd"));
    miEdit = gridMenu->addAction(QStringLiteral("编辑(&E)"));
    miEdit->setObjectName(QStringLiteral("miEdit"));
    miDelete = gridMenu->addAction(QStringLiteral("删除(&D)"));
    miDelete->setObjectName(QStringLiteral("miDelete"));
    gridMenu->addSeparator();
    miSync = gridMenu->addAction(QStringLiteral("同步该报表"));
    miSync->setObjectName(QStringLiteral("miSync"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(toolBar);
    layout->addWidget(editPanel);
    layout->addWidget(cxGrid1DBTableView1, 1);

    connect(btnAdd, &QAction::triggered, this, &TReportManager::AddClick);
    connect(btnEdit, &QAction::triggered, this, &TReportManager::EditClick);
    connect(btnDelete, &QAction::triggered, this, &TReportManager::DeleteClick);
    connect(btnSave, &QAction::triggered, this, &TReportManager::SaveClick);
    connect(btnCancel, &QAction::triggered, this, &TReportManager::CancelClick);
    connect(btnDesign, &QAction::triggered, this, &TReportManager::DesignClick);
    connect(btnExport, &QAction::triggered, this, &TReportManager::ExportClick);
    connect(btnExportAll, &QAction::triggered, this, &TReportManager::ExportAllClick);
    connect(btnSyncAll, &QAction::triggered, this, &TReportManager::SyncAllClick);
    connect(btnChoose, &QPushButton::clicked, this, &TReportManager::ChooseFileClick);
    // The sender is passed on because the button and the menu entry share the method but end
    // differently: only the menu entry reports success.
    connect(btnSync, &QPushButton::clicked, this, [this] { SyncOneReport(btnSync); });
    connect(miAdd, &QAction::triggered, this, &TReportManager::AddClick);
    connect(miEdit, &QAction::triggered, this, &TReportManager::EditClick);
    connect(miDelete, &QAction::triggered, this, &TReportManager::DeleteClick);
    connect(miSync, &QAction::triggered, this, [this] { SyncOneReport(miSync); });
    // The position arrives in the coordinates of the viewport, not of the table with its headers,
    // so it has to be mapped from there.
    connect(cxGrid1DBTableView1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { gridMenu->popup(cxGrid1DBTableView1->viewport()->mapToGlobal(at)); });

    const FormLanguage language = m_data.formLanguage();
    // Ary_Txt already holds the built-in messages at this point, and the child widgets exist with
    // their object names. A catalogue that is made but never shown runs this part as well, without
    // reading any reports.
    language.SetLanguagestr(Ary_Txt, MessageCount, QStringLiteral("TReportManager"));
    language.CreateFormEvent(this);
    SetBrowseMode(true);
}

TReportManager::~TReportManager() = default;

QStringList TReportManager::builtInMessages()
{
    // Messages are addressed by position, so an entry may change its wording but not its place,
    // and new ones belong at the end. Placeholders have to stay too: entry 8 takes the total and
    // then the exported count, entries 2 and 16 take one text each. Entry 5 is not only a text to
    // show: StoreReportFile writes it into the file's row as its type.
    return {
        QStringLiteral("无可操作的报表"),
        QStringLiteral("尚未确定报表名称，无法同步本地报表至数据库"),
        QStringLiteral("确定要用本地报表覆盖数据库中已有报表？本地报表：%s"),
        QStringLiteral("同步报表操作完成"),
        QStringLiteral("未找到本地同名报表文件,无法同步"),
        QStringLiteral("报表"),
        QStringLiteral("系统报表不允许删除！"),
        QStringLiteral("您确定要删除该报表吗？"),
        QStringLiteral("共有报表文件%d个,成功导出%d个"),
        QStringLiteral("操作失败"),
        QStringLiteral("请选择报表！"),
        QStringLiteral("请选择所在功能"),
        QStringLiteral("请选取报表类型"),
        QStringLiteral("该报表对应数据库源文件为空,无法继续操作"),
        QStringLiteral("该报表已经锁定,不能进行相关操作"),
        QStringLiteral("该报表对应数据库源文件为空,无法继续操作"),
        QStringLiteral("报表模板缺少对象：%s"),
    };
}

ReportPrompts &TReportManager::prompts() const
{
    return m_data.prompts();
}

void TReportManager::setDesignerRunner(DesignerRunner runner)
{
    // The design command depends on the runner, so its state is worked out again here. An empty
    // runner disables it.
    m_designer = std::move(runner);
    updateCommands();
}

void TReportManager::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The rows are read at the first showing rather than in the constructor, so a caller can still
    // set the report to locate. Later show events find the query active and keep the rows and the
    // position.
    if (!Qry_Report->isActive())
        openRows();
}

void TReportManager::openRows()
{
    const QString order = QStringLiteral(" ORDER BY cReportType, cReportName, cEdition");
    bool opened = false;
    // Without a caller the list holds the reports of all listed form classes. With one it is
    // narrowed to reports whose cForm contains the caller's text, which is bound as a parameter.
    if (m_data.cCaller.isEmpty()) {
        opened = Qry_Report->open(QStringLiteral("SELECT * FROM JqReport WHERE cFormClass IN ") +
                                  ListedFormClasses() + order);
    } else {
        opened = Qry_Report->open(QStringLiteral("SELECT * FROM JqReport WHERE cForm LIKE ?") +
                                      LiteralLike::Escape + QStringLiteral(" AND cFormClass IN ") +
                                      ListedFormClasses() + order,
                                  QVariantList{LiteralLike::contains(m_data.cCaller)});
    }
    if (!opened) {
        m_data.sysMgr().ErrorPop(Qry_Report->errorText());
        return;
    }
    const QHeaderView *header = cxGrid1DBTableView1->horizontalHeader();
    for (int column = 0; column < m_model->columnCount(); ++column) {
        const QString name = m_model->headerData(column, Qt::Horizontal, GridColumns::NameRole).toString();
        // Fields that CatalogueColumns does not know keep this false and are hidden, so a column
        // added to the table does not turn up in the grid by itself. The match uses the field name
        // role, which still works after the caption has been replaced.
        bool shown = false;
        for (const GridColumn &known : CatalogueColumns) {
            if (name.compare(QLatin1String(known.field), Qt::CaseInsensitive) == 0) {
                m_model->setHeaderData(column, Qt::Horizontal, QString::fromUtf8(known.caption));
                shown = known.visible;
            }
        }
        cxGrid1DBTableView1->setColumnHidden(column, !shown);
    }
    // Sections are placed from left to right. When position 2 is filled, 0 and 1 are already
    // final, and the section moves there from further right, so the ones before it stay put. The
    // logical column numbers do not change, only the visual order does.
    for (int position = 0; position < int(std::size(CatalogueColumns)); ++position) {
        for (int column = 0; column < m_model->columnCount(); ++column) {
            const QString name =
                m_model->headerData(column, Qt::Horizontal, GridColumns::NameRole).toString();
            if (name.compare(QLatin1String(CatalogueColumns[position].field), Qt::CaseInsensitive) == 0)
                cxGrid1DBTableView1->horizontalHeader()->moveSection(header->visualIndex(column), position);
        }
    }
    // The type, name and alias read whole (a type reads with its system report's title); a
    // width the user stored in the grid's layout still wins.
    cxGrid1DBTableView1->resizeColumnsToContents();
    // Attached after captions, visibility, order and widths are set, so that a stored layout is
    // applied on top of these defaults and not overwritten by them.
    m_data.gridHooks().attach(this, cxGrid1DBTableView1);
    if (Qry_Report->recordCount() > 0 && !cLocateRprtMID.isEmpty())
        Qry_Report->locate({QStringLiteral("MID")}, {cLocateRprtMID}, ClientDataSet::PartialKey);
    selectCurrentInGrid();
}

void TReportManager::selectCurrentInGrid()
{
    const int row = Qry_Report->recNo();
    // No current row, as in an empty list, leaves the selection alone.
    if (row < 0)
        return;
    const QModelIndex at =
        m_filter->mapFromSource(m_lockedRows->mapFromSource(m_cells->mapFromSource(m_model->index(row, 0))));
    // The index is invalid when the filter hides the row, for example after an edit that no longer
    // matches it; the grid then keeps its selection.
    if (at.isValid())
        cxGrid1DBTableView1->selectRow(at.row());
}

// Moves the data set to the selected grid row and tells whether there is a row to work on. It has
// to run before any field is read, because selecting in the grid alone does not move the data set.
// Without a selection the data set's own row counts, and without any row the user gets a warning.
bool TReportManager::currentRow()
{
    const QModelIndex selected = cxGrid1DBTableView1->currentIndex();
    if (selected.isValid()) {
        const int row =
            m_cells->mapToSource(m_lockedRows->mapToSource(m_filter->mapToSource(selected))).row();
        if (row >= 0 && row != Qry_Report->recNo())
            Qry_Report->moveTo(row);
    }
    if (!Qry_Report->isActive() || Qry_Report->recNo() < 0) {
        m_data.sysMgr().WarningPop(Ary_Txt.value(0));
        return false;
    }
    return true;
}

bool TReportManager::isLocked() const
{
    return Qry_Report->field(QStringLiteral("IsLock")).toBool();
}

// Returns true when the command must stop, having already told the user. It reads the current row,
// so it belongs after currentRow; callers that join both with "||" depend on that order.
bool TReportManager::refuseWhenLocked()
{
    if (!isLocked())
        return false;
    m_data.sysMgr().WarningPop(Ary_Txt.value(14));
    return true;
}

// Switches between browsing and editing. The grid is disabled during an edit so that the selection
// cannot leave the row being changed, and the panel is visible only then.
void TReportManager::SetBrowseMode(bool browse)
{
    m_browsing = browse;
    for (QAction *item : {btnExport, btnSyncAll, btnAdd, btnEdit, btnDelete, miAdd, miEdit, miDelete, miSync})
        item->setEnabled(browse);
    cxGrid1DBTableView1->setEnabled(browse);
    btnCancel->setEnabled(!browse);
    btnSave->setEnabled(!browse);
    editPanel->setVisible(!browse);
    updateCommands();
}

void TReportManager::updateCommands()
{
    // Needs both conditions, which change independently: the mode in SetBrowseMode and the runner
    // in setDesignerRunner. Both therefore call this method.
    btnDesign->setEnabled(m_browsing && bool(m_designer));
}

// Reached by Escape and by the window's close button. During an edit it only cancels the edit and
// the window stays open; a second time, now browsing, it closes.
void TReportManager::reject()
{
    if (!m_browsing)
        CancelClick();
    else
        QDialog::reject();
}

// Fills the box with the types defined for the listed form classes. It clears the choice, so
// callers have to set it afterwards through fillEditPanel.
void TReportManager::LoadReportTypes()
{
    cmbReportType->clear();
    qelvo::ado::Recordset types(m_data.ADOCon_Data);
    if (!types.open(QStringLiteral("SELECT DISTINCT cTypeName FROM JqReportType WHERE cFormClass IN %1 "
                                   "ORDER BY cTypeName")
                        .arg(ListedFormClasses()))) {
        m_data.sysMgr().ErrorPop(types.errorText());
        return;
    }
    for (types.moveFirst(); !types.isEof(); types.moveNext())
        addReportType(types.field(QStringLiteral("cTypeName")).toText());
}

void TReportManager::refillReportTypes()
{
    // Clearing the box loses the choice, so its code is remembered here and chosen again at the
    // end.
    const QString current = chosenReportType();
    qelvo::ado::Recordset types(m_data.ADOCon_Data);
    if (!types.open(QStringLiteral("SELECT cReportType FROM JqReport WHERE COALESCE(cFormClass, '') IN %1 "
                                   "ORDER BY cReportType")
                        .arg(ListedFormClasses())))
        return;
    // Cleared only after the query has succeeded, so a failed one leaves the list usable as it
    // was.
    cmbReportType->clear();
    for (types.moveFirst(); !types.isEof(); types.moveNext())
        addReportType(types.field(QStringLiteral("cReportType")).toText());
    chooseReportType(current);
}

void TReportManager::addReportType(const QString &code)
{
    // The box shows the readable text but carries the code as its data. Saving and searching use
    // the code, so the wording can change without touching stored values.
    cmbReportType->addItem(m_cells->typeText(code), code);
}

QString TReportManager::chosenReportType() const
{
    return cmbReportType->currentData().toString();
}

void TReportManager::chooseReportType(const QString &code)
{
    // An unknown code gives index -1, which clears the choice. chosenReportType then returns an
    // empty text, and SaveClick asks for a type instead of saving.
    cmbReportType->setCurrentIndex(cmbReportType->findData(code));
}

void TReportManager::fillEditPanel()
{
    edtReportName->setText(Qry_Report->field(QStringLiteral("cReportName")).toText());
    edtReportName->setToolTip(QString());
    edtReportTitle->setText(Qry_Report->field(QStringLiteral("cReportTitle")).toText());
    const QString type = Qry_Report->field(QStringLiteral("cReportType")).toText();
    // A report may carry a type that the list does not offer. It is added here, or merely opening
    // and saving the report would lose its type. An empty type stays unselected.
    if (!type.isEmpty() && cmbReportType->findData(type) < 0)
        addReportType(type);
    chooseReportType(type);
    chkIsUsed->setChecked(Qry_Report->field(QStringLiteral("bIsUsed")).toBool());
    memExplain->setPlainText(Qry_Report->field(QStringLiteral("cExplain")).toText());
}

// The counterpart of fillEditPanel: copies the panel into the row being edited but does not post
// it. The row must be in append or edit state.
void TReportManager::takeEditPanel()
{
    Qry_Report->setFieldValue(QStringLiteral("cReportName"), edtReportName->text());
    Qry_Report->setFieldValue(QStringLiteral("cReportTitle"), edtReportTitle->text());
    Qry_Report->setFieldValue(QStringLiteral("cReportType"), chosenReportType());
    Qry_Report->setFieldValue(QStringLiteral("bIsUsed"), chkIsUsed->isChecked() ? 1 : 0);
    Qry_Report->setFieldValue(QStringLiteral("cExplain"), memExplain->toPlainText());
}

void TReportManager::AddClick()
{
    btnSync->hide();
    // Adding works even when the list could not be read: an empty result supplies the columns for
    // the new row.
    if (!Qry_Report->isActive() && !Qry_Report->open(QStringLiteral("SELECT * FROM JqReport WHERE 1 = 0"))) {
        m_data.sysMgr().ErrorPop(Qry_Report->errorText());
        return;
    }
    SetBrowseMode(false);
    LoadReportTypes();
    // Forgets a file picked in an earlier edit, which SaveClick would otherwise store under this
    // report.
    m_localPath.clear();
    if (!Qry_Report->append()) {
        m_data.sysMgr().ErrorPop(Qry_Report->errorText());
        // Back to browsing, since there is no row that the panel could edit.
        SetBrowseMode(true);
        return;
    }
    // The key is made here rather than by the database, so the template file can refer to it as
    // soon as the row is posted.
    Qry_Report->setFieldValue(QStringLiteral("MID"), m_data.NewGuidText());
    // A provisional class. SaveClick replaces it with the class of the chosen type, if one is
    // found.
    Qry_Report->setFieldValue(QStringLiteral("cFormClass"), QStringLiteral("Design"));
    Qry_Report->setFieldValue(QStringLiteral("cMaker"), m_data.cUser);
    Qry_Report->setFieldValue(QStringLiteral("tMakeDate"), m_data.GetServerTime());
    Qry_Report->setFieldValue(QStringLiteral("cBranchCode"), QLatin1String(BranchCode));
    Qry_Report->setFieldValue(QStringLiteral("bIsUsed"), 1);
    Qry_Report->setFieldValue(QStringLiteral("cEdition"), 1);
    fillEditPanel();
    edtReportName->setFocus();
}

void TReportManager::EditClick()
{
    // The row is fixed first, then its lock is tested; both have reported by themselves when they
    // stop the command.
    if (!currentRow() || refuseWhenLocked())
        return;
    btnSync->show();
    LoadReportTypes();
    SetBrowseMode(false);
    m_localPath.clear();
    Qry_Report->edit();
    fillEditPanel();
    edtReportName->setFocus();
}

void TReportManager::ChooseFileClick()
{
    // The earlier choice goes before the dialog opens, so cancelling the dialog leaves no file to
    // store.
    m_localPath.clear();
    edtReportName->setToolTip(QString());
    const QString path = m_data.prompts().openFile(this, m_data.programFolder(), TemplateFilter);
    if (path.isEmpty())
        return;
    const QString fileName = QFileInfo(path).fileName();
    edtReportName->setText(fileName);
    // Proposes a title only where none was entered, without the extension in either case:
    // "Order.fr3" becomes "ORDER.FR3" and then "ORDER".
    if (edtReportTitle->text().isEmpty())
        edtReportTitle->setText(fileName.toUpper().remove(QStringLiteral(".FR3")));
    // Only the path is kept. The content is read in SaveClick, so changes made to the file until
    // then are included.
    m_localPath = path;
    edtReportName->setToolTip(path);
}

// Checks the panel, completes the row, posts it and then stores the picked file. Every early
// return leaves the dialog in edit mode, so the user can correct the entry or cancel.
void TReportManager::SaveClick()
{
    memExplain->setFocus();
    if (edtReportName->text().isEmpty()) {
        m_data.sysMgr().WarningPop(Ary_Txt.value(10));
        edtReportName->setFocus();
        return;
    }
    const QString type = chosenReportType();
    if (type.isEmpty()) {
        m_data.sysMgr().WarningPop(Ary_Txt.value(12));
        cmbReportType->setFocus();
        return;
    }
    takeEditPanel();
    // A report takes over the function of the system report of the same type. A system report
    // without one yields an empty text, which is still a valid result and is copied; only when no
    // value comes back does cForm keep what it had.
    const QVariant systemForm =
        m_data.ADOCon_Data.scalar(QStringLiteral("SELECT COALESCE(cForm, '') AS cForm FROM JqReport WHERE "
                                                 "COALESCE(bSystem, 0) = 1 AND cReportType = ?"),
                                  QVariantList{type});
    if (systemForm.isValid())
        Qry_Report->setFieldValue(QStringLiteral("cForm"), systemForm.toString());
    // Only rows still carrying the provisional class are looked up, so an existing report keeps
    // its class even when its type changes. Without a matching type the class stays "Design".
    if (Qry_Report->field(QStringLiteral("cFormClass")).toText() == u"Design") {
        const QString typeClass =
            m_data.ADOCon_Data
                .scalar(QStringLiteral(
                            "SELECT cFormClass FROM JqReportType WHERE cTypeName = ? AND cFormClass IN ") +
                            ListedFormClasses(),
                        QVariantList{type})
                .toString();
        if (!typeClass.isEmpty())
            Qry_Report->setFieldValue(QStringLiteral("cFormClass"), typeClass);
    }
    if (!Qry_Report->post()) {
        m_data.sysMgr().ErrorPop(Qry_Report->errorText());
        return;
    }
    // The file comes after the post, because storing it reads name and type from the row and
    // raises the version of the JqReport record, which must exist by then. Without a picked file
    // the stored template is left alone.
    if (!m_localPath.isEmpty()) {
        const QString path = m_localPath;
        m_localPath.clear();
        if (!StoreReportFile(Qry_Report->field(QStringLiteral("MID")).toText(),
                             Qry_Report->field(QStringLiteral("cReportName")).toText(), false, {}, path))
            return;
    }
    m_data.sysMgr().SuccessPop();
    SetBrowseMode(true);
    selectCurrentInGrid();
}

void TReportManager::CancelClick()
{
    // Drops the changes, or the whole row if it was being added, before the grid is enabled again.
    Qry_Report->cancel();
    m_localPath.clear();
    SetBrowseMode(true);
}

void TReportManager::DeleteClick()
{
    if (!currentRow())
        return;
    // System reports are refused ahead of the lock test, so a report that is both gets the message
    // about system reports.
    if (Qry_Report->field(QStringLiteral("bSystem")).toBool()) {
        m_data.sysMgr().WarningPop(Ary_Txt.value(6));
        return;
    }
    if (refuseWhenLocked())
        return;
    if (!m_data.prompts().ask(this, Ary_Txt.value(7), ReportPrompts::Buttons::YesCancel))
        return;
    const QString mid = Qry_Report->field(QStringLiteral("MID")).toText();
    qelvo::ado::Connection &connection = m_data.ADOCon_Data;
    // File, row and version change together or not at all. A count of 0 passes as success, because
    // a report without a stored file can be deleted too; only a negative result rolls everything
    // back.
    const bool deleted = ScopedTransaction::Run(connection, ScopedTransaction::Write, [&] {
        return connection.execute(QStringLiteral("DELETE FROM %1 WHERE LID = ?").arg(StorageTable),
                                  QVariantList{mid}) >= 0 &&
               connection.execute(QStringLiteral("DELETE FROM JqReport WHERE MID = ?"), QVariantList{mid}) >=
                   0 &&
               qelvo::ado::RecordVersions::RaiseAny(connection, QStringLiteral("JqReport"), mid,
                                                    m_data.cUser);
    });
    if (!deleted) {
        m_data.sysMgr().ErrorPop(connection.errorText());
        return;
    }
    Qry_Report->requery();
    m_data.sysMgr().SuccessPop();
}

// Reads the template of a report. The flag stays false when the query fails, when there is no row
// and when the file column is null; a file of zero bytes counts as found. Callers must test the
// flag, not the length.
QByteArray TReportManager::storedFile(const QString &mid, bool *found)
{
    qelvo::ado::Recordset rows(m_data.ADOCon_Data);
    *found = false;
    if (!rows.open(QStringLiteral("SELECT Files FROM %1 WHERE LID = ?").arg(StorageTable),
                   QVariantList{mid}) ||
        rows.isEof())
        return {};
    const qelvo::ado::FieldValue files = rows.field(QStringLiteral("Files"));
    *found = !files.isNull();
    return files.toBytes();
}

bool TReportManager::HasStoredFile(const QString &mid)
{
    bool found = false;
    storedFile(mid, &found);
    return found;
}

// Writes a template for the report lid, either from bytes or from a local file, and raises the
// report's version. It shows its own errors, so callers just stop on false. StoreDesigned calls it
// inside its own transaction, and a false result there has to roll back the rest of that save.
bool TReportManager::StoreReportFile(const QString &lid, const QString &fileName, bool fromMemory,
                                     const QByteArray &bytes, const QString &localPath)
{
    TWaitLoadingFrm waiting;
    waiting.showNow();
    QByteArray content = bytes;
    // The file is read completely before the transaction starts, so an unreadable one changes
    // nothing in the database.
    if (!fromMemory) {
        QFile local(localPath);
        if (!local.open(QIODevice::ReadOnly)) {
            m_data.sysMgr().ErrorPop(local.errorString());
            return false;
        }
        content = local.readAll();
    }
    const QString reportName = Qry_Report->field(QStringLiteral("cReportName")).toText();
    // Name and type come from the data set, so they count only if its current row is the report
    // being stored. For another row the lock is not considered.
    const bool locks =
        Qry_Report->field(QStringLiteral("MID")).toText() == lid &&
        isLockingTemplate(reportName, Qry_Report->field(QStringLiteral("cReportType")).toText());
    qelvo::ado::Connection &connection = m_data.ADOCon_Data;
    // The size in whole kilobytes (rounded up, as the column holds), who stored it and when.
    const qint64 kilobytes = KilobytesRoundedUp(content.size());
    const QDateTime now = m_data.GetServerTime();
    const QString insert = QStringLiteral("INSERT INTO %1 (MID, LID, FileName, FileType, Files, FileSize, "
                                          "cModifyMan, tModifyDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                               .arg(StorageTable);
    const QVariantList row{m_data.NewGuidText(), lid, fileName, Ary_Txt.value(5), content, kilobytes,
                           m_data.cUser,         now};
    const bool written = ScopedTransaction::Run(connection, ScopedTransaction::Write, [&] {
        bool stored = true;
        if (!fromMemory) {
            // A file from disk replaces the old row altogether, which also renews its key and file
            // name. Deleting nothing is fine for a first upload.
            stored = connection.execute(QStringLiteral("DELETE FROM %1 WHERE LID = ?").arg(StorageTable),
                                        QVariantList{lid}) >= 0 &&
                     connection.execute(insert, row) >= 0;
        } else {
            // From the designer an existing row is updated in place and keeps its file name, and
            // only a missing one is inserted. An invalid count means the query failed and must not
            // be taken for 0.
            const QVariant existing = connection.scalar(
                QStringLiteral("SELECT COUNT(*) FROM %1 WHERE LID = ?").arg(StorageTable), QVariantList{lid});
            stored = existing.isValid() &&
                     (existing.toInt() == 0
                          ? connection.execute(insert, row) >= 0
                          : connection.execute(
                                QStringLiteral("UPDATE %1 SET Files = ?, FileSize = ?, cModifyMan = ?, "
                                               "tModifyDate = ? WHERE LID = ?")
                                    .arg(StorageTable),
                                QVariantList{content, kilobytes, m_data.cUser, now, lid}) >= 0);
        }
        // Within the same transaction, so a template of a locking kind is never stored without its
        // lock.
        if (stored && locks)
            stored = connection.execute(QStringLiteral("UPDATE JqReport SET IsLock = 1 WHERE MID = ?"),
                                        QVariantList{lid}) >= 0;
        // A designer that opened the template before is refused rather than writing over this one.
        if (stored)
            stored = qelvo::ado::RecordVersions::RaiseAny(connection, QStringLiteral("JqReport"), lid,
                                                          m_data.cUser);
        return stored;
    });
    if (!written) {
        const QString error = connection.errorText();
        // The waiting window goes first, so that it does not stand over the error box.
        waiting.close();
        m_data.sysMgr().ErrorPop(error);
        return false;
    }
    // The lock was written past the data set, so the rows are read again to show it. For a locking
    // template the local copy is removed, and only here, after the database has accepted it.
    if (locks) {
        Qry_Report->requery();
        if (!fromMemory)
            QFile::remove(localPath);
    }
    waiting.close();
    return true;
}

// Maps a report name to its file: "A.fr3" becomes ReportTemplate/A.fr3 below the program folder. A
// name that is no plain file name gives an empty path, and the callers treat that like a missing
// file.
QString TReportManager::localTemplatePath(const QString &reportName) const
{
    if (!IsPlainFileName(reportName))
        return {};
    return QDir(m_data.programFolder()).filePath(QStringLiteral("ReportTemplate/") + reportName);
}

void TReportManager::SyncOneReport(QObject *sender)
{
    if (!currentRow())
        return;
    // The name is taken from the row, not from the panel. A file that was picked but not yet saved
    // therefore does not change which template is uploaded.
    const QString reportName = Qry_Report->field(QStringLiteral("cReportName")).toText();
    if (reportName.isEmpty()) {
        m_data.sysMgr().WarningPop(Ary_Txt.value(1));
        return;
    }
    if (refuseWhenLocked())
        return;
    const QString path = localTemplatePath(reportName);
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        m_data.sysMgr().WarningPop(Ary_Txt.value(4));
        return;
    }
    const QString question = FormatMessage(Ary_Txt.value(2), {QDir::toNativeSeparators(path)});
    if (!m_data.prompts().ask(this, question, ReportPrompts::Buttons::YesNo))
        return;
    if (!StoreReportFile(Qry_Report->field(QStringLiteral("MID")).toText(),
                         Qry_Report->field(QStringLiteral("cReportTitle")).toText(), false, {}, path))
        return;
    // From the edit panel's button the method ends quietly, as the edit is still open and
    // SaveClick reports at its end.
    if (sender == miSync)
        m_data.sysMgr().SuccessPop(Ary_Txt.value(3));
}

// Uploads each unlocked report that has a local file and raises its edition by one, so edition 3
// becomes 4. The first failure stops the run, and reports uploaded before it keep their new state.
void TReportManager::SyncAllClick()
{
    if (!Qry_Report->isActive() || Qry_Report->isEmpty()) {
        m_data.sysMgr().WarningPop(Ary_Txt.value(0));
        return;
    }
    bool refreshed = false;
    for (int row = 0; row < Qry_Report->recordCount(); ++row) {
        Qry_Report->moveTo(row);
        const QString path = localTemplatePath(Qry_Report->field(QStringLiteral("cReportName")).toText());
        // Skipped without a message: a run over the whole list meets many reports that have no
        // local file.
        if (isLocked() || path.isEmpty() || !QFileInfo(path).isFile())
            continue;
        Qry_Report->edit();
        Qry_Report->setFieldValue(QStringLiteral("cEdition"),
                                  Qry_Report->field(QStringLiteral("cEdition")).toInt() + 1);
        if (!Qry_Report->post()) {
            m_data.sysMgr().ErrorPop(Qry_Report->errorText());
            return;
        }
        if (!StoreReportFile(Qry_Report->field(QStringLiteral("MID")).toText(),
                             Qry_Report->field(QStringLiteral("cReportTitle")).toText(), false, {}, path))
            return;
        refreshed = true;
    }
    // When no report had a file to upload, the command ends without a message.
    if (refreshed)
        m_data.sysMgr().SuccessPop();
}

void TReportManager::ExportClick()
{
    if (!currentRow())
        return;
    const QString mid = Qry_Report->field(QStringLiteral("MID")).toText();
    bool found = false;
    const QByteArray bytes = storedFile(mid, &found);
    // Tested before the lock, so a locked report without a file gets the message about the missing
    // file.
    if (!found) {
        m_data.sysMgr().WarningPop(Ary_Txt.value(13));
        return;
    }
    if (refuseWhenLocked())
        return;
    const QString name = Qry_Report->field(QStringLiteral("cReportName")).toText();
    // A name that cannot serve as a file name is not proposed; the dialog then starts with the
    // folder alone.
    const QString proposed =
        IsPlainFileName(name) ? QDir(m_data.programFolder()).filePath(name) : m_data.programFolder();
    const QString path = m_data.prompts().saveFile(this, proposed, TemplateFilter);
    if (path.isEmpty())
        return;
    if (!writeFileAtomically(path, bytes)) {
        m_data.sysMgr().ErrorPop();
        return;
    }
    m_data.sysMgr().SuccessPop();
}

void TReportManager::ExportAllClick()
{
    if (!Qry_Report->isActive() || Qry_Report->isEmpty()) {
        m_data.sysMgr().WarningPop(Ary_Txt.value(0));
        return;
    }
    const QDir folder(QDir(m_data.programFolder()).filePath(QStringLiteral("ReportFiles")));
    QDir().mkpath(folder.path());
    TWaitLoadingFrm waiting;
    waiting.showNow();
    // Clears the data set's filter, so the export and its total cover all the rows read and not
    // just a filtered part.
    Qry_Report->clearFilter();
    const int total = Qry_Report->recordCount();
    int written = 0;
    for (int row = 0; row < total; ++row) {
        Qry_Report->moveTo(row);
        const QString name = Qry_Report->field(QStringLiteral("cReportName")).toText();
        // Skipped reports still count in the total, so the closing message shows that some were
        // left out.
        if (isLocked() || !IsPlainFileName(name))
            continue;
        bool found = false;
        const QByteArray bytes = storedFile(Qry_Report->field(QStringLiteral("MID")).toText(), &found);
        if (!found)
            continue;
        const QString edition = Qry_Report->field(QStringLiteral("cEdition")).toText();
        // Editions may share one report name, so later ones get a prefix to keep them from
        // overwriting each other: edition 2 of "A.fr3" is written as "(2)A.fr3", while edition 1
        // or an empty edition keeps "A.fr3".
        const QString fileName = edition.isEmpty() || edition == u"1" ? name : u'(' + edition + u')' + name;
        if (writeFileAtomically(folder.filePath(fileName), bytes) &&
            QFileInfo::exists(folder.filePath(fileName)))
            ++written;
    }
    waiting.close();
    // Three results: nothing written is a failure, everything written is a success, and 8 of 10
    // gives a warning with both numbers.
    if (written == 0)
        m_data.sysMgr().WarningPop(Ary_Txt.value(9));
    else if (written == total)
        m_data.sysMgr().SuccessPop();
    else
        m_data.sysMgr().WarningPop(FormatMessage(Ary_Txt.value(8), {total, written}));
}

// Names the first object that the printing of the designed type needs and the template lacks. The
// type is the one remembered by DesignClick. The answer is empty when nothing is missing and also
// when the template cannot be read.
QString TReportManager::missingObject(const QByteArray &templateBytes) const
{
    ReportModel::Report report;
    QString unreadable;
    if (!ReportFormat::read(templateBytes, report, &unreadable))
        return {};
    return ReportTemplateRules::FirstMissingObject(
        report, m_designed.value(QStringLiteral("cReportType")).toString());
}

void TReportManager::DesignClick()
{
    if (!currentRow() || refuseWhenLocked())
        return;
    bool found = false;
    const QString designedKey = Qry_Report->field(QStringLiteral("MID")).toText();
    // The stamp before the template, so that a save in between counts as one since.
    m_designStamp =
        qelvo::ado::RecordVersions::Read(m_data.ADOCon_Data, QStringLiteral("JqReport"), designedKey);
    const QByteArray bytes = storedFile(designedKey, &found);
    if (!found) {
        m_data.sysMgr().WarningPop(Ary_Txt.value(15));
        return;
    }
    // Keeps the values a new edition takes over. They are copied because the data set moves to the
    // new row in AppendEdition and could not supply them any more. Edition and remark are left
    // out, as a new edition gets its own.
    m_designed.clear();
    for (const char *name : {"cReportName", "cForm", "cReportTitle", "tMakeDate", "cMaker", "cFormClass",
                             "cReportType", "bIsUsed"})
        m_designed.insert(QLatin1String(name), Qry_Report->field(QLatin1String(name)).value());
    // Set only while the runner is working, and DesignerSave makes new editions only while it is
    // set. The runner therefore has to return after the designer has closed, not before.
    IsDesigner = true;
    if (m_designer)
        m_designer(*this, bytes);
    IsDesigner = false;
}

bool TReportManager::DesignerSave(const QByteArray &templateBytes)
{
    // A template that could no longer be printed is refused here, not at its next print.
    const QString missing = missingObject(templateBytes);
    if (!missing.isEmpty()) {
        m_data.sysMgr().WarningPop(FormatMessage(Ary_Txt.value(16), {missing}));
        return false;
    }
    // Read from the current row at each save. After a new edition that is the appended row, so the
    // next save goes to it.
    QString mid = Qry_Report->field(QStringLiteral("MID")).toText();
    // With the box unchecked, designing edition 3 as the latest makes edition 4 at the first save.
    // The flag is then cleared, and further saves from the same designer overwrite edition 4
    // rather than adding 5 and 6.
    const bool newEdition = IsDesigner && !chkReplace->isChecked();
    if (!StoreDesigned(mid, newEdition, templateBytes)) {
        // The rolled-back edition leaves the list.
        if (newEdition)
            Qry_Report->requery();
        return false;
    }
    if (newEdition)
        IsDesigner = false;
    m_data.sysMgr().SuccessPop();
    return true;
}

// Stores a designed template in one transaction: it appends the edition if wanted, claims the
// report's version and writes the file. On return mid names the report that was written, which for
// a new edition is the new row.
bool TReportManager::StoreDesigned(QString &mid, bool newEdition, const QByteArray &templateBytes)
{
    namespace versions = qelvo::ado::RecordVersions;
    qelvo::ado::Connection &connection = m_data.ADOCon_Data;
    // A template replaced in place is written only over the version the designer opened; a
    // new edition starts its own stamp.
    qelvo::ado::RecordStamp stamp = newEdition ? qelvo::ado::RecordStamp() : m_designStamp;
    std::optional<QString> refusal;
    const bool stored = ScopedTransaction::Run(
        connection, ScopedTransaction::Write,
        [&] {
            if (newEdition && !AppendEdition(mid))
                return false;
            qelvo::ado::RecordStamp savedBy;
            // Claimed before the file is written, so a report saved by someone else since the
            // designer opened it is refused before its template is touched. A refusal names who
            // saved it; another failure passes on the connection's text.
            const versions::Raise raised =
                versions::Claim(connection, QStringLiteral("JqReport"), mid, stamp, m_data.cUser, savedBy);
            if (raised != versions::Raise::Written) {
                refusal = raised == versions::Raise::Refused
                              ? versions::SavedByOtherText(QStringLiteral("报表"), savedBy) +
                                    QStringLiteral("本次保存未写入。请重新设计该报表。")
                              : connection.errorText();
                return false;
            }
            // The file's store shows its own failure.
            if (!StoreReportFile(mid, m_designed.value(QStringLiteral("cReportTitle")).toString(), true,
                                 templateBytes, QString()))
                return false;
            // The file's store raised the stamp once more, within this save's transaction.
            stamp = versions::Read(connection, QStringLiteral("JqReport"), mid);
            return true;
        },
        [this](qelvo::ado::Connection &failed) { m_data.sysMgr().ErrorPop(failed.errorText()); });
    // A refused claim is shown once the save is rolled back, so no lock is held while it shows.
    if (refusal)
        m_data.sysMgr().ErrorPop(*refusal);
    if (!stored)
        return false;
    // The next save of the open designer is checked against this stamp. With the old one, the
    // program would refuse its own previous save.
    m_designStamp = stamp;
    return true;
}

// Adds a row for the new edition and puts its key into mid. It runs inside the transaction of
// StoreDesigned, so the row disappears again if a later step fails, and DesignerSave then reads
// the list anew.
bool TReportManager::AppendEdition(QString &mid)
{
    const QVariant form = m_designed.value(QStringLiteral("cForm"));
    // Editions are counted among reports with the same function and title, with a null function
    // equal to an empty one. The next number follows the highest, not the count: after 1, 2 and 5
    // comes 6.
    const QVariant last = m_data.ADOCon_Data.scalar(
        QStringLiteral("SELECT MAX(COALESCE(cEdition, 0)) AS MaxEdition FROM JqReport WHERE "
                       "COALESCE(cForm, '') = COALESCE(?, '') AND cReportTitle = ?"),
        QVariantList{form.toString(), m_designed.value(QStringLiteral("cReportTitle")).toString()});
    if (!last.isValid()) {
        m_data.sysMgr().ErrorPop(m_data.ADOCon_Data.errorText());
        return false;
    }
    if (!Qry_Report->append()) {
        m_data.sysMgr().ErrorPop(Qry_Report->errorText());
        return false;
    }
    mid = m_data.NewGuidText();
    Qry_Report->setFieldValue(QStringLiteral("MID"), mid);
    // The remembered values include maker and creation date, so these stay those of the designed
    // report. The fields set below record who made this edition and when.
    for (auto value = m_designed.cbegin(); value != m_designed.cend(); ++value)
        Qry_Report->setFieldValue(value.key(), value.value());
    Qry_Report->setFieldValue(QStringLiteral("dModifyDate"), m_data.GetServerTime());
    Qry_Report->setFieldValue(QStringLiteral("cModifyMan"), m_data.cUser);
    Qry_Report->setFieldValue(QStringLiteral("cEdition"), last.toInt() + 1);
    Qry_Report->setFieldValue(QStringLiteral("cExplain"), QString());
    Qry_Report->setFieldValue(QStringLiteral("cBranchCode"), QLatin1String(BranchCode));
    if (!Qry_Report->post()) {
        // The text is taken before cancel, which drops the appended row and could replace the data
        // set's error.
        const QString error = Qry_Report->errorText();
        Qry_Report->cancel();
        m_data.sysMgr().ErrorPop(error);
        return false;
    }
    return true;
}
