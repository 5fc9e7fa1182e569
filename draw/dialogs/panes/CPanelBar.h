// A pane bar that holds its panel as a member: the panel is made (a numbered dialog gets its
// window) and placed in the bar when the bar is made, and goes with the bar. A panel that
// reaches the program through the tool views' host, and the panes' host, is made over the
// hosts the bar is given before its own arguments.
#pragma once

#include "CDockingPaneBar.h"

#include "draw/dialogs/CNumberedDialog.h"

#include <type_traits>
#include <utility>

class CQoViewHost;
class PaneHost;

template <typename Panel, typename Bar = CDockingPaneBar> class CPanelBar : public Bar
{
public:
    template <typename... BarArguments>
    requires std::is_default_constructible_v<Panel>
    explicit CPanelBar(BarArguments &&...arguments) : Bar(std::forward<BarArguments>(arguments)...)
    {
        Place();
    }

    template <typename... BarArguments>
    requires std::is_constructible_v<Panel, CQoViewHost &>
    explicit CPanelBar(CQoViewHost &host, BarArguments &&...arguments)
        : Bar(std::forward<BarArguments>(arguments)...), m_panel(host)
    {
        Place();
    }

    template <typename... BarArguments>
    requires std::is_constructible_v<Panel, CQoViewHost &, PaneHost &>
    CPanelBar(CQoViewHost &host, PaneHost &panes, BarArguments &&...arguments)
        : Bar(std::forward<BarArguments>(arguments)...), m_panel(host, panes)
    {
        Place();
    }

    Panel &panel() { return m_panel; }

private:
    void Place()
    {
        if constexpr (std::is_base_of_v<CNumberedDialog, Panel>)
            m_panel.Create();
        this->SetPane(&m_panel);
    }

    Panel m_panel;
};
