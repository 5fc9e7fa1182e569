/*
 * Keeps group containers as rows of one table and copies them out to folders on disk. A library
 * kind is turned into an SQL condition by RowsOf, and the lookups, updates, deletions and exports
 * by kind build on that text, so they agree on which rows belong to a kind. Storing goes through
 * an existence check, an insertion if needed and then a stream update. The functions share the
 * caller's data set and its single cursor, so a result has to be finished with before the next
 * statement runs.
 */
#include "FittingRecords.h"

#include "libs/sqldb/AfxProgram.h"
#include "libs/sqldb/CSQLDataSetBase.h"
#include "libs/sqldb/FileNameParts.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace FittingRecords {

namespace {

// The rows of a kind: every condition reads NULL as the empty text.
QString RowsOf(Kind kind)
{
    // The fastener condition also takes rows with an empty or NULL type, so an untyped "Draw" row
    // counts as a fastener. The conditions are joined by AND alone, which lets callers append
    // further AND terms without parentheses.
    switch (kind) {
    case Kind::Fastener:
        return QStringLiteral("COALESCE(cType, '') IN ('Fitting', '') AND COALESCE(cKind, '') = 'Draw'");
    case Kind::Accessory:
        return QStringLiteral("COALESCE(cType, '') = 'Accessory' AND COALESCE(cKind, '') = 'Draw'");
    case Kind::StyleTemplate:
        break;
    }
    return QStringLiteral("COALESCE(cType, '') = 'StyleTemplate' AND COALESCE(cKind, '') = 'Draw'");
}

// The type written into new rows. It has to satisfy the condition RowsOf gives for the same kind,
// otherwise StoreContainer would not find the row it has just inserted.
QString TypeOf(Kind kind)
{
    switch (kind) {
    case Kind::Fastener:
        return QStringLiteral("Fitting");
    case Kind::Accessory:
        return QStringLiteral("Accessory");
    case Kind::StyleTemplate:
        break;
    }
    return QStringLiteral("StyleTemplate");
}

// A failed insert is reported by the data set; the store then finds no row and stops.
void InsertRow(CSQLDataSetBase &data, Kind kind, const QString &name, const QString &category)
{
    // Only style templates carry a category, in cMoBanType; for the other kinds the category
    // argument is ignored.
    if (kind == Kind::StyleTemplate) {
        data.ExecSql(QStringLiteral("INSERT INTO TBX_Fittings (cName, cMoBanType, cType, cKind) "
                                    "VALUES (?, ?, 'StyleTemplate', 'Draw')"),
                     SqlParameters(QVariantList{name, category}));
        return;
    }
    data.ExecSql(QStringLiteral("INSERT INTO TBX_Fittings (cName, cType, cKind) VALUES (?, ?, 'Draw')"),
                 SqlParameters(QVariantList{name, TypeOf(kind)}));
}

} // namespace

// The result ends with a slash because AddMissingFiles joins folder and file name directly.
QString PartFolder(const QString &tail)
{
    return AfxGetFileAllPath() + QStringLiteral("part_dir") + tail + QLatin1Char('/');
}

bool Exists(CSQLDataSetBase &data, Kind kind, const QString &name)
{
    return data.DBIsHaveRecord(QStringLiteral("SELECT COUNT(*) AS num FROM TBX_Fittings WHERE ") +
                                   RowsOf(kind) + QStringLiteral(" AND COALESCE(cName, '') = ?"),
                               SqlParameters(QVariantList{name})) != 0;
}

void StoreContainer(CSQLDataSetBase &data, Kind kind, const QString &name, const QString &file,
                    const QString &category)
{
    const QString selection = QStringLiteral("SELECT * FROM TBX_Fittings WHERE ") + RowsOf(kind) +
                              QStringLiteral(" AND COALESCE(cName, '') = ?");
    // Two passes at most. With the row present, the first pass updates it and returns. With none,
    // the first pass inserts and the second finds the new row and fills iFile. If the insertion
    // failed, the second pass finds nothing and the loop ends without writing.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (Exists(data, kind, name)) {
            // An existing row gets only the new file; its category stays as it was, whatever the
            // caller passed.
            data.UpDateDBStreamFile(file, selection, QStringLiteral("iFile"),
                                    SqlParameters(QVariantList{name}));
            return;
        }
        if (attempt == 0)
            InsertRow(data, kind, name, category);
    }
}

