/*
 * Shows the owner's ColourSizeLines in a table and writes typed quantities straight back into
 * them. The lines are held by reference, so whoever changes them from outside must call refresh or
 * refreshLine for the view to notice. The columns for all 50 sizes exist whatever number is in
 * use, and the owner hides the rest. setData and flags apply the same test for an editable cell.
 */
#include "ColourSizeModel.h"

#include "BasicColourPage.h"
#include "ColourSizeLines.h"

using namespace Qt::Literals::StringLiterals;

ColourSizeModel::ColourSizeModel(ColourSizeLines &lines, QObject *parent)
    : QAbstractTableModel(parent), m_lines(lines)
{
}

void ColourSizeModel::refresh()
{
    // A reset also drops the view's current cell, so callers set it afterwards.
    beginResetModel();
    endResetModel();
}

void ColourSizeModel::refreshLine(int line)
{
    emit dataChanged(index(line, 0), index(line, Total));
}

int ColourSizeModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_lines.lines.size());
}

int ColourSizeModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Total + 1;
}

QVariant ColourSizeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_lines.lines.size())
        return {};
    const ColourSizeLine &line = m_lines.lines.at(index.row());
    const int column = index.column();
    if (column == Swatch) {
        const QColor colour = BasicColourPage::ColourOf(line.colType);
        if (role == Qt::BackgroundRole && colour.isValid())
            return colour;
        if (role == Qt::DisplayRole && !colour.isValid())
            return u"未选择颜色"_s;
        return {};
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    switch (column) {
    case SerialNo:
        return line.serialNo;
    case Colour:
        return line.color;
    case ColourNo:
        return line.colorNo;
    case ColourEn:
        return line.colorEn;
    case Total:
        return m_lines.lineTotal(index.row());
    default:
        // A null quantity shows as an empty cell, though the sums count it as 0.
        return line.quantities.value(column - FirstSize);
    }
}

bool ColourSizeModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Column 5 is size 1 and column 54 is size 50. The fixed columns give 0 or less and Total
    // gives 51, so the range test shuts them all out.
    const int size = index.column() - FirstSize + 1;
    if (role != Qt::EditRole || !m_editing || size < 1 || size > m_lines.shownSizes())
        return false;
    const QString text = value.toString().trimmed();
    bool whole = false;
    const int quantity = text.toInt(&whole);
    // An empty text is let through and stored as null; "12" is stored as a number, while "-1",
    // "1.5" and a number too large for an int are refused.
    if (!text.isEmpty() && (!whole || quantity < 0)) {
        emit refused(u"数量须为不小于0的整数，“%1”未被接受"_s.arg(text));
        return false;
    }
    m_lines.lines[index.row()].quantities[size - 1] = text.isEmpty() ? QVariant() : QVariant(quantity);
    emit dataChanged(index, index);
    // The total is computed from the line, so its cell has to be announced as changed separately.
    const QModelIndex total = index.siblingAtColumn(Total);
    emit dataChanged(total, total);
    return true;
}

Qt::ItemFlags ColourSizeModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int size = index.column() - FirstSize + 1;
    if (m_editing && size >= 1 && size <= m_lines.shownSizes())
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant ColourSizeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case SerialNo:
        return u"序号"_s;
    case Colour:
        return u"颜色名称"_s;
    case ColourNo:
        return u"色号"_s;
    case Swatch:
        return u"显示颜色"_s;
    case ColourEn:
        return u"Color"_s;
    case Total:
        return u"合计"_s;
    default:
        // value() gives an empty caption for a column past the last size.
        return m_lines.sizes.value(section - FirstSize);
    }
}
