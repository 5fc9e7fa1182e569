// A tool whose view asks it for its input mode before handing it a click: in mode 0 the view
// hands on the point the click snapped to instead of the mouse point.
#pragma once

class ToolInputMode
{
public:
    virtual int InputMode() const = 0;

protected:
    ~ToolInputMode() = default;
};
