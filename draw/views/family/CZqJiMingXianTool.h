// The topstitch engine, as far as its view reaches it: its input mode decides whether a click
// takes the snap point the base view holds.
#pragma once

#include "CZqSeamTool.h"

class CZqJiMingXianTool : public CZqSeamTool
{
public:
    explicit CZqJiMingXianTool(ToolCallTrace *trace)
        : CZqSeamTool(QStringLiteral("CZqJiMingXianTool"), 11102, trace)
    {
    }

    int m_nInputMode = 0;
};
