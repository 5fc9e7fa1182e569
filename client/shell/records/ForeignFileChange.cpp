/*
 * Compares the current user with the maker and last modifier of a stored file, asks for agreement
 * when either differs, and then composes a memo. Nothing is written here; the memo is only
 * returned to the caller.
 */
#include "ForeignFileChange.h"

#include "BrowserQueries.h"
#include "DatabaseErrorStop.h"
#include "FileRecordLookup.h"
#include "InformationPrompt.h"
#include "MessageFormat.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "platform/ado/Recordset.h"

QString ConfirmForeignFileChange(const QString &mid, const QString &operation)
{
    TDataModule2 &data = DataModule2();
    const std::optional<qelvo::ado::Recordset> row =
        FileRecordOrWarn(QStringLiteral("MID, cMaker, tLastAccessTime, cModifyMan"), mid);
    if (!row)
        return {};
    const QString maker = row->field(QStringLiteral("cMaker")).toText();
    const QString modifier = row->field(QStringLiteral("cModifyMan")).toText();
    // Both names must match, ignoring case: a file made by the user but last changed by someone
    // else still brings up the question.
    if (data.cUserCode.compare(maker, Qt::CaseInsensitive) == 0 &&
        data.cUserCode.compare(modifier, Qt::CaseInsensitive) == 0)
        return {};
    // Icon kind 2 is required, because ShowInformationPrompt returns false for any other kind,
    // even after OK.
    if (!ShowInformationPrompt(FormatMessage(SysMgr().Text(145), {maker}), 2, operation, 0))
        StopSilently();
    return QStringList{FormatMessage(SysMgr().Text(143), {operation}),
                       FormatMessage(SysMgr().Text(142), {data.cUserCode}),
                       FormatMessage(SysMgr().Text(141),
                                     {BrowserQueries(DataModule2().ADOConnection1()).GetServerTimeText()})}
        .join(QStringLiteral("\r\n"));
}
