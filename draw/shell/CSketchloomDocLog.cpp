// The edit log of the document's opening: one QoLogManager row per opening, extended by
// later saves.
#include "CSketchloomDoc.h"

#include "CSketchloomApp.h"
#include "EditLogTimes.h"

// Both methods stamp the current time into m_strLastLogTime and m_lastLogTime and pass on the
// minutes since m_openTime. AddEditLog writes a new row; UpdateEditLog rewrites the one found by
// file key and opening time. The savers choose between them by whether m_strLastLogTime is empty,
// so a caller whose write is undone must put both fields back.
void CSketchloomDoc::AddEditLog(const QString &moveType, const QString &description, int startNow)
{
    const QDateTime now = EditLogNow();
    const QString start = startNow ? EditLogTimeText(now) : m_strOpenTime;
    m_strLastLogTime = EditLogTimeText(now);
    m_lastLogTime = now;
    theApp.m_dataSet.NewQoLogManager(moveType, description, start, m_strLastLogTime,
                                     EditLogMinutes(m_openTime, m_lastLogTime), m_strMID, m_strFileName,
                                     m_strMaker, theApp.m_strUserName, theApp.m_strBranchCode);
}

void CSketchloomDoc::UpdateEditLog(const QString &moveType, const QString &description)
{
    const QDateTime now = EditLogNow();
    m_strLastLogTime = EditLogTimeText(now);
    m_lastLogTime = now;
    // The row is found by m_openTime, so that value must stay unchanged between the insert and
    // later updates.
    theApp.m_dataSet.UpDataQoLogManager(
        QStringLiteral("SELECT * FROM QoLogManager WHERE cFileMID = ? AND tStartTime = ?"), moveType,
        description, m_strOpenTime, m_strLastLogTime, EditLogMinutes(m_openTime, m_lastLogTime),
        SqlParameters(QVariantList{m_strMID, m_openTime}));
}
