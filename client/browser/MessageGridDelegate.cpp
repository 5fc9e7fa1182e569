#include "MessageGridDelegate.h"

#include "GridColumns.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

using namespace Qt::Literals::StringLiterals;

namespace {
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

bool MessageGridDelegate::isBold(const QModelIndex &index) const
{
    if (!m_unreadBold || !index.isValid())
        return false;
    const int viewed = columnNamed(index.model(), u"bViewed"_s);
    if (viewed < 0)
        return false;
    const QString shown = index.siblingAtColumn(viewed).data(Qt::DisplayRole).toString();
    return shown.isEmpty() || shown == m_uncheckedText;
}

void MessageGridDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->font.setBold(isBold(index));
}

bool MessageGridDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                    const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() == QEvent::ToolTip && index.column() == columnNamed(index.model(), u"cContent"_s)) {
        QToolTip::showText(event->globalPos(), index.data(Qt::DisplayRole).toString(), view);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
