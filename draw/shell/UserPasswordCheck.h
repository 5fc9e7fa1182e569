// The check of a user's password against the shared user table, as every start of the
// drawing program does it.
#pragma once

#include <QString>

#include <optional>

class CSQLDataSetBase;

// Whether SysUserDef has the user with that password (the stored form of StoredPassword).
bool CheckUserPassword(CSQLDataSetBase &dataSet, const QString &userCode, const QString &password);
// The form of the password that matches: as typed, else lower-cased (older stores hold that
// form); nothing when neither does.
std::optional<QString> MatchingPassword(CSQLDataSetBase &dataSet, const QString &userCode,
                                        const QString &typed);
