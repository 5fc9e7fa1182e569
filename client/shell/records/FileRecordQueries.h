#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

class ClientDataSet;

// The history, picture and attachment selections of the data browser's rows, each opened
// into the caller's data set on the main connection (the picture catalog's tables by their
// qualified names). A database error stops the user's operation.

// The file's released versions (mode 0) or its change, print and grading backups (mode 1),
// newest first.
void OpenFileSlaveRows(const QString &fileKey, int mode, ClientDataSet &query);
// With the flag set: the pictures of the first basic style with the sheet's style number.
void OpenStylePictures(bool open, ClientDataSet &query, const QString &sheetKey);
// The sheet's attached files.
void OpenSheetAttachments(ClientDataSet &query, const QString &sheetKey);
// MID, iImage and iMinPicture of the TBX_File rows of the condition (a WHERE clause written
// by the program, its values bound from values).
void OpenFilePictures(ClientDataSet &query, const QString &condition, const QVariantList &values = {});
// The file rows of the condition, and the work-up guide of the first one: its own "WorkUp"
// labels and its sheet's labels, by iSerialNo.
void OpenFileWorkUpGuide(ClientDataSet &files, ClientDataSet &guide, const QString &condition,
                         const QVariantList &values = {});

// Fills list with the years (kind 1 files, kind 2 sheets) in which the user changed rows, or
// with the months "yyyy-MM" of the given year; ascending. Any other kind leaves it empty.
void ListFileDates(QStringList &list, int kind, const QString &year);
