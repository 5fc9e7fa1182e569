/*
 * Ties a transaction to a scope: the constructor joins or begins one, commit ends it, and the
 * destructor undoes whatever an own transaction left open.
 */
#include "ScopedTransaction.h"

#include "Connection.h"

ScopedTransaction::ScopedTransaction(qelvo::ado::Connection &connection, Kind kind, Report report)
    : m_connection(connection), m_report(std::move(report))
{
    m_own = !connection.inTransaction();
    // A joined transaction counts as active without a begin, so m_own has to be settled first.
    m_active = !m_own || (kind == Write ? connection.beginWriteTransaction() : connection.beginTransaction());
    if (!m_active && m_report)
        m_report(m_connection);
}

ScopedTransaction::~ScopedTransaction()
{
    rollback();
}

bool ScopedTransaction::Run(qelvo::ado::Connection &connection, Kind kind, const std::function<bool()> &group,
                            const Report &report)
{
    ScopedTransaction transaction(connection, kind, report);
    return transaction.isActive() && group() && transaction.commit();
}

bool ScopedTransaction::commit()
{
    if (!m_own || !m_active)
        return m_active;
    m_active = false;
    const bool committed = m_connection.commit();
    if (!committed && m_report)
        m_report(m_connection);
    return committed;
}

void ScopedTransaction::rollback()
{
    if (!m_own || !m_active)
        return;
    m_active = false;
    // The engine may have ended the transaction itself on an error, as SQLite can when the disk is
    // full; nothing is then left to undo.
    if (!m_connection.inTransaction())
        return;
    // Put back afterwards, so the text still names the failure that led here.
    const QString reason = m_connection.errorText();
    m_connection.rollback();
    m_connection.setErrorText(reason);
}
