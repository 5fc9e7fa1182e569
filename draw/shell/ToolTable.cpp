/*
 * Answers lookups by tool number or view class with a linear walk over the registered tools, the
 * first match winning. Callers get pointers to rows they do not own.
 */
#include "ToolTable.h"

#include "ProgramTools.h"

namespace {

const ToolEntry *EntryOfViewClass(const QString &viewClass)
{
    // Entries without a view class are skipped; otherwise an empty name would match them.
    for (const ToolEntry &entry : ProgramToolViews().Makers().Entries())
        if (entry.row.viewClass && viewClass == QLatin1String(entry.row.viewClass))
            return &entry;
    return nullptr;
}

} // namespace

const ToolRow *ToolTable::Find(int number)
{
    if (number < 0)
        return nullptr;
    for (const ToolEntry &entry : ProgramToolViews().Makers().Entries())
        if (entry.row.number == number)
            return &entry.row;
    return nullptr;
}

const ToolRow *ToolTable::FindByViewClass(const QString &viewClass)
{
    const ToolEntry *entry = EntryOfViewClass(viewClass);
    return entry ? &entry->row : nullptr;
}

int ToolTable::CommandOfViewClass(const QString &viewClass)
{
    const ToolEntry *entry = EntryOfViewClass(viewClass);
    return entry ? entry->currentCommand : 0;
}
