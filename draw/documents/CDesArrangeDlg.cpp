#include "CDesArrangeDlg.h"

#include "CTaskSheet.h"
#include "DesignTaskRows.h"
#include "StyleTaskDrawing.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/DialogLanguage.h"
#include "draw/dialogs/DialogUnits.h"
#include "draw/dialogs/controls/CInfoGridCtrl.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/CSketchloomDoc.h"
#include "draw/shell/DrawStrings.h"
#include "draw/shell/GlobalHelpers.h"
#include "libs/sqldb/AfxProgram.h"
#include "libs/sqldb/AfxTexts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

constexpr int LoadNumberRole = Qt::UserRole;

// The read-only edits of the task's values and the columns they show.
const std::pair<int, const char *> TaskEdits[] = {
    {1112, "cTheme"},         {1113, "cStyleA"},     {1124, "cStyleB"}, {1114, "cMaterialTypeA"},
    {1125, "cMaterialTypeB"}, {1115, "cColor"},      {1126, "cSculpt"}, {1116, "iPlan"},
    {1127, "iSell"},          {1117, "Year_"},       {1128, "Season_"}, {1118, "iPriceA"},
    {1129, "iPriceB"},        {1119, "DateA_"},      {1130, "DateB_"},  {1120, "iStyleDemand"},
    {1131, "iStyleActual"},   {1121, "Customer_"},   {1122, "Brand_"},  {1138, "Ship_"},
    {1139, "cSeries"},        {1140, "cSeriesName"},
};

constexpr int CustomerEdit = 1121;
constexpr int BrandEdit = 1122;
constexpr int SeasonEdit = 1128;

// A labelled line of the page: (label id, text) and the edits after it, with "到:" labels
// between pairs where a label id for it is given.
struct FieldLine
{
    int labelId;
    const char *label;
    int first;
    int second;
    int betweenId;
};

const FieldLine DeliveryLines[] = {
    {1031, "货期名称:", 1138, 0, 0}, {1155, "货期:", 1119, 1130, 1401}, {1399, "年度:", 1117, 0, 0},
    {1402, "季节:", 1128, 0, 0},     {1400, "客户:", 1121, 0, 0},       {1403, "品牌:", 1122, 0, 0},
};

const FieldLine PlanningLines[] = {
    {1405, "系列编号:", 1139, 0, 0},       {1406, "系列名称:", 1140, 0, 0},
    {1407, "款式分类:", 1113, 1124, 0},    {1408, "面料类型:", 1114, 1125, 0},
    {1409, "颜色系列:", 1115, 0, 0},       {1419, "造型风格:", 1126, 0, 0},
    {1412, "规划量:", 1116, 0, 0},         {1420, "销售量:", 1127, 0, 0},
    {1422, "价格区间:", 1118, 1129, 1421}, {1413, "要求款数:", 1120, 0, 0},
    {1414, "实际款数:", 1131, 0, 0},       {1415, "主题名称:", 1112, 0, 0},
};

QGroupBox *FieldGroup(QWidget *page, int id, const QString &title, const FieldLine *lines, size_t count)
{
    auto *group = Numbered(new QGroupBox(title, page), id);
    auto *grid = new QGridLayout(group);
    const auto edit = [group](int editId) {
        auto *box = Numbered(new QLineEdit(group), editId);
        box->setReadOnly(true);
        return box;
    };
    for (size_t i = 0; i < count; ++i) {
        const FieldLine &line = lines[i];
        const int row = int(i / 2);
        const int column = int(i % 2) * 4;
        grid->addWidget(Numbered(new QLabel(QString::fromUtf8(line.label), group), line.labelId), row,
                        column);
        if (!line.second) {
            grid->addWidget(edit(line.first), row, column + 1, 1, 3);
            continue;
        }
        grid->addWidget(edit(line.first), row, column + 1);
        if (line.betweenId)
            grid->addWidget(Numbered(new QLabel(QStringLiteral("到:"), group), line.betweenId), row,
                            column + 2);
        grid->addWidget(edit(line.second), row, column + 3);
    }
    return group;
}

// The local date as the page writes "today": "%d-%0.2d-%0.2d %2d:%2d:%2d" with the time 0.
QString TodayText(const QDate &today)
{
    return QString::asprintf("%d-%02d-%02d %2d:%2d:%2d", today.year(), today.month(), today.day(), 0, 0, 0);
}

} // namespace

