#pragma once

#include <QObject>

#include <functional>

class QDialog;
class QKeyEvent;
class QWidget;

// A form's key preview: every key pressed in the window or any of its children reaches the
// handler first; a handler that returns true takes the key from the child.
class KeyPreview final : public QObject
{
    Q_OBJECT
public:
    KeyPreview(QWidget *window, std::function<bool(QKeyEvent *)> handler);
    // Esc anywhere in the dialog closes it with Cancel.
    static void CloseOnEscape(QDialog *dialog);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    std::function<bool(QKeyEvent *)> m_handler;
};
