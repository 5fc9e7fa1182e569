/*
 * Runs statements on a connection supplied by the caller and keeps their result in one recordset,
 * on which the navigation and state methods act. Open reuses the present recordset object, while
 * QueryRecordSet and ExecSql put a new one in its place. DeleteSql goes straight to the connection
 * and leaves the recordset alone. The row count is cached and dropped when one of the three opens
 * a new result.
 */
#include "CSQLDataSetBase.h"

#include "AfxMessageBox.h"
#include "AfxTrace.h"
#include "StringResources.h"
#include "WaitCursor.h"

#include "platform/ado/Identifier.h"

// A count of -1 means not counted yet. The connection stays null until the caller assigns one.
CSQLDataSetBase::CSQLDataSetBase()
    : m_bError(0), m_pRecordset(std::make_shared<AdoRecordset>()), m_bTrace(0), m_nRowCount(-1)
{
}

CSQLDataSetBase::~CSQLDataSetBase() = default;

void CSQLDataSetBase::dump_com_error(const QString &description, QString caption)
{
    AfxReportFormA(caption.isEmpty() ? QStringLiteral("Error") : caption, description);
}

int CSQLDataSetBase::Open(QString table, QString sql, const SqlParameters &parameters)
{
    m_bError = 0;
    if (IsOpen())
        m_pRecordset->close();
    if (sql.isEmpty()) {
        // A table name cannot be a bound parameter and is joined into the statement text, so
        // anything but a qualified name is refused first.
        if (!qelvo::ado::Identifier::isQualifiedName(table)) {
            m_bError = 1;
            dump_com_error(QStringLiteral("\"%1\" is not a table name.").arg(table), QStringLiteral("Open"));
            return 0;
        }
        sql = QStringLiteral("SELECT * FROM ") + table;
    }
    AfxQoTrace(sql, m_bTrace);
    if (!m_pRecordset || !m_pRecordset->open(m_pConnection, sql, parameters)) {
        m_bError = 1;
        dump_com_error(m_pRecordset ? m_pRecordset->errorText() : QString(), QStringLiteral("Open"));
        return 0;
    }
    m_nRowCount = -1;
    return 1;
}

void CSQLDataSetBase::QueryRecordSet(QString sql, const SqlParameters &parameters)
{
    if (!m_pConnection)
        return;
    AfxQoTrace(sql, m_bTrace);
    // A new object leaves the old recordset untouched for copies of this data set that still share
    // it.
    m_pRecordset = std::make_shared<AdoRecordset>();
    if (!m_pRecordset->open(m_pConnection, sql, parameters)) {
        AfxReportFormB(m_pRecordset->errorText());
        return;
    }
    m_nRowCount = -1;
}

bool CSQLDataSetBase::ExecSql(QString sql, const SqlParameters &parameters)
{
    m_bError = 0;
    if (m_pRecordset) {
        // Closing, not just releasing, also ends the result for copies sharing this recordset. If
        // the statement then fails, the member stays null and IsEof() and IsBof() answer true.
        m_pRecordset->close();
        m_pRecordset.reset();
    }
    AfxQoTrace(sql, m_bTrace);
    auto result = std::make_shared<AdoRecordset>();
    if (!result->open(m_pConnection, sql, parameters)) {
        m_bError = 1;
        dump_com_error(result->errorText(), StringResources::instance().text(IDS_ERROR_DISPLAY));
        return false;
    }
    m_pRecordset = result;
    m_nRowCount = -1;
    // False also follows a statement that succeeded without rows; m_bError tells the two cases
    // apart.
    return IsReEmpty() == 0;
}

bool CSQLDataSetBase::DeleteRows(const QString &sql, const SqlParameters &parameters)
{
    WaitCursor wait;
    QString error = QStringLiteral("The connection is not open.");
    if (m_pConnection && m_pConnection->isOpen()) {
        // A result of 0 is still success; only a negative one counts as failure.
        if (m_pConnection->execute(sql, parameters) >= 0)
            return true;
        error = m_pConnection->errorText();
    }
    dump_com_error(error, StringResources::instance().text(IDS_DELETE_WARNING));
    return false;
}

bool CSQLDataSetBase::DeleteSql(QString sql, const SqlParameters &parameters)
{
    return DeleteRows(sql, parameters);
}

bool CSQLDataSetBase::IsOpen()
{
    return m_pRecordset && m_pRecordset->isOpen();
}

void CSQLDataSetBase::Close()
{
    if (IsOpen())
        m_pRecordset->close();
}

int CSQLDataSetBase::IsReEmpty()
{
    if (!IsOpen())
        return 1;
    // An empty result is at both ends at once, whereas past the last row of a filled one only
    // isEof() holds.
    return m_pRecordset->isBof() && m_pRecordset->isEof() ? 1 : 0;
}

bool CSQLDataSetBase::IsEof()
{
    // A missing recordset counts as the end, so a loop that runs until IsEof() stops at once.
    return !m_pRecordset || m_pRecordset->isEof();
}

bool CSQLDataSetBase::IsBof()
{
    return !m_pRecordset || m_pRecordset->isBof();
}

void CSQLDataSetBase::MoveFirst()
{
    if (m_pRecordset)
        m_pRecordset->moveFirst();
}

void CSQLDataSetBase::MoveLast()
{
    if (m_pRecordset)
        m_pRecordset->moveLast();
}

void CSQLDataSetBase::MoveNext()
{
    if (m_pRecordset)
        m_pRecordset->moveNext();
}

void CSQLDataSetBase::MovePrev()
{
    if (m_pRecordset)
        m_pRecordset->movePrevious();
}

void CSQLDataSetBase::Move(unsigned count)
{
    // Clamped before the cast, so 3000000000 becomes 2147483647 and not a negative, backward move.
    if (m_pRecordset)
        m_pRecordset->move(int(qMin<unsigned>(count, INT_MAX)));
}

long CSQLDataSetBase::GetFieldCount()
{
    return m_pRecordset ? m_pRecordset->fieldCount() : 0;
}

int CSQLDataSetBase::GetDBRowCount()
{
    if (IsReEmpty() == 1)
        return 0;
    // A cached count is returned without moving the current row.
    if (m_nRowCount >= 0)
        return m_nRowCount;
    m_nRowCount = 0;
    // The first count walks the rows and does not restore the position, so a caller that wants to
    // read them afterwards has to call MoveFirst().
    m_pRecordset->moveFirst();
    while (!m_pRecordset->isEof()) {
        ++m_nRowCount;
        if (!m_pRecordset->moveNext())
            break;
    }
    return m_nRowCount;
}

void CSQLDataSetBase::ExitConnect()
{
    // The recordset is closed before the connection it was opened on. Copies share that
    // connection, so it is closed for them too.
    Close();
    if (m_pConnection)
        m_pConnection->close();
}
