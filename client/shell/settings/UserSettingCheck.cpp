#include "UserSettingCheck.h"

UserSettingCheck::Result UserSettingCheck::checkCode(const Input &input)
{
    if (input.code.trimmed().isEmpty())
        return {0, Field::Code};
    if (input.code.size() > MaxCodeLength)
        return {1, Field::Code};
    return {};
}

UserSettingCheck::Result UserSettingCheck::checkRest(const Input &input)
{
    if (input.name.isEmpty())
        return {3, Field::Name};
    if (input.keepsPassword())
        return {};
    if (input.password.isEmpty())
        return {4, Field::Password};
    if (input.confirmation.isEmpty())
        return {5, Field::Confirmation};
    if (input.confirmation != input.password)
        return {6, Field::Confirmation};
    return {};
}
