// Drawings from disk: a local drawing file, DXF files added to the drawing, a recent working
// folder; and the report of the drawing.
#include "CSketchloomDoc.h"

#include "CMainFrame.h"
#include "CReportPrintDlg.h"
#include "CSketchloomApp.h"
#include "DrawStrings.h"
#include "EditLogTimes.h"
#include "GlobalHelpers.h"

#include "kernel/CZqBase.h"
#include "libs/dxf/QoFileIOImport.h"
#include "libs/sqldb/AfxConvert.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Copies the source over the working file; the source is opened for reading only.
bool CopyDrawing(const QString &source, const QString &target)
{
    // QFile::copy does not overwrite an existing file, so the target has to go first. A missing
    // target does no harm, as the failed removal is ignored.
    QFile::remove(target);
    return QFile::copy(source, target);
}

} // namespace

void CSketchloomDoc::MarkOpenTime()
{
    // The text is made from the stored value, not from a second look at the clock, so the two
    // cannot differ.
    m_openTime = EditLogNow();
    m_strOpenTime = EditLogTimeText(m_openTime);
}

bool CSketchloomDoc::ReadWorkingFile(const QString &path)
{
    // DaoDataRead takes no path; the layer has to be given its file name first.
    m_pLayer->SetFileName(path);
    if (!m_pLayer->DaoDataRead()) {
        AfxShowMessageBox(AfxGetAppTitle(), m_pLayer->GetLastError(), MB_OK | MB_ICONHAND);
        return false;
    }
    // The colour goes into a static member and the application settings, so a successful read
    // changes it for the whole program, not just for this document. A refused file leaves it
    // alone.
    CZqBase::m_crDaoJMX = m_pLayer->GetMarkLineColor();
    theApp.m_settings.JMColorSet = CZqBase::m_crDaoJMX;
    return true;
}

void CSketchloomDoc::StartEditHistory()
{
    // Call this only when the layer holds its final content: the last of these calls stores the
    // drawing as the step that undo leads back to.
    m_pLayer->SetReDoState(0);
    m_pLayer->InitFilesSign();
    m_pLayer->DaoTempFileSave(1, 0, QString());
}

void CSketchloomDoc::OnOpenLocalFile()
{
    const QString filter = QLatin1String(CSketchloomApp::FileWord) + QStringLiteral(" Files (*") +
                           QLatin1String(CSketchloomApp::DrawingExtension) +
                           QStringLiteral(");;All File (*)");
    const QStringList chosen = theApp.m_chooseFiles(QString(), filter, false);
    // A cancelled choice is an empty list. This test and the file test come before a new document
    // is made, so neither case leaves an empty drawing behind.
    if (chosen.isEmpty() || !QFileInfo(chosen.first()).isFile())
        return;
    // The file gets a document of its own unless this one is a new, untouched drawing.
    CSketchloomDoc *target = IsUntouchedDrawing() ? this : theApp.NewDrawing();
    if (target)
        target->OpenLocalFile(chosen.first());
}

bool CSketchloomDoc::IsUntouchedDrawing() const
{
    // The element counts are needed beside the modified flag, because an unmodified drawing may
    // still have content: OpenWorkingFile clears the flag right after reading one.
    return m_strMID.isEmpty() && m_strFileName.isEmpty() && !m_bBlankRecord && !IsModified() &&
           m_pLayer->GetCurveApt().GetSize() == 0 && m_pLayer->GetTextApt().GetSize() == 0 &&
           m_pLayer->GetPartApt().GetSize() == 0 && m_pLayer->GetGroupApt().GetSize() == 0;
}

