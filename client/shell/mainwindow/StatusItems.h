#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>

class QComboBox;

// The status lists of the main window's file-type table: values, captions and image
// indexes of equal length, shown by the grids' picture combo columns.
struct FileTypeStatusLists
{
    QStringList FileExts;
    QStringList FileTypeCaptions;
    QList<int> FileIconIndexes;
};

struct StatusItem
{
    QVariant value;
    QString caption;
    int imageIndex = -1;
};

// One item per index of the lists, in order (as far as all three reach).
QList<StatusItem> StatusItemsOf(const FileTypeStatusLists &lists);

// Item data role of the image index in FillStatusComboItems.
constexpr int StatusImageIndexRole = Qt::UserRole + 301;

// Appends the status items to a combo box: caption as text, value as item data, image
// index under StatusImageIndexRole.
void FillStatusComboItems(QComboBox *combo, const FileTypeStatusLists &lists);
