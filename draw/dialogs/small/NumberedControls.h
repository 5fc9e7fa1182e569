// Creating the numbered controls of the small dialogs: a widget carrying its template
// number, and a static text (number 65535, the language file's shared text of statics).
#pragma once

#include "draw/dialogs/ControlId.h"

#include <QString>

class QLabel;
class QWidget;

constexpr int StaticTextId = 65535;

template <typename Widget> Widget *NumberedControl(QWidget *parent, int id)
{
    auto *widget = new Widget(parent);
    SetControlId(widget, id);
    return widget;
}

QLabel *NumberedLabel(QWidget *parent, int id, const QString &text);
inline QLabel *StaticText(QWidget *parent, const QString &text)
{
    return NumberedLabel(parent, StaticTextId, text);
}