QString Key(CSQLDataSetBase &data, Kind kind, const QString &name)
{
    QString key;
    if (!data.ExecSql(QStringLiteral("SELECT MID FROM TBX_Fittings WHERE ") + RowsOf(kind) +
                          QStringLiteral(" AND COALESCE(cName, '') = ? ORDER BY MID"),
                      SqlParameters(QVariantList{name})))
        return key;
    // The rows are sorted by MID, so the first one holds the lowest key.
    data.MoveFirst();
    if (!data.IsEof())
        key = data.GetFieldValue(QStringLiteral("MID"));
    data.Close();
    return key;
}

void DeleteGroup(CSQLDataSetBase &data, Kind kind, const QString &name, const QString &file)
{
    // The key has to be read before the rows go, since the links in JqComplexMat are found through
    // it and the name no longer leads to it afterwards.
    const QString key = Key(data, kind, name);
    if (key.isEmpty())
        return;
    data.ExecSql(QStringLiteral("DELETE FROM TBX_Fittings WHERE ") + RowsOf(kind) +
                     QStringLiteral(" AND COALESCE(cName, '') = ?"),
                 SqlParameters(QVariantList{name}));
    data.ExecSql(QStringLiteral("DELETE FROM JqComplexMat WHERE LID = ?"), SqlParameters(QVariantList{key}));
    QFile::remove(file);
}

QString DefaultTemplateType()
{
    // The same text stands as a literal in the query of StyleTemplateTypes; change both together,
    // or templates without a type will be listed under another name than the one given here.
    return QStringLiteral("<Default>");
}

QStringList StyleTemplateTypes(CSQLDataSetBase &data)
{
    QStringList types;
    if (!data.ExecSql(QStringLiteral("SELECT DISTINCT COALESCE(cMoBanType, '<Default>') AS cMoBanType FROM "
                                     "TBX_Fittings WHERE cKind = 'Draw' AND cType = 'StyleTemplate'")))
        return types;
    for (data.MoveFirst(); !data.IsEof(); data.MoveNext()) {
        const QString type = data.GetFieldValue(QStringLiteral("cMoBanType"));
        // DISTINCT leaves the treatment of letter case to the database, so it is settled here: of
        // "Modern" and "modern", the one read first is kept.
        if (!types.contains(type, Qt::CaseInsensitive))
            types.append(type);
    }
    data.Close();
    std::sort(types.begin(), types.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return types;
}

void RefillFolder(CSQLDataSetBase &data, Kind kind, const QString &folder)
{
    // Removes the whole folder, including subfolders and files that came from elsewhere, so groups
    // deleted from the table leave no file behind. The folder must exist again before the export
    // writes into it.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    data.ZokuReadDBStreamFiles(folder, QStringLiteral(".qoprt"),
                               QStringLiteral("SELECT cName, iFile FROM TBX_Fittings WHERE ") + RowsOf(kind) +
                                   QStringLiteral(" AND iFile IS NOT NULL"),
                               QStringLiteral("cName"), QStringLiteral("iFile"));
}

void AddMissingFiles(CSQLDataSetBase &data, Kind kind, const QString &folder)
{
    const QString rows = QStringLiteral("SELECT cName, iFile FROM TBX_Fittings WHERE ") + RowsOf(kind) +
                         QStringLiteral(" AND iFile IS NOT NULL");
    // The names are collected first because the export below runs on the same data set and would
    // replace the result this loop is walking through.
    QStringList missing;
    if (data.ExecSql(rows))
        for (; !data.IsEof(); data.MoveNext()) {
            const QString name = data.GetFieldValue(QStringLiteral("cName"));
            // The stored name is passed through outsideFileName before the check, since the file
            // on disk does not have to carry the name exactly as the row does. Only presence
            // counts; contents are not compared.
            if (!QFile::exists(folder + outsideFileName(name) + QStringLiteral(".qoprt")))
                missing << name;
        }
    data.Close();
    QDir().mkpath(folder);
    // One export for each missing name, so files already in the folder are not written again.
    for (const QString &name : missing)
        data.ZokuReadDBStreamFiles(folder, QStringLiteral(".qoprt"), rows + QStringLiteral(" AND cName = ?"),
                                   QStringLiteral("cName"), QStringLiteral("iFile"),
                                   SqlParameters(QVariantList{name}));
}

} // namespace FittingRecords
