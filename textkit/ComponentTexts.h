#pragma once

#include <QString>

// The texts of the user-interface components, kept in cxResourceString.ini (section
// ResourceString, one key per row of the component text table, defaults the built-in
// texts). Applied texts reach Qt's own widgets through the component translator and the
// suite's widgets through ComponentTexts::text.
class ComponentTexts
{
public:
    // The text in use for an identifier: the loaded text of an applied row, else the
    // built-in text; empty for an identifier the table does not know.
    static QString text(const QString &identifier);
};

// The folder of the component text file under a program folder: its language folder.
QString ComponentTextFolder(const QString &programFolder);

// Reads every key of the table from the file in the folder in one pass, writes back the
// keys that were missing (a new file in the ANSI code page), and applies the texts.
void LoadComponentTexts(const QString &languageFolder);

// Applies the texts of the file in the folder, the built-in texts for the keys it lacks
// (all of them when there is no file), and writes nothing: for the programs that show the
// components beside the client, which keeps the file.
void ApplyComponentTexts(const QString &languageFolder);
