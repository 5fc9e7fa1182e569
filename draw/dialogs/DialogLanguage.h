// The language texts of a dialog: its caption under the key of its own number and each
// numbered control's text under the control's number, in the section named by the dialog's
// number of the current language file. Controls without a number, controls whose text is
// empty and empty values keep their texts.
#pragma once

#include <QString>

class QWidget;

// False when the language file cannot be opened (every text stays).
bool LoadDialogLanguageTexts(QWidget &dialog, const QString &dialogId);
