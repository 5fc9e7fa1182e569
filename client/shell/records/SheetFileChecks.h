#pragma once

#include <QString>

// Guards and lookups around a template sheet (JqTemplete) and the files bound to it
// (TBX_File rows whose LID is the sheet's MID). A guard that refuses warns and stops the
// user's operation silently.

// The condition on TBX_File rows (alias f) of pattern files: a stored kind other than
// "Draw" and an extension of the file type "Pattern".
QString PatternFileCondition();

// kind "Spec", "WorkUp" or "Pattern" (any case): refuses when the sheet has a file of it.
void ShowFilesOfKindForSheet(const QString &kind, const QString &sheetMID);

// The number of the user's sheets (or sheets without a man) without a pattern file;
// refuses when there is none.
int CountTemplatesWithoutFiles();

// The sheet's first pattern or grading file: its key and a short description; both empty
// when the sheet has none.
struct SheetPatternFile
{
    QString fileMID;
    QString text;
};
SheetPatternFile DescribeSheetPatternFile(const QString &sheetMID);

// The key of the sheet's drawing of that file type, or empty.
QString FindSheetDrawingOfType(const QString &fileType, const QString &sheetKey);
