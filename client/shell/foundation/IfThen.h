#pragma once

#include <QString>

// Conditional values of the client's windows.
inline QString IfThenStr(bool flag, const QString &whenSet, const QString &whenNot)
{
    return flag ? whenSet : whenNot;
}

inline int IfThenInt(bool flag, int whenSet, int whenNot)
{
    return flag ? whenSet : whenNot;
}

inline bool IfThenBool(bool flag, bool whenSet, bool whenNot)
{
    return flag ? whenSet : whenNot;
}

// Visibility of a tool-bar item: callers pass Always when the user has the right bit.
enum class ItemVisibility
{
    Never,
    Always
};

inline ItemVisibility IfThenVisible(bool flag, ItemVisibility whenSet, ItemVisibility whenNot)
{
    return flag ? whenSet : whenNot;
}
