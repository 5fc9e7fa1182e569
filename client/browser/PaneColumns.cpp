#include "PaneColumns.h"

#include "BrowseListPane.h"
#include "ClientDataSet.h"

#include <QTreeView>

void PaneColumns::show(BrowseListPane *pane, const QList<Caption> &captions, const QStringList &hidden)
{
    QStringList leading;
    for (const auto &[field, caption] : captions) {
        pane->tableModel()->setCaption(field, caption);
        leading << field;
    }
    pane->setLeadingColumns(leading);
    pane->tableView()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const auto hide = [pane, hidden] { pane->hideColumns(hidden); };
    QObject::connect(&pane->dataSet(), &ClientDataSet::reset, pane, hide);
    hide();
}
