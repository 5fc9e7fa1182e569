#include "BrowseTableModel.h"

#include "FileCalcFields.h"
#include "GridColumns.h"
#include "MessageButtons.h"
#include "SheetCalcFields.h"

using namespace Qt::Literals::StringLiterals;

BrowseTableModel::BrowseTableModel(Calculated calculated, QObject *parent)
    : QIdentityProxyModel(parent), m_calculated(calculated)
{
    connect(this, &QAbstractProxyModel::sourceModelChanged, this, [this] {
        if (sourceModel())
            connect(sourceModel(), &QAbstractItemModel::dataChanged, this,
                    &BrowseTableModel::sourceRowsChanged);
    });
}

const QString &BrowseTableModel::checkedText()
{
    static const QString text = u"是"_s;
    return text;
}

const QString &BrowseTableModel::uncheckedText()
{
    static const QString text = u"否"_s;
    return text;
}

bool BrowseTableModel::isFlagField(const QString &name)
{
    // The flag columns of TBX_File, JqTemplete and MessageCenter; a back end may give the
    // names of "a.*" in lower case.
    static const QStringList flags{u"bBinded"_s,  u"bIsDelete"_s, u"bIssuanced"_s,    u"bPrinted"_s,
                                   u"bRefresh"_s, u"IsSelect"_s,  u"bCustMakeSure"_s, u"bViewed"_s,
                                   u"IsInch"_s,   u"bSynchMsg"_s};
    return flags.contains(name, Qt::CaseInsensitive);
}

const QStringList &BrowseTableModel::calculatedNames() const
{
    static const QStringList none;
    switch (m_calculated) {
    case Calculated::FileColumns:
        return FileCalcFields::names();
    case Calculated::SheetColumns:
        return SheetCalcFields::names();
    case Calculated::MessageColumns:
        return MessageButtons::names();
    case Calculated::PastMessageColumns:
        return MessageButtons::pastNames();
    default:
        return none;
    }
}

void BrowseTableModel::setCaption(const QString &name, const QString &caption)
{
    m_captions.insert(name.toLower(), caption);
    const int column = columnOf(name);
    if (column >= 0)
        emit headerDataChanged(Qt::Horizontal, column, column);
}

void BrowseTableModel::addButtonColumn(const QString &name, const QString &caption)
{
    m_buttons << name;
    setCaption(name, caption);
}

int BrowseTableModel::sourceColumns() const
{
    return sourceModel() ? sourceModel()->columnCount() : 0;
}

QString BrowseTableModel::columnName(int column) const
{
    if (column < sourceColumns())
        return sourceModel()->headerData(column, Qt::Horizontal, GridColumns::NameRole).toString();
    const qsizetype extra = column - sourceColumns();
    const QStringList &calculated = calculatedNames();
    return extra < calculated.size() ? calculated.value(extra) : m_buttons.value(extra - calculated.size());
}

int BrowseTableModel::columnOf(const QString &name) const
{
    for (int column = 0; column < columnCount(); ++column)
        if (columnName(column).compare(name, Qt::CaseInsensitive) == 0)
            return column;
    return -1;
}

int BrowseTableModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return sourceColumns() + (sourceColumns() > 0 ? int(calculatedNames().size() + m_buttons.size()) : 0);
}

QModelIndex BrowseTableModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    if (column < sourceColumns())
        return QIdentityProxyModel::index(row, column, parent);
    return createIndex(row, column);
}

QModelIndex BrowseTableModel::parent(const QModelIndex &) const
{
    return {};
}

QModelIndex BrowseTableModel::sibling(int row, int column, const QModelIndex &index) const
{
    return index.isValid() ? this->index(row, column) : QModelIndex();
}

QModelIndex BrowseTableModel::mapToSource(const QModelIndex &proxyIndex) const
{
    if (!proxyIndex.isValid() || proxyIndex.column() >= sourceColumns())
        return {};
    return QIdentityProxyModel::mapToSource(proxyIndex);
}

QVariant BrowseTableModel::sourceValue(int row, const QString &field) const
{
    for (int column = 0; column < sourceColumns(); ++column)
        if (columnName(column).compare(field, Qt::CaseInsensitive) == 0)
            return sourceModel()->index(row, column).data(Qt::EditRole);
    return {};
}

QVariant BrowseTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (index.column() >= sourceColumns()) {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        if (index.column() >= sourceColumns() + calculatedNames().size())
            return m_captions.value(columnName(index.column()).toLower());
        if (m_calculated == Calculated::SheetColumns)
            return SheetCalcFields::value(index.column() - sourceColumns());
        if (m_calculated == Calculated::MessageColumns || m_calculated == Calculated::PastMessageColumns)
            return MessageButtons::caption(columnName(index.column()));
        const FileCalcFields values = FileCalcFields::of(sourceValue(index.row(), u"cFileType_"_s).toString(),
                                                         sourceValue(index.row(), u"bPrinted"_s).toBool(),
                                                         sourceValue(index.row(), u"cConfirmState"_s));
        const QVariant value = values.value(index.column() - sourceColumns());
        return role == Qt::DisplayRole ? FileCalcFields::shownWord(columnName(index.column()), value) : value;
    }
    const QVariant value = QIdentityProxyModel::data(index, role);
    if (role != Qt::DisplayRole)
        return value;
    const QString name = columnName(index.column());
    if (isFlagField(name))
        return value.toBool() ? checkedText() : uncheckedText();
    if (m_calculated == Calculated::SheetColumns && SheetCalcFields::isDrawingState(name))
        return SheetCalcFields::drawingStateWord(value.toString());
    return value;
}

QVariant BrowseTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        const QString caption = m_captions.value(columnName(section).toLower());
        if (!caption.isEmpty())
            return caption;
    }
    if (orientation == Qt::Horizontal && section >= sourceColumns()) {
        if (role == Qt::DisplayRole || role == GridColumns::NameRole)
            return columnName(section);
        return {};
    }
    return QIdentityProxyModel::headerData(section, orientation, role);
}

Qt::ItemFlags BrowseTableModel::flags(const QModelIndex &index) const
{
    if (index.isValid() && index.column() >= sourceColumns())
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return QIdentityProxyModel::flags(index);
}

void BrowseTableModel::sourceRowsChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    if (m_calculated == Calculated::FileColumns && columnCount() > sourceColumns())
        emit dataChanged(index(topLeft.row(), sourceColumns()), index(bottomRight.row(), columnCount() - 1));
}
