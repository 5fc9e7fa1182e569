#include "KeyPreview.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QWidget>

KeyPreview::KeyPreview(QWidget *window, std::function<bool(QKeyEvent *)> handler)
    : QObject(window), m_window(window), m_handler(std::move(handler))
{
    qApp->installEventFilter(this);
}

bool KeyPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (widget->window() != m_window)
        return false;
    return m_handler(static_cast<QKeyEvent *>(event));
}

void KeyPreview::CloseOnEscape(QDialog *dialog)
{
    new KeyPreview(dialog, [dialog](QKeyEvent *event) {
        if (event->key() != Qt::Key_Escape)
            return false;
        dialog->reject();
        return true;
    });
}
