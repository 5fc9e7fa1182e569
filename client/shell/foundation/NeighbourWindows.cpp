#include "NeighbourWindows.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

bool BrowseWithFolderDialog(const QString &title, const QString &root, QString &folder)
{
    const QString start = !folder.isEmpty() && QDir(folder).exists() ? folder : root;
    const QString chosen = QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, start);
    if (chosen.isEmpty())
        return false;
    folder = chosen;
    return true;
}

bool AskWithWarningBox(const QString &text)
{
    return QMessageBox::warning(QApplication::activeWindow(), QString(), text,
                                QMessageBox::Yes | QMessageBox::Cancel) == QMessageBox::Yes;
}

bool AskWithOkCancelWarning(const QString &text)
{
    return QMessageBox::warning(QApplication::activeWindow(), QString(), text,
                                QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

QString ChooseWithFileDialog(const QString &title, const QString &filter)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, QString(), filter);
}

std::shared_ptr<void> ShowWaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    return std::shared_ptr<void>(nullptr, [](void *) { QApplication::restoreOverrideCursor(); });
}

QWidget *CreatePlaceholderBrowser(QWidget *owner)
{
    auto *browser = new QWidget(owner, Qt::Window);
    browser->setObjectName(QStringLiteral("TDetailFrm"));
    return browser;
}

NeighbourWindows &Neighbours()
{
    static NeighbourWindows windows;
    return windows;
}