CDesArrangeDlg::CDesArrangeDlg(CSketchloomApp &app, QWidget *parent)
    : CTaskSheetPage(TemplateId, QStringLiteral("款式任务"), parent), m_app(app),
      m_grid(new CInfoGridCtrl(this)), m_model(new QStandardItemModel(this)), m_filter(new QLineEdit(this))
{
    SetControlId(m_grid, TaskGridId);
    m_grid->setModel(m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_filter->setPlaceholderText(QStringLiteral("all"));
    m_filter->setClearButtonEnabled(true);
    connect(m_filter, &QLineEdit::textChanged, this, &CDesArrangeDlg::ApplyFilter);
    auto *gridBox = Numbered(new QWidget(this), 1425);
    auto *gridColumn = new QVBoxLayout(gridBox);
    gridColumn->setContentsMargins(0, 0, 0, 0);
    gridColumn->addWidget(m_filter);
    gridColumn->addWidget(m_grid, 1);
    auto *column = new QVBoxLayout(this);
    column->addWidget(gridBox, 1);
    column->addWidget(
        FieldGroup(this, 1030, QStringLiteral("货期信息: "), DeliveryLines, std::size(DeliveryLines)));
    column->addWidget(
        FieldGroup(this, 1404, QStringLiteral("产品市场规划: "), PlanningLines, std::size(PlanningLines)));
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this] { OnTaskDoubleClicked(); });
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &CDesArrangeDlg::OnCurrentRowChanged);
    setMinimumSize(DialogUnitsX(350), DialogUnitsY(300));
}

void CDesArrangeDlg::OnSetActive()
{
    if (CTaskSheet *sheet = Sheet()) {
        sheet->m_nPageKind = PageKind;
        sheet->setWindowTitle(AfxStrToUniCodeStr(IDS_STYLE_TASK_PAGE));
    }
}

QLineEdit *CDesArrangeDlg::edit(int id) const
{
    return qobject_cast<QLineEdit *>(FindControl(this, id));
}

void CDesArrangeDlg::OnInitDialog()
{
    LoadDialogTextsFromFile(*this, AfxGetFileAllPath() + QStringLiteral("Config/"),
                            QLatin1String(TextFileName), m_strSection);
    m_grid->SetWholeRowMode(true);
    m_model->setColumnCount(ColumnCount);
    m_model->setHorizontalHeaderLabels({QStringLiteral("设计师"), QStringLiteral("款式数量"),
                                        QStringLiteral("要求完成日期"), QStringLiteral("备注"),
                                        QStringLiteral("开始量"), QStringLiteral("完成量")});
    for (int column = 0; column < ColumnCount; ++column)
        m_grid->setColumnWidth(column, 80);
    m_grid->LoadColumnState(QStringLiteral("DesArrangeDlg"), 0);
    LoadTaskList();
    ColourTaskRows();
}

bool CDesArrangeDlg::LoadTaskList()
{
    CSQLDataSetBase &data = m_app.m_dataSet;
    const SqlParameters designer(QVariantList{data.DaoGetUserNameWCode(m_app.m_strUserCode)});
    const QString issued = QStringLiteral("COALESCE(t.bIssuanced, 0) = 1 AND t.cDesigner = ?");
    if (!data.ExecSql(QLatin1String(DesignTaskRows) + issued, designer) || data.IsEof()) {
        if (data.IsOpen())
            data.Close();
        return false;
    }
    const QString today = TodayText(m_clock().date());
    m_setOverdueRows.clear();
    m_setDueSoonRows.clear();
    m_setFinishedRows.clear();
    for (int n = 0; !data.IsEof(); data.MoveNext(), ++n) {
        QList<QStandardItem *> cells;
        for (const char *column :
             {"cDesigner", "iStyleDemand", "tAskFinishDate", "cRemark", "iStartNum", "iEndNum"})
            cells << new QStandardItem(data.GetFieldValue(QLatin1String(column)));
        cells.first()->setData(n, LoadNumberRole);
        m_model->appendRow(cells);
        m_arrTaskMID << data.GetFieldValue(QStringLiteral("MID"));
        const QString finish = data.GetFieldValue(QStringLiteral("tAskFinishDate"));
        if (finish.compare(today) < 0)
            m_setOverdueRows.insert(n);
        else if (finish.left(8) == today.left(8) && finish.mid(8, 2).toInt() - today.mid(8, 2).toInt() <= 3)
            m_setDueSoonRows.insert(n);
        if (data.GetFieldValue(QStringLiteral("iEndNum")).toInt() >=
            data.GetFieldValue(QStringLiteral("iStartNum")).toInt())
            m_setFinishedRows.insert(n);
    }
    data.Close();
    m_model->sort(4, Qt::AscendingOrder);
    m_grid->horizontalHeader()->setSortIndicatorShown(false);
    m_grid->doItemsLayout();
    return true;
}

