/*
 * Stores a message about a pattern file or template sheet in MessageCenter and then tells the
 * receiver's client through the PeerNotifier. The database row is what counts: the refresh
 * callback and the peer notice follow only after a successful insert, and a failed notice does not
 * undo it. The unread count reads the same table for the logged-in user. Failures go through
 * replaceable callbacks.
 */
#include "OperationMessages.h"

#include "KeyText.h"
#include "PeerNotifier.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "platform/ClientSettingsFile.h"
#include "platform/ado/Connection.h"

#include <IniFile.h>

#include <QSqlQuery>

namespace {

// found tells a missing row from a row whose name is empty.
struct Subject
{
    bool found = false;
    QString name;
};

} // namespace

// The data module and the notifier are held by reference and must outlive this object. The default
// reporters look up SysMgr when they are called, not here.
OperationMessages::OperationMessages(TDataModule2 &data, PeerNotifier &notifier, const QString &programFolder)
    : reportDatabaseError([](const QString &text) { SysMgr().ReportDatabaseError(text); }),
      reportNoticeFailure([](const QString &text) { SysMgr().WarningMSNPop(text); }), m_data(data),
      m_notifier(notifier), m_programFolder(programFolder)
{
}

int OperationMessages::GetNoticeHintType(const QString &messageType) const
{
    return IniFile(ClientSettingsFile::path(m_programFolder))
        .readInt(QStringLiteral("MessageNoticeType"), messageType, -1);
}

bool OperationMessages::PostOperationMessage(const QString &objectMID, const QString &area,
                                             const QString &messageType, const QString &receiver,
                                             const QString &operation)
{
    QString select;
    QString content;
    // Both queries put the display name in column 2, because the shared code below reads value(2)
    // whichever area was chosen. A further area has to keep that column order.
    if (area == QLatin1String("Plate")) {
        select = QStringLiteral("SELECT MID, cMaker, cFileName FROM TBX_File WHERE MID = ?");
        content = QStringLiteral("[%1]对文件[%2]进行了[%3]操作");
    } else if (area == QLatin1String("Template")) {
        select = QStringLiteral("SELECT MID, cMaker, cTempleteNo FROM JqTemplete WHERE MID = ?");
        content = QStringLiteral("[%1]对板单信息[%2]进行了[%3]操作");
    } else {
        return false;
    }
    qelvo::ado::Connection &connection = m_data.ADOConnection1();
    Subject subject;
    // A null query is a database failure and is reported; a query without a row only means that
    // the object does not exist, and returns false without a report.
    if (const std::unique_ptr<QSqlQuery> row = connection.select(select, QVariantList{objectMID})) {
        subject.found = row->next();
        if (subject.found)
            subject.name = row->value(2).toString();
        // Ends the SELECT before the INSERT runs on the same connection.
        row->finish();
    } else {
        reportDatabaseError(connection.errorText());
        return false;
    }
    if (!subject.found)
        return false;
    // The key is made here rather than by the database because the peer notice below carries it as
    // its text.
    const QString mid = NewGuidText();
    // Only the server time expression is put into the SQL text; the data is bound. The
    // three-argument arg fills the content in one pass, so a file name that itself contains %3 is
    // kept as it stands.
    const int stored = connection.execute(
        QStringLiteral(
            "INSERT INTO MessageCenter (MID, cType, cSrcMID, cDestMID, cSrcFunc, cDestFunc, cMaker, "
            "tMakeDate, cContent, cReceiver, bSynchMsg, iHintType) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, %1, ?, ?, 0, ?)")
            .arg(connection.dialect().serverTime()),
        QVariantList{mid, messageType, objectMID, objectMID, area, area, m_data.cUserCode,
                     content.arg(m_data.cUserCode, subject.name, operation), receiver,
                     GetNoticeHintType(messageType)});
    if (stored != 1) {
        reportDatabaseError(connection.errorText());
        return false;
    }
    // Called after the insert, so that a count made by the callback can include the new row.
    if (messagesChanged)
        messagesChanged();
    // A user who is the receiver too, compared without case, gets no peer notice. NotifyPeer also
    // returns false for a receiver who is not logged in, but then leaves errorString() empty, so
    // that normal case is not reported.
    if (receiver.compare(m_data.cUserCode, Qt::CaseInsensitive) != 0 &&
        !m_notifier.NotifyPeer(mid, receiver, QStringLiteral("Notice")) &&
        !m_notifier.errorString().isEmpty() && reportNoticeFailure)
        reportNoticeFailure(m_notifier.errorString());
    return true;
}

int OperationMessages::CountTodayMessages()
{
    qelvo::ado::Connection &connection = m_data.ADOConnection1();
    // Cuts a time to its first ten characters, the length of a yyyy-mm-dd date, so that the time
    // of day drops out of the comparison.
    const QString day = QStringLiteral("SUBSTR(CAST(%1 AS TEXT), 1, 10)");
    // PostOperationMessage does not set bViewed, so a null has to count as unread. LoginMode 2
    // selects the Template messages, any other mode the Plate ones.
    const QVariant count = connection.scalar(
        QStringLiteral("SELECT COUNT(*) FROM MessageCenter WHERE cDestFunc = ? AND cReceiver = ? AND %1 = %2 "
                       "AND COALESCE(bViewed, 0) <> 1")
            .arg(day.arg(QStringLiteral("tMakeDate")), day.arg(connection.dialect().serverTime())),
        QVariantList{m_data.LoginMode == 2 ? QStringLiteral("Template") : QStringLiteral("Plate"),
                     m_data.cUserCode});
    // COUNT yields a row even when nothing matches, so an invalid value means a failed query and
    // not zero messages.
    if (!count.isValid()) {
        reportDatabaseError(connection.errorText());
        return -1;
    }
    return count.toInt();
}
