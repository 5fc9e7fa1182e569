#pragma once

#include "BrowseVariables.h"

#include <QString>
#include <QStringList>

// The controls of the data browser that a remembered view state is shown on. The data
// browser implements the setters over its widgets; RestoreBrowseState drives them.
class BrowseStateView
{
public:
    using Kind = BrowseVariables::Kind;

    virtual ~BrowseStateView() = default;

    // The own-data box, without running its click action.
    virtual void setOwnDataBox(bool visible, bool ticked) = 0;
    // The tab control shows the page, made visible first when hidden.
    virtual void showTab(int index) = 0;
    // The page selector's items, "1/n" ... "n/n"; selected is -1 when none is selected.
    virtual void setPageCount(int pageCount, int selected) = 0;
    // 0 card view, 1 record list.
    virtual void setViewMode(int mode) = 0;
    virtual void setQueryTypePage(int page) = 0;
    virtual void setRadioGroup(bool visible, bool enabled, int index) = 0;
    // An empty caption gives the item its default caption.
    virtual void setNavigationCaption(const QString &name, const QString &caption) = 0;
    virtual void selectLink(int index) = 0;

    // Shows the kind's saved state on the controls.
    void RestoreBrowseState(const BrowseVariables &variables, Kind kind);
};
