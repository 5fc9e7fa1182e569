// A table tool view with the edit library's and the framework's tools over a layer without
// lines; the derived fixtures add their lines and show their view.
#pragma once

#include "EditTools.h"

#include "draw/views/tests/ToolViewFamilySupport.h"

// The view command that takes back the last undo step.
inline constexpr int EditUndoCommand = 32881;

inline ToolMakers EditAndFrameworkTools()
{
    ToolMakers makers;
    EditTools::RegisterTools(makers);
    ViewTools::RegisterTools(makers);
    return makers;
}

struct EditViewFixture : FamilyFixture
{
    EditViewFixture() : FamilyFixture(false, EditAndFrameworkTools()) {}
    int AddLine(double x1, double y1, double x2, double y2)
    {
        CZqCurve curve(1, 0, 1.0, 255);
        curve.SetIsDrawStaEndpt(0);
        curve.m_ptArray.append(CZqPoint(x1, y1, 0.0));
        curve.m_ptArray.append(CZqPoint(x2, y2, 0.0));
        return layer.AddCurve(curve);
    }
    // A right click away from the drawing.
    void RightClick()
    {
        Send(ToolMessage::RButtonDown, Device(-40, -40));
        Send(ToolMessage::RButtonUp, Device(-40, -40));
    }
    CZqCurve &Curve(int index) { return layer.GetCurveApt()[index]; }
};
