#include "BrowseStateView.h"

void BrowseStateView::RestoreBrowseState(const BrowseVariables &variables, Kind kind)
{
    const TPreviousFunctionState &state = variables.savedState(kind);
    setOwnDataBox(state.ownDataVisible, state.ownDataTicked);
    if (state.tabIndex >= 0)
        showTab(state.tabIndex);
    const int pageCount = qMax(state.pageCount, 0);
    setPageCount(pageCount, state.pageIndex >= 0 && state.pageIndex < pageCount ? state.pageIndex : -1);
    if (kind == Kind::FourGrid)
        return;
    if (state.viewMode == 0 || state.viewMode == 1)
        setViewMode(state.viewMode);
    if (state.queryTypePage >= 0)
        setQueryTypePage(state.queryTypePage);
    setRadioGroup(state.queryTypePage == 0, state.linkIndex != 2, state.radioIndex);
    if (!state.navigationCaptions.isEmpty()) {
        for (const QString &pair : state.navigationCaptions.split(u';', Qt::SkipEmptyParts)) {
            const qsizetype equals = pair.indexOf(u'=');
            if (equals > 0)
                setNavigationCaption(pair.left(equals), pair.mid(equals + 1));
        }
    }
    selectLink(state.linkIndex);
}
