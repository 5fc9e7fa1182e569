#pragma once

#include "BrowseGrid.h"

#include <functional>

class BrowseListPane;
class QComboBox;

// The search's view of one list of the data browser window: the pane's data set with a
// filter while the search runs, and the window's page chooser, whose choice loads the page
// (from 1) through loadPage. When the search is done the filter goes and the first row it
// showed is current, its row handler run once.
class PaneBrowseGrid final : public BrowseGrid
{
public:
    PaneBrowseGrid(BrowseListPane &pane, QComboBox &pages, std::function<void(int page)> loadPage);

    bool isCardView() const override;
    bool multiSelect() const override;
    void setMultiSelect(bool on) override;
    void filterContaining(const QString &column, const QString &text) override;
    int shownCount() const override;
    QString firstShownText(const QString &column) const override;
    int pageItemCount() const override;
    void choosePage(int index) override;
    void applyFilterChange() override;

private:
    BrowseListPane &m_pane;
    QComboBox &m_pages;
    std::function<void(int)> m_loadPage;
};
