/*
 * Turns the rows of a data set into a printed cross table in two steps: gridOf gathers the
 * distinct row and column values with one Cell for each pair that occurs, and items lays framed
 * cells over that grid. height and items both build the grid afresh and cache nothing, so they
 * agree on the row count only while the data stays the same.
 */
#include "CrossTabLayout.h"

#include "ReportData.h"
#include "ReportModel.h"

#include <QHash>
#include <QLocale>

#include <optional>

using namespace ReportModel;

namespace {

// The sum stays unset until a number arrives, so numbers adding up to 0 print as 0, while a pair
// without numbers falls back to its text.
struct Cell
{
    std::optional<double> sum;
    QString text;
};

struct Grid
{
    QStringList rows;
    QStringList columns;
    QHash<QString, Cell> cells;

    // The slash keeps pairs apart: row 1, column 12 gives 1/12, but row 11, column 2 gives 11/2.
    static QString key(qsizetype row, qsizetype column)
    {
        return QStringLiteral("%1/%2").arg(row).arg(column);
    }
};

// A null value gives an empty text, so null and empty field values share one header.
QString cellValueText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    return value.toString();
}

Grid gridOf(const Object &table, const ReportData &data)
{
    Grid grid;
    const ReportDataSet *rows = data.dataSet(table.dataSet);
    if (!rows)
        return grid;
    for (int row = 0; row < rows->rowCount(); ++row) {
        const QString rowValue = cellValueText(rows->value(row, table.rowField));
        const QString columnValue = cellValueText(rows->value(row, table.columnField));
        qsizetype r = grid.rows.indexOf(rowValue);
        if (r < 0) {
            r = grid.rows.size();
            grid.rows << rowValue;
        }
        qsizetype c = grid.columns.indexOf(columnValue);
        if (c < 0) {
            c = grid.columns.size();
            grid.columns << columnValue;
        }
        Cell &cell = grid.cells[Grid::key(r, c)];
        const QString value = cellValueText(rows->value(row, table.valueField)).trimmed();
        bool number = false;
        const double amount = value.toDouble(&number);
        // The values 3, x and 4 of one pair leave the sum 7 and the text x; items then prints the
        // 7.
        if (number)
            cell.sum = cell.sum.value_or(0) + amount;
        else if (!value.isEmpty())
            cell.text = value;
    }
    return grid;
}

PreparedItem cellItem(const Object &table, const QRectF &rect, const QString &text)
{
    PreparedItem item;
    item.kind = PreparedItem::Kind::Text;
    item.rect = rect;
    item.text = text;
    item.font = table.font;
    item.frame = FrameAll;
    item.alignment = Qt::AlignCenter;
    return item;
}

} // namespace

namespace CrossTabLayout {

// Five row values at a cell height of 20 need (5 + 1) * 20 = 120; this is not cut to any room.
double height(const Object &table, const ReportData &data)
{
    return double(gridOf(table, data).rows.size() + 1) * table.cellHeight;
}

QList<PreparedItem> items(const Object &table, const ReportData &data, const QPointF &origin,
                          const QSizeF &room)
{
    const Grid grid = gridOf(table, data);
    // A room 350 wide with cells of 100 gives 3 value columns; after the header column the last
    // one starts at 300.
    const qsizetype columns = std::min(grid.columns.size(), qsizetype(room.width() / table.cellWidth));
    const qsizetype rows = std::min(grid.rows.size(), qsizetype(room.height() / table.cellHeight));
    const auto rect = [&](qsizetype row, qsizetype column) {
        return QRectF(origin.x() + double(column) * table.cellWidth,
                      origin.y() + double(row) * table.cellHeight, table.cellWidth, table.cellHeight);
    };
    QList<PreparedItem> out;
    out << cellItem(table, rect(0, 0), QString());
    for (qsizetype c = 0; c < columns; ++c)
        out << cellItem(table, rect(0, c + 1), grid.columns.at(c));
    for (qsizetype r = 0; r < rows; ++r) {
        out << cellItem(table, rect(r + 1, 0), grid.rows.at(r));
        for (qsizetype c = 0; c < columns; ++c) {
            // A pair that never occurred yields a default Cell, which prints as an empty framed
            // cell.
            const Cell cell = grid.cells.value(Grid::key(r, c));
            const QString text =
                cell.sum ? QString::number(*cell.sum, 'g', QLocale::FloatingPointShortest) : cell.text;
            out << cellItem(table, rect(r + 1, c + 1), text);
        }
    }
    return out;
}

} // namespace CrossTabLayout
