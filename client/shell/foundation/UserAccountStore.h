#pragma once

#include "UserAccount.h"

#include <QDate>

#include <functional>

namespace qelvo::ado {
class Connection;
}

// The user rows of the main catalog: SysUserDef with its companion JqEmployee row. User
// codes are compared without regard to case. Failures give false (or -1) with the
// provider's error text in errorText().
class UserAccountStore
{
public:
    static constexpr const char *DefaultBranchCode = "{CA6BFF78-322C-4EA9-94AF-0BF243459C4E}";

    enum class Lookup
    {
        Found,
        Missing,
        Failed,
    };

    // What the user dialog saves; storedPassword is already in its stored form.
    struct Change
    {
        QString userCode;
        QString userName;
        QString storedPassword;
        QString description;
    };

    explicit UserAccountStore(qelvo::ado::Connection &connection);

    // The row of the code; a row whose code matches exactly wins over one that differs
    // in case only.
    Lookup find(const QString &userCode, UserAccount &account);
    // Rows whose code equals the code without regard to case; -1 on failure.
    int countWithCode(const QString &userCode);
    // Adds the user and its employee row (key employeeKey) in one transaction.
    bool create(const Change &user, const QString &employeeKey, const QString &maker, const QDate &today);
    // Changes name, password and remark of the user and the name of its employee row in
    // one transaction. An empty storedPassword keeps the stored one.
    bool update(const Change &user, const QString &modifier, const QDate &today);

    QString errorText() const { return m_error; }

private:
    bool fail();
    bool inTransaction(const std::function<bool()> &statements);

    qelvo::ado::Connection &m_connection;
    QString m_error;
};
