/*
 * Shows one data set as a table and as cards and keeps its cursor and the views' current rows in
 * step. The table reads through a chain of models (data set, calculated columns, grouping,
 * filter), while the cards read the calculated columns directly, so a table index must be mapped
 * back through filter and groups before its row means anything to the data set. Cursor moves
 * arrive in followCursor, the user's moves in currentViewRowChanged, and m_moving keeps one from
 * answering the other. Column visibility is worked out from the hidden fields, the shown columns
 * and the card mask together, and is applied again after a model reset.
 */
#include "BrowseListPane.h"

#include "BrowseCardDelegate.h"
#include "BrowseGroupModel.h"
#include "BrowseTableModel.h"
#include "BusyScope.h"
#include "ClientDataSet.h"
#include "ClientDataSetModel.h"
#include "GridFilterHeader.h"
#include "GridFilterModel.h"

#include <QCursor>
#include <QHeaderView>
#include <QHelpEvent>
#include <QListView>
#include <QMouseEvent>
#include <QToolTip>
#include <QTreeView>

#include <algorithm>

BrowseListPane::BrowseListPane(const QString &gridName, ClientDataSet &dataSet,
                               BrowseTableModel::Calculated calculated, QList<CardColumnMask::Row> cardRows,
                               const QString &pictureField, QWidget *parent)
    : QStackedWidget(parent), m_dataSet(dataSet), m_source(new ClientDataSetModel(&dataSet, this)),
      m_model(new BrowseTableModel(calculated, this)), m_groups(new BrowseGroupModel(this)),
      m_filter(new GridFilterModel(this)), m_table(new QTreeView(this)), m_cards(new QListView(this)),
      m_delegate(new BrowseCardDelegate(std::move(cardRows), pictureField, this))
{
    setObjectName(gridName);
    m_model->setSourceModel(m_source);
    m_groups->setSourceModel(m_model);
    // A group row has no text of its own outside the label column; recursive filtering keeps it as
    // long as one of its children passes.
    m_filter->setRecursiveFilteringEnabled(true);
    m_filter->setSourceModel(m_groups);

    m_table->setObjectName(gridName + QStringLiteral("DBTableView1"));
    m_table->setHeader(new GridFilterHeader(m_table));
    m_table->header()->setSectionsMovable(true);
    m_table->setModel(m_filter);
    m_table->setRootIsDecorated(false);
    m_table->setUniformRowHeights(true);
    m_table->setAlternatingRowColors(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The rows come in the list's order; a click on a caption sorts them by that column, the
    // next click the other way round, as the database compares texts (without case).
    m_filter->setSortCaseSensitivity(Qt::CaseInsensitive);
    // Enabling sorting sorts at once by the indicator's section, so the indicator is set to none
    // first; otherwise the list's own order would be lost at the start.
    m_table->header()->setSortIndicator(-1, Qt::AscendingOrder);
    m_table->setSortingEnabled(true);
    addWidget(m_table);

    m_cards->setObjectName(gridName + QStringLiteral("DBCardView1"));
    m_cards->setViewMode(QListView::IconMode);
    m_cards->setResizeMode(QListView::Adjust);
    m_cards->setMovement(QListView::Static);
    m_cards->setUniformItemSizes(true);
    m_cards->setSpacing(4);
    // The cards bypass grouping and filter: their row numbers are those of m_model, and the
    // table's filter does not thin them out.
    m_cards->setModel(m_model);
    m_cards->setItemDelegate(m_delegate);
    m_cards->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_cards->setSelectionMode(QAbstractItemView::ExtendedSelection);
    addWidget(m_cards);

    connect(&m_dataSet, &ClientDataSet::currentChanged, this, &BrowseListPane::followCursor);
    connect(&m_dataSet, &ClientDataSet::reset, this, [this] { followCursor(m_dataSet.recNo()); });
    // A view gets a new selection model with setModel, so these connections must come after it.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { currentViewRowChanged(current); });
    connect(m_cards->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { currentViewRowChanged(current); });
    for (QAbstractItemView *view :
         {static_cast<QAbstractItemView *>(m_table), static_cast<QAbstractItemView *>(m_cards)}) {
        connect(view, &QAbstractItemView::clicked, this,
                [this, view](const QModelIndex &index) { emitForCell(view, index, false); });
        connect(view, &QAbstractItemView::doubleClicked, this,
                [this, view](const QModelIndex &index) { emitForCell(view, index, true); });
    }
    // The models reset the views' selection models on a reset; the cursor is shown again.
    connect(m_filter, &QAbstractItemModel::modelReset, this, [this] {
        // Order and visibility come before the cursor, because followCursor looks for the first
        // shown column in visual order.
        placeLeadingColumns();
        applyColumnVisibility();
        followCursor(m_dataSet.recNo());
    });
}

// Gives -1 for an invalid index and for a group row, which is how the callers tell data cells from
// the rest. Accepts indexes of either view: those of the cards belong to m_model, all others are
// taken as the filter's.
int BrowseListPane::dataRowOf(const QModelIndex &index) const
{
    if (!index.isValid())
        return -1;
    return index.model() == m_model ? index.row() : m_groups->sourceRow(m_filter->mapToSource(index));
}

QString BrowseListPane::cellNameAt(const QAbstractItemView *view, const QPoint &pos) const
{
    const QModelIndex index = view->indexAt(pos);
    if (dataRowOf(index) < 0)
        return QString();
    // A card is a single index for the whole record, so the delegate has to find the row of the
    // card under the point.
    if (view == m_cards)
        return m_delegate->rowAt(view->visualRect(index), view->fontMetrics(), pos);
    return m_model->columnName(index.column());
}

void BrowseListPane::emitForCell(const QAbstractItemView *view, const QModelIndex &index, bool doubleClick)
{
    if (dataRowOf(index) < 0)
        return;
    // The click signals carry no position, so the mouse is asked for it. It may have moved off the
    // cell by now; the table can still name the column from the index, whereas a card then reports
    // an empty name.
    const QPoint at = view->viewport()->mapFromGlobal(QCursor::pos());
    QString name = view->indexAt(at) == index ? cellNameAt(view, at) : QString();
    if (name.isEmpty() && view == m_table)
        name = m_model->columnName(index.column());
    if (doubleClick)
        emit cellDoubleClicked(name);
    else
        emit cellClicked(name);
}

// The captions are set in the model, where the table header and hintAt read them. Until this is
// called m_cells is empty, and hintAt finds nothing to hint at.
void BrowseListPane::setClickableCells(GridCells::List list, const QString &ownerField)
{
    m_cells = list;
    m_ownerField = ownerField;
    for (const auto &[name, caption] : GridCells::captions(list))
        m_model->setCaption(name, caption);
    for (QAbstractItemView *view :
         {static_cast<QAbstractItemView *>(m_table), static_cast<QAbstractItemView *>(m_cards)}) {
        // Without tracking, move events come only while a button is held, and the hand cursor
        // would not appear on hovering.
        view->viewport()->setMouseTracking(true);
        view->viewport()->installEventFilter(this);
    }
}

GridCells::Hint BrowseListPane::hintAt(const QAbstractItemView *view, const QPoint &pos) const
{
    const QModelIndex index = view->indexAt(pos);
    const int row = dataRowOf(index);
    if (!m_cells || row < 0)
        return {};
    const QString name = cellNameAt(view, pos);
    const int column = m_model->columnOf(name);
    const QModelIndex cell = m_model->index(row, column);
    const QString display = cell.data(Qt::DisplayRole).toString();
    // Both tests are needed: a null value may still have a display text, and a value that is not
    // null may display as nothing.
    const bool hasValue = !cell.data(Qt::EditRole).isNull() && !display.isEmpty();
    if (view == m_table)
        return GridCells::tableHint(*m_cells, name, m_model->headerData(column, Qt::Horizontal).toString(),
                                    hasValue);
    // The owner is read from the same record as the cell, through the field named in
    // setClickableCells.
    const QString owner = m_model->index(row, m_model->columnOf(m_ownerField)).data().toString();
    return GridCells::cardHint(*m_cells, name, m_delegate->captionOf(name), display, hasValue, owner);
}

// Watches the two viewports, since mouse and tooltip events go there and not to the views. Moves
// and leaving are passed on after the cursor is set, so selecting and dragging in the view work as
// usual.
bool BrowseListPane::eventFilter(QObject *watched, QEvent *event)
{
    const QAbstractItemView *view = watched == m_table->viewport() ? static_cast<QAbstractItemView *>(m_table)
                                    : watched == m_cards->viewport()
                                        ? static_cast<QAbstractItemView *>(m_cards)
                                        : nullptr;
    if (!view)
        return QStackedWidget::eventFilter(watched, event);
    auto *viewport = static_cast<QWidget *>(watched);
    if (event->type() == QEvent::MouseMove) {
        const GridCells::Hint hint = hintAt(view, static_cast<QMouseEvent *>(event)->position().toPoint());
        viewport->setCursor(hint.hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    } else if (event->type() == QEvent::Leave) {
        viewport->unsetCursor();
    } else if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const GridCells::Hint hint = hintAt(view, help->pos());
        // With a hint the event ends here, which keeps the view from handling the same tooltip
        // request; without one the view may show its own.
        if (!hint.text.isEmpty()) {
            QToolTip::showText(help->globalPos(), hint.text, viewport);
            return true;
        }
    }
    return QStackedWidget::eventFilter(watched, event);
}

void BrowseListPane::setLeadingColumns(const QStringList &names)
{
    m_leading = names;
    placeLeadingColumns();
}

void BrowseListPane::setShownColumns(const QStringList &names)
{
    m_shownColumns = names;
    applyColumnVisibility();
}

// The tests run from strongest to weakest: a field hidden through showFields stays hidden whatever
// else holds, an empty list of shown columns admits the rest, and the card mask is asked last. The
// mask therefore has no say over the table while that list is empty.
bool BrowseListPane::isColumnShown(const QString &name) const
{
    if (m_hiddenFields.contains(name, Qt::CaseInsensitive))
        return false;
    if (m_shownColumns.isEmpty())
        return true;
    if (!m_shownColumns.contains(name, Qt::CaseInsensitive))
        return false;
    // The first card row with this field and a number that the mask governs decides; a field
    // without such a row is shown.
    for (const CardColumnMask::Row &row : m_delegate->rows())
        if (row.number != CardColumnMask::Always && row.field.compare(name, Qt::CaseInsensitive) == 0)
            return CardColumnMask::isVisible(m_delegate->mask(), row.number);
    return true;
}

void BrowseListPane::applyColumnVisibility()
{
    if (m_shownColumns.isEmpty()) {
        hideColumns(m_hiddenFields);
        return;
    }
    for (int column = 0; column < m_model->columnCount(); ++column)
        m_table->setColumnHidden(column, !isColumnShown(m_model->columnName(column)));
}

// Moves columns on the screen only; the models' column numbers stay as they are, so code that uses
// logical columns is not affected.
void BrowseListPane::placeLeadingColumns()
{
    QHeaderView *header = m_table->header();
    int place = 0;
    for (const QString &name : std::as_const(m_leading)) {
        const int column = m_model->columnOf(name);
        if (column < 0)
            continue;
        // The visual index is looked up anew for each name because earlier moves shift the others.
        // Names without a column take no place: of A, a missing one and B, A goes to 0 and B to 1.
        header->moveSection(header->visualIndex(column), place++);
    }
}

QList<std::pair<QString, QRect>> BrowseListPane::visibleCells(const QString &keyField,
                                                              const QStringList &columns) const
{
    QList<std::pair<QString, QRect>> cells;
    if (!m_table->isVisible())
        return cells;
    const int key = m_model->columnOf(keyField);
    const QRect shown = m_table->viewport()->rect();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        // Follows the chain forwards from the data row to the table. A row that the filter has
        // removed ends up with an invalid index and is left out.
        const QModelIndex rowIndex = m_filter->mapFromSource(m_groups->mapFromSource(m_model->index(row, 0)));
        if (!rowIndex.isValid())
            continue;
        const QString rowKey = m_model->index(row, key).data().toString();
        for (const QString &name : columns) {
            const int column = m_model->columnOf(name);
            // Clipped to the viewport, so a half-scrolled cell reports its visible part; a cell
            // scrolled out, or in a collapsed group, leaves an empty rectangle and is dropped.
            const QRect cell = m_table->visualRect(rowIndex.siblingAtColumn(column)).intersected(shown);
            if (column >= 0 && !cell.isEmpty())
                cells << std::pair{objectName() + u'/' + rowKey + u'/' + name,
                                   QRect(m_table->viewport()->mapToGlobal(cell.topLeft()), cell.size())};
        }
    }
    return cells;
}

