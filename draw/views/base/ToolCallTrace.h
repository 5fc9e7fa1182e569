// The calls a tool view makes to its tool objects and to its base handlers, in order, with the
// point each call was given. Off until a test switches it on; seam engines log every handler
// they are called through, so a view's routing can be checked without the engines' effects.
#pragma once

#include "kernel/CZqPoint.h"

#include <QList>
#include <QString>
#include <QStringList>

class ToolCallTrace
{
public:
    struct Call
    {
        QString name;
        CZqPoint point;
    };

    void SetEnabled(bool on) { m_bEnabled = on; }
    bool IsEnabled() const { return m_bEnabled; }
    void Log(const QString &name, const CZqPoint &point = CZqPoint());
    // The overlay's drawing calls are logged only while asked for, as renders come at any time.
    void SetOverlayEnabled(bool on) { m_bOverlay = on; }
    bool IsOverlayEnabled() const { return m_bEnabled && m_bOverlay; }
    void LogOverlay(const QString &name);
    void Clear() { m_calls.clear(); }
    const QList<Call> &Calls() const { return m_calls; }
    QStringList Names() const;

private:
    bool m_bEnabled = false;
    bool m_bOverlay = false;
    QList<Call> m_calls;
};
