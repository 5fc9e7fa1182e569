#include "ScopedTransaction.h"

#include "Connection.h"

ScopedTransaction::ScopedTransaction(qelvo::ado::Connection &connection, Kind kind) : m_connection(connection)
{
    m_own = !connection.inTransaction();
    m_active = !m_own || (kind == Write ? connection.beginWriteTransaction() : connection.beginTransaction());
}

ScopedTransaction::~ScopedTransaction()
{
    if (m_own && m_active && m_connection.inTransaction()) {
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