int CDesArrangeDlg::TaskColour(int n) const
{
    int colour = -1;
    if (m_setOverdueRows.count(n))
        colour = int(OverdueColour);
    if (m_setDueSoonRows.count(n))
        colour = int(DueSoonColour);
    if (m_setFinishedRows.count(n))
        colour = int(FinishedColour);
    return colour;
}

void CDesArrangeDlg::ColourTaskRows()
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const int colour = TaskColour(LoadNumberOfRow(row));
        if (colour < 0)
            continue;
        const QColor text(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
        for (int column = 0; column < m_model->columnCount(); ++column)
            m_model->item(row, column)->setForeground(text);
    }
}

int CDesArrangeDlg::LoadNumberOfRow(int row) const
{
    const QStandardItem *first = row >= 0 && row < m_model->rowCount() ? m_model->item(row, 0) : nullptr;
    return first ? first->data(LoadNumberRole).toInt() : -1;
}

void CDesArrangeDlg::ApplyFilter()
{
    const QString wanted = m_filter->text().trimmed();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        bool shown = wanted.isEmpty();
        for (int column = 0; !shown && column < m_model->columnCount(); ++column)
            shown = m_model->item(row, column)->text().contains(wanted, Qt::CaseInsensitive);
        m_grid->setRowHidden(row, !shown);
    }
}

void CDesArrangeDlg::OnCurrentRowChanged(const QModelIndex &current)
{
    ShowTask(LoadNumberOfRow(current.row()));
}

void CDesArrangeDlg::ShowTask(int n)
{
    if (n < 0 || n >= m_arrTaskMID.size())
        return;
    m_nCurTask = n;
    CSQLDataSetBase &data = m_app.m_dataSet;
    const bool found = data.ExecSql(QLatin1String(DesignTaskRows) + QStringLiteral("t.MID = ?"),
                                    SqlParameters(QVariantList{m_arrTaskMID.at(n)})) &&
                       !data.IsEof();
    const auto field = [&](const char *column) {
        return found ? data.GetFieldValue(QLatin1String(column)) : QString();
    };
    for (const auto &[id, column] : TaskEdits)
        edit(id)->setText(field(column));
    m_strSeason = field("Season_");
    m_strCustomer = field("Customer_");
    m_strBrand = field("Brand_");
    m_strCustomerMID = field("CustomerMID_");
    if (data.IsOpen())
        data.Close();
}

void CDesArrangeDlg::MakeTaskDrawing(int task, const QString &customer, const QString &brand,
                                     const QString &season)
{
    CSketchloomDoc *document = AfxGetActiveDoc();
    if (!document)
        return;
    document->SetTitle(AfxStrToUniCodeStr(IDS_PRODUCT_STYLE_DRAWING));
    document->m_strTaskCustomer = customer;
    document->m_strTaskCustomerMID = m_strCustomerMID;
    document->m_strTaskBrand = brand;
    document->m_strTaskSeason = season;
    document->m_strDesignTaskMID = m_arrTaskMID.at(task);
    document->m_nDocType = 1;
    MakeStyleTaskDrawing(m_app, *document);
}

void CDesArrangeDlg::CreateStyleTask()
{
    if (m_nCurTask < 0 || m_nCurTask >= m_arrTaskMID.size() || !m_app.m_pMainWnd)
        return;
    MakeTaskDrawing(m_nCurTask, m_strCustomer, m_strBrand, m_strSeason);
}

void CDesArrangeDlg::OnTaskDoubleClicked()
{
    const int task = LoadNumberOfRow(m_grid->currentIndex().row());
    if (task < 0)
        return;
    m_app.NewDrawing();
    if (CSketchloomDoc *document = AfxGetActiveDoc()) {
        MakeTaskDrawing(task, edit(CustomerEdit)->text(), edit(BrandEdit)->text(), edit(SeasonEdit)->text());
        document->m_strStyleNo.clear();
    }
    if (Sheet())
        Sheet()->EndSheet(DoubleClickResult);
}
