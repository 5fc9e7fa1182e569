#include "GuideContext.h"

#include "InformationPrompt.h"
#include "ProgramChoiceDialog.h"
#include "TDataModule2.h"
#include "TSysMgr.h"

#include <Connection.h>

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

GuideDialogs GuideDialogs::standard()
{
    GuideDialogs dialogs;
    dialogs.chooseProgram = [](const QString &title) {
        return ProgramChoiceDialog::Choose(title, QApplication::activeWindow());
    };
    dialogs.choosePicture = [](const QString &title, const QString &folder, const QString &filter) {
        return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, folder, filter);
    };
    dialogs.proposeProgram = [](const QString &text, const QString &headline) {
        return ShowInformationPrompt(text, 2, headline, 0);
    };
    dialogs.askYesNo = [](const QString &text) {
        return QMessageBox::question(QApplication::activeWindow(), QString(), text,
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    dialogs.openFolder = [](const QString &folder) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    };
    return dialogs;
}

void GuideContext::warn(int index) const
{
    sysMgr.WarningMSNPop(text(index));
}

void GuideContext::reportDatabaseError() const
{
    sysMgr.ReportDatabaseError(module.ADOConnection1().errorText());
}
