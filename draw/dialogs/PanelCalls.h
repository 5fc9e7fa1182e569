// The calls a library panel of the drawing program received, in order, for the panels whose
// behaviour comes with their own subsystem; window messages from their child windows
// (ControlNotifyEvent) are recorded as "message <number> <wParam>".
#pragma once

#include <QString>
#include <QStringList>

class QEvent;

class PanelCalls
{
public:
    const QStringList &Calls() const { return m_calls; }
    void ClearCalls() { m_calls.clear(); }

protected:
    ~PanelCalls() = default;
    void Record(const QString &call) { m_calls << call; }
    // True when event was a child's window message, which is then recorded.
    bool RecordNotify(QEvent *event);

private:
    QStringList m_calls;
};
