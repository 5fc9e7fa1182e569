#pragma once

#include <QString>

// The checks of the user dialog before it saves, in the dialog's order.
class UserSettingCheck
{
public:
    static constexpr int MaxCodeLength = 8;

    enum class Field
    {
        None,
        Code,
        Name,
        Password,
        Confirmation,
    };

    struct Input
    {
        QString code;
        QString name;
        QString password;
        QString confirmation;
        bool newUser = true;
        // Edited users keep their password when both password fields stay empty.
        bool keepsPassword() const { return !newUser && password.isEmpty() && confirmation.isEmpty(); }
    };

    struct Result
    {
        int message = -1; // the dialog's message index; -1 when the input passes
        Field focus = Field::None;
        bool passed() const { return message < 0; }
    };

    // The checks that need no database; the duplicate test comes between the code's and
    // the name's checks.
    static Result checkCode(const Input &input);
    static Result checkRest(const Input &input);
    static bool needsDuplicateCheck(const Input &input) { return input.newUser; }
    static constexpr int DuplicateMessage = 2;
};
