// An engine of a later subsystem, as far as its view reaches it: its class name, its operation
// mode, its own handlers and the tool object base's slots. Every call is logged to the view's
// call trace and has no other effect, so a view routes its events while the engine does
// nothing yet.
#pragma once

#include "CZqToolObject.h"
#include "ToolCallTrace.h"
#include "ToolLengthUnit.h"
#include "ToolMessage.h"

class CZqSeamTool : public CZqToolObject, public ToolOwnHandlers, public ToolLengthUnit
{
public:
    CZqSeamTool(const QString &toolClass, int opMode, ToolCallTrace *trace);

    const QString &ClassName() const { return m_strClass; }
    int GetOpMode() const override { return m_nOpMode; }

    // The own handler of a message ("CZqArrowTool::LButtonDown" in the trace): the three
    // below for their messages, the others logged only.
    void HandleMessage(ToolMessage message, unsigned flags, CZqPoint point) override;
    // Own handlers that engines with behaviour override; each logs its call first.
    virtual void HandleLButtonDown(unsigned flags, const CZqPoint &point);
    virtual void HandleMouseMove(unsigned flags, const CZqPoint &point);
    virtual void HandleRButtonDown(unsigned flags, const CZqPoint &point);

    // The slots ("CZqArrowTool::LButtonDown*" in the trace).
    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *painter) override;
    int OnRButtonDown(unsigned flags, ZQPOINT point) override;
    void OnLButtonDown(unsigned flags, ZQPOINT point) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void OnMouseMove(unsigned flags, ZQPOINT point) override;
    void OnLButtonDblClk(unsigned flags, ZQPOINT point) override;
    void OnLButtonUp(unsigned flags, ZQPOINT point) override;
    void OnRButtonUp(unsigned flags, ZQPOINT point) override;
    void OnKeyUp(unsigned key, unsigned repeat, unsigned flags) override;

    // The program's length unit, for the engines whose views copy it in.
    void SetLengthUnit(int unit) override { m_nLengthUnit = unit; }
    int m_nLengthUnit = 0;

protected:
    void Log(const QString &call, const CZqPoint &point = CZqPoint());

private:
    QString m_strClass;
    int m_nOpMode;
    ToolCallTrace *m_pTrace;
};
