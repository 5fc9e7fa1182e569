// The popups and small rules the rights dialogs share.
#pragma once

#include <QString>

// The application's popup with the texts of these numbers.
void ShowRightsPopup(int picture, int heading, int message, int caption);
// The error popup of a change the database did not store.
void ShowRightsNotStored();
// "1" or "0" of a flag, as the flag columns are written.
QString FlagText(int flag);
// Whether the code is the built-in administrator's, in any case.
bool IsAdministratorCode(const QString &code);