bool CSketchloomDoc::OpenLocalFile(const QString &path)
{
    if (!m_strMID.isEmpty() || !m_strFileName.isEmpty() || !QFileInfo(path).isFile())
        return false;
    m_strProgramFolder = theApp.m_strProgramFolder;
    // Backslashes are turned round so that a Windows path is split on every platform:
    // "D:\art\coat.qod" gives "coat.qod".
    const QString name = QFileInfo(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    // The folder is taken before any layer state changes; when that fails, the document goes on
    // with the folder it had.
    const QString folder = TakeWorkingFolder(RecordFolder(name));
    if (folder.isEmpty())
        return false;
    SetWorkingFolder(folder);
    // The folder and the file number must both be set before WorkingFilePath is called, since it
    // builds the path from them.
    m_pLayer->SetCurFileIndex(1);
    const QString working = WorkingFilePath();
    CopyDrawing(path, working);
    // The recent list gets the working folder, not the path of the chosen file.
    theApp.AddToRecentFileList(folder);
    m_pLayer->SetReDoState(0);
    if (ReadWorkingFile(working)) {
        m_pLayer->SetFileKey(AfxGuidToString());
        StartEditHistory();
    }
    // Outside the branch, so the drawing has a new key even when the kernel refused the file.
    m_pLayer->SetFileKey(AfxGuidToString());
    SetTitle(name);
    if (CMainFrame *frame = theApp.m_pMainWnd) {
        // The tool is switched before the active view is looked up, so the fit goes to the view
        // that is active afterwards.
        frame->SwitchTool(0);
        if (ToolViewActions *view = ViewRegistry::Actions(AfxGetActiveToolView()))
            view->ZoomToFit();
    }
    return true;
}

bool CSketchloomDoc::ImportDxfFiles()
{
    const QStringList paths = theApp.m_chooseFiles(QStringLiteral("Open DXF File"),
                                                   QStringLiteral("DXF Files (*.dxf);;All File (*)"), true);
    if (paths.isEmpty())
        return false;
    // Asked once; the answer applies to all the chosen files.
    const int mode = theApp.m_chooseDxfMode();
    QStringList notices;
    bool refused = false;
    int added = 0;
    for (const QString &path : paths) {
        DxfImportReport report;
        const QString name = QFileInfo(path).fileName();
        // A refused file is noted and skipped, and the remaining files are still imported.
        if (!GetBaseDatasFromDXF(path, m_pLayer.get(), mode, &report)) {
            notices.append(QStringLiteral("%1：%2，未导入").arg(name, report.error));
            refused = true;
            continue;
        }
        // Summed over all files: one with 12 curves and 3 texts adds 15. Only the total decides
        // whether the drawing counts as edited.
        added += report.curves + report.texts;
        // A file gets at most one notice. If nothing was imported but records were left out, the
        // left-out text is shown, not the one for an empty file.
        if (!report.leftOut.isEmpty())
            notices.append(QStringLiteral("%1：%2未导入").arg(name, report.leftOut));
        else if (report.curves + report.texts == 0)
            notices.append(QStringLiteral("%1：文件中没有可导入的线条和文字").arg(name));
    }
    // The imported curves are an edit of the drawing: closing asks about them and one undo
    // step takes them back. A file refused or empty changes nothing.
    if (added > 0) {
        SetModifiedFlag(true);
        m_pLayer->DaoSaveTempFile();
        if (ToolViewActions *view = ViewRegistry::Actions(AfxGetActiveToolView()))
            view->ZoomToFit();
    }
    // One refused file is enough for the warning icon; left-out records or empty files alone give
    // the information icon.
    if (!notices.isEmpty())
        AfxShowMessageBox(AfxGetAppTitle(), notices.join(QLatin1Char('\n')),
                          MB_OK | (refused ? MB_ICONEXCLAMATION : MB_ICONASTERISK));
    return true;
}

bool CSketchloomDoc::OpenWorkingFile(const QString &folder, const QString &fileName, int number)
{
    // Tested before the document's own lock is released, so a refusal leaves it holding its
    // present folder.
    if (HeldByOther(folder)) {
        AfxSourcerMessageBox(IDS_ALREADY_OPEN, MB_OK, 0);
        return false;
    }
    // One lock member serves one folder at a time, so the old folder is let go first. The new one
    // is locked directly, not through TakeWorkingFolder, which would empty it and lose the file to
    // be read.
    m_folderLock.unlock(true);
    m_folderLock.tryLock(folder + QLatin1Char('/') + QLatin1String(FolderLockName));
    SetWorkingFolder(folder);
    if (!ReadWorkingFile(folder + QLatin1Char('/') + fileName))
        return false;
    m_pLayer->SetCurFileIndex(number);
    // Cleared after the read, so the loaded drawing is the state against which later edits count
    // as changes.
    SetModifiedFlag(false);
    return true;
}

void CSketchloomDoc::PrintReport()
{
    // The document type alone selects the report; the drawing itself is not handed over.
    CReportPrintDlg report(nullptr);
    report.RunReport(m_nDocType);
}
