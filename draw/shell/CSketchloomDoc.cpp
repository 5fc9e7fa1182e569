#include "CSketchloomDoc.h"

#include "CChildFrame.h"
#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "GlobalHelpers.h"

#include "kernel/CZqBase.h"
#include "libs/sqldb/AfxConvert.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>

#include <algorithm>

namespace {

QString SketchloomDocTempFileRoot()
{
    return theApp.m_strProgramFolder + QStringLiteral("File/TempFile/");
}

} // namespace

CSketchloomDoc::CSketchloomDoc() : m_pLayer(std::make_unique<CZqLayer>())
{
    SetViewLayer(m_pLayer.get());
    m_pLayer->SetShowBasePt(theApp.m_settings.ShowBasePtSet);
    m_pLayer->SetShowData(theApp.m_settings.bShowData);
    m_pLayer->SetEnglishPro(theApp.m_settings.bEnglishPro);
    // A new drawing topstitches in the program's colour; a stored one brings its own.
    m_pLayer->SetMarkLineColor(theApp.m_settings.JMColorSet);
    theApp.m_openDocuments.append(this);
}

CSketchloomDoc::~CSketchloomDoc()
{
    theApp.m_openDocuments.removeOne(this);
    if (m_pTimer)
        KillDocumentTimer();
    m_folderLock.unlock(true);
    m_pLayer.reset();
    theApp.m_dataSet.Close();
}

void CSketchloomDoc::SetTitle(const QString &title)
{
    m_strTitle = title;
    if (m_pFrame)
        m_pFrame->setWindowTitle(title);
}

bool CSketchloomDoc::IsModified() const
{
    return m_bModified || m_pLayer->GetChangeCount() != m_nSavedChangeCount;
}

void CSketchloomDoc::SetModifiedFlag(bool modified)
{
    m_bModified = modified;
    if (modified)
        return;
    m_nSavedChangeCount = m_pLayer->GetChangeCount();
    // Saved: the file panel's thumbnails show the drawing as it was saved.
    if (theApp.m_pDocumentDialogs)
        theApp.m_pDocumentDialogs->RepaintFilePanel();
}

QString CSketchloomDoc::WorkingFilePath() const
{
    return QDir(m_pLayer->GetTempFolder())
        .filePath(QLatin1String(CSketchloomApp::ProductTitle) + QString::number(m_pLayer->GetCurFileIndex()) +
                  QLatin1String(CSketchloomApp::DrawingExtension));
}

bool CSketchloomDoc::MoveToFreshFolder(const QString &name)
{
    const QString base = SketchloomDocTempFileRoot() + SafeFolderName(name);
    QString folder = base;
    for (int copy = 2; QFileInfo::exists(folder) || HeldByOther(folder); ++copy)
        folder = base + QStringLiteral("~%1").arg(copy);
    const QString left = m_pLayer->GetTempFolder();
    const QString leftLock = m_folderLock.path();
    if (TakeWorkingFolder(folder).isEmpty()) {
        if (!leftLock.isEmpty())
            m_folderLock.tryLock(leftLock);
        return false;
    }
    SetWorkingFolder(folder);
    m_pLayer->SetFileName(name);
    if (!left.isEmpty() && !IsSameFolder(left, folder))
        QDir().rmdir(left);
    return true;
}

void CSketchloomDoc::SetWorkingFolder(const QString &folder)
{
    const int number = m_pLayer->GetCurFileIndex();
    m_pLayer->SetTempFileInfo(folder, QLatin1String(CSketchloomApp::ProductTitle),
                              QLatin1String(CSketchloomApp::DrawingExtension));
    m_pLayer->SetCurFileIndex(number < 1 ? 1 : number);
}

bool CSketchloomDoc::HeldByOther(const QString &folder) const
{
    const QString lockPath = folder + QLatin1Char('/') + QLatin1String(FolderLockName);
    return m_folderLock.path() != lockPath && FileLock::isHeld(lockPath);
}

bool CSketchloomDoc::IsInsideWorkingRoot(const QString &folder)
{
    const QString root = QDir::cleanPath(QDir(SketchloomDocTempFileRoot()).absolutePath());
    const QString cleaned = QDir::cleanPath(QDir(folder).absolutePath());
    return cleaned.startsWith(root + QLatin1Char('/')) && cleaned.size() > root.size() + 1;
}

