/*
 * Decides the look of each message cell while the view paints. initStyleOption asks isBold, which
 * reads the row's bViewed cell, and helpEvent needs the position of cContent. Both get their
 * columns from columnsOf, which caches them for one model until a signal of that model reports a
 * change.
 */
#include "MessageGridDelegate.h"

#include "GridColumns.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

using namespace Qt::Literals::StringLiterals;

namespace {
// Compares the field name under NameRole, not the visible caption, and gives -1 for a missing
// column or a null model.
int columnNamed(const QAbstractItemModel *model, const QString &name)
{
    for (int column = 0; model && column < model->columnCount(); ++column)
        if (model->headerData(column, Qt::Horizontal, GridColumns::NameRole)
                .toString()
                .compare(name, Qt::CaseInsensitive) == 0)
            return column;
    return -1;
}
} // namespace

MessageGridDelegate::MessageGridDelegate(bool unreadBold, QString uncheckedText, QObject *parent)
    : QStyledItemDelegate(parent), m_unreadBold(unreadBold), m_uncheckedText(std::move(uncheckedText))
{
}

MessageGridDelegate::~MessageGridDelegate()
{
    forgetColumns();
}

// Clearing m_model is what makes the cache invalid: the next columnsOf call with a model looks the
// columns up again. The members are mutable because painting reaches this through const methods.
void MessageGridDelegate::forgetColumns() const
{
    for (const QMetaObject::Connection &watch : std::as_const(m_modelWatch))
        QObject::disconnect(watch);
    m_modelWatch.clear();
    m_model = nullptr;
}

const MessageGridDelegate::Columns &MessageGridDelegate::columnsOf(const QAbstractItemModel *model) const
{
    if (model == m_model)
        return m_columns;
    // The old watches go first, so a signal from the previous model cannot drop the columns of the
    // new one.
    forgetColumns();
    m_columns = {columnNamed(model, u"bViewed"_s), columnNamed(model, u"cContent"_s)};
    if (!model)
        return m_columns;
    m_model = model;
    const auto forget = [this] { forgetColumns(); };
    // The destroyed signal matters too: a later model could be allocated at the same address and
    // would be taken for the cached one.
    m_modelWatch = {connect(model, &QObject::destroyed, this, forget),
                    connect(model, &QAbstractItemModel::modelReset, this, forget),
                    connect(model, &QAbstractItemModel::headerDataChanged, this, forget),
                    connect(model, &QAbstractItemModel::layoutChanged, this, forget),
                    connect(model, &QAbstractItemModel::columnsInserted, this, forget),
                    connect(model, &QAbstractItemModel::columnsRemoved, this, forget),
                    connect(model, &QAbstractItemModel::columnsMoved, this, forget)};
    return m_columns;
}

bool MessageGridDelegate::isBold(const QModelIndex &index) const
{
    if (!m_unreadBold || !index.isValid())
        return false;
    // Without a bViewed column the read state is unknown, and no cell is bold.
    const int viewed = columnsOf(index.model()).viewed;
    if (viewed < 0)
        return false;
    const QString shown = index.siblingAtColumn(viewed).data(Qt::DisplayRole).toString();
    return shown.isEmpty() || shown == m_uncheckedText;
}

void MessageGridDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    // The base call fills in the font from the model, so the bold setting has to follow it.
    QStyledItemDelegate::initStyleOption(option, index);
    option->font.setBold(isBold(index));
}

bool MessageGridDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                    const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() == QEvent::ToolTip && index.column() == columnsOf(index.model()).content) {
        QToolTip::showText(event->globalPos(), index.data(Qt::DisplayRole).toString(), view);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
