// A pane bar that holds its panel as a member: the panel is made (a numbered dialog gets its
// window) and placed in the bar when the bar is made, and goes with the bar.
#pragma once

#include "CDockingPaneBar.h"

#include "draw/dialogs/CNumberedDialog.h"

#include <type_traits>
#include <utility>

template <typename Panel, typename Bar = CDockingPaneBar> class CPanelBar : public Bar
{
public:
    template <typename... BarArguments>
    explicit CPanelBar(BarArguments &&...arguments) : Bar(std::forward<BarArguments>(arguments)...)
    {
        if constexpr (std::is_base_of_v<CNumberedDialog, Panel>)
            m_panel.Create();
        this->SetPane(&m_panel);
    }

    Panel &panel() { return m_panel; }

private:
    Panel m_panel;
};
