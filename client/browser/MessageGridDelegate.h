#pragma once

#include <QStyledItemDelegate>

// Cells of a message grid: the content cell's hint is its whole text, and with unreadBold
// every cell of a row whose "已读" cell shows the unchecked text (or nothing) is bold.
class MessageGridDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
public:
    MessageGridDelegate(bool unreadBold, QString uncheckedText, QObject *parent = nullptr);
    ~MessageGridDelegate() override;

    bool isBold(const QModelIndex &index) const;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    struct Columns
    {
        int viewed = -1;
        int content = -1;
    };
    // The columns of the model, looked up when the model or its columns change.
    const Columns &columnsOf(const QAbstractItemModel *model) const;
    void forgetColumns() const;

    bool m_unreadBold;
    QString m_uncheckedText;
    mutable const QAbstractItemModel *m_model = nullptr;
    mutable Columns m_columns;
    mutable QList<QMetaObject::Connection> m_modelWatch;
};
