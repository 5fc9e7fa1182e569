#pragma once
// The name and branch code of a user, as GetUserNameAndBranchCode reads them.
#include <QString>

struct ST_USERNAME_AND_BRANCHCODE
{
    QString cUserName;
    QString cBranchCode;
};
