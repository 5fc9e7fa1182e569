#include "PageListModel.h"

#include <QComboBox>
#include <QListView>

#include <algorithm>

PageListModel *PageListModel::install(QComboBox &selector)
{
    auto *model = new PageListModel(&selector);
    selector.setModel(model);
    // Every item is one line of the same font: the open list lays out only what it shows. As
    // a list of a few rows with a scroll bar (not a menu as tall as the screen) it opens
    // without measuring every item first.
    if (auto *view = qobject_cast<QListView *>(selector.view()))
        view->setUniformItemSizes(true);
    selector.setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    return model;
}

QString PageListModel::itemText(int page, int pageCount)
{
    return QString::number(page) + u'/' + QString::number(pageCount);
}

void PageListModel::setPageCount(int pageCount)
{
    beginResetModel();
    m_pageCount = std::max(pageCount, 0);
    endResetModel();
}

int PageListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_pageCount;
}

QVariant PageListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_pageCount || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return itemText(index.row() + 1, m_pageCount);
}

bool PageListModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row != 0 || count != m_pageCount)
        return false;
    setPageCount(0);
    return true;
}
