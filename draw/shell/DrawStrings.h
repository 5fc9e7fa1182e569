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
    IDS_POPUP_TITLE = 61491,
    IDS_BLANK_DOCUMENT = 61594,
    IDS_CLOSE_QUESTION_START = 61598,
    IDS_CLOSE_QUESTION_END = 61599,
    IDS_SAVE_DONE = 61600,
    IDS_POPUP_CAPTION = 61601,
    IDS_SAVE_NOT_PERMITTED = 61616,
    IDS_PUBLISHED_NOT_SAVED = 61617,
    IDS_AUDITED_NOT_SAVED = 61618,
    IDS_NO_SUCH_RECORD = 61619,
    IDS_UNCHANGED_NOT_SAVED = 61944,
    IDS_STATE_AUDITED = 62067,
    IDS_STATE_PUBLISHED = 62068,
    IDS_STATE_IN_PROGRESS = 62069,
    IDS_STATE_NOT_STARTED = 62070,
    IDS_SAVE_PUBLISHED = 62139,
    IDS_SAVE_AUDITED = 62140,
    IDS_SAVE_PRINTED = 62141,
};

const QHash<int, QString> &DrawStringTable();
// Makes the table the program's string table of the texts by number.
void RegisterDrawStrings();
