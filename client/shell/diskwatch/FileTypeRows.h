#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace qelvo::ado {
class Connection;
}

// A type row (iType 0) as the file-type page shows and edits it.
struct FileTypeRow
{
    QString mid;
    QByteArray icon; // iIcon, a JPEG picture; empty when none
    bool check = false;
    QString name;
    QString fileType;
    QString memo;
    bool system = false;
};

// The writes of the settings centre's file-type page on FilePathExt: the type rows
// (iType 0) and the types enabled for one user (iType 4).
class FileTypeRows
{
public:
    explicit FileTypeRows(qelvo::ado::Connection &connection) : connection_(connection) {}

    // The stored cFileType values with the numbers of their catalogue display words.
    static const QList<std::pair<QString, int>> &TypeWords();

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

    // The type rows ordered by cFileType, then cName; false on a database failure.
    bool ReadTypes(QList<FileTypeRow> &rows);
    int CountTypes();
    // Stores the row (cName as its StoredName): inserted with the defaults of a new row by
    // maker, or updated.
    bool SaveType(const FileTypeRow &row, bool isNew, const QString &maker);
    bool StoreIcon(const QString &mid, const QByteArray &icon);

private:
    qelvo::ado::Connection &connection_;
};
