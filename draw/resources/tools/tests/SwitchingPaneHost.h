#pragma once
// A program whose tool switch shows the fixture's view of the class at once, or refuses; the
// test hands it to the panes and hand-overs it drives.
#include "draw/views/base/PaneHost.h"
#include "draw/views/tests/ToolViewFamilySupport.h"

#include <QStringList>

struct SwitchingPaneHost : PaneHost
{
    explicit SwitchingPaneHost(FamilyFixture &fixture) : fixture(fixture) {}
    SwitchingPaneHost(const SwitchingPaneHost &) = delete;
    SwitchingPaneHost &operator=(const SwitchingPaneHost &) = delete;

    CQoBaseView *ActiveToolView() const override { return fixture.view.get(); }
    bool SwitchActiveToolView(const QString &viewClass) override
    {
        switches << viewClass;
        if (refuse)
            return false;
        if (fixture.view->GetViewClassName() != viewClass)
            fixture.Show(viewClass);
        return true;
    }

    FamilyFixture &fixture;
    bool refuse = false;
    QStringList switches;
};

// The same program with an active drawing, the fixture's layer, that can be switched off.
struct DrawingPaneHost : SwitchingPaneHost
{
    using SwitchingPaneHost::SwitchingPaneHost;
    std::optional<ActiveDrawingFacts> ActiveDrawing() const override
    {
        if (!drawingOpen)
            return std::nullopt;
        ActiveDrawingFacts facts;
        facts.layer = &fixture.layer;
        return facts;
    }
    bool drawingOpen = true;
};
