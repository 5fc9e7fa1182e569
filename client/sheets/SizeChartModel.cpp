/*
 * Feeds one size chart grid straight from the public lines list: data reads a line's map by the
 * column's field name, while setData checks a typed measurement, stores it as text and emits
 * lineEdited. The column set is fixed at 267, with room for 50 sizes; sizes, base position and
 * tolerance caption change captions and colours, not the column count. Code that changes lines
 * directly must call refresh or refreshLine afterwards, as the model cannot notice such a change.
 */
#include "SizeChartModel.h"

#include "InchFraction.h"

#include <QBrush>
#include <QFont>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace {

// Captions of the first 17 columns, in the order of Columns(); a column added at the front there
// needs an entry here at the same place.
const QStringList &captions()
{
    static const QStringList texts{u""_s,     u"序号"_s, u"尺寸分类"_s, u"量度"_s, u"量度要求"_s, u"中文"_s,
                                   u"英文"_s, u"单位"_s, u"标准"_s,     u"洗前"_s, u"洗后"_s,     u"标准"_s,
                                   u"洗前"_s, u"洗后"_s, u"+"_s,        u"-"_s,    u"档差"_s};
    return texts;
}

// The base-size style of the editor: a warm content colour and a bold caption.
const QColor BaseSizeColour(255, 236, 179);

} // namespace

SizeChartModel::SizeChartModel(QObject *parent) : QAbstractTableModel(parent) {}

const QStringList &SizeChartModel::Columns()
{
    static const QStringList columns = [] {
        QStringList names{u"MID"_s,         u"iSerialNo"_s,   u"cType"_s, u"cSizeType"_s, u"cDesc"_s,
                          u"cPositionCN"_s, u"cPositionEN"_s, u"cUnit"_s, u"cFb"_s,       u"cFbW"_s,
                          u"cFaW"_s,        u"cSb"_s,         u"cSbW"_s,  u"cSaW"_s,      u"cTolerance"_s,
                          u"cTolerance_"_s, u"cGrading"_s};
        // Four columns a size from index 17, so size 3 has its value at 25 and cB3, cA3 and
        // tRecDate3 at 26 to 28. The increments cAdd1 to cAdd50 follow from 217.
        for (int i = 1; i <= 50; ++i)
            names << QString::number(i) << u"cB%1"_s.arg(i) << u"cA%1"_s.arg(i) << u"tRecDate%1"_s.arg(i);
        for (int i = 1; i <= 50; ++i)
            names << u"cAdd%1"_s.arg(i);
        return names;
    }();
    return columns;
}

int SizeChartModel::ColumnOf(const QString &field)
{
    return int(Columns().indexOf(field));
}

void SizeChartModel::setSizes(const QStringList &sizes)
{
    m_sizes = sizes;
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void SizeChartModel::setBasePosition(int position)
{
    m_base = position;
    refresh();
}

void SizeChartModel::setToleranceCaption(const QString &caption)
{
    m_tolerance = caption;
    const int column = ColumnOf(u"cTolerance"_s);
    emit headerDataChanged(Qt::Horizontal, column, column);
}

// A reset makes the attached views drop their selection and current cell, so callers that want the
// cursor kept must set it again.
void SizeChartModel::refresh()
{
    beginResetModel();
    endResetModel();
}

void SizeChartModel::refreshLine(int line)
{
    emit dataChanged(index(line, 0), index(line, columnCount() - 1));
}

int SizeChartModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(lines.size());
}

int SizeChartModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(Columns().size());
}

// With base position 3 the columns "3" and "cAdd3" match; cB3 and cA3 do not.
bool SizeChartModel::isBaseColumn(int column) const
{
    if (m_base <= 0)
        return false;
    const QString field = Columns().value(column);
    return field == QString::number(m_base) || field == u"cAdd%1"_s.arg(m_base);
}

QVariant SizeChartModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= lines.size())
        return {};
    if (role == Qt::BackgroundRole && isBaseColumn(index.column()))
        return QBrush(BaseSizeColour);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    return lines.at(index.row()).value(Columns().at(index.column()));
}

bool SizeChartModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const QString field = Columns().at(index.column());
    // Covers the size values, cB, cA, cAdd and cGrading; other columns, such as descriptions and
    // tolerances, take free text.
    static const QRegularExpression measure(u"^([0-9]+|c[AB][0-9]+|cAdd[0-9]+|cGrading)$"_s);
    if (measure.match(field).hasMatch() && !IsMeasureText(value.toString(), inchMode())) {
        emit refused(inchMode()
                         ? u"“%1”不是有效的尺寸，请输入数字或英寸分数（如 20'1/2）"_s.arg(value.toString())
                         : u"“%1”不是有效的尺寸，请输入数字"_s.arg(value.toString()));
        return false;
    }
    lines[index.row()].insert(field, value.toString());
    // Emitted before the repaint, so that values a directly connected slot derives in the same
    // line are painted with it.
    emit lineEdited(index.row());
    refreshLine(index.row());
    return true;
}

Qt::ItemFlags SizeChartModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const QString field = Columns().value(index.column());
    const bool fixed = field == u"MID"_s || field == u"iSerialNo"_s;
    // On the increment tab the base increment stays "0".
    const bool baseIncrement = m_incrementMode && isBaseColumn(index.column()) && field.startsWith(u"cAdd"_s);
    if (m_editing && !fixed && !baseIncrement)
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant SizeChartModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::FontRole && isBaseColumn(section)) {
        QFont font;
        font.setBold(true);
        return font;
    }
    if (role == Qt::BackgroundRole && isBaseColumn(section))
        return QBrush(BaseSizeColour);
    if (role != Qt::DisplayRole)
        return {};
    if (section < captions().size())
        return section == ColumnOf(u"cTolerance"_s) ? m_tolerance : captions().at(section);
    const QString field = Columns().value(section);
    // Tested before cA, since "cAdd3" also starts with "cA". Its number 3 reads the size at index
    // 2, which is empty when there are fewer sizes.
    if (field.startsWith(u"cAdd"_s))
        return m_sizes.value(field.mid(4).toInt() - 1);
    if (field.startsWith(u"cB"_s))
        return u"洗前"_s;
    if (field.startsWith(u"cA"_s))
        return u"洗后"_s;
    if (field.startsWith(u"tRecDate"_s))
        return u"度量日期"_s;
    return m_sizes.value(field.toInt() - 1);
}
