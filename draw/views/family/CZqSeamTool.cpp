/*
 * Logs each event an engine receives, under the engine's class name, and so gives derived engines
 * a base to build on. Events come in by two paths: HandleMessage sends a view's message to the
 * virtual own handlers, and the tool object slots are called directly. A trailing * in the trace
 * marks the slots. Overrides call the base version first to keep their log entry.
 */
#include "CZqSeamTool.h"

CZqSeamTool::CZqSeamTool(const QString &toolClass, int opMode, ToolCallTrace *trace)
    : m_strClass(toolClass), m_nOpMode(opMode), m_pTrace(trace)
{
}

void CZqSeamTool::Log(const QString &call, const CZqPoint &point)
{
    // The trace may be null. It is held as a plain pointer and not deleted here, so it must
    // outlive the engine. A call "FinishPending" from CZqMandiTool is logged as
    // "CZqMandiTool::FinishPending".
    if (m_pTrace && m_pTrace->IsEnabled())
        m_pTrace->Log(m_strClass + QStringLiteral("::") + call, point);
}

void CZqSeamTool::HandleMessage(ToolMessage message, unsigned flags, CZqPoint point)
{
    switch (message) {
    case ToolMessage::LButtonDown:
        HandleLButtonDown(flags, point);
        break;
    case ToolMessage::MouseMove:
        HandleMouseMove(flags, point);
        break;
    case ToolMessage::RButtonDown:
        HandleRButtonDown(flags, point);
        break;
    default:
        // Messages without an own handler end here, so a derived engine that needs one must
        // override HandleMessage or add a case.
        Log(ToolMessageName(message), point);
        break;
    }
}

void CZqSeamTool::HandleLButtonDown(unsigned, const CZqPoint &point)
{
    Log(ToolMessageName(ToolMessage::LButtonDown), point);
}

void CZqSeamTool::HandleMouseMove(unsigned, const CZqPoint &point)
{
    Log(ToolMessageName(ToolMessage::MouseMove), point);
}

void CZqSeamTool::HandleRButtonDown(unsigned, const CZqPoint &point)
{
    Log(ToolMessageName(ToolMessage::RButtonDown), point);
}

int CZqSeamTool::Attach(CQoBaseView *view)
{
    Log(QStringLiteral("Attach*"));
    return CZqToolObject::Attach(view);
}

void CZqSeamTool::Draw(QPainter *)
{
    // Painting has its own switch and log call, separate from the event log that Log writes.
    if (m_pTrace && m_pTrace->IsOverlayEnabled())
        m_pTrace->LogOverlay(m_strClass + QStringLiteral("::Draw*"));
}

int CZqSeamTool::OnRButtonDown(unsigned, ZQPOINT point)
{
    Log(QStringLiteral("RButtonDown*"), point);
    return 0;
}

void CZqSeamTool::OnLButtonDown(unsigned, ZQPOINT point)
{
    Log(QStringLiteral("LButtonDown*"), point);
}

void CZqSeamTool::OnKeyDown(unsigned, unsigned, unsigned)
{
    Log(QStringLiteral("KeyDown*"));
}

void CZqSeamTool::OnMouseMove(unsigned, ZQPOINT point)
{
    Log(QStringLiteral("MouseMove*"), point);
}

void CZqSeamTool::OnLButtonDblClk(unsigned, ZQPOINT point)
{
    Log(QStringLiteral("LButtonDblClk*"), point);
}

void CZqSeamTool::OnLButtonUp(unsigned, ZQPOINT point)
{
    Log(QStringLiteral("LButtonUp*"), point);
}

void CZqSeamTool::OnRButtonUp(unsigned, ZQPOINT point)
{
    Log(QStringLiteral("RButtonUp*"), point);
}

void CZqSeamTool::OnKeyUp(unsigned, unsigned, unsigned)
{
    Log(QStringLiteral("KeyUp*"));
}
