#include "CommandButton.h"

#include <QAction>
#include <QToolButton>

void BindCommandButton(QToolButton *button, QAction *action)
{
    const auto follow = [button, action] {
        button->setEnabled(action->isEnabled());
        button->setCheckable(action->isCheckable());
        button->setChecked(action->isChecked());
    };
    follow();
    QObject::connect(button, &QToolButton::clicked, action, [action] { action->trigger(); });
    QObject::connect(action, &QAction::changed, button, follow);
}
