#pragma once

#include "UserAccount.h"

class StoredPassword;
class UserAccountStore;

// The checks of a login: name and password filled in, the user known, the password
// right by the stored-password scheme.
class LoginCheck
{
public:
    enum class Outcome
    {
        Accepted,
        NameEmpty,
        PasswordEmpty,
        UnknownUser,
        WrongPassword,
        DatabaseFailed,
    };

    struct Result
    {
        Outcome outcome = Outcome::DatabaseFailed;
        UserAccount account; // the user's row when accepted
        QString errorText;   // the provider's text when the database failed
    };

    // The login window's message for an outcome; -1 when it has none.
    static int messageIndex(Outcome outcome);
    // Accepted when both are filled in; blanks around the password do not count.
    static Outcome filled(const QString &loginName, const QString &password);
    // password: as typed; blanks around it do not count.
    static Result check(const QString &loginName, const QString &password, UserAccountStore &store,
                        const StoredPassword &passwords);
};
