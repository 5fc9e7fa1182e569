/*
 * Fills the application's command table and hooks with lambdas, so that code calling them needs
 * none of the dialog headers. The modal ones build their dialog on the stack, block until it
 * closes and turn its outcome into a plain value for the caller. The main window is read when a
 * lambda runs, not when it is installed, so installing may come before that window exists.
 */
#include "SmallDialogCommands.h"

#include "CDxfSetDlg.h"
#include "CFolderDialog.h"
#include "CNameInputDlg.h"
#include "COpenJPGDlg.h"
#include "COutputImageDlg.h"
#include "CSewLineTypeDlg.h"
#include "CStitchDlg.h"
#include "CSysSettingDlg.h"

#include "draw/resources/panes/CDbResourceDlg.h"
#include "draw/shell/CMainFrame.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/views/base/CQoViewHost.h"
#include "libs/sqldb/MessageBoxTypes.h"

namespace {

constexpr int SystemSettingsCommand = 33028;
// The picture export's save dialog: its flags and its (description, pattern) pairs.
constexpr unsigned ExportDialogFlags = 70;
// NUL characters part the entries, so the length is passed explicitly where the filter is used;
// read as a plain C string it would end after the first description.
constexpr char ExportFilter[] = "Emf file (*.emf)\0*.emf\0Jpeg file (*.jpg)\0*.jpg\0BMP file format(*.bmp) "
                                "\0*.bmp\0PNG file (*.png)\0*.png\0All Files (*.*)\0*.*\0\0";

} // namespace

void InstallSmallDialogCommands(CSketchloomApp &app)
{
    app.m_dialogCommands.insert(SystemSettingsCommand,
                                [&app] { RunModalDialog<CSysSettingDlg>(app.m_pMainWnd); });
    app.m_chooseExportPicture = [&app](const QString &source, QString &path, QImage &onPaper) {
        COutputImageDlg dialog(false, QStringLiteral("bmp"), QString(), ExportDialogFlags,
                               QLatin1String(ExportFilter, sizeof(ExportFilter) - 1), app.m_pMainWnd);
        dialog.m_strSourcePath = source;
        if (dialog.DoModal() != IDOK)
            return false;
        // Reached only after OK, so a cancelled dialog leaves the caller's path and image as they
        // were.
        path = dialog.GetPathName();
        onPaper = dialog.m_output;
        return true;
    };
    app.m_makeStitchWindow = [&app](CQoViewHost &host) -> QWidget * {
        return new CStitchDlg(host, nullptr, &app.m_mapPatternPresets);
    };
    app.m_chooseSewLineTypes = [](SewLineChoices &lines) {
        CSewLineTypeDlg dialog;
        const int result = dialog.DoModal();
        // The lines are copied out before the result is looked at, after a cancel too, so a caller
        // has to check the returned value before using them.
        for (int i = 0; i < 3; ++i)
            lines[i] = {dialog.m_lines[i].kind, dialog.m_lines[i].firstSize, dialog.m_lines[i].secondSize};
        return result == CSewLineTypeDlg::ResultOk ? kSewLineTypeOk : kSewLineTypeCancel;
    };
    app.m_choosePicture = [](const QString &filter, QWidget *owner) {
        constexpr unsigned HideReadOnly = 0x4, OverwritePrompt = 0x2;
        COpenJPGDlg dialog(true, QString(), QString(), HideReadOnly | OverwritePrompt, filter, owner);
        return dialog.DoModal() == IDOK ? dialog.GetPathName() : QString();
    };
    app.m_chooseFolder = [](const QString &caption, QWidget *owner) {
        QString folder;
        // The dialog is given the address of folder, which is therefore declared first and
        // outlives it.
        CFolderDialog dialog(&folder, owner);
        dialog.setWindowTitle(caption);
        return dialog.DoModal() == IDOK ? folder : QString();
    };
    app.m_renameResource = [](CDbResourceDlg &owner, const QString &resourceKey) {
        CNameInputDlg dialog(&owner);
        dialog.m_pOwner = &owner;
        dialog.m_strResourceKey = resourceKey;
        dialog.DoModal();
    };
    app.m_chooseDxfMode = [&app] {
        CDxfSetDlg dialog(app.m_pMainWnd);
        // A mode of 0 tells the caller that the dialog ended without OK.
        return dialog.DoModal() == CDxfSetDlg::ResultOk ? dialog.m_nDxfMode : 0;
    };
}
