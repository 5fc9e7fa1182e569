#include "PaneBrowseGrid.h"

#include "BrowseListPane.h"
#include "ClientDataSet.h"
#include "DataSetBrowseGrid.h"

#include <QComboBox>
#include <QListView>
#include <QSignalBlocker>

PaneBrowseGrid::PaneBrowseGrid(BrowseListPane &pane, QComboBox &pages, std::function<void(int)> loadPage)
    : m_pane(pane), m_pages(pages), m_loadPage(std::move(loadPage))
{
}

bool PaneBrowseGrid::isCardView() const
{
    return m_pane.isCardView();
}

bool PaneBrowseGrid::multiSelect() const
{
    return m_pane.cardView()->selectionMode() == QAbstractItemView::ExtendedSelection;
}

void PaneBrowseGrid::setMultiSelect(bool on)
{
    m_pane.cardView()->setSelectionMode(on ? QAbstractItemView::ExtendedSelection
                                           : QAbstractItemView::SingleSelection);
}

void PaneBrowseGrid::filterContaining(const QString &column, const QString &text)
{
    ClientDataSet &rows = m_pane.dataSet();
    rows.clearFilter();
    DataSetBrowseGrid::showContaining(rows, column, text);
}

int PaneBrowseGrid::shownCount() const
{
    return m_pane.dataSet().recordCount();
}

QString PaneBrowseGrid::firstShownText(const QString &column) const
{
    const ClientDataSet &rows = m_pane.dataSet();
    const int field = rows.fieldIndex(column);
    return field >= 0 && rows.recordCount() > 0 ? rows.value(0, field).toString() : QString();
}

int PaneBrowseGrid::pageItemCount() const
{
    return m_pages.count();
}

void PaneBrowseGrid::choosePage(int index)
{
    if (index < 0 || index >= m_pages.count())
        return;
    m_pages.setCurrentIndex(index);
    if (m_loadPage)
        m_loadPage(index + 1);
}

void PaneBrowseGrid::applyFilterChange()
{
    ClientDataSet &rows = m_pane.dataSet();
    if (!rows.isFiltered())
        return;
    const QString key = firstShownText(QStringLiteral("MID"));
    emit rows.aboutToReset();
    {
        const QSignalBlocker quiet(&rows);
        rows.clearFilter();
        if (!key.isEmpty())
            rows.locate({QStringLiteral("MID")}, {key});
    }
    // The views follow the rows again: a reset, then the cursor.
    emit rows.reset();
    emit rows.currentChanged(rows.recNo());
}
