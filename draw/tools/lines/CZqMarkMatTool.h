// The material mark: a left click marks a point, the right click opens the material
// information dialog and, on "确定", stores a mark at the right-click point: a fill region
// without outline that carries the material record, one undo step.
#pragma once

#include "CZqToolObject.h"
#include "ToolEntry.h"
#include "ToolMessage.h"

#include "kernel/FillColorRegion.h"

class CMaterialInfoDlg;

class CZqMarkMatTool : public CZqToolObject, public ToolMouseHandlers
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    static constexpr int kOpMode = 11092;

    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *painter) override;
    int GetOpMode() const override { return kOpMode; }

    void HandleLButtonDown(unsigned flags, CZqPoint point) override;
    void HandleRButtonDown(unsigned flags, CZqPoint point) override;

    // The mark of a confirmed dialog at the point: kind 2, no outline, material flag 1, the
    // dialog's record with a new identity (member 2) and its eight texts (members 5, 39-45).
    static FillColorRegion MakeMark(const CZqPoint &at, const CMaterialInfoDlg &dialog);
    const CZqPoint &Marker() const { return m_Marker; }

private:
    CZqPoint m_Marker;
};
