#pragma once

#include <QString>

namespace qelvo::ado {

// The three catalogs of the shared database. Statements name a table of another catalog
// as "jqerppictur.Table" or "jqerpsys.Table"; main-catalog tables go unqualified.
class Catalogs
{
public:
    static constexpr const char *picture = "JQERPPICTUR";
    static constexpr const char *system = "jqerpsys";
    static constexpr const char *defaultAccountSet = "Brisk";
    static constexpr int maxNameLength = 63;

    // The schema (PostgreSQL) or attachment (SQLite) name of a catalog: its lower-case name.
    static QString schemaName(const QString &catalog) { return catalog.toLower(); }
    static bool isPicture(const QString &catalog)
    {
        return catalog.compare(QLatin1String(picture), Qt::CaseInsensitive) == 0;
    }
    static bool isSystem(const QString &catalog)
    {
        return catalog.compare(QLatin1String(system), Qt::CaseInsensitive) == 0;
    }
    // A catalog name becomes a file name and a schema name: letters, digits and _ only,
    // not starting with a digit, at most 63 characters.
    static bool isValidName(const QString &catalog);
    // "jqerppictur.JqPicture" for (picture, "JqPicture").
    static QString qualified(const QString &catalog, const QString &table)
    {
        return schemaName(catalog) + u'.' + table;
    }
};

} // namespace qelvo::ado
