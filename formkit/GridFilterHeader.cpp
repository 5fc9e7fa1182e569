/*
 * Makes the header taller by one row and places a line edit under each caption. rebuildEdits()
 * creates the edits when the column count or the row's visibility changes; placeEdits() only moves
 * them after resizing, moving or a geometry update. Typed text runs through filterEdited() into
 * the view's GridFilterModel, which keeps the values, so rebuilt edits can be filled from it. With
 * another kind of model the edits appear but filter nothing.
 */
#include "GridFilterHeader.h"

#include "GridEmptyText.h"
#include "GridFilterModel.h"

#include "textkit/ComponentTexts.h"

#include <QAbstractItemView>
#include <QLineEdit>

GridFilterHeader::GridFilterHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setSectionsMovable(true);
    setHighlightSections(true);
    connect(this, &QHeaderView::sectionResized, this, &GridFilterHeader::placeEdits);
    connect(this, &QHeaderView::sectionMoved, this, &GridFilterHeader::placeEdits);
    connect(this, &QHeaderView::sectionCountChanged, this, &GridFilterHeader::rebuildEdits);
    if (auto *view = qobject_cast<QAbstractItemView *>(parent))
        emptyText_ = new GridEmptyText(*view);
}

void GridFilterHeader::setModel(QAbstractItemModel *model)
{
    QHeaderView::setModel(model);
    if (emptyText_)
        emptyText_->watch(model);
}

GridFilterModel *GridFilterHeader::filterModel() const
{
    auto *view = qobject_cast<QAbstractItemView *>(parentWidget());
    return view ? qobject_cast<GridFilterModel *>(view->model()) : nullptr;
}

// Zero while the row is hidden, which lets size, painting and placement use the same arithmetic in
// both states.
int GridFilterHeader::editHeight() const
{
    return filterRowVisible_ ? QLineEdit().sizeHint().height() : 0;
}

QSize GridFilterHeader::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    size.setHeight(size.height() + editHeight());
    return size;
}

void GridFilterHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    // Captions are painted in the upper part only: with a section 50 high and edits of 22, the
    // caption gets 28.
    QHeaderView::paintSection(painter, rect.adjusted(0, 0, 0, -editHeight()), logicalIndex);
}

void GridFilterHeader::setFilterRowVisible(bool visible)
{
    // The flag has to change first, because rebuildEdits() and editHeight() read it.
    filterRowVisible_ = visible;
    rebuildEdits();
    updateGeometry();
    if (auto *view = qobject_cast<QAbstractItemView *>(parentWidget()))
        view->updateGeometry();
    viewport()->update();
}

QLineEdit *GridFilterHeader::filterEdit(int logicalIndex) const
{
    return logicalIndex >= 0 && logicalIndex < edits_.size() ? edits_[logicalIndex] : nullptr;
}

// clear() does not emit textEdited, so the model's filters must be cleared separately.
void GridFilterHeader::clearFilter()
{
    for (QLineEdit *edit : edits_)
        edit->clear();
    if (GridFilterModel *model = filterModel())
        model->clearFilters();
}

void GridFilterHeader::rebuildEdits()
{
    qDeleteAll(edits_);
    edits_.clear();
    if (!filterRowVisible_)
        return;
    GridFilterModel *model = filterModel();
    for (int column = 0; column < count(); ++column) {
        // edits_ is indexed by logical column, so moving sections changes an edit's place but not
        // its column.
        auto *edit = new QLineEdit(viewport());
        if (model)
            edit->setText(model->columnFilter(column));
        // textEdited reports only the user's typing; the setText() calls in this class do not come
        // back through it.
        connect(edit, &QLineEdit::textEdited, this,
                [this, column](const QString &text) { filterEdited(column, text); });
        edits_.append(edit);
    }
    placeEdits();
}

void GridFilterHeader::placeEdits()
{
    const int height = editHeight();
    const int top = viewport()->height() - height;
    int firstShown = -1;
    // Walks in visual order, so the hint goes to the leftmost visible column even after columns
    // were moved.
    for (int visual = 0; visual < count() && firstShown < 0; ++visual)
        if (!isSectionHidden(logicalIndex(visual)))
            firstShown = logicalIndex(visual);
    const QString hint = ComponentTexts::text(QStringLiteral("scxGridFilterRowInfoText"));
    for (int column = 0; column < edits_.size(); ++column) {
        QLineEdit *edit = edits_[column];
        edit->setGeometry(sectionViewportPosition(column), top, sectionSize(column), height);
        edit->setVisible(!isSectionHidden(column));
        edit->setPlaceholderText(column == firstShown ? hint : QString());
    }
}

void GridFilterHeader::updateGeometries()
{
    QHeaderView::updateGeometries();
    placeEdits();
}

void GridFilterHeader::filterEdited(int logicalIndex, const QString &text)
{
    GridFilterModel *model = filterModel();
    if (!model)
        return;
    QString value = text;
    // Typing 12 into a text column turns the edit and the filter into "%12". The next keystroke
    // finds the mark in place and adds no second one, and an emptied edit stays empty, which
    // removes the filter.
    if (model->isTextColumn(logicalIndex) && !value.isEmpty() && !value.startsWith(u'%')) {
        value.prepend(u'%');
        QLineEdit *edit = edits_[logicalIndex];
        const QSignalBlocker blocker(edit);
        edit->setText(value);
    }
    model->setColumnFilter(logicalIndex, value);
}
