#pragma once

#include "BrowseGrid.h"

#include <functional>

class ClientDataSet;

// A browse grid over the data set of the loaded page: the view's filter is the data
// set's filter, the page selector a list of page items whose close-up action loads
// the chosen page (from 1) through loadPage.
class DataSetBrowseGrid final : public BrowseGrid
{
public:
    DataSetBrowseGrid(ClientDataSet &page, std::function<void(int page)> loadPage);

    // Shows only the rows of the data set whose field contains the text, without regard to
    // case; false when the data set has no such field.
    static bool showContaining(ClientDataSet &dataSet, const QString &column, const QString &text);

    void setCardView(bool on) { m_cardView = on; }
    void setPageCount(int pageCount);
    // 0-based; -1 when none.
    int selectedPageItem() const { return m_selected; }

    bool isCardView() const override { return m_cardView; }
    bool multiSelect() const override { return m_multiSelect; }
    void setMultiSelect(bool on) override { m_multiSelect = on; }
    void filterContaining(const QString &column, const QString &text) override;
    int shownCount() const override;
    QString firstShownText(const QString &column) const override;
    int pageItemCount() const override { return m_pageCount; }
    void choosePage(int index) override;

private:
    ClientDataSet &m_page;
    std::function<void(int)> m_loadPage;
    int m_pageCount = 0;
    int m_selected = -1;
    bool m_cardView = false;
    bool m_multiSelect = false;
};
