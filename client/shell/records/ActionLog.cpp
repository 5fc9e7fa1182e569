/*
 * Inserts one log row with eleven columns, taking the operator from the login state. The file flag
 * decides what is bound: a file supplies its bare name and two disk times, anything else supplies
 * its text as given and lets the database fill both times. A failed insert goes to
 * StopOnDatabaseError.
 */
#include "ActionLog.h"

#include "DatabaseErrorStop.h"
#include "FileRoutines.h"
#include "KeyText.h"
#include "TDataModule2.h"
#include "UserAccountStore.h"
#include "platform/ado/Connection.h"

#include <QFileInfo>

namespace {

QVariant fileTime(const QString &path, FileTimeKind kind)
{
    // Text that does not parse in this exact format gives a null QVariant, so the time column is
    // bound as null.
    const QDateTime time =
        QDateTime::fromString(GetFileTimeText(path, kind, u'-'), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return time.isValid() ? QVariant(time) : QVariant();
}

} // namespace

void WriteActionLog(const QString &nameOrPath, const QString &moveType, const QString &description,
                    bool isFile, const QString &fileKey, const QString &person)
{
    TDataModule2 &data = DataModule2();
    qelvo::ado::Connection &connection = data.ADOConnection1();
    const QString columns =
        QStringLiteral("MID, cAttriFunction, cFileName, cMoveType, cMoveDescribe, tStartTime, "
                       "tEndTime, cAttriPerson, cOperator, cBranchCode, cFileMID");
    QVariantList values = {NewGuidText(), QStringLiteral("Brisk")};
    QString times;
    if (isFile) {
        values << QFileInfo(nameOrPath).fileName();
        times = QStringLiteral("?, ?");
    } else {
        values << nameOrPath;
        times = connection.dialect().serverTime() + QStringLiteral(", ") + connection.dialect().serverTime();
    }
    values << moveType << data.cUserCode + u'\'' + description;
    // The values must keep the column order: a file binds 11 values for 11 marks, other entries
    // bind 9 because the two server time expressions stand in the SQL itself.
    if (isFile)
        values << fileTime(nameOrPath, FileTimeKind::Creation)
               << fileTime(nameOrPath, FileTimeKind::LastWrite);
    values << person << data.cUserCode << QString::fromLatin1(UserAccountStore::DefaultBranchCode) << fileKey;
    const QString sql = QStringLiteral("INSERT INTO QoLogManager (%1) VALUES (?, ?, ?, ?, ?, %2, ?, ?, ?, ?)")
                            .arg(columns, times);
    if (connection.execute(sql, values) < 0)
        StopOnDatabaseError(connection);
}
