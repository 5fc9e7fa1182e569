#pragma once

#include <QStyledItemDelegate>

#include <functional>

// A grid cell edited in a text box with a button "…" at its end; the button closes the
// box (its text kept) and runs the owner's command.
class ButtonCellDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
public:
    ButtonCellDelegate(std::function<void()> pressed, QObject *parent);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

private:
    std::function<void()> m_pressed;
};
