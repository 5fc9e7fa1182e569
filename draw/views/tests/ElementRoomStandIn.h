// The element-room engine of the line tool library as this library's tests see it (they link
// no tool library): a logging seam that keeps its flags and selected index. The engine's own
// tests drive the real one through the element-room view.
#pragma once

#include "CZqSeamTool.h"
#include "ElementRoomEngine.h"

class ElementRoomStandIn : public CZqSeamTool, public ElementRoomEngine
{
public:
    explicit ElementRoomStandIn(ToolCallTrace *trace)
        : CZqSeamTool(QStringLiteral("CZqElementRoomTool"), -1, trace)
    {
    }

    void SetPlacing(int placing) override { m_nPlacing = placing; }
    int IsPlacing() const override { return m_nPlacing; }
    void SetShowAllFrames(int show) override { m_nShowAllFrames = show; }
    int SelectedIndex() const override { return m_nSelected; }
    int IsSelected() const override { return m_nSelected >= 0; }
    void ForgetSelection() override { m_nSelected = -1; }
    void PressAt(unsigned flags, const CZqPoint &point) override
    {
        OnLButtonDown(flags, ZQPOINT{point.x, point.y, 0});
    }
    void MoveToBack() override { Log(QStringLiteral("MoveToBack")); }
    void MoveToFront() override { Log(QStringLiteral("MoveToFront")); }
    void MoveBackward() override { Log(QStringLiteral("MoveBackward")); }
    void MoveForward() override { Log(QStringLiteral("MoveForward")); }
    void ExtractOutline() override { Log(QStringLiteral("ExtractOutline")); }
    void ExtractSkeleton() override { Log(QStringLiteral("ExtractSkeleton")); }
    void RestorePicture() override { Log(QStringLiteral("RestorePicture")); }

    int m_nPlacing = 1;
    int m_nShowAllFrames = 0;
    int m_nSelected = -1;
};
