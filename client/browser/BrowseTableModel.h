#pragma once

#include <QHash>
#include <QIdentityProxyModel>
#include <QStringList>

// The data browser's view of a list's data set (over its ClientDataSetModel): flag cells
// (the flag columns of the listed tables) read "是" or "否", and the file and sheet lists get
// the calculated columns of FileCalcFields (computed per row) or SheetCalcFields after the
// fields. Columns given a caption show it in the header.
class BrowseTableModel final : public QIdentityProxyModel
{
    Q_OBJECT
public:
    enum class Calculated
    {
        None,
        FileColumns,
        SheetColumns,
        MessageColumns,    // the button columns of today's messages
        PastMessageColumns // the delete button of past messages
    };

    explicit BrowseTableModel(Calculated calculated, QObject *parent = nullptr);

    // The header caption of the column of that field (any case).
    void setCaption(const QString &name, const QString &caption);
    // A column after the calculated ones whose cells read its caption, for a click on it;
    // added before the data set opens.
    void addButtonColumn(const QString &name, const QString &caption);

    static const QString &checkedText();
    static const QString &uncheckedText();
    static bool isFlagField(const QString &name);

    // The column of a field or calculated field by name; -1 when there is none.
    int columnOf(const QString &name) const;
    QString columnName(int column) const;

    int columnCount(const QModelIndex &parent = {}) const override;
    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    QModelIndex sibling(int row, int column, const QModelIndex &index) const override;
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    int sourceColumns() const;
    QVariant sourceValue(int row, const QString &field) const;
    void sourceRowsChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    const QStringList &calculatedNames() const;

    Calculated m_calculated;
    QStringList m_buttons;
    QHash<QString, QString> m_captions; // lower-case field name -> caption
};
