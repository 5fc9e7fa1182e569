#include "MessageBoxPresenter.h"

#include <QApplication>
#include <QMessageBox>

void QtMessageBoxPresenter::showBox(BoxKind kind, const QString &text)
{
    const QString title = QApplication::applicationDisplayName();
    switch (kind) {
    case BoxKind::Error:
        QMessageBox::critical(QApplication::activeWindow(), title, text, QMessageBox::Ok);
        break;
    case BoxKind::Warning:
        QMessageBox::warning(QApplication::activeWindow(), title, text, QMessageBox::Ok);
        break;
    case BoxKind::Information:
        QMessageBox::information(QApplication::activeWindow(), title, text, QMessageBox::Ok);
        break;
    }
}
