#include "ControlId.h"

#include <QAction>
#include <QVariant>
#include <QWidget>

namespace {

constexpr const char *ControlProperty = "controlId";
constexpr const char *CommandProperty = "commandId";

} // namespace

void SetControlId(QWidget *widget, int id)
{
    widget->setProperty(ControlProperty, id);
}

std::optional<int> ControlId(const QWidget *widget)
{
    const QVariant value = widget->property(ControlProperty);
    if (!value.isValid())
        return std::nullopt;
    return value.toInt();
}

QWidget *FindControl(const QWidget *dialog, int id)
{
    for (QWidget *child : dialog->findChildren<QWidget *>()) {
        if (ControlId(child) == id)
            return child;
    }
    return nullptr;
}

void SetCommandId(QAction *action, int id)
{
    action->setProperty(CommandProperty, id);
}

int CommandId(const QAction *action)
{
    return action->property(CommandProperty).toInt();
}
