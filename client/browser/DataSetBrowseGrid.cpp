#include "DataSetBrowseGrid.h"

#include "ClientDataSet.h"

DataSetBrowseGrid::DataSetBrowseGrid(ClientDataSet &page, std::function<void(int)> loadPage)
    : m_page(page), m_loadPage(std::move(loadPage))
{
}

void DataSetBrowseGrid::setPageCount(int pageCount)
{
    m_items = pageItems(pageCount);
    m_selected = m_items.isEmpty() ? -1 : 0;
}

void DataSetBrowseGrid::filterLike(const QString &column, const QString &pattern)
{
    m_page.clearFilter();
    m_page.setLikeFilter(column, pattern);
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
    if (index < 0 || index >= m_items.size())
        return;
    m_selected = index;
    if (m_loadPage)
        m_loadPage(index + 1);
}
