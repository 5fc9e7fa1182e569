// What the main frame asks of an information panel: refresh its list from the active drawing
// when its pane is shown, close when its pane is hidden, and report its own cancel (its close
// button or Esc), after which the frame clears the panel's flag. The panels' lists come with
// the design resource library; until then each call is only recorded.
#pragma once

#include "draw/dialogs/PanelCalls.h"

#include <functional>

class InformationPanel : public PanelCalls
{
public:
    // The panel's own refresh (RefreshList, RefreshAll or RefreshFromLayer).
    virtual void Refresh() = 0;
    virtual void ClosePanel() { Record(QStringLiteral("ClosePanel")); }
    // The panel's cancel: recorded, then the frame's handler runs.
    void OnCancel()
    {
        Record(QStringLiteral("OnCancel"));
        if (m_onCancel)
            m_onCancel();
    }

    std::function<void()> m_onCancel;

protected:
    ~InformationPanel() = default;
};