bool CSketchloomDoc::IsSameFolder(const QString &first, const QString &second)
{
    return QDir::cleanPath(QDir(first).absolutePath()) == QDir::cleanPath(QDir(second).absolutePath());
}

bool CSketchloomDoc::RemoveWorkingFolder(const QString &folder)
{
    if (!IsInsideWorkingRoot(folder) || HeldByOther(folder))
        return false;
    // An undo step still being written would make the folder again after it went.
    m_pLayer->WaitSnapshotWrites();
    if (CStorageFormat::findfile(folder))
        CStorageFormat::del_file(folder);
    return true;
}

QString CSketchloomDoc::TakeWorkingFolder(const QString &folder)
{
    m_folderLock.unlock(true);
    if (!RemoveWorkingFolder(folder) || !CStorageFormat::createnewfolder(folder, m_strProgramDrive) ||
        m_folderLock.tryLock(folder + QLatin1Char('/') + QLatin1String(FolderLockName)) !=
            FileLock::Result::Acquired) {
        RefuseWorkingFolder(folder);
        return {};
    }
    return folder;
}

void CSketchloomDoc::RefuseWorkingFolder(const QString &folder) const
{
    AfxShowMessageBox(AfxGetAppTitle(),
                      QStringLiteral("工作文件夹无法建立: ") + QDir::toNativeSeparators(folder),
                      MB_OK | MB_ICONHAND);
}

QString CSketchloomDoc::RecordFolder(const QString &fileName) const
{
    const QString folder = SketchloomDocTempFileRoot() + SafeFolderName(fileName);
    QString candidate = folder;
    for (int copy = 2; HeldByOther(candidate); ++copy)
        candidate = folder + QStringLiteral("~%1").arg(copy);
    return candidate;
}

QString CSketchloomDoc::SafeFolderName(const QString &name)
{
    QString safe;
    for (const QChar c : name)
        safe += (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
                 c.category() == QChar::Other_Control)
                    ? QLatin1Char('_')
                    : c;
    safe.replace(QStringLiteral(".."), QStringLiteral("_"));
    const bool onlyDots =
        std::all_of(safe.cbegin(), safe.cend(), [](QChar c) { return c == QLatin1Char('.') || c.isSpace(); });
    if (onlyDots)
        return QStringLiteral("_");
    if (safe.toUtf8().size() <= MaxFolderNameBytes)
        return safe;
    // A shortened name and a short hash of the whole, so long names never share a folder.
    const QByteArray hash =
        QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex().left(12);
    QString shortened;
    int bytes = 0;
    for (int i = 0; i < safe.size();) {
        const int length = safe.at(i).isHighSurrogate() && i + 1 < safe.size() ? 2 : 1;
        bytes += int(safe.mid(i, length).toUtf8().size());
        if (bytes > MaxFolderNameBytes - hash.size() - 1)
            break;
        shortened += safe.mid(i, length);
        i += length;
    }
    return shortened + QLatin1Char('~') + QString::fromLatin1(hash);
}

bool CSketchloomDoc::OnNewDocument()
{
    m_pLayer->SetFileKey(AfxGuidToString());
    m_strProgramFolder = theApp.m_strProgramFolder;
    m_strProgramDrive.clear();
    SetModifiedFlag(false);
    if (!m_bBlankRecord)
        ++theApp.m_nNewFileCount;
    auto folderOf = [] {
        return SketchloomDocTempFileRoot() + QLatin1String(CSketchloomApp::FileWord) +
               QString::number(theApp.m_nNewFileCount);
    };
    while (HeldByOther(folderOf()))
        ++theApp.m_nNewFileCount;
    m_nFileNumber = theApp.m_nNewFileCount;
    SetTitle(QLatin1String(CSketchloomApp::FileWord) + QString::number(m_nFileNumber));
    SetWorkingFolder(TakeWorkingFolder(folderOf()));
    // The empty drawing is the first undo step, so the first edit can be undone.
    StartEditHistory();
    const qint64 interval = qint64(theApp.m_settings.TimeSaveSet) * 60000;
    if (interval >= 60000)
        StartAutoSaveTimer(unsigned(interval));
    return true;
}

