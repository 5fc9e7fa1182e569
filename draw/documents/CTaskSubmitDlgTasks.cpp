// The design tasks: the user's issued tasks in the grid, the selected task's panels, quick
// fill and the fields of the drawing's own task.
#include "CTaskSubmitDlg.h"

#include "DesignTaskRows.h"

#include "draw/dialogs/controls/CInfoGridCtrl.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/CSketchloomDoc.h"
#include "platform/ado/DateTimeText.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QStandardItemModel>

namespace {

constexpr int FillIndexRole = Qt::UserRole;
constexpr int SortRole = Qt::UserRole + 1;

// The read-only panel edits and the task row's columns they show.
const std::pair<int, const char *> TaskPanels[] = {
    {1571, "cTheme"},         {1134, "cStyleA"},   {1141, "cStyleB"}, {1135, "cMaterialTypeA"},
    {1142, "cMaterialTypeB"}, {1136, "cColor"},    {1143, "cSculpt"}, {1137, "iPlan"},
    {1144, "iSell"},          {1132, "Year_"},     {1133, "Season_"}, {1139, "iPriceA"},
    {1145, "iPriceB"},        {1124, "DateA_"},    {1131, "DateB_"},  {1140, "iStyleDemand"},
    {1146, "iStyleActual"},   {1125, "Customer_"}, {1130, "Brand_"},  {1572, "Ship_"},
    {1117, "cSeriesName"},
};

QStandardItem *GridCell(const QString &text)
{
    auto *item = new QStandardItem(text);
    bool number = false;
    const int value = text.toInt(&number);
    item->setData(number ? QVariant(value) : QVariant(text), SortRole);
    return item;
}

} // namespace

CTaskSubmitDlg::DueMark CTaskSubmitDlg::TaskDueMark(const QString &finishDate, const QDate &today)
{
    const QDate finish = qelvo::ado::parseDateTimeText(finishDate.trimmed()).date();
    if (!finish.isValid())
        return NotDue;
    if (finish < today)
        return Overdue;
    const bool sameMonth = finish.year() == today.year() && finish.month() == today.month();
    return sameMonth && finish.day() - today.day() <= DueSoonDays ? DueSoon : NotDue;
}

void CTaskSubmitDlg::LoadTaskList()
{
    CSQLDataSetBase &data = theApp.m_dataSet;
    const QString designer = data.DaoGetUserNameWCode(theApp.m_strUserCode);
    if (!data.ExecSql(QLatin1String(DesignTaskRows) +
                          QStringLiteral("COALESCE(t.bIssuanced, 0) = 1 AND t.cDesigner = ? ORDER BY t.MID"),
                      SqlParameters(QVariantList{designer})))
        return;
    const QDate today = m_clock().date();
    m_setOverdueRows.clear();
    m_setDueSoonRows.clear();
    for (int counter = 0; data.IsOpen() && !data.IsEof(); data.MoveNext(), ++counter) {
        QList<QStandardItem *> cells;
        for (const char *column :
             {"cDesigner", "iStyleDemand", "tAskFinishDate", "cRemark", "iStartNum", "iEndNum"})
            cells.append(GridCell(data.GetFieldValue(QLatin1String(column))));
        cells.first()->setData(counter, FillIndexRole);
        m_taskModel->appendRow(cells);
        const DueMark mark = TaskDueMark(data.GetFieldValue(QStringLiteral("tAskFinishDate")), today);
        if (mark == Overdue)
            m_setOverdueRows.insert(counter);
        else if (mark == DueSoon)
            m_setDueSoonRows.insert(counter);
        m_arTaskKeys.append(data.GetFieldValue(QStringLiteral("MID")));
    }
    data.Close();
    m_taskModel->setSortRole(SortRole);
    m_taskModel->sort(5, Qt::AscendingOrder);
    m_gridTasks->horizontalHeader()->setSortIndicatorShown(false);
    m_gridTasks->doItemsLayout();
}

