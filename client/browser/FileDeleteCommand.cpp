/*
 * Deletes a selection of file rows after sorting it into deletable and refused files. The
 * ownership reads and the user's confirmation come before the transaction; inside it the rows are
 * marked, copied, deleted and their edit versions raised, then the bound sheets are updated and
 * logged. Notices and list refreshes follow the commit, so they report what is stored.
 */
#include "FileDeleteCommand.h"

#include "DatabaseErrorStop.h"
#include "HistoryCopies.h"
#include "MessageFormat.h"
#include "RowCommandContext.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Parameters.h"
#include "platform/ado/RecordVersions.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/ScopedTransaction.h"

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

QVariantList asValues(const QStringList &texts)
{
    return QVariantList(texts.cbegin(), texts.cend());
}

} // namespace

FileDeleteCommand::FileDeleteCommand(RowCommandContext &context) : m_context(context) {}

void FileDeleteCommand::DeleteSelectedFiles(const QList<SelectedFile> &selected)
{
    TSysMgr &sys = SysMgr();
    TDataModule2 &data = m_context.data;
    qelvo::ado::Connection &connection = data.ADOConnection1();
    // The steps after a refusal count on RefuseWith not returning.
    if (selected.isEmpty())
        sys.RefuseWith(m_context.formText(14));

    QStringList numbered;
    for (qsizetype k = 0; k < selected.size(); ++k)
        numbered << u"("_s + QString::number(k + 1) + u")"_s + selected.at(k).name;

    QStringList deletable;
    QStringList sheets;
    QList<std::pair<QString, QString>> boundFiles; // (file name, sheet key), each once
    QString refused;
    int refusedCount = 0;
    for (const SelectedFile &file : selected) {
        const qelvo::ado::Recordset row =
            SelectOrStop(connection,
                         u"SELECT MID, LID, cMaker, cFileName, cStyleNo, cAuditMan FROM TBX_File "
                         "WHERE MID = ?"_s,
                         QVariantList{file.key});
        // A row that no longer exists fails the count test and is refused like a foreign or locked
        // one. User codes compare without case, so ann owns a row made by ANN.
        const bool own = row.recordCount() > 0 && row.field(u"cAuditMan"_s).toText().isEmpty() &&
                         row.field(u"cMaker"_s).toText().compare(data.cUserCode, Qt::CaseInsensitive) == 0;
        if (!own) {
            ++refusedCount;
            refused += u"("_s + QString::number(refusedCount) + u")"_s + file.name + u"\r\n"_s;
            continue;
        }
        deletable << file.key;
        const QString sheet = row.field(u"LID"_s).toText();
        if (sheet.isEmpty())
            continue;
        // Two files on one sheet give one entry here, and so one placeholder in the sheet update.
        if (!sheets.contains(sheet))
            sheets << sheet;
        // Keyed by name and sheet: two files named a.dxf on one sheet produce a single log row, on
        // two sheets one each.
        const std::pair<QString, QString> pair{row.field(u"cFileName"_s).toText(), sheet};
        if (!boundFiles.contains(pair))
            boundFiles << pair;
    }
    if (deletable.isEmpty())
        sys.RefuseWith(m_context.formText(15) + u","_s + m_context.formText(18));

    const QString question = sys.DeletedConfirm() + u"\r\n\r\n"_s + u"共选择文件"_s +
                             QString::number(selected.size()) + u"个"_s + u"\r\n"_s +
                             numbered.join(u"\r\n"_s);
    if (!m_context.confirm(question, u"删除所选文件"_s))
        return;

    // This is SQL text, spliced into the statements rather than bound, so the database supplies
    // the time when they run.
    const QString now = connection.dialect().serverTime();
    const QString inFiles = u"MID IN ("_s + qelvo::ado::Placeholders(deletable.size()) + u")"_s;
    // Opened after the question, so this transaction is not held while the dialog waits.
    ScopedTransaction transaction(connection, ScopedTransaction::Read, StopOnDatabaseError);
    // Marking precedes the copy so that the history rows carry the delete flag and time; the copy
    // in turn must precede the DELETE, which removes its source.
    ExecuteOrStop(connection,
                  u"UPDATE TBX_File SET bIsDelete = 1, tdeletetime = %1 WHERE "_s.arg(now) + inFiles,
                  asValues(deletable));
    for (const QString &key : std::as_const(deletable))
        CopyRowToSlaveTable(key, u"TBX_File"_s);
    ExecuteOrStop(connection, u"DELETE FROM TBX_File WHERE "_s + inFiles, asValues(deletable));
    // A drawing open on a deleted file is refused when it saves, told that the file is gone.
    if (!qelvo::ado::RecordVersions::RaiseAny(connection, u"TBX_File"_s, deletable, data.cUserCode))
        StopOnDatabaseError(connection);
    // The sheet condition needs at least one key; files without a sheet leave nothing to reset or
    // log.
    if (!sheets.isEmpty()) {
        ExecuteOrStop(connection,
                      u"UPDATE JqTemplete SET cSynchState = NULL, cType = '0' WHERE MID IN ("_s +
                          qelvo::ado::Placeholders(sheets.size()) + u")"_s,
                      asValues(sheets));
        if (!qelvo::ado::RecordVersions::RaiseAny(connection, u"JqTemplete"_s, sheets, data.cUserCode))
            StopOnDatabaseError(connection);
        for (const auto &[fileName, sheet] : std::as_const(boundFiles))
            ExecuteOrStop(connection,
                          u"INSERT INTO OperationLogFile (LID, cDesc, cMaker, tMakeDate, cOperateType) "
                          "VALUES (?, ?, ?, %1, 'SyncState')"_s.arg(now),
                          QVariantList{sheet,
                                       u"因关联的打版文件["_s + fileName + u"]被删除，置空板单同步状态"_s,
                                       data.cUserCode});
    }
    transaction.commit();
    if (!sheets.isEmpty())
        m_context.tasksChanged();

    // With 5 selected and 3 deletable, refusedCount is 2: the warning is given 5 and 3, then lists
    // the refused names numbered from 1.
    if (refusedCount == 0)
        sys.SuccessMSNPop(sys.Text(45));
    else
        sys.WarningMSNPop(m_context.formText(15) + u"\r\n"_s +
                          FormatMessage(m_context.formText(16), {selected.size(), deletable.size()}) +
                          u"\r\n"_s + u"以下"_s + QString::number(refusedCount) +
                          u"个文件不符合删除条件："_s + u"\r\n"_s + refused);
    m_context.refreshList();
}
