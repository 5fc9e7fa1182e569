#pragma once

#include <QList>
#include <QPixmap>
#include <QStringList>

class FilePathExtRows;
class TSysMgr;

namespace qelvo::ado {
class Connection;
}

// The file types the user enabled, as the client's lists show them: six parallel arrays
// (entry 0 is the drawing file ".qod") and the icon lists they index.
class FileTypeTable
{
public:
    // Rebuilds the table from the type rows of FilePathExt that the user (cLogUser)
    // enabled; the type pictures are written into <program folder>TempFolder/Pic/.
    void Build(qelvo::ado::Connection &connection, const TSysMgr &sysMgr, const QString &programFolder,
               const QString &user);

    QStringList FileExts;
    QStringList FileTypeCaptions;
    QList<int> FileIconIndexes;
    QList<bool> FileIsPattern;
    QStringList MarkerExts;
    QList<int> MarkerIconIndexes;

    // 24-pixel icons, 20-pixel tree icons and 16-pixel marker menu icons.
    QList<QPixmap> ImgLst_Icon;
    QList<QPixmap> ImgLst_Tree_CAD;
    QList<QPixmap> imlPouMenu;

private:
    void clear();
};
