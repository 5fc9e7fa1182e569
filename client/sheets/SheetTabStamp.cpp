#include "SheetTabStamp.h"

#include "DatabaseErrorStop.h"
#include "RecordStampSave.h"
#include "TDataModule2.h"
#include "TSizeFrm.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ScopedTransaction.h"

SheetTabStamp::SheetTabStamp(TSizeFrm &editor, QString kind, QString record)
    : m_editor(editor), m_kind(std::move(kind)), m_record(std::move(record))
{
}

void SheetTabStamp::read()
{
    m_stamp = m_editor.SheetMID.isEmpty()
                  ? qelvo::ado::RecordStamp{}
                  : qelvo::ado::RecordVersions::Read(m_editor.services().data.ADOConnection1(), m_kind,
                                                     m_editor.SheetMID);
}

bool SheetTabStamp::write(const std::function<void()> &write, const std::function<void()> &afterReload)
{
    qelvo::ado::Connection &connection = m_editor.services().data.ADOConnection1();
    ScopedTransaction transaction(connection, ScopedTransaction::Write);
    if (!transaction.isActive())
        StopOnDatabaseError(connection);
    qelvo::ado::RecordStamp stamp = m_stamp;
    if (m_editor.claimStamp(connection, m_kind, m_editor.SheetMID, stamp, m_record, afterReload) !=
        StampClaim::Written)
        return false;
    write();
    if (!transaction.commit())
        StopOnDatabaseError(connection);
    m_stamp = stamp;
    return true;
}
