#pragma once

#include <QString>

// The drawings of a template sheet: TBX_File rows with cType "Draw", the kind in cFileType and
// the sheet's key in LID. A refusal warns and stops the user's operation silently.

struct SheetNumbers
{
    QString key;
    QString sheetNo;
    QString styleNo;
};

// The sheet's key and numbers; refuses with missingText when the sheet is gone.
SheetNumbers ReadSheetNumbers(const QString &sheetKey, const QString &missingText);

// With no drawing of the kind, true. Otherwise asks whether to replace it: Yes copies the
// drawings into TBX_File_Slave and deletes them (one transaction) and gives true; Cancel false.
bool ConfirmReplaceSheetDrawing(const QString &kind, const QString &sheetKey);

// Inserts the sheet's new drawing row of the kind, without content, its pictures those of
// the sheet's style picture; the new row's key.
QString InsertSheetDrawing(const QString &kind, const SheetNumbers &sheet);

// Creates the kind's drawing of the sheet, replacing one that exists when the user agrees,
// and starts the drawing program on it.
void CreateSheetDrawing(const QString &kind, const QString &sheetKey);

// Creates the kind's drawing of the sheet from its drawing of the other kind (or with the
// style picture only, when it has none) and starts the drawing program on it. Refuses a
// sheet that has a drawing of the kind.
void OpenOrCreateDrawingFile(const QString &sheetKey, const QString &kind);
