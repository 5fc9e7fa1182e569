#pragma once

#include <QString>

class ClientDataSet;

// Edits around the data browser's rows that the user starts from a template sheet or a
// file's history. A refusal warns and stops the user's operation silently.

// The remark editor over text, with the user's recent values of the column as its pick
// list: over the picture catalog (flag set) the ten newest non-empty values by cModifyMan,
// else up to ten distinct non-empty values of the table's non-drawing rows. On OK the
// edited text replaces text; true then. Table and column are names of the program.
bool EditRemarkText(bool pictureCatalog, const QString &table, const QString &column, QString &text);

// Opens the sheet of the data set's current row in the sheet editor for changes, after the
// checks: a row being edited stops silently; no row, a deleted sheet, a sheet locked for
// audit or another user's sheet without the rights to it is refused.
void EditTemplateSheet(const ClientDataSet &dataSet);

// Stores a picture the user chooses as the sheet's product picture (replacing one that
// exists when the user agrees), with its reduced copy as the thumbnail.
void SetSheetProductPicture(const QString &sheetKey);
