#pragma once

#include <QString>
#include <QVariantList>

// Openers of the sheet editor and of the lists of other areas around a template sheet or a
// stored file. A guard that refuses warns and stops the user's operation silently.

// Reads the sheet's numbers and opens it in the sheet editor; refuses an empty key or a
// sheet that is gone.
void GetTemplateSheetNumbers(const QString &sheetMID, int mode);
void ShowTemplateSheet(const QString &sheetMID, const QString &sheetNo, const QString &companyStyleNo,
                       int mode);

// The sync-state entries of the file or sheet, newest first; a warning when there are none.
void ShowSyncStateLog(const QString &mid);

// The typed, non-drawing files that the further condition selects: program text beginning
// with "AND" whose values are "?" placeholders bound from values. The chosen file is
// located in the data browser; a warning when no file is listed.
void ShowAssociatedFiles(const QString &condition, const QVariantList &values);

void ShowSelfPickWork();
void ShowFollowUpWork();
void ShowNoticeSettings();

// The cutting tables of the sheet, captioned "床次管理 - <sheet text>".
void OpenCuttingTables(const QString &sheetText, const QString &sheetKey);
