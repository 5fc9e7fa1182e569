/*
 * Shows a client data set in a tree view through a chain of models: the data set's own model, the
 * tick column model once ticks are enabled, and the filter model the view reads. Grid rows and
 * data-set rows can therefore differ, and they are translated at each crossing. Current row and
 * cursor are kept in step both ways: a move in the grid moves the cursor, and a cursor move
 * selects the row here without signalling back. The column layout is applied again at each reset
 * of the data set, and the delegate asks the owner's callbacks for colours and texts as it paints.
 */
#include "DataSetGrid.h"

#include "ClientDataSet.h"
#include "ClientDataSetModel.h"
#include "GridFilterHeader.h"
#include "GridFilterModel.h"
#include "TickColumnModel.h"

#include <QStyledItemDelegate>

#include <utility>

namespace {

// Paints a row's text in the colour the grid's owner chose for it.
class RowColourDelegate final : public QStyledItemDelegate
{
public:
    explicit RowColourDelegate(DataSetGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The base class fills the option from the model first, so that the owner's choices below
        // overwrite it.
        QStyledItemDelegate::initStyleOption(option, index);
        const int row = m_grid->dataSetRow(index);
        const QColor colour = m_grid->rowColour(row);
        if (colour.isValid())
            option->palette.setColor(QPalette::Text, colour);
        // A null text leaves the model's text in place, while an empty but non-null one blanks the
        // cell.
        const QString text = m_grid->cellText(index.column(), index.data(Qt::EditRole));
        if (!text.isNull())
            option->text = text;
        const QColor cell = m_grid->cellColour(row, index.column());
        // A cell with a colour of its own is a swatch: the background is filled and the text
        // dropped, even one that cellText has just supplied.
        if (cell.isValid()) {
            option->backgroundBrush = cell;
            option->text.clear();
        }
        // The tick column shows its box only; its "1" / "0" is for the filter row.
        if (m_grid->ticks() && index.column() == m_grid->ticks()->tickColumn())
            option->text.clear();
    }

    // The grid ticks a box on its click itself.
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override
    {
        // The clicked handler in the grid's constructor flips the tick. If the base class handled
        // the event too, a checkable box could be flipped twice by one click.
        if (m_grid->ticks() && index.column() == m_grid->ticks()->tickColumn())
            return false;
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }

private:
    DataSetGrid *m_grid;
};

} // namespace

DataSetGrid::DataSetGrid(ClientDataSet *dataSet, const QString &objectName, QList<Column> columns,
                         QWidget *parent)
    : QTreeView(parent), m_dataSet(dataSet), m_model(new ClientDataSetModel(dataSet, this)),
      m_filter(new GridFilterModel(this)), m_columns(std::move(columns))
{
    setObjectName(objectName);
    m_filter->setSourceModel(m_model);
    setHeader(new GridFilterHeader(this));
    setModel(m_filter);
    setRootIsDecorated(false);
    setAlternatingRowColors(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new RowColourDelegate(this));
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        if (!m_ticks || index.column() != m_ticks->tickColumn())
            return;
        const int row = dataSetRow(index);
        m_ticks->setTicked(row, !m_ticks->isTicked(row));
    });
    // setModel creates the selection model, so this connection has to come after it; another
    // setModel call would leave it tied to the old one.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { followCurrentRow(current); });
    connect(m_dataSet, &ClientDataSet::currentChanged, this, [this](int row) { showDataSetRow(row); });
    connect(m_dataSet, &ClientDataSet::reset, this, [this] { arrangeColumns(); });
    // The cursor is moved before the signal goes out, so a slot finds the data set on the clicked
    // row, unless a row is being edited and holds the cursor.
    connect(this, &QTreeView::doubleClicked, this, [this](const QModelIndex &index) {
        followCurrentRow(index);
        emit rowDoubleClicked();
    });
}

TickColumnModel *DataSetGrid::enableTicks(const QString &keyField)
{
    // The tick model is slipped in beneath the filter, so the view keeps its model and the
    // selection connection stays valid. A second call returns the existing model and ignores its
    // keyField.
    if (!m_ticks) {
        m_ticks = new TickColumnModel(m_dataSet, keyField, this);
        m_ticks->setSourceModel(m_model);
        m_filter->setSourceModel(m_ticks);
    }
    return m_ticks;
}

