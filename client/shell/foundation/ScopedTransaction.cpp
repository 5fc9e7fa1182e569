/*
 * Lets nested code share one transaction: only the object that began it commits or rolls back, and
 * an inner commit merely reports success.
 */
#include "ScopedTransaction.h"

#include "platform/ado/Connection.h"

ScopedTransaction::ScopedTransaction(qelvo::ado::Connection &connection) : m_connection(connection)
{
    m_own = !connection.inTransaction();
    m_active = !m_own || connection.beginTransaction();
}

ScopedTransaction::~ScopedTransaction()
{
    if (m_own && m_active && m_connection.inTransaction()) {
        // Kept across the rollback, which may change the connection's error text, so the caller
        // still reads the first failure.
        const QString reason = m_connection.errorText();
        m_connection.rollback();
        m_connection.setErrorText(reason);
    }
}

bool ScopedTransaction::commit()
{
    if (!m_own || !m_active)
        return m_active;
    m_active = false;
    return m_connection.commit();
}
