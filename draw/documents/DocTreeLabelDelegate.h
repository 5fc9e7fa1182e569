// The label editor of the document manager's tree: an edited label is handed to the owner,
// which decides whether the item takes it; the delegate never writes the item itself.
#pragma once

#include <QStyledItemDelegate>

#include <functional>

class DocTreeLabelDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using EndEdit = std::function<void(const QModelIndex &index, const QString &text)>;

    DocTreeLabelDelegate(EndEdit endEdit, QObject *parent);

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    EndEdit m_endEdit;
};
