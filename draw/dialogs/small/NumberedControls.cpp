/*
 * Builds a numbered label and then gives it its text.
 */
#include "NumberedControls.h"

#include <QLabel>

QLabel *NumberedLabel(QWidget *parent, int id, const QString &text)
{
    auto *label = NumberedControl<QLabel>(parent, id);
    label->setText(text);
    return label;
}
