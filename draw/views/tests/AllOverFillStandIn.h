// The all-over fill engine as the view tests see it: a traced seam whose active and pending
// states the tests set, and which counts its commits.
#pragma once

#include "AllOverFillSettings.h"
#include "CZqSeamTool.h"

class AllOverFillStandIn : public CZqSeamTool, public AllOverFillSettings
{
public:
    explicit AllOverFillStandIn(ToolCallTrace *trace) : CZqSeamTool(QStringLiteral("CZqMandiTool"), -1, trace)
    {
    }

    int IsActive() const override { return active; }
    int HasPending() const override { return active && pending; }
    void Commit() override
    {
        ++commits;
        active = 0;
    }

    int active = 0;
    int pending = 0;
    int commits = 0;
};
