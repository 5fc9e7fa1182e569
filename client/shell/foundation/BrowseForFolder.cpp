#include "BrowseForFolder.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

bool BrowseForFolder(const QString &title, const QString &root, QString &folder, QWidget *owner)
{
    if (!QFileInfo(folder).isDir())
        folder.clear();
    const QString start = !folder.isEmpty() ? folder : QFileInfo(root).isDir() ? root : QDir::homePath();
    QFileDialog dialog(owner, title, start);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (!folder.isEmpty())
        dialog.selectFile(folder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    folder = QDir::toNativeSeparators(dialog.selectedFiles().first());
    return true;
}
