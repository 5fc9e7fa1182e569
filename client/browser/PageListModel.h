#pragma once

#include <QAbstractListModel>

class QComboBox;

// The items of the data browser's page selector, "1/n" ... "n/n", each made when the selector
// asks for it: a count of any size is taken at once, with no list of texts to fill.
class PageListModel final : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    // A new model, owned by the selector, as the selector's items.
    static PageListModel *install(QComboBox &selector);

    // The item of a page, counted from 1.
    static QString itemText(int page, int pageCount);

    void setPageCount(int pageCount);
    int pageCount() const { return m_pageCount; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Only every item at once, as the selector's clear() asks; a part is refused.
    bool removeRows(int row, int count, const QModelIndex &parent = {}) override;

private:
    int m_pageCount = 0;
};
