/*
 * Reads and writes user accounts, keeping a user's SysUserDef row and JqEmployee row in step.
 * create() and update() change both tables within one transaction, while find() and
 * countWithCode() only read. User codes are matched without regard to case throughout. A failing
 * call leaves its reason in m_error, which a later success does not clear.
 */
#include "UserAccountStore.h"

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/ScopedTransaction.h"

#include <QDateTime>

using qelvo::ado::Connection;
using qelvo::ado::Recordset;

namespace {

// The day is bound as a date with time, at midnight.
QVariant dateValue(const QDate &day)
{
    return QDateTime(day, QTime(0, 0));
}

} // namespace

UserAccountStore::UserAccountStore(Connection &connection) : m_connection(connection) {}

// Returns false so that a failing call can record the error and give its result in one expression.
bool UserAccountStore::fail()
{
    m_error = m_connection.errorText();
    return false;
}

UserAccountStore::Lookup UserAccountStore::find(const QString &userCode, UserAccount &account)
{
    Recordset rows(m_connection);
    const QString sql = QStringLiteral("SELECT cUserCode, cUserName, cPassWord, cDesc, iHelpUserRight, "
                                       "iHelpUserTabRight FROM SysUserDef WHERE ") +
                        m_connection.dialect().equalsNoCase(QStringLiteral("cUserCode"), QStringLiteral("?"));
    if (!rows.open(sql, QVariantList{userCode})) {
        m_error = rows.errorText();
        return Lookup::Failed;
    }
    // No match leaves the caller's account untouched.
    if (rows.recordCount() == 0)
        return Lookup::Missing;
    // The query may return codes that differ only in case, so an exact match is preferred: with
    // rows ANNA and anna, a search for anna takes the second.
    for (rows.moveFirst(); !rows.isEof(); rows.moveNext()) {
        if (rows.field(QStringLiteral("cUserCode")).toText() == userCode)
            break;
    }
    // No exact spelling was found, so the first row stands in: a search for Anna among those two
    // rows takes whichever the database returned first.
    if (rows.isEof())
        rows.moveFirst();
    account.userCode = rows.field(QStringLiteral("cUserCode")).toText();
    account.userName = rows.field(QStringLiteral("cUserName")).toText();
    account.storedPassword = rows.field(QStringLiteral("cPassWord")).toText();
    account.description = rows.field(QStringLiteral("cDesc")).toText();
    // The conversion keeps the low 32 bits, so a flag set stored as a negative number keeps its
    // top bit: -1 becomes 4294967295.
    account.rights = quint32(rows.field(QStringLiteral("iHelpUserRight")).toInt64());
    account.areas = quint32(rows.field(QStringLiteral("iHelpUserTabRight")).toInt64());
    return Lookup::Found;
}

int UserAccountStore::countWithCode(const QString &userCode)
{
    const QVariant count = m_connection.scalar(
        QStringLiteral("SELECT COUNT(*) FROM SysUserDef WHERE ") +
            m_connection.dialect().equalsNoCase(QStringLiteral("cUserCode"), QStringLiteral("?")),
        QVariantList{userCode});
    // An invalid value means the query failed; -1 keeps that apart from 0, which means the code is
    // free.
    if (!count.isValid()) {
        fail();
        return -1;
    }
    return count.toInt();
}

bool UserAccountStore::inTransaction(const std::function<bool()> &statements)
{
    // The statements report failure by returning false, and the error text is then taken from the
    // connection.
    return ScopedTransaction::Run(m_connection, ScopedTransaction::Write, statements) || fail();
}

bool UserAccountStore::create(const Change &user, const QString &employeeKey, const QString &maker,
                              const QDate &today)
{
    const QString branch = QString::fromLatin1(DefaultBranchCode);
    return inTransaction([&] {
        // Each insert must report exactly one row, and the second runs only if the first did. The
        // employee key goes into both rows, as MID here and as cEmpCode in SysUserDef, which links
        // them.
        return m_connection.execute(
                   QStringLiteral("INSERT INTO JqEmployee (MID, cEmployeeCode, cName, cBranchCode, cMaker, "
                                  "tMakeDate) VALUES (?, ?, ?, ?, ?, ?)"),
                   QVariantList{employeeKey, user.userCode, user.userName, branch, maker,
                                dateValue(today)}) == 1 &&
               m_connection.execute(
                   QStringLiteral(
                       "INSERT INTO SysUserDef (cUserCode, cUserName, cBranchCode, cPassWord, cEmpCode, "
                       "cEmpName, cDesc) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                   QVariantList{user.userCode, user.userName, branch, user.storedPassword, employeeKey,
                                user.userName, user.description}) == 1;
    });
}

bool UserAccountStore::update(const Change &user, const QString &modifier, const QDate &today)
{
    const QString codeMatches =
        m_connection.dialect().equalsNoCase(QStringLiteral("cUserCode"), QStringLiteral("?"));
    const QString employeeMatches =
        m_connection.dialect().equalsNoCase(QStringLiteral("cEmployeeCode"), QStringLiteral("?"));
    return inTransaction([&] {
        // An empty password means keep the stored one, so that column is then left out of the
        // statement. The user code is bound last because its placeholder stands in the WHERE
        // clause at the end.
        const int users =
            user.storedPassword.isEmpty()
                ? m_connection.execute(
                      QStringLiteral("UPDATE SysUserDef SET cUserName = ?, cDesc = ? WHERE ") + codeMatches,
                      QVariantList{user.userName, user.description, user.userCode})
                : m_connection.execute(
                      QStringLiteral("UPDATE SysUserDef SET cUserName = ?, cPassWord = ?, cDesc = ? WHERE ") +
                          codeMatches,
                      QVariantList{user.userName, user.storedPassword, user.description, user.userCode});
        // Unlike in create(), zero changed rows count as success, so a user without an employee
        // row can still be updated. The employee is found by the user code, which create() stored
        // as cEmployeeCode.
        return users >= 0 && m_connection.execute(
                                 QStringLiteral("UPDATE JqEmployee SET cName = ?, cModifyMan = ?, "
                                                "tModifyDate = ? WHERE ") +
                                     employeeMatches,
                                 QVariantList{user.userName, modifier, dateValue(today), user.userCode}) >= 0;
    });
}
