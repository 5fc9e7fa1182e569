#include "BrowserInputHooks.h"

#include <QKeyEvent>
#include <QMouseEvent>

bool BrowserInputHooks::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            enterPressed(watched, key->modifiers() & Qt::ShiftModifier,
                         key->modifiers() & Qt::ControlModifier);
            return true;
        }
        if (key->key() == Qt::Key_Space && spacePressed(watched))
            return true;
        break;
    }
    case QEvent::FocusIn:
        entered(watched);
        break;
    case QEvent::FocusOut:
        left(watched);
        break;
    case QEvent::MouseMove:
        mouseMoved(watched, static_cast<QMouseEvent *>(event)->position().toPoint());
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
