#pragma once

#include "platform/ado/RecordVersions.h"

#include <QString>
#include <QVariant>

#include <functional>

namespace qelvo::ado {
class Connection;
}

// What became of a save's claim on its record's edit stamp.
enum class StampClaim
{
    Written,  // the save goes on
    Reloaded, // another user saved first; the user chose to reload the record
    Kept,     // another user saved first; the editor keeps what the user typed
    Merged    // another user saved first; their changes and the user's were merged, to be saved
};

// The question of a save over another user's save of the record ("板单", "尺寸表"...).
QString SavedByOtherQuestion(const QString &record, const qelvo::ado::RecordStamp &savedBy);

// Raises the record's edit stamp from the one its editor opened it with, within the
// connection's open transaction. When another user saved it since, the transaction is rolled
// back, the user is asked (naming who and when) whether to reload, and reload runs on Yes.
// An editor that can merge is given merge, which runs first with the other user's stamp and
// returns true when it merged (the user agreeing). A failing statement stops as
// StopOnDatabaseError.
StampClaim ClaimStampOrAsk(qelvo::ado::Connection &connection, const QString &kind, const QString &key,
                           qelvo::ado::RecordStamp &stamp, const QString &user, const QString &record,
                           const std::function<bool(const QString &question)> &ask,
                           const std::function<void()> &reload,
                           const std::function<bool(const qelvo::ado::RecordStamp &savedBy)> &merge = {});

// A write of a record made outside its editor (a command on a list, an import) raises the
// record's edit stamp from any version as user, in the connection's open transaction, so that
// an editor that opened the record before is refused rather than writing over it. A failing
// statement stops as StopOnDatabaseError.
void RaiseStampOrStop(qelvo::ado::Connection &connection, const QString &kind, const QString &key,
                      const QString &user);
// The statement and the raise of the record's stamp in one write transaction.
void ExecuteRaisingStampOrStop(qelvo::ado::Connection &connection, const QString &sql,
                               const QVariantList &values, const QString &kind, const QString &key,
                               const QString &user);
