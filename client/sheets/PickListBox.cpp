#include "PickListBox.h"

PickListBox::PickListBox(const QString &objectName, QWidget *parent) : QComboBox(parent)
{
    setObjectName(objectName);
    setEditable(false);
}

void PickListBox::refill()
{
    const QString kept = currentText();
    const QSignalBlocker quiet(this);
    clear();
    addItem(QString());
    if (choices)
        addItems(choices());
    setText(kept);
}

void PickListBox::setText(const QString &text)
{
    int index = findText(text);
    if (index < 0) {
        const QSignalBlocker quiet(this);
        addItem(text);
        index = count() - 1;
    }
    setCurrentIndex(index);
}

void PickListBox::showPopup()
{
    refill();
    QComboBox::showPopup();
}
