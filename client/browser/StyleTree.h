#pragma once

#include <QList>
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

// The style tree of the four-grid view: categories, their series and the company style
// numbers below them (levels 0, 1 and 2).
class StyleTree
{
public:
    struct Row
    {
        QString category;
        QString series;
        QString styleNo;
    };

    // Fills the tree from the rows in their order: one node per category, per category and
    // series, and per non-empty style number. The tree's signals stay quiet.
    static void Load(QTreeWidget &tree, const QList<Row> &rows);
    // The deepest node down to the depth whose texts equal the category, series and style
    // number without regard to case; null when the category is not there.
    static QTreeWidgetItem *Find(const QTreeWidget &tree, const QString &category, const QString &series,
                                 int depth, const QString &styleNo);
    // The first style number in tree order that contains the text, without regard to case.
    static QTreeWidgetItem *FindStyleContaining(const QTreeWidget &tree, const QString &text);
    static QTreeWidgetItem *childNamed(const QTreeWidgetItem *parent, const QString &text);
    static int level(const QTreeWidgetItem *item);
};
