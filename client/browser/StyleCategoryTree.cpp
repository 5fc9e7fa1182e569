/*
 * Builds the category tree in two passes: the first creates an item per row and indexes it by key,
 * the second hangs each item under its parent. That way a child may come before its parent in the
 * result.
 */
#include "StyleCategoryTree.h"

#include "BrowserFilters.h"
#include "ClientDataSet.h"

#include <QHash>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;

bool LoadStyleCategoryTree(QTreeWidget &tree, qelvo::ado::Connection &connection, const QString &rootName,
                           int keyRole, QString &error)
{
    tree.clear();
    ClientDataSet rows;
    rows.setConnection(&connection);
    if (!rows.open(BrowserFilters::categoryTreeStatement(), QVariantMap{{u"rootName"_s, rootName}})) {
        error = rows.errorText();
        return false;
    }
    QHash<QString, QTreeWidgetItem *> byKey;
    // Keeps the row order, which the hash does not, so siblings appear as the statement returned
    // them. Until the second pass the items have no owner, so each must be placed there.
    QList<std::pair<QString, QTreeWidgetItem *>> pending;
    const int name = rows.fieldIndex(u"cTypeName"_s);
    const int key = rows.fieldIndex(u"MID"_s);
    const int parentKey = rows.fieldIndex(u"PreMID"_s);
    for (int row = 0; row < rows.recordCount(); ++row) {
        auto *item = new QTreeWidgetItem(QStringList{rows.value(row, name).toString()});
        item->setData(0, keyRole, rows.value(row, key).toString());
        byKey.insert(rows.value(row, key).toString(), item);
        pending << std::pair{rows.value(row, parentKey).toString(), item};
    }
    for (const auto &[parentKey, item] : std::as_const(pending)) {
        // Children of the left-out root find no parent and move to the top, as does a row that
        // names itself as parent.
        if (QTreeWidgetItem *parent = byKey.value(parentKey); parent && parent != item)
            parent->addChild(item);
        else
            tree.addTopLevelItem(item);
    }
    return true;
}
