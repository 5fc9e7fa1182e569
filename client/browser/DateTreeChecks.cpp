/*
 * Keeps the check states of a year and month tree consistent and turns the checked months into an
 * SQL condition. The tree items hold all the state: toggle writes it downwards and then upwards,
 * checkedMonths reads it back, and monthsCondition takes that list.
 */
#include "DateTreeChecks.h"

#include "BrowserFilters.h"

#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;

namespace DateTreeChecks {

namespace {
void setState(QTreeWidgetItem *node, Qt::CheckState state)
{
    node->setCheckState(0, state);
    for (int i = 0; i < node->childCount(); ++i)
        setState(node->child(i), state);
}

void updateParents(QTreeWidgetItem *node)
{
    // Climbs from the nearest parent, so each level counts children whose state is already
    // settled.
    for (QTreeWidgetItem *parent = node->parent(); parent; parent = parent->parent()) {
        int checked = 0;
        int partly = 0;
        for (int i = 0; i < parent->childCount(); ++i) {
            const Qt::CheckState state = parent->child(i)->checkState(0);
            checked += state == Qt::Checked;
            partly += state == Qt::PartiallyChecked;
        }
        // With 12 months, 12 checked give Checked and 3 give PartiallyChecked; a single partly
        // checked child is also enough for the latter.
        parent->setCheckState(0, checked == parent->childCount() ? Qt::Checked
                                 : checked + partly > 0          ? Qt::PartiallyChecked
                                                                 : Qt::Unchecked);
    }
}
} // namespace

QTreeWidgetItem *addMonth(QTreeWidgetItem *year, const QString &month)
{
    auto *node = new QTreeWidgetItem(year, QStringList{month});
    // The tree toggles its boxes itself (armed by its Tag), not the view.
    for (QTreeWidgetItem *item : {year, node}) {
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        // The year is cleared too, so add its months before any box is checked.
        item->setCheckState(0, Qt::Unchecked);
    }
    return node;
}

void toggle(QTreeWidgetItem *node)
{
    if (!node)
        return;
    // A partly checked node becomes checked; only a fully checked one is cleared.
    setState(node, node->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    updateParents(node);
}

bool onCheckBox(const QTreeWidget *tree, const QPoint &at)
{
    const QTreeWidgetItem *node = tree->itemAt(at);
    if (!node)
        return false;
    QStyleOptionViewItem option;
    option.initFrom(tree);
    // This rectangle is in viewport coordinates, as the position must be.
    option.rect = tree->visualItemRect(node);
    option.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = node->text(0);
    const QRect box = tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tree);
    return box.contains(at);
}

QStringList checkedMonths(const QTreeWidget *tree)
{
    QStringList months;
    for (int y = 0; y < tree->topLevelItemCount(); ++y) {
        const QTreeWidgetItem *year = tree->topLevelItem(y);
        // Only months count, never the year's own mark: "2024" over "05" gives "2024-05".
        for (int m = 0; m < year->childCount(); ++m)
            if (year->child(m)->checkState(0) == Qt::Checked)
                months << year->text(0) + u'-' + year->child(m)->text(0);
    }
    return months;
}

SqlFragment monthsCondition(const QStringList &months, const QString &column)
{
    // Seven characters cut "2024-05-17" to "2024-05", the form checkedMonths returns.
    return BrowserFilters::inCondition(u"SUBSTR(CAST("_s + column + u" AS TEXT), 1, 7)"_s, months,
                                       u"dtMonth"_s);
}

} // namespace DateTreeChecks
