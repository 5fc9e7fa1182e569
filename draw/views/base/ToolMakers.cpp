#include "ToolMakers.h"

bool ToolMakers::Add(const QString &toolClass, Maker maker)
{
    if (toolClass.isEmpty() || !maker || m_makers.contains(toolClass))
        return false;
    m_makers.insert(toolClass, std::move(maker));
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
