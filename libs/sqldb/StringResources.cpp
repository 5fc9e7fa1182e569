/*
 * Looks a number up in the program's table, then in the library tables, then in the built-in
 * texts, and stops at the first hit. A program can thus replace any built-in text by registering
 * the same number.
 */
#include "StringResources.h"

namespace {

const QHash<int, QString> &ownTable()
{
    static const QHash<int, QString> table = {
        {IDS_ERROR_DISPLAY, QStringLiteral("ERROR DISPLAY")},
        {IDS_DELETE_WARNING, QStringLiteral("DELETE WARNING")},
        {IDS_PIN_ERROR, QStringLiteral("PIN ERROR")},
        {IDS_OTHER_FITTINGS, QStringLiteral("其他配件")},
        {IDS_OUTER_PIECE, QStringLiteral("外裁片")},
    };
    return table;
}

} // namespace

StringResources::StringResources() = default;

StringResources &StringResources::instance()
{
    static StringResources resources;
    return resources;
}

void StringResources::setProgramTable(const QHash<int, QString> &table)
{
    // Replaces the whole earlier program table, while library tables add up.
    m_program = table;
}

void StringResources::addLibraryTable(const QHash<int, QString> &table)
{
    // The order of registration decides: of two libraries with the same number, the earlier one
    // wins.
    m_libraries.append(table);
}

QString StringResources::text(int id) const
{
    // Compares iterators rather than texts, so an entry with an empty text still ends the search.
    if (const auto found = m_program.constFind(id); found != m_program.constEnd())
        return *found;
    for (const QHash<int, QString> &table : m_libraries) {
        if (const auto found = table.constFind(id); found != table.constEnd())
            return *found;
    }
    return ownTable().value(id);
}
