// Opening a drawing record into the document, its paper state and its ownership.
#include "CSketchloomDoc.h"

#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "DrawStrings.h"
#include "EditLogTimes.h"
#include "GlobalHelpers.h"

#include "kernel/CZqBase.h"
#include "libs/sqldb/AfxConvert.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QFile>
#include <QSaveFile>

namespace {

// LoadFromDB brings a TBX_File row into the document: it notes the edit stamp, has
// ExtractRecordFile copy the stored drawing into a working folder, then fills in state, label and
// maker. UpdateTitle comes after a successful load and reads that working file into the view. The
// remaining methods answer who made the record and what paper state it has, from the members or
// from the row. Most of them depend on m_strMID, and an empty one stands for a drawing without a
// record.
SqlParameters Key(const QString &mid)
{
    return SqlParameters(QVariantList{mid});
}

} // namespace

QString CSketchloomDoc::StateLabel(const QString &paperState, const QString &fallback)
{
    static const int labels[] = {IDS_STATE_NOT_STARTED, IDS_STATE_IN_PROGRESS, IDS_STATE_PUBLISHED,
                                 IDS_STATE_AUDITED};
    bool ok = false;
    const int state = paperState.toInt(&ok);
    // The length test turns away texts that toInt accepts but that are no plain code, such as "01"
    // or "+2". "2" gives labels[2], the published label, while "4" keeps the fallback.
    if (!ok || paperState.size() != 1 || state < 0 || state > 3)
        return fallback;
    return AfxStrToUniCodeStr(labels[state]);
}

// False does not always mean failure: a record without a stored drawing also returns false, after
// its folder and state are set up, and m_bBlankRecord is then 1.
bool CSketchloomDoc::LoadFromDB(const QString &mid, const QString &fileName, const QString &paperState)
{
    const QString folder = RecordFolder(fileName);
    // Read before the drawing, so a save in between is seen as one since the opening.
    if (theApp.m_dataSet.m_pConnection)
        m_recordStamp.Read(*theApp.m_dataSet.m_pConnection, QStringLiteral("TBX_File"), mid);
    const bool blank = theApp.m_dataSet.DBIsHaveRecord(
        QStringLiteral("SELECT COUNT(*) AS num FROM TBX_File WHERE MID = ? AND iFile IS NULL"),
        Key(m_strMID));
    if (blank) {
        const QString working = TakeWorkingFolder(folder);
        if (working.isEmpty())
            return false;
        SetWorkingFolder(working);
        m_strPaperState = QStringLiteral("0");
        m_strFileName = fileName;
        m_strStateLabel = StateLabel(paperState, m_strStateLabel);
        m_strMaker = GetRecordMaker();
        MarkOpenTime();
        m_bBlankRecord = 1;
        if (!IsOwnRecord())
            AfxSourcerMessageBox(IDS_BLANK_DOCUMENT, MB_OK, 0);
        return false;
    }
    if (!ExtractRecordFile(fileName, mid))
        return false;
    MarkOpenTime();
    m_strPaperState = ReadPaperState();
    // The change is made in memory and not in the row. Left at "0", the state would send
    // SaveIfChanged to the save dialog instead of back into this record.
    if (!m_strMID.isEmpty() && m_strPaperState == QLatin1String("0"))
        m_strPaperState = QStringLiteral("1");
    m_strFileName = fileName;
    m_strStateLabel = StateLabel(paperState, m_strStateLabel);
    m_strMaker = GetRecordMaker();
    return true;
}

// Returns false before any folder is touched if the row is absent, holds no drawing or gives an
// empty stream, so the current working folder stays in use. An empty folderName means the folder
// is named after the file.
bool CSketchloomDoc::ExtractRecordFile(const QString &fileName, const QString &mid, const QString &folderName)
{
    CSQLDataSetBase &data = theApp.m_dataSet;
    const SqlParameters row(QVariantList{fileName, mid});
    if (!data.DBIsHaveRecord(
            QStringLiteral("SELECT COUNT(*) AS num FROM TBX_File WHERE cFileName = ? AND MID = ? "
                           "AND iFile IS NOT NULL"),
            row))
        return false;
    std::unique_ptr<QBuffer> stream;
    data.ReadDBStreamFileToBuffer(
        stream, nullptr,
        QStringLiteral("SELECT iFile, SerialNo FROM TBX_File WHERE cFileName = ? AND MID = ?"),
        QStringLiteral("iFile"), row);
    // SerialNo belongs to the row just selected for the stream, so no other query may come in
    // between.
    m_nSerialNo = AfxAtoI(data.GetFieldValue(QStringLiteral("SerialNo")));
    if (!stream || stream->size() == 0)
        return false;
    const QString folder =
        TakeWorkingFolder(RecordFolder(folderName.isEmpty() ? fileName.trimmed() : folderName));
    if (folder.isEmpty())
        return false;
    SetWorkingFolder(folder);
    m_pLayer->SetCurFileIndex(1);
    QSaveFile file(WorkingFilePath());
    // QSaveFile writes to a temporary file and replaces the target at commit, so a failed write
    // does not leave half a drawing under the working name.
    if (!file.open(QIODevice::WriteOnly) || file.write(stream->data()) != stream->size() || !file.commit()) {
        AfxShowMessageBox(AfxGetAppTitle(), file.errorString(), MB_OK | MB_ICONHAND);
        return false;
    }
    return true;
}

