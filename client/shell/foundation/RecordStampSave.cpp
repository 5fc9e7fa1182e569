/*
 * Guards saves with the record's edit stamp: an editor claims the stamp it opened with, while a
 * write from elsewhere raises it from any version. Both work inside the caller's transaction,
 * except ExecuteRaisingStampOrStop, which brings its own.
 */
#include "RecordStampSave.h"

#include "DatabaseErrorStop.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ScopedTransaction.h"

QString SavedByOtherQuestion(const QString &record, const qelvo::ado::RecordStamp &savedBy)
{
    return qelvo::ado::RecordVersions::SavedByOtherText(record, savedBy) +
           QStringLiteral("本次保存未写入。\r\n是否重新载入(您的修改将放弃)？");
}

// Only Written lets the caller go on writing; after the other results the open transaction has
// been rolled back, and with it whatever the save wrote before the claim. The question comes only
// when merge is absent or returns false. merge may be empty, but ask and reload must be callable.
StampClaim ClaimStampOrAsk(qelvo::ado::Connection &connection, const QString &kind, const QString &key,
                           qelvo::ado::RecordStamp &stamp, const QString &user, const QString &record,
                           const std::function<bool(const QString &question)> &ask,
                           const std::function<void()> &reload,
                           const std::function<bool(const qelvo::ado::RecordStamp &savedBy)> &merge)
{
    namespace versions = qelvo::ado::RecordVersions;
    qelvo::ado::RecordStamp savedBy;
    switch (versions::Claim(connection, kind, key, stamp, user, savedBy)) {
    case versions::Raise::Written:
        return StampClaim::Written;
    case versions::Raise::Failed:
        StopOnDatabaseError(connection);
    case versions::Raise::Refused:
        break;
    }
    // Nothing of this save stays written, and no lock is held while the user answers.
    if (connection.inTransaction())
        connection.rollback();
    if (merge && merge(savedBy))
        return StampClaim::Merged;
    if (!ask(SavedByOtherQuestion(record, savedBy)))
        return StampClaim::Kept;
    reload();
    return StampClaim::Reloaded;
}

void RaiseStampOrStop(qelvo::ado::Connection &connection, const QString &kind, const QString &key,
                      const QString &user)
{
    if (!qelvo::ado::RecordVersions::RaiseAny(connection, kind, key, user))
        StopOnDatabaseError(connection);
}

void ExecuteRaisingStampOrStop(qelvo::ado::Connection &connection, const QString &sql,
                               const QVariantList &values, const QString &kind, const QString &key,
                               const QString &user)
{
    // The commit comes last, so the statement and the raised stamp are stored together.
    ScopedTransaction transaction(connection, ScopedTransaction::Write, StopOnDatabaseError);
    ExecuteOrStop(connection, sql, values);
    RaiseStampOrStop(connection, kind, key, user);
    transaction.commit();
}
