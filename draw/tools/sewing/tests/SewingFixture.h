// A tool view of the sewing tools over an empty layer, with the real engines of this library,
// the framework's tools and the main frame's input bar; messages go in as window events.
#pragma once

#include "SewingTools.h"

#include "CZhiNengInPutDlg.h"
#include "draw/dialogs/ControlId.h"
#include "draw/views/tests/ToolViewFamilySupport.h"

#include <QRadioButton>

inline ToolMakers SewingAndFrameworkTools()
{
    ToolMakers makers;
    SewingTools::RegisterTools(makers);
    ViewTools::RegisterTools(makers);
    return makers;
}

struct SewingFixture : FamilyFixture
{
    static constexpr int kUndo = 32881;
    static constexpr int kRedo = 32882;

    SewingFixture() : FamilyFixture(false, SewingAndFrameworkTools())
    {
        host.inputBar = &bar;
        host.OpMode().pressFrame = 0;
    }
    // A polyline of the layer, stored as the drawing's last snapshot.
    int AddLine(const QList<QPointF> &points, int style = 1)
    {
        CZqCurve curve(style, 0, 1.0, 0);
        for (const QPointF &p : points)
            curve.m_ptArray.append(CZqPoint(p.x(), p.y(), 0.0));
        const int id = layer.AddCurve(curve);
        layer.DaoSaveTempFile();
        return id;
    }
    CZqCurve *Curve(int id) { return layer.GetCurveByInfo(id, 1, -1); }
    // Checks the input bar's mode A (0) or B (1).
    void CheckMode(int mode)
    {
        const int ids[] = {1013, 1017, 1019};
        qobject_cast<QRadioButton *>(FindControl(&bar, ids[mode]))->setChecked(true);
    }
    void Click(double x, double y, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Send(ToolMessage::LButtonDown, Device(x, y), modifiers);
        Send(ToolMessage::LButtonUp, Device(x, y), modifiers);
    }
    void RightClick(double x, double y)
    {
        Send(ToolMessage::RButtonDown, Device(x, y));
        Send(ToolMessage::RButtonUp, Device(x, y));
    }
    // A rubber box with the left button from one corner to the other.
    void Box(double x0, double y0, double x1, double y1)
    {
        Send(ToolMessage::LButtonDown, Device(x0, y0));
        // The rubber box starts at the first move, so that comes right beside the press.
        Send(ToolMessage::MouseMove, Device(x0 + 0.5, y0 + 0.5), Qt::NoModifier, Qt::LeftButton);
        Send(ToolMessage::MouseMove, Device(x1, y1), Qt::NoModifier, Qt::LeftButton);
        Send(ToolMessage::LButtonUp, Device(x1, y1));
    }
    // The drawing's bytes with no selection.
    QByteArray Bytes()
    {
        layer.OnClsState(0);
        return layer.ToQodBytes();
    }

    CZhiNengInPutDlg bar{host};
};
