// The topstitch view: a click takes the base view's snap point while the topstitch engine is
// in input mode 0 (no end correction).
#pragma once

#include "CQoTableToolView.h"
#include "ToolInputMode.h"

class CZqJiMingXianView : public CQoTableToolView
{
    Q_OBJECT

public:
    using CQoTableToolView::CQoTableToolView;

protected:
    int EngineInputMode() const override
    {
        const auto *tool = dynamic_cast<const ToolInputMode *>(MemberAs<CZqToolObject>(QStringLiteral("E")));
        return tool ? tool->InputMode() : 0;
    }
};
