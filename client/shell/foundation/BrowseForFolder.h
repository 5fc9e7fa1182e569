#pragma once

#include <QString>

class QWidget;

// The folder choice: a dialog with the caption title, starting in root when that folder
// exists (else the home folder), with folder preselected when it exists; a folder that
// does not exist is cleared first. OK: true and the chosen folder in folder; cancel: false.
bool BrowseForFolder(const QString &title, const QString &root, QString &folder, QWidget *owner = nullptr);