bool CSketchloomDoc::UpdateTitle()
{
    const QString path = WorkingFilePath();
    if (!m_strFileName.isEmpty())
        SetTitle(m_strFileName + m_strStateLabel);
    // If the file can't be read, the document lets go of its record: key, name, label and state
    // are cleared together, so a later save can't write into the row that failed to open.
    if (!ReadWorkingFile(path)) {
        m_strMID.clear();
        m_strFileName.clear();
        m_strStateLabel.clear();
        m_strPaperState.clear();
        SetTitle(QLatin1String(CSketchloomApp::FileWord) + QString::number(theApp.m_nNewFileCount));
        return false;
    }
    // The drawing as read is the first step of its history, so the first edit can be undone.
    StartEditHistory();
    SetModifiedFlag(false);
    theApp.AddToRecentFileList(m_pLayer->GetTempFolder());
    if (CMainFrame *frame = theApp.m_pMainWnd)
        frame->SwitchTool(0);
    if (ToolViewActions *view = ViewRegistry::Actions(AfxGetActiveToolView()))
        view->ZoomToFit();
    // The setting is in minutes: 5 gives 300000 ms, and 0 or less starts no timer. The product is
    // formed in 64 bits because from 35792 minutes on it would overflow an int.
    const qint64 interval = qint64(theApp.m_settings.TimeSaveSet) * 60000;
    if (interval >= 60000)
        StartAutoSaveTimer(unsigned(interval));
    if (theApp.m_pMainWnd && AfxGetActiveDoc())
        theApp.m_pMainWnd->update();
    return true;
}

QString CSketchloomDoc::GetRecordMaker()
{
    if (m_strMID.isEmpty())
        return QString();
    return theApp.m_dataSet
        .GetCurStrFieldVal(QStringLiteral("SELECT cMaker FROM TBX_File WHERE MID = ?"),
                           QStringLiteral("cMaker"), Key(m_strMID))
        .toLower();
}

// An empty or unknown text counts as NotStarted. The save methods index five-entry tables with the
// result, so a further state needs a further entry in each of them.
int CSketchloomDoc::GetPaperState() const
{
    static const char *const states[] = {"0", "1", "2", "3", "4"};
    for (int code = 0; code < 5; ++code) {
        if (m_strPaperState == QLatin1String(states[code]))
            return code;
    }
    return NotStarted;
}

QString CSketchloomDoc::ReadPaperState()
{
    if (m_strMID.isEmpty())
        return QStringLiteral("0");
    const QString state =
        theApp.m_dataSet.GetCurStrFieldVal(QStringLiteral("SELECT cPaperState FROM TBX_File WHERE MID = ?"),
                                           QStringLiteral("cPaperState"), Key(m_strMID));
    // Reading can write: a row with an empty state is set to '0' on the way, so that the row and
    // the document agree.
    if (!state.isEmpty())
        return state;
    theApp.m_dataSet.ExecSql(QStringLiteral("UPDATE TBX_File SET cPaperState = '0' WHERE MID = ?"),
                             Key(m_strMID));
    return QStringLiteral("0");
}

QString CSketchloomDoc::GetDBPaperState()
{
    if (m_strMID.isEmpty())
        return QStringLiteral("0");
    return theApp.m_dataSet.GetCurStrFieldVal(
        QStringLiteral("SELECT cPaperState FROM TBX_File WHERE MID = ? AND cType = 'Draw'"),
        QStringLiteral("cPaperState"), Key(m_strMID));
}

bool CSketchloomDoc::IsOwnRecord() const
{
    // Without the m_bAudit right the answer is false even for the maker; IsUserTheMaker compares
    // the names alone.
    if (!theApp.m_rights.m_bAudit || m_strMID.isEmpty())
        return false;
    return IsUserTheMaker();
}

bool CSketchloomDoc::IsUserTheMaker() const
{
    // The maker column may hold the user's name or code, and GetRecordMaker lowercases it, so case
    // must not count.
    return m_strMaker.compare(theApp.m_strUserName, Qt::CaseInsensitive) == 0 ||
           m_strMaker.compare(theApp.m_strUserCode, Qt::CaseInsensitive) == 0;
}
