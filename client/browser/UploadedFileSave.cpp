/*
 * Holds back the sheets created in a window until its save, then writes them together with derived
 * sheets, started marks and cached file rows. queueSheet only collects; write opens the
 * transaction and writeRows issues the statements, stopping at the first failure. The queue is
 * emptied after success alone, so a failed save can be repeated with the same sheets.
 */
#include "UploadedFileSave.h"

#include "UserAccountStore.h"
#include "platform/ado/RecordVersions.h"

#include "ClientDataSet.h"
#include "ScopedTransaction.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Dialect.h"

using namespace Qt::Literals::StringLiterals;

void UploadedFileSave::queueSheet(const QString &key, const SheetDetails &details)
{
    m_sheets << QueuedSheet{key, details};
}

bool UploadedFileSave::run(qelvo::ado::Connection &connection, const QString &sql, const QVariantList &values)
{
    // A negative result means failure. Zero affected rows still passes, so an UPDATE whose key
    // matches nothing is not an error.
    if (connection.execute(sql, qelvo::ado::Parameters(values)) >= 0)
        return true;
    m_error = connection.errorText();
    return false;
}

bool UploadedFileSave::raiseSheetStamp(qelvo::ado::Connection &connection, const QString &sheet,
                                       const QString &user)
{
    // The sheet editor, if it has the sheet open, is refused rather than saving over the start.
    if (qelvo::ado::RecordVersions::RaiseAny(connection, u"JqTemplete"_s, sheet, user))
        return true;
    m_error = connection.errorText();
    return false;
}

bool UploadedFileSave::insertSheet(qelvo::ado::Connection &connection, const QString &key,
                                   const SheetDetails &details, QString &error)
{
    // This local run hides the member of that name, which a static function cannot call, and
    // reports through the caller's error string instead of m_error.
    const auto run = [&connection, &error](const QString &sql, const QVariantList &values) {
        if (connection.execute(sql, qelvo::ado::Parameters(values)) >= 0)
            return true;
        error = connection.errorText();
        return false;
    };
    const SheetDetails &d = details;
    // The follow-up person is bound twice, as maker and as modifier. Both %1 marks receive the
    // same server-time expression, which is SQL text and so cannot be bound as a value.
    if (!run(u"INSERT INTO JqTemplete (MID, cMaker, cModifyMan, tMakeDate, tModifyDate, cBranchCode, "
             "cTempleteNo, cCompStyleNo, cStyleType, cStyleSeries, cSize, cStandardSize, cTempleteType, "
             "iAddType) "
             "VALUES (?, ?, ?, %1, %1, ?, ?, ?, ?, ?, ?, ?, ?, 0)"_s.arg(connection.dialect().serverTime()),
             {key, d.followUpMan, d.followUpMan, QString::fromLatin1(UserAccountStore::DefaultBranchCode),
              d.sheetNo, d.styleNo, d.styleType, d.styleSeries, d.sizes, d.standardSize, d.progressVersion}))
        return false;
    // Splitting an empty string would yield one empty part and thus a blank size row. "S|M|L"
    // gives three rows numbered 1, 2, 3.
    const QStringList sizes = d.sizes.isEmpty() ? QStringList() : d.sizes.split(u'|');
    for (int i = 0; i < sizes.size(); ++i)
        if (!run(u"INSERT INTO JqStyleSize (LID, cSize, iSerialNo) VALUES (?, ?, ?)"_s,
                 {key, sizes.at(i), i + 1}))
            return false;
    return true;
}

bool UploadedFileSave::write(qelvo::ado::Connection &connection, ClientDataSet &rows,
                             const QList<DerivedSheet> &derived, const QStringList &startedSheets,
                             const QString &user)
{
    m_error.clear();
    if (!ScopedTransaction::Run(
            connection, ScopedTransaction::Write,
            [&] { return writeRows(connection, rows, derived, startedSheets, user); },
            [this](qelvo::ado::Connection &failed) { m_error = failed.errorText(); }))
        return false;
    m_sheets.clear();
    return true;
}

bool UploadedFileSave::writeRows(qelvo::ado::Connection &connection, ClientDataSet &rows,
                                 const QList<DerivedSheet> &derived, const QStringList &startedSheets,
                                 const QString &user)
{
    const QString now = connection.dialect().serverTime();
    for (const QueuedSheet &sheet : std::as_const(m_sheets))
        if (!insertSheet(connection, sheet.key, sheet.details, m_error))
            return false;
    // Marking a sheet as started and raising its stamp belong together; the stamp is skipped when
    // the UPDATE failed.
    for (const QString &sheet : startedSheets)
        if (!run(connection,
                 u"UPDATE JqTemplete SET cType = '1', tPaperTempEnd = NULL, cTempleteMan = ? WHERE MID = ?"_s,
                 {user, sheet}) ||
            !raiseSheetStamp(connection, sheet, user))
            return false;
    // The log row refers to the sheet through LID, so the sheet goes in first.
    for (const DerivedSheet &sheet : derived) {
        if (!run(connection,
                 u"INSERT INTO JqTemplete (MID, cMaker, tMakeDate, cTempleteNo, cCompStyleNo, cStyleCName, "
                 "cTempleteType, cStyleType, cStyleSeries, cType, cTempleteMan) "
                 "VALUES (?, ?, %1, ?, ?, ?, ?, ?, ?, '1', ?)"_s.arg(now),
                 {sheet.key, user, sheet.sheetNo, sheet.styleNo, sheet.styleName, sheet.progressVersion,
                  sheet.styleType, sheet.styleSeries, user}))
            return false;
        if (!run(connection,
                 u"INSERT INTO OperationLogFile (LID, cDesc, cMaker, tMakeDate, cOperateType) "
                 "VALUES (?, ?, ?, %1, 'SyncState')"_s.arg(now),
                 {sheet.key, u"因被新增打版文件["_s + sheet.fileName + u"]关联，刷新同步状态（黄灯）"_s,
                  user}))
            return false;
    }
    // Applied last so that no later statement can fail once the cached rows have gone through. The
    // error text comes from the data set here, not from the connection.
    if (rows.applyUpdates())
        return true;
    m_error = rows.errorText();
    return false;
}
