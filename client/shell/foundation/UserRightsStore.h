#pragma once

#include <QList>
#include <QString>

namespace qelvo::ado {
class Connection;
}

// Reads and writes the rights words of one user row of SysUserDef by cUserCode; NULL
// words read as 0. Failures give false and leave the provider's text in the connection.
class UserRightsStore
{
public:
    explicit UserRightsStore(qelvo::ado::Connection &connection) : connection_(connection) {}

    struct Words
    {
        int rights = 0;
        int modules = 0;
    };
    struct User
    {
        QString code;
        QString name;
        QString remark;
    };
    // The users ordered by cUserCode; false on a database failure.
    bool ReadUsers(QList<User> &users);

    Words ReadWords(const QString &userCode);
    bool StoreRights(const QString &userCode, int rights);
    bool StoreModules(const QString &userCode, int modules);
    // Deletes the user's JqEmployee rows (cEmployeeCode = user code) and the user row.
    bool DeleteUser(const QString &userCode);

private:
    bool update(const QString &column, const QString &userCode, int value);

    qelvo::ado::Connection &connection_;
};
