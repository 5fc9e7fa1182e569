// The topstitch view: a click takes the base view's snap point while the topstitch engine is
// in input mode 0.
#pragma once

#include "CQoTableToolView.h"
#include "CZqJiMingXianTool.h"

class CZqJiMingXianView : public CQoTableToolView
{
    Q_OBJECT

public:
    using CQoTableToolView::CQoTableToolView;

protected:
    int EngineInputMode() const override
    {
        const auto *tool = MemberAs<CZqJiMingXianTool>(QStringLiteral("E"));
        return tool ? tool->m_nInputMode : 0;
    }
};
