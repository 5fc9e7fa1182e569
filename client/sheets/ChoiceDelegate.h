#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

// A grid cell edited with a drop-down of choices: pick-only, or editable so the cell may
// also take a typed text.
class ChoiceDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
public:
    ChoiceDelegate(bool pickOnly, QObject *parent);

    void setChoices(const QStringList &choices) { m_choices = choices; }
    QStringList choices() const { return m_choices; }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    bool m_pickOnly;
    QStringList m_choices;
};
