// The window text of a control as the language texts address it: a label's or button's
// text, a group box's title, an edit box's contents; empty for controls without one.
#pragma once

#include <QString>

class QWidget;

QString WidgetText(const QWidget *widget);
void SetWidgetText(QWidget *widget, const QString &text);
