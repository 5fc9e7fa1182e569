// The drawing program's own string table: the texts by number that the start, the login
// and the popups show when the language file has none.
#pragma once

#include <QHash>
#include <QString>

enum DrawStringId : int
{
    IDS_NOT_TBX_USER = 61518,
    IDS_LOGIN_REFUSED = 61519,
    IDS_DATABASE_LOGIN_FAILED = 61520,
    IDS_FILE_ERROR = 61521,
    IDS_USER_CODE_EMPTY = 61522,
    IDS_ADVANCED_SHOWN = 61715,
    IDS_ADVANCED_HIDDEN = 61716,
    IDS_OWNERSHIP = 62130,
    IDS_ABOUT = 62131,
    IDS_SESSION_BLOCK_FAILED = 62238,
    IDS_LOGIN_REFUSED_LOAD = 62266,
    IDS_NOT_ALONE = 62291,
    IDS_CONNECTION_SETTING_WRONG = 62303,
    IDS_NO_ACCOUNT_SET = 62304,
    IDS_NO_CLIENT_PROGRAM = 62309,
};

const QHash<int, QString> &DrawStringTable();
// Makes the table the program's string table of the texts by number.
void RegisterDrawStrings();
