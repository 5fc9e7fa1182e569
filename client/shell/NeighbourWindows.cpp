#include "NeighbourWindows.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace {

bool browseWithFolderDialog(const QString &title, const QString &root, QString &folder)
{
    // The dialog starts in the current folder if it exists, else in root. The test for empty text
    // is needed because QDir treats an empty path as the working directory.
    const QString start = QDir(folder).exists() && !folder.isEmpty() ? folder : root;
    const QString chosen = QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, start);
    // A cancelled dialog leaves the caller's folder untouched.
    if (chosen.isEmpty())
        return false;
    folder = chosen;
    return true;
}

bool askWithWarningBox(const QString &text)
{
    return QMessageBox::warning(QApplication::activeWindow(), QString(), text,
                                QMessageBox::Yes | QMessageBox::Cancel) == QMessageBox::Yes;
}

QString chooseWithFileDialog(const QString &title, const QString &filter)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, QString(), filter);
}

NeighbourWindows defaults()
{
    NeighbourWindows windows;
    windows.askYesCancel = &askWithWarningBox;
    windows.chooseProgram = &chooseWithFileDialog;
    // Until replaced, the pickers answer as if the user had cancelled, and the open and show
    // entries do nothing.
    windows.pickUser = [](QWidget *) { return QString(); };
    windows.browseForFolder = &browseWithFolderDialog;
    windows.pickMaterials = [](const QString &, QStringList &) { return false; };
    windows.openCuttingTables = [](const QString &, const QString &) {};
    windows.openSheetEditor = [](const QString &, int) {};
    windows.openSyncStates = [](const QString &, const QVariantList &) {};
    windows.pickAssociatedFile = [](const QString &, const QVariantList &, QString &, QString &) { return false; };
    windows.locateFile = [](const QString &, const QString &) {};
    windows.openWorkItems = [](bool) {};
    windows.showPictures = [](const QList<QByteArray> &, const QString &, bool) {};
    windows.openSettingsCentre = [] {};
    windows.openSupportChat = [] {};
    windows.keepPendingDelete = [](const QString &) {};
    windows.setLastOpenedSheet = [](const QString &, const QString &) {};
    return windows;
}

} // namespace

NeighbourWindows &Neighbours()
{
    // Built on the first call and shared from then on.
    static NeighbourWindows windows = defaults();
    return windows;
}
