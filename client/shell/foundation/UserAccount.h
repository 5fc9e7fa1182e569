#pragma once

#include <QString>

// One row of SysUserDef as the client reads it.
struct UserAccount
{
    QString userCode;
    QString userName;
    QString storedPassword;
    QString description;
    quint32 rights = 0; // iHelpUserRight, NULL read as 0
    quint32 areas = 0;  // iHelpUserTabRight, NULL read as 0
};
