// The window messages a tool view routes to its tools, and the handler a tool object offers
// for them besides the virtual slots of the tool object base: its own handler, given the
// flags and the whole click point.
#pragma once

#include "kernel/CZqPoint.h"

#include <QString>

enum class ToolMessage
{
    LButtonDown,
    LButtonUp,
    MouseMove,
    RButtonDown,
    RButtonUp,
    LButtonDblClk,
    KeyDown,
    KeyUp,
    MouseWheel,
};

constexpr int kToolMessageCount = 9;

// "LButtonDown" and so on.
QString ToolMessageName(ToolMessage message);

class ToolOwnHandlers
{
public:
    virtual void HandleMessage(ToolMessage message, unsigned flags, CZqPoint point) = 0;

protected:
    ~ToolOwnHandlers() = default;
};

// Own handlers of the four mouse messages that most engines take: the message goes to the
// handler of its name, the others to none.
class ToolMouseHandlers : public ToolOwnHandlers
{
public:
    void HandleMessage(ToolMessage message, unsigned flags, CZqPoint point) override;

protected:
    ~ToolMouseHandlers() = default;

private:
    virtual void HandleLButtonDown(unsigned, CZqPoint) {}
    virtual void HandleLButtonUp(unsigned, CZqPoint) {}
    virtual void HandleMouseMove(unsigned, CZqPoint) {}
    virtual void HandleRButtonDown(unsigned, CZqPoint) {}
};
