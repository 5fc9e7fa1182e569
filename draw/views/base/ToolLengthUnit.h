// An engine that works in the program's length unit: its view copies the unit in where its
// steps say so (before a press, or with every overlay).
#pragma once

class ToolLengthUnit
{
public:
    virtual void SetLengthUnit(int unit) = 0;

protected:
    ~ToolLengthUnit() = default;
};
