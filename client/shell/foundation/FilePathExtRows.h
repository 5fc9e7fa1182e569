#pragma once

#include <QString>
#include <QStringList>

namespace qelvo::ado {
class Connection;
}
class TSysMgr;

// Lookups on the rows of FilePathExt: the file type of an extension (iType 0), the types
// each user enabled (iType 4) and the single settings rows (iTypes 5 to 10). Extensions
// are passed with their dot. Database failures give the empty value; errorText() tells.
class FilePathExtRows
{
public:
    FilePathExtRows(qelvo::ado::Connection &connection, const TSysMgr &sysMgr);

    // The display word of the extension's type (catalogue texts 66, 67, 68, 69, 102).
    QString GetFileTypeOfExt(const QString &ext);
    bool IsPatternExt(const QString &ext);
    bool IsLayoutExt(const QString &ext);
    // The stored cFileType of the extension's row.
    QString GetFileTypeValue(const QString &ext);
    // "Totecraft" for .qof and .qom, "Mark" for plotter files, otherwise "Outer".
    QString FileKindOfExt(const QString &ext);
    // Appends the extensions with a type that the user enabled, in the server's order.
    void GetEnabledExtensions(QStringList &list, const QString &userCode);
    // b1 ... b15 of the iType 7 row (global), or b1 ... b15 and bCheck of the iType 5 row.
    // Any other column name is refused (false).
    bool ReadSystemFlag(const QString &column, bool global);
    // cSize of the first row of the iType; 0 without a row or value. ok is false when
    // cSize is not a whole number.
    int ReadSizeSettingRow(const QString &iTypeText, bool *ok = nullptr);
    // kind 0 attachment limit in KB (iType 6, default 20), 1 most sizes of a sheet
    // (iType 8, default 10), 2 picture limit in KB (iType 5, default 3); any other kind
    // gives the fallback.
    int GetSizeSetting(int kind, int fallback);

    QString errorText() const { return errorText_; }

private:
    QVariant scalar(const QString &sql, const QVariantList &parameters);

    qelvo::ado::Connection &connection_;
    const TSysMgr &sysMgr_;
    QString errorText_;
};
