#include "ToolMakers.h"

#include <algorithm>
#include <iterator>

bool ToolMakers::Add(const QString &toolClass, Maker maker, ToolFacts facts)
{
    if (toolClass.isEmpty() || !maker || m_makers.contains(toolClass))
        return false;
    m_makers.insert(toolClass, std::move(maker));
    m_facts.insert(toolClass, facts);
    return true;
}

const ToolFacts *ToolMakers::Facts(const QString &toolClass) const
{
    const auto found = m_facts.constFind(toolClass);
    return found == m_facts.constEnd() ? nullptr : &found.value();
}

bool ToolMakers::AddEntry(ToolEntry entry)
{
    const int number = entry.row.number;
    const auto later = std::find_if(m_entries.begin(), m_entries.end(),
                                    [number](const ToolEntry &added) { return added.row.number > number; });
    if (number >= 0 && later != m_entries.begin() && std::prev(later)->row.number == number)
        return false;
    for (PaletteEntry &cell : entry.cells)
        if (cell.tool < 0)
            cell.tool = number;
    for (PaneToolCommand &command : entry.paneCommands)
        if (command.tool < 0)
            command.tool = number;
    m_entries.insert(later, std::move(entry));
    return true;
}

std::unique_ptr<CZqToolObject> ToolMakers::Make(const QString &toolClass, ToolCallTrace *trace) const
{
    const auto found = m_makers.constFind(toolClass);
    return found == m_makers.constEnd() ? nullptr : found.value()(trace);
}

QStringList ToolMakers::Names() const
{
    QStringList names = m_makers.keys();
    names.sort();
    return names;
}