bool CSketchloomDoc::UseStyleTaskFolder()
{
    const QString former = m_pLayer->GetTempFolder();
    const QString folder =
        SketchloomDocTempFileRoot() + QString::fromUtf8(StyleTaskFolderWord) + QString::number(m_nFileNumber);
    if (!former.isEmpty() && IsSameFolder(former, folder))
        return true;
    if (TakeWorkingFolder(folder).isEmpty()) {
        if (!former.isEmpty())
            m_folderLock.tryLock(former + QLatin1Char('/') + QLatin1String(FolderLockName));
        return false;
    }
    if (!former.isEmpty())
        RemoveWorkingFolder(former);
    SetWorkingFolder(folder);
    return true;
}

bool CSketchloomDoc::OnOpenDocument(const QString &)
{
    m_strProgramFolder = theApp.m_strProgramFolder;
    m_strProgramDrive.clear();
    return false;
}

void CSketchloomDoc::StartAutoSaveTimer(unsigned milliseconds)
{
    if (m_pTimer)
        KillDocumentTimer();
    m_pTimer = std::make_unique<QTimer>();
    m_pTimer->setInterval(int(qMin<unsigned>(milliseconds, unsigned(std::numeric_limits<int>::max()))));
    connect(m_pTimer.get(), &QTimer::timeout, this, &CSketchloomDoc::OnAutoSaveTimer);
    m_pTimer->start();
}

void CSketchloomDoc::KillDocumentTimer()
{
    m_pTimer.reset();
}

void CSketchloomDoc::OnAutoSaveTimer()
{
    if (!m_pLayer->GetTempFolder().isEmpty())
        m_pLayer->DaoOnTimeStoreFile(m_pLayer->GetTempFolder());
    if (m_strMID.isEmpty() || !IsModified())
        return;
    const int stored = theApp.m_dataSet.DBIsHaveRecord(
        QStringLiteral(
            "SELECT COUNT(*) AS num FROM TBX_File WHERE MID = ? AND cType = 'Draw' AND iFile IS NOT NULL"),
        SqlParameters(QVariantList{m_strMID}));
    if (!stored)
        return;
    m_bAutoSave = 1;
    SaveIfChanged();
    m_bAutoSave = 0;
}

bool CSketchloomDoc::SwitchToolView(const QString &viewClass)
{
    if (!m_pFrame)
        return false;
    ViewRegistry &registry = ViewRegistry::Program();
    QWidget *current = m_pFrame->widget();
    if (current && registry.IsKindOf(ViewRegistry::ClassName(current), viewClass))
        return true;
    QWidget *view = registry.Create(viewClass, *this, m_pFrame);
    if (!view)
        return false;
    m_pFrame->setWidget(nullptr);
    delete current;
    m_pFrame->setWidget(view);
    view->show();
    view->setFocus();
    view->update();
    if (CSketchloomDoc *active = AfxGetActiveDoc())
        active->Layer().SetOpType(-1);
    // The status bar names the tool that is current now, however it was chosen.
    if (theApp.m_pMainWnd && AfxGetActiveDoc() == this)
        theApp.m_pMainWnd->ShowToolNameOf(viewClass);
    return true;
}

void CSketchloomDoc::AddToOpenRecords()
{
    QStringList &keys = theApp.m_openRecordKeys;
    if (keys.isEmpty() || keys.count(m_strMID) != keys.size())
        keys.append(m_strMID);
}

void CSketchloomDoc::RemoveFromOpenRecords()
{
    theApp.m_openRecordKeys.removeAll(m_strMID);
    if (!m_strBoardKey.isEmpty())
        theApp.m_openRecordKeys.removeAll(m_strBoardKey);
}

void CSketchloomDoc::MarkTitleModified()
{
    if (!m_bTitleMarked) {
        m_strTitle += QStringLiteral(" *");
        m_bTitleMarked = 1;
    }
    SetTitle(m_strTitle);
}

void CSketchloomDoc::ClearTitleModified()
{
    if (m_bTitleMarked) {
        while (m_strTitle.endsWith(QLatin1Char('*')))
            m_strTitle.chop(1);
        m_strTitle = m_strTitle.trimmed();
        m_bTitleMarked = 0;
    }
    SetTitle(m_strTitle);
}
