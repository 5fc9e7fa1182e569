#pragma once

#include <QString>
#include <QStringList>

namespace qelvo::ado {
class Connection;
}

// The writes of the settings centre's file-type page on FilePathExt: the type rows
// (iType 0) and the types enabled for one user (iType 4).
class FileTypeRows
{
public:
    explicit FileTypeRows(qelvo::ado::Connection &connection) : connection_(connection) {}

    // The key of a typed extension: trimmed, lower case, with a leading dot.
    static QString ExtensionKey(const QString &typed);
    // The stored cName of a typed extension: trimmed, case kept, with a leading dot.
    static QString StoredName(const QString &typed);

    // Opening the page: clears bCheck and cTemplateName on all type rows, then ticks the
    // rows that the user enabled.
    bool OpenForUser(const QString &user);
    // Leaving the page: the user's enabling rows become exactly the given type rows.
    bool StoreEnabled(const QString &user, const QStringList &typeMids);

    // The window text refusing the save of a type row (28 no extension, 29 another row
    // has the extension, 30 no type), or 0.
    int SaveRefusal(const QString &mid, const QString &typed, const QString &fileType);
    // Whether a type row with the extension exists, compared by its key.
    bool HasExtension(const QString &extension);
    // Appends a type row with the defaults of a new row and the given cName.
    bool AppendType(const QString &name, const QString &fileType, const QString &maker);
    // Deletes a type row with its kind-3 and kind-4 rows; a row with bSys gives text 60.
    int DeleteType(const QString &mid);
    // Adds a row for each dropped file whose extension has no type row yet; the added
    // extensions in order.
    QStringList AddDroppedFiles(const QStringList &files, const QString &maker);

private:
    qelvo::ado::Connection &connection_;
};
