// The tool views over a small layer as the program makes them for this library: the line tool
// library's engines registered first, the framework's tools after them.
#pragma once

#include "CZqLabelTool.h"
#include "LineTools.h"

#include "CTextInputDlg.h"

#include "draw/views/tests/ToolViewFamilySupport.h"

inline ToolMakers LineAndFrameworkTools()
{
    ToolMakers makers;
    LineTools::RegisterTools(makers);
    ViewTools::RegisterTools(makers);
    return makers;
}

// Draws a two-point leader with the label engine and right-clicks: the text input dialog that
// opened, or null.
inline CTextInputDlg *PlaceLabel(CZqLabelTool &label, const CZqPoint &from, const CZqPoint &to)
{
    label.OnLButtonDown(0, ZQPOINT{from.x, from.y, 0.0});
    label.OnLButtonDown(0, ZQPOINT{to.x, to.y, 0.0});
    if (!label.FinishLabel(0, to))
        return nullptr;
    return qobject_cast<CTextInputDlg *>(CQoViewHost::Current().TextSettings().openDialog.data());
}