QColor DataSetGrid::cellColour(int row, int column) const
{
    // The column is a logical one, used as a position in fieldNames. Moving header sections
    // changes only their visual order, so the lookup still finds the right field.
    const QStringList names = m_dataSet->fieldNames();
    if (!m_cellColour || column < 0 || column >= names.size())
        return {};
    return m_cellColour(row, names.at(column));
}

QString DataSetGrid::cellText(int column, const QVariant &value) const
{
    const QStringList names = m_dataSet->fieldNames();
    if (!m_cellText || column < 0 || column >= names.size())
        return {};
    return m_cellText(names.at(column), value);
}

void DataSetGrid::setFilterRowVisible(bool visible)
{
    // The cast holds because the constructor installs a GridFilterHeader; a header of another type
    // must not replace it.
    static_cast<GridFilterHeader *>(header())->setFilterRowVisible(visible);
}

int DataSetGrid::dataSetRow(const QModelIndex &index) const
{
    // This maps one step down only. With ticks enabled the result is a row of the tick model taken
    // as the data set's row, so that model has to keep the data set's row order.
    return index.isValid() ? m_filter->mapToSource(index).row() : -1;
}

QString DataSetGrid::focusedField() const
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return {};
    const int column = m_filter->mapToSource(current).column();
    const QStringList names = m_dataSet->fieldNames();
    return column >= 0 && column < names.size() ? names.at(column) : QString();
}

void DataSetGrid::commitOpenEditor()
{
    // The text is committed before the editor closes, because closing alone would discard it.
    if (QWidget *editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void DataSetGrid::arrangeColumns()
{
    QHeaderView *bar = header();
    // Everything is hidden first, so a field that m_columns doesn't name stays out of sight.
    for (int section = 0; section < m_model->columnCount(); ++section)
        setColumnHidden(section, true);
    int position = 0;
    if (m_ticks)
        setColumnHidden(m_ticks->tickColumn(), true);
    for (const Column &column : std::as_const(m_columns)) {
        const bool tick = m_ticks && column.field == QLatin1String(TickField);
        const int section = tick ? m_ticks->tickColumn() : m_dataSet->fieldIndex(column.field);
        // A column whose field the data set lacks is skipped without using up a position.
        if (section < 0)
            continue;
        if (tick)
            m_ticks->setHeaderData(section, Qt::Horizontal, column.caption);
        else
            m_model->setHeaderData(section, Qt::Horizontal, column.caption);
        // moveSection takes visual positions, which shift with each move, so the current one is
        // asked for every time. With sections A B C and columns C, B: C moves from 2 to 0, giving
        // C A B, then B from 2 to 1, giving C B A.
        bar->moveSection(bar->visualIndex(section), position++);
        setColumnHidden(section, column.width == 0);
        if (column.width > 0)
            setColumnWidth(section, column.width);
    }
    showDataSetRow(m_dataSet->recNo());
}

void DataSetGrid::followCurrentRow(const QModelIndex &current)
{
    // A row being edited stays current: the view moves on its own when a cancelled new row
    // goes, and that must not post it.
    const ClientDataSet::State state = m_dataSet->state();
    if (state == ClientDataSet::State::Edit || state == ClientDataSet::State::Insert)
        return;
    const int row = dataSetRow(current);
    // Row -1 stands for no current row and leaves the cursor alone; an equal row needs no move.
    if (row >= 0 && row != m_dataSet->recNo())
        m_dataSet->moveTo(row);
}

void DataSetGrid::showDataSetRow(int row)
{
    const QModelIndex source = m_model->index(row, 0);
    // A row the filter hides maps to an invalid index, and the grid then keeps its current row.
    const QModelIndex shown = m_filter->mapFromSource(m_ticks ? m_ticks->mapFromSource(source) : source);
    if (!shown.isValid() || shown.row() == currentIndex().row())
        return;
    // With its signals blocked, the selection model can't call followCurrentRow and move the
    // cursor again. The view misses those signals as well, hence the explicit repaint at the end.
    const QSignalBlocker silent(selectionModel());
    // The current column is kept, so focusedField doesn't change when only the cursor moves.
    setCurrentIndex(
        shown.siblingAtColumn(currentIndex().isValid() ? currentIndex().column() : shown.column()));
    viewport()->update();
}
