#pragma once

#include "platform/ado/RecordVersions.h"

#include <QString>

namespace qelvo::ado {
class Connection;
}

// The edit stamp of the row a drawing is saved into (a TBX_File drawing row, a theme plate),
// read when the drawing was opened. Every save claims it in its own transaction before it
// writes: a save over another user's save since, or over a row another user deleted, is
// refused, and what refused it stays here for the question the user is asked once the
// transaction is rolled back.
class DrawingRecordStamp
{
public:
    enum class Claim
    {
        Written,      // the stamp is raised: the save goes on
        SavedByOther, // another user saved the row since it was read
        Deleted,      // the row is gone
        Failed        // a statement failed
    };

    // Before the row is read: the stamp it is opened with (none for an empty key).
    void Read(qelvo::ado::Connection &connection, const QString &kind, const QString &key);
    // The drawing is bound to no row any more: its next save is a first one.
    void Forget();
    // Raises the stamp of the row (kind: its table, keyed by MID) within the caller's
    // transaction, from the version read for it (from none for another row) as user. A row
    // that should exist and does not is Deleted, whoever deleted it.
    Claim Raise(qelvo::ado::Connection &connection, const QString &kind, const QString &key,
                const QString &user, bool rowExpected);
    // After the save's commit: the raised stamp is the one the next save starts from.
    void Keep();

    const QString &Kind() const { return m_kind; }
    const QString &Key() const { return m_key; }
    // Who refused the last claim (saved or deleted the row) and when; empty when unknown.
    const qelvo::ado::RecordStamp &RefusedBy() const { return m_refusedBy; }
    // The last claim's refusal, Written when there is none to answer.
    Claim Refusal() const { return m_refusal; }
    void ClearRefusal() { m_refusal = Claim::Written; }

private:
    QString m_kind;
    QString m_key;
    qelvo::ado::RecordStamp m_stamp;
    QString m_raisedKind;
    QString m_raisedKey;
    qelvo::ado::RecordStamp m_raised;
    qelvo::ado::RecordStamp m_refusedBy;
    Claim m_refusal = Claim::Written;
};
