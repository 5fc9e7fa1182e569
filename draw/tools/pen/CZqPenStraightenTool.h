// The straighten tool: with 2 typed in the input bar's second field, a left press replaces the
// right-picked curve by the straight line between its ends, as one undo step; a curve of fewer
// than three points only clears the bar and the measuring marks. The free pen holds it without
// attaching it, so in the free pen it never runs.
#pragma once

#include "CZqToolObject.h"

class CZqPenStraightenTool : public CZqToolObject
{
public:
    static constexpr int kOpMode = 11143;

    int Attach(CQoBaseView *view) override;
    int GetOpMode() const override { return kOpMode; }
    void OnLButtonDown(unsigned flags, ZQPOINT point) override;

private:
    void ClearInputFields();

    CZqCurve m_work{2, 0, 1, 0};
};
