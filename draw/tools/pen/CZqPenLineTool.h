// The free pen's line tool: a left release on free space starts a line, left presses fix its
// points, the mouse drags its end and the right button stores it. A typed length in input
// field 1 makes the stored line exactly that long. Its context menu on a curve adds a point on
// the curve, a single-compass point at the radius of field 2 or the foot of a perpendicular.
// A line stored as drawn is wrapped into the layer's repeat frames.
#pragma once

#include "CZqToolObject.h"
#include "PenGeometry.h"
#include "ToolMessage.h"

#include "kernel/CZqCurve.h"
#include "kernel/CZqMeasure.h"
#include "kernel/ZqRecords.h"

#include <QList>

#include <functional>
#include <memory>

class CZqPenLineTool : public CZqToolObject, public ToolMouseHandlers
{
public:
    static constexpr int kOpMode = 11092;
    // The context menu "画线" and its commands, in mode order.
    static constexpr int kMenuNumber = 611;
    static constexpr int kAnyPointCommand = 33052;
    static constexpr int kSingleCompassCommand = 33053;
    static constexpr int kPerpendicularCommand = 33054;

    CZqPenLineTool();

    int GetOpMode() const override { return kOpMode; }
    void Draw(QPainter *painter) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

    void SetPen(ST_PEN_INFO pen);
    void OnLButtonUp(unsigned flags, CZqPoint point);
    void OnLButtonDown(unsigned flags, CZqPoint point);
    void OnMouseMove(unsigned flags, CZqPoint point);
    void OnRButtonDown(unsigned flags, CZqPoint point);
    void OnMenuCommand(int mode);
    // Where a command chosen in the context menu goes (the view's command handlers).
    void SetMenuCommandSink(std::function<void(int command)> sink) { m_menuCommandSink = std::move(sink); }
    // A curve stored as layer element id inside a repeat frame gets four copies in the
    // neighbouring tiles and a repeat record; one crossing a side once is cut there, its outer
    // part wrapped inwards, and both parts are wrapped in turn.
    void WrapIntoRepeatFrames(CZqCurve curve, int id);

    const CZqCurve &GetPenCurve() const { return penCurve; }
    CZqCurve &PenCurve() { return penCurve; }
    const QList<CZqCurve> &GetStartCurves() const { return startCurves; }
    int GetMenuMode() const { return menuMode; }
    int GetPlacingOption() const { return placingOption; }
    int GetMenuOption() const { return menuOption; }
    int placingForward = 1;

private:
    // The free pen's row calls the four handlers above as the tool's own.
    void HandleLButtonDown(unsigned flags, CZqPoint point) override { OnLButtonDown(flags, point); }
    void HandleLButtonUp(unsigned flags, CZqPoint point) override { OnLButtonUp(flags, point); }
    void HandleMouseMove(unsigned flags, CZqPoint point) override { OnMouseMove(flags, point); }
    void HandleRButtonDown(unsigned flags, CZqPoint point) override { OnRButtonDown(flags, point); }
    // The single-compass point for the radius typed in field 2, or none; shows 61475 once
    // per failing radius (queued, not inside a paint) and then resets field 2.
    PenGeometry::CompassPoint CompassForInput();
    void ClearCompassField();
    void StoreLine();
    void DrawLengthLabel(QPainter *painter, const CZqCurve &curve, const QString &text) const;

    int labelUnit = 0;
    int menuMode = -1;
    std::unique_ptr<CZqMeasure> measure;
    CZqPoint lastClick;
    CZqCurve compassCurve{2, 0, 1.0, 0};
    int placingOption = 0;
    CZqCurve penCurve{2, 0, 1.0, 0};
    QList<CZqCurve> startCurves;
    ST_PEN_INFO currentPen;
    QOELEMENTINFO menuCurveRef;
    int menuOption = 0;
    int f11Count = 0;
    // The radius for which box 61475 was last shown; 0 when none.
    double m_dFailedRadius = 0.0;
    std::function<void(int)> m_menuCommandSink;
};
