#pragma once

#include <QStyledItemDelegate>

// Cells of a message grid: the content cell's hint is its whole text, and with unreadBold
// every cell of a row whose "已读" cell shows the unchecked text (or nothing) is bold.
class MessageGridDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
public:
    MessageGridDelegate(bool unreadBold, QString uncheckedText, QObject *parent = nullptr);

    bool isBold(const QModelIndex &index) const;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    bool m_unreadBold;
    QString m_uncheckedText;
};
