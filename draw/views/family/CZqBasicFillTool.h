// The plain-colour fill engine, as far as its view reaches it: the colour and the colour texts
// it carries into the next fill region it makes.
#pragma once

#include "CZqSeamTool.h"

class CZqBasicFillTool : public CZqSeamTool
{
public:
    explicit CZqBasicFillTool(ToolCallTrace *trace)
        : CZqSeamTool(QStringLiteral("CZqBasicFillTool"), -1, trace)
    {
    }

    int m_nFillColor = 0;
    QString m_strColorName;
    QString m_strColorNo;
    QString m_strPantoneNo;
};
