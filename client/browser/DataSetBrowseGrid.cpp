#include "DataSetBrowseGrid.h"

#include "ClientDataSet.h"
#include "platform/ado/Recordset.h"

#include <algorithm>

DataSetBrowseGrid::DataSetBrowseGrid(ClientDataSet &page, std::function<void(int)> loadPage)
    : m_page(page), m_loadPage(std::move(loadPage))
{
}

bool DataSetBrowseGrid::showContaining(ClientDataSet &dataSet, const QString &column, const QString &text)
{
    if (!dataSet.hasField(column))
        return false;
    return dataSet.setFilter([column, text](const qelvo::ado::Recordset &rows) {
        const qelvo::ado::FieldValue value = rows.field(column);
        return !value.isNull() && value.toText().contains(text, Qt::CaseInsensitive);
    });
}

void DataSetBrowseGrid::setPageCount(int pageCount)
{
    m_pageCount = std::max(pageCount, 0);
    m_selected = m_pageCount == 0 ? -1 : 0;
}

void DataSetBrowseGrid::filterContaining(const QString &column, const QString &text)
{
    m_page.clearFilter();
    showContaining(m_page, column, text);
}

int DataSetBrowseGrid::shownCount() const
{
    return m_page.recordCount();
}

QString DataSetBrowseGrid::firstShownText(const QString &column) const
{
    const int field = m_page.fieldIndex(column);
    return field >= 0 && m_page.recordCount() > 0 ? m_page.value(0, field).toString() : QString();
}

void DataSetBrowseGrid::choosePage(int index)
{
    if (index < 0 || index >= m_pageCount)
        return;
    m_selected = index;
    if (m_loadPage)
        m_loadPage(index + 1);
}
