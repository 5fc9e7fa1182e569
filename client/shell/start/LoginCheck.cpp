#include "LoginCheck.h"

#include "UserAccountStore.h"
#include "platform/StoredPassword.h"

int LoginCheck::messageIndex(Outcome outcome)
{
    switch (outcome) {
    case Outcome::NameEmpty:
        return 2;
    case Outcome::PasswordEmpty:
        return 3;
    case Outcome::UnknownUser:
        return 5;
    case Outcome::WrongPassword:
        return 6;
    case Outcome::Accepted:
    case Outcome::DatabaseFailed:
        break;
    }
    return -1;
}

LoginCheck::Outcome LoginCheck::filled(const QString &loginName, const QString &password)
{
    if (loginName.isEmpty())
        return Outcome::NameEmpty;
    if (password.trimmed().isEmpty())
        return Outcome::PasswordEmpty;
    return Outcome::Accepted;
}

LoginCheck::Result LoginCheck::check(const QString &loginName, const QString &password,
                                     UserAccountStore &store, const StoredPassword &passwords)
{
    Result result;
    result.outcome = filled(loginName, password);
    if (result.outcome != Outcome::Accepted)
        return result;
    const QString trimmed = password.trimmed();
    switch (store.find(loginName, result.account)) {
    case UserAccountStore::Lookup::Failed:
        result.outcome = Outcome::DatabaseFailed;
        result.errorText = store.errorText();
        return result;
    case UserAccountStore::Lookup::Missing:
        result.outcome = Outcome::UnknownUser;
        return result;
    case UserAccountStore::Lookup::Found:
        break;
    }
    result.outcome = passwords.check(result.account.userCode, trimmed, result.account.storedPassword)
                         ? Outcome::Accepted
                         : Outcome::WrongPassword;
    return result;
}
