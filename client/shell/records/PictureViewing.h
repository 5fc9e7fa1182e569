#pragma once

#include <QString>

// Stored pictures shown in the picture viewer or saved to a folder.

// The row of table with that MID: its column field in the viewer. table "JqErpPictur.dbo.JqPicture"
// (any case) is read on the picture connection, any other on the main one; both come from
// the program.
void ShowBlobPicture(const QString &mid, const QString &caption, const QString &table, const QString &field);

// isFile: the preview picture of the stored file mid; otherwise the pictures of the sheet
// mid in the picture catalog. A warning when there is none.
void ShowPreviewPicture(const QString &mid, bool isFile);

// Writes the JqPicture row's picture into the folder as its picture name with the format's
// extension; name receives the file name. False (after a warning for a missing picture) when
// nothing was written; formats other than JPEG, PNG, BMP and EMF are not saved.
bool SavePictureToFile(const QString &folder, const QString &pictureMID, QString &name);

// Asks for a folder, saves the picture there and offers to open the folder.
void DownloadToChosenFolder(const QString &pictureMID, QString name, const QString &caption);
