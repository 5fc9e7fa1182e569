// The language texts of a dialog: its caption under the key of its own number and each
// numbered control's text under the control's number, in the section named by the dialog's
// number of the current language file. Controls without a number and controls whose text is
// empty keep their texts; so do missing keys and empty values, unless the caller asks that
// they empty the text (as property pages translate themselves).
#pragma once

#include <QString>

class QWidget;

enum class MissingLanguageText
{
    Keep,
    Empty,
};

// False when the language file cannot be opened (every text stays).
bool LoadDialogLanguageTexts(QWidget &dialog, const QString &dialogId,
                             MissingLanguageText missing = MissingLanguageText::Keep);
// The same from another settings file: folder and name as CIniFile takes them (".ini" is
// appended to the name).
bool LoadDialogTextsFromFile(QWidget &dialog, const QString &folder, const QString &name,
                             const QString &dialogId,
                             MissingLanguageText missing = MissingLanguageText::Keep);
