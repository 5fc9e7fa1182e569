#pragma once

#include <QString>

// The texts of the user-interface components (the standard buttons of message boxes and
// dialogs, the edit menu of text fields), kept in cxResourceString.ini, section
// ResourceString, one key each, with the built-in Chinese text as default.

// Reads every key from the file in the folder (creating the file and writing every key
// back) and makes the components use the texts.
void LoadComponentTexts(const QString &languageFolder);
