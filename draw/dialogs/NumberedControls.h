// Creating the numbered controls of the small dialogs: a widget carrying its template
// number, and a static text (number 65535, the language file's shared text of statics).
#pragma once

#include "draw/dialogs/ControlId.h"

#include <QString>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

constexpr int StaticTextId = 65535;

template <typename Widget> Widget *NumberedControl(QWidget *parent, int id)
{
    auto *widget = new Widget(parent);
    SetControlId(widget, id);
    return widget;
}

QLabel *NumberedLabel(QWidget *parent, int id, const QString &text);
// The confirm and cancel buttons of a dialog's last row, at its right.
struct ButtonRow
{
    QHBoxLayout *row;
    QPushButton *confirm;
    QPushButton *cancel;
};
ButtonRow MakeButtonRow(QWidget *parent, int confirmId, const QString &confirmText, int cancelId,
                        const QString &cancelText);

inline QLabel *StaticText(QWidget *parent, const QString &text)
{
    return NumberedLabel(parent, StaticTextId, text);
}
