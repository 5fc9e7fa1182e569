/*
 * Records calls in order while enabled; an overlay call needs both switches on, because it goes
 * through Log as well.
 */
#include "ToolCallTrace.h"

void ToolCallTrace::Log(const QString &name, const CZqPoint &point)
{
    if (m_bEnabled)
        m_calls.append({name, point});
}

QStringList ToolCallTrace::Names() const
{
    QStringList names;
    for (const Call &call : m_calls)
        names << call.name;
    return names;
}

void ToolCallTrace::LogOverlay(const QString &name)
{
    if (m_bOverlay)
        Log(name);
}
