#include "DrawingRecordStamp.h"

#include "platform/ado/Connection.h"

void DrawingRecordStamp::Read(qelvo::ado::Connection &connection, const QString &kind, const QString &key)
{
    m_kind = kind;
    m_key = key;
    m_stamp =
        key.isEmpty() ? qelvo::ado::RecordStamp() : qelvo::ado::RecordVersions::Read(connection, kind, key);
    ClearRefusal();
}

void DrawingRecordStamp::Forget()
{
    m_kind.clear();
    m_key.clear();
    m_stamp = {};
    m_raisedKey.clear();
}

DrawingRecordStamp::Claim DrawingRecordStamp::Raise(qelvo::ado::Connection &connection, const QString &kind,
                                                    const QString &key, const QString &user, bool rowExpected)
{
    namespace versions = qelvo::ado::RecordVersions;
    m_refusal = Claim::Written;
    m_raisedKey.clear();
    m_refusedBy = {};
    // No key names no row: there is nothing to write into.
    if (key.isEmpty()) {
        m_refusal = Claim::Deleted;
        return m_refusal;
    }
    const bool held = !m_key.isEmpty() && kind == m_kind && key == m_key;
    qelvo::ado::RecordStamp stamp = held ? m_stamp : qelvo::ado::RecordStamp();
    const versions::Raise raised = versions::Claim(connection, kind, key, stamp, user, m_refusedBy);
    if (raised == versions::Raise::Failed)
        return Claim::Failed;
    // The row the drawing was opened from or last saved into existed then.
    if (rowExpected || held) {
        // kind is the program's own table name, never a user's text.
        const QVariant rows = connection.scalar(
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE MID = ?").arg(kind), QVariantList{key});
        if (!rows.isValid())
            return Claim::Failed;
        if (rows.toInt() == 0)
            m_refusal = Claim::Deleted;
    }
    if (m_refusal == Claim::Written && raised == versions::Raise::Refused)
        m_refusal = Claim::SavedByOther;
    if (m_refusal != Claim::Written)
        return m_refusal;
    m_raisedKind = kind;
    m_raisedKey = key;
    m_raised = stamp;
    return Claim::Written;
}

void DrawingRecordStamp::Keep()
{
    if (m_raisedKey.isEmpty())
        return;
    m_kind = m_raisedKind;
    m_key = m_raisedKey;
    m_stamp = m_raised;
    m_raisedKey.clear();
}