void CTaskSubmitDlg::PaintTaskRows()
{
    for (int row = 0; row < m_taskModel->rowCount(); ++row) {
        const int index = m_taskModel->item(row, 0)->data(FillIndexRole).toInt();
        QColor color;
        if (m_setOverdueRows.count(index))
            color = QColor(255, 0, 0);
        else if (m_setDueSoonRows.count(index))
            color = QColor(0, 0, 255);
        else
            continue;
        for (int column = 0; column < m_taskModel->columnCount(); ++column)
            m_taskModel->item(row, column)->setForeground(color);
    }
}

void CTaskSubmitDlg::ShowTask(int index)
{
    if (index < 0 || index >= m_arTaskKeys.size())
        return;
    UpdateData(true);
    CSQLDataSetBase &data = theApp.m_dataSet;
    const bool found = data.ExecSql(QLatin1String(DesignTaskRows) + QStringLiteral("t.MID = ?"),
                                    SqlParameters(QVariantList{m_arTaskKeys[index]}));
    for (const auto &[id, column] : TaskPanels)
        static_cast<QLineEdit *>(control(id))
            ->setText(found ? data.GetFieldValue(QLatin1String(column)) : QString());
    if (found) {
        const auto field = [&data](const char *column) { return data.GetFieldValue(QLatin1String(column)); };
        m_task.theme = field("cTheme");
        m_task.category = field("cStyleA");
        m_task.subCategory = field("cStyleB");
        m_task.material = field("cMaterialTypeB");
        m_task.colour = field("cColor");
        m_task.style = field("cSculpt");
        m_task.season = field("Season_");
        m_task.priceFrom = field("iPriceA");
        m_task.priceTo = field("iPriceB");
        m_task.customer = field("Customer_");
        m_task.brand = field("Brand_");
        m_task.seriesName = field("cSeriesName");
        m_task.sizes = field("cSizes");
        m_task.collection = field("cCollection");
        m_task.designer = field("cDesigner");
        m_strTaskCustomerKey = field("CustomerMID_");
    }
    data.Close();
    UpdateData(false);
}

void CTaskSubmitDlg::OnQuickFill()
{
    UpdateData(true);
    m_strSeason = m_task.season;
    m_strTheme = m_task.theme;
    m_strSubCategory = m_task.subCategory;
    m_strCategory = m_task.category;
    m_strPriceFrom = m_task.priceFrom;
    m_strPriceTo = m_task.priceTo;
    m_strStyle = m_task.style;
    m_strColour = m_task.colour;
    m_strCustomer = m_task.customer;
    m_strSeriesName = m_task.seriesName;
    m_strBrand = m_task.brand;
    m_strMaterial = m_task.material;
    m_strSizes = m_task.sizes;
    m_strCollection = m_task.collection;
    m_strDesigner = m_task.designer;
    UpdateData(false);
}

void CTaskSubmitDlg::LoadTaskFields(CSketchloomDoc &document)
{
    if (document.m_strDesignTaskMID.isEmpty())
        return;
    CSQLDataSetBase &data = theApp.m_dataSet;
    if (!data.ExecSql(QStringLiteral("SELECT cMaterialTypeB, cColor, cSizes, iPriceA, iPriceB, cCollection, "
                                     "cStyleA, cStyleB, cTheme, cSculpt, cSeriesName FROM MarketAnalysis "
                                     "WHERE MID = ?"),
                      SqlParameters(QVariantList{document.m_strDesignTaskMID})))
        return;
    const auto field = [&data](const char *column) { return data.GetFieldValue(QLatin1String(column)); };
    m_strCustomer = document.m_strTaskCustomer;
    m_strMaterial = field("cMaterialTypeB");
    m_strColour = field("cColor");
    m_strSizes = field("cSizes");
    m_strPriceFrom = field("iPriceA");
    m_strPriceTo = field("iPriceB");
    m_strBrand = document.m_strTaskBrand;
    m_strCollection = field("cCollection");
    m_strSeason = document.m_strTaskSeason;
    m_strCategory = field("cStyleA");
    m_strSubCategory = field("cStyleB");
    m_strSeriesName = field("cSeriesName");
    m_strTheme = field("cTheme");
    m_strStyle = field("cSculpt");
    data.Close();
    m_strDesigner = data.DaoGetUserNameWCode(theApp.m_strUserCode);
    UpdateData(false);
}
