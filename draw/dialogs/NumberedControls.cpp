#include "NumberedControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

QLabel *NumberedLabel(QWidget *parent, int id, const QString &text)
{
    auto *label = NumberedControl<QLabel>(parent, id);
    label->setText(text);
    return label;
}

ButtonRow MakeButtonRow(QWidget *parent, int confirmId, const QString &confirmText, int cancelId,
                        const QString &cancelText)
{
    ButtonRow buttons{new QHBoxLayout, NumberedControl<QPushButton>(parent, confirmId),
                      NumberedControl<QPushButton>(parent, cancelId)};
    buttons.confirm->setText(confirmText);
    buttons.cancel->setText(cancelText);
    buttons.row->addStretch(1);
    buttons.row->addWidget(buttons.confirm);
    buttons.row->addWidget(buttons.cancel);
    return buttons;
}
