/*
 * Ties a button to an action in both directions: a click triggers the action, and each change the
 * action reports copies its state and tip text back to the button.
 */
#include "CommandButton.h"

#include <QAbstractButton>
#include <QAction>
#include <QVariant>

namespace {

// The button's tip as its maker set it, kept the first time a reason is added to it.
constexpr const char *OwnTipProperty = "ownTip";

} // namespace

QString CommandTip(const QString &ownTip, const QAction &action)
{
    const QString reason = action.isEnabled() ? QString() : action.statusTip();
    if (reason.isEmpty())
        return ownTip;
    return ownTip.isEmpty() ? reason : ownTip + QLatin1Char('\n') + reason;
}

void BindCommandButton(QAbstractButton *button, QAction *action)
{
    const auto follow = [button, action] {
        button->setEnabled(action->isEnabled());
        // Checkable has to come first, since setChecked does nothing on a button that is not
        // checkable.
        button->setCheckable(action->isCheckable());
        button->setChecked(action->isChecked());
        const QVariant own = button->property(OwnTipProperty);
        if (!own.isValid() && action->statusTip().isEmpty())
            return;
        // A saved empty tip is still a valid property, so the tip is not read again once it holds
        // a reason.
        if (!own.isValid())
            button->setProperty(OwnTipProperty, button->toolTip());
        button->setToolTip(CommandTip(button->property(OwnTipProperty).toString(), *action));
    };
    follow();
    QObject::connect(button, &QAbstractButton::clicked, action, [action] { action->trigger(); });
    QObject::connect(action, &QAction::changed, button, follow);
}
