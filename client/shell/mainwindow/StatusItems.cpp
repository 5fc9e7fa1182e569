#include "StatusItems.h"

#include <QComboBox>
#include <algorithm>

QList<StatusItem> StatusItemsOf(const FileTypeStatusLists &lists)
{
    const qsizetype count =
        std::min({lists.FileExts.size(), lists.FileTypeCaptions.size(), lists.FileIconIndexes.size()});
    QList<StatusItem> items;
    for (qsizetype i = 0; i < count; ++i)
        items.append({QVariant(lists.FileExts[i]), lists.FileTypeCaptions[i], lists.FileIconIndexes[i]});
    return items;
}

void FillStatusComboItems(QComboBox *combo, const FileTypeStatusLists &lists)
{
    for (const StatusItem &item : StatusItemsOf(lists)) {
        combo->addItem(item.caption, item.value);
        combo->setItemData(combo->count() - 1, item.imageIndex, StatusImageIndexRole);
    }
}
