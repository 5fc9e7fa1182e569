#pragma once

#include <QString>

// What the search across pages needs of one data browser list: the grid view over the
// loaded page with its filter, and the browser's page selector.
class BrowseGrid
{
public:
    virtual ~BrowseGrid() = default;

    virtual bool isCardView() const = 0;
    virtual bool multiSelect() const = 0;
    virtual void setMultiSelect(bool on) = 0;
    // Clears the view's filter and shows only the rows whose column contains the text,
    // without regard to case.
    virtual void filterContaining(const QString &column, const QString &text) = 0;
    virtual int shownCount() const = 0;
    // The display text of the column in the first row shown; empty without rows.
    virtual QString firstShownText(const QString &column) const = 0;
    virtual int pageItemCount() const = 0;
    // Selects the page selector's item (0-based) and runs its close-up action, which loads
    // that page.
    virtual void choosePage(int index) = 0;
    // The search is done: the view's filter may go, the first row it showed stays current.
    virtual void applyFilterChange() {}
};