QList<std::pair<QString, QRect>> BrowseListPane::visibleCards(const QString &keyField) const
{
    QList<std::pair<QString, QRect>> cards;
    if (!m_cards->isVisible())
        return cards;
    const int key = m_model->columnOf(keyField);
    const QRect shown = m_cards->viewport()->rect();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex index = m_model->index(row, 0);
        const QRect card = m_cards->visualRect(index).intersected(shown);
        // A card whose record has no picture is passed over even when it is in view.
        if (card.isEmpty() || m_delegate->pictureOf(index).isNull())
            continue;
        cards << std::pair{objectName() + u'/' + m_model->index(row, key).data().toString() + u'/' +
                               m_delegate->pictureField(),
                           QRect(m_cards->viewport()->mapToGlobal(card.topLeft()), card.size())};
    }
    return cards;
}

void BrowseListPane::setCardView(bool on)
{
    setCurrentWidget(on ? static_cast<QWidget *>(m_cards) : m_table);
}

bool BrowseListPane::isCardView() const
{
    return currentWidget() == m_cards;
}

QWidget *BrowseListPane::activeView() const
{
    return currentWidget();
}

QList<int> BrowseListPane::selectedRows() const
{
    QList<int> rows;
    if (isCardView()) {
        for (const QModelIndex &index : m_cards->selectionModel()->selectedIndexes())
            rows << index.row();
    } else {
        // Rows sorted or grouped in the table come back as data set rows, hence the mapping
        // through both models.
        for (const QModelIndex &index : m_table->selectionModel()->selectedRows()) {
            const int row = m_groups->sourceRow(m_filter->mapToSource(index));
            if (row >= 0)
                rows << row;
        }
    }
    // The selection's order follows the user's clicks, not the records. Selecting rows 7, 2 and 5
    // in turn gives 2, 5, 7.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// Carries the user's move in a view over to the data set. Landing on a group row moves nothing,
// and neither does landing on the record that is already current.
void BrowseListPane::currentViewRowChanged(const QModelIndex &current)
{
    if (m_moving || !current.isValid())
        return;
    const int row =
        current.model() == m_model ? current.row() : m_groups->sourceRow(m_filter->mapToSource(current));
    if (row >= 0 && row != m_dataSet.recNo()) {
        // The data set announces the move, and followCursor would answer by selecting that single
        // row; the flag holds it back, so a selection of several rows survives.
        BusyScope busy(m_moving);
        m_dataSet.moveTo(row);
    }
}

// Carries a cursor move of the data set over to both views. The flag is held throughout, since
// setting a view's current index raises the very signal that currentViewRowChanged listens to.
void BrowseListPane::followCursor(int row)
{
    if (m_moving)
        return;
    BusyScope busy(m_moving);
    // No current record, for instance in an empty data set: both views lose their current row and
    // nothing is selected anew.
    if (row < 0 || row >= m_model->rowCount()) {
        m_table->selectionModel()->clearCurrentIndex();
        m_cards->selectionModel()->clearCurrentIndex();
        return;
    }
    // The row's first shown cell, so that following the cursor never scrolls sideways.
    const QHeaderView *header = m_table->header();
    // Walks the visual order, which differs from the logical one once columns are moved. With
    // every column hidden it stays at 0.
    int firstShown = 0;
    for (int visual = 0; visual < header->count(); ++visual)
        if (!header->isSectionHidden(header->logicalIndex(visual))) {
            firstShown = header->logicalIndex(visual);
            break;
        }
    const QModelIndex tableIndex =
        m_filter->mapFromSource(m_groups->mapFromSource(m_model->index(row, firstShown)));
    // A record hidden by the filter has no table index; the table then keeps its current row while
    // the cards still move.
    if (tableIndex.isValid()) {
        // The current row would be out of sight inside a collapsed group, so its group is opened
        // first.
        if (tableIndex.parent().isValid())
            m_table->expand(tableIndex.parent());
        m_table->selectionModel()->setCurrentIndex(tableIndex, QItemSelectionModel::ClearAndSelect |
                                                                   QItemSelectionModel::Rows);
    }
    m_cards->selectionModel()->setCurrentIndex(m_model->index(row, 0), QItemSelectionModel::ClearAndSelect);
}

void BrowseListPane::groupBy(const QString &column)
{
    // A name without a column ungroups, as an empty name does.
    const int index = column.isEmpty() ? -1 : m_model->columnOf(column);
    m_groups->setGroupColumn(index);
    m_table->setRootIsDecorated(index >= 0);
    hideColumns({QStringLiteral("cGroup1"), QStringLiteral("cGroup2")});
    if (index >= 0 && m_groups->groupCount() > 0) {
        // Indexes of the group model must be mapped to the filter's before the table can use them.
        const QModelIndex first = m_filter->mapFromSource(m_groups->index(0, 0));
        m_table->expand(first);
        // The inner index is the first group, the outer one its first child; sourceRow turns that
        // into the data set's row.
        const int row = m_groups->sourceRow(m_groups->index(0, 0, m_groups->index(0, 0)));
        if (row >= 0)
            m_dataSet.moveTo(row);
    }
    // Needed also when the cursor has not moved, as after ungrouping, to show the current row in
    // the new arrangement.
    followCursor(m_dataSet.recNo());
}

void BrowseListPane::hideColumns(const QStringList &names)
{
    for (const QString &name : names) {
        const int column = m_model->columnOf(name);
        if (column >= 0)
            m_table->setColumnHidden(column, true);
    }
}

void BrowseListPane::showFields(const QStringList &names, bool shown)
{
    for (const QString &name : names) {
        // Removing the name before adding it keeps it in the list once, however often it is
        // hidden.
        m_hiddenFields.removeAll(name);
        if (!shown)
            m_hiddenFields << name;
        const int column = m_model->columnOf(name);
        // Showing a field lifts just this one ban; the shown columns and the card mask can still
        // keep its column hidden.
        if (column >= 0)
            m_table->setColumnHidden(column, !isColumnShown(name));
    }
    m_delegate->setHiddenFields(m_hiddenFields);
    // The cards are laid out with one uniform size, so a change in the rows they show calls for a
    // new layout, not just a repaint.
    m_cards->reset();
    m_cards->doItemsLayout();
}

void BrowseListPane::setCardMask(int mask)
{
    m_delegate->setMask(mask);
    // The mask reaches the table through isColumnShown, and there only when shown columns are set.
    if (!m_shownColumns.isEmpty())
        applyColumnVisibility();
    m_cards->reset();
    m_cards->doItemsLayout();
}

void BrowseListPane::setCardPicture(const QString &field)
{
    m_delegate->setPictureField(field);
    // The picture's field affects what is painted, so the layout is kept.
    m_cards->viewport()->update();
}
