// The stitch-line type tool: the drag-selected curves of a seam are chained, each gets a
// parallel copy on both sides at the typed distance (or the right click's distance from the
// first curve), and the sewing line type dialog says how each side is drawn (solid, dashed or
// zigzag); the first copies take its first line, the second copies its third. The seam itself
// stays as it is. One undo step.
#pragma once

#include "CZqCurveChainTool.h"
#include "CZqToolObject.h"
#include "ToolEntry.h"
#include "ToolMessage.h"

#include "SewLineChoice.h"

class CZqSewLineTypeTool : public CZqToolObject, public ToolMouseHandlers
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    static constexpr int kOpMode = 11115;

    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *) override {}
    int GetOpMode() const override { return kOpMode; }
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void HandleRButtonDown(unsigned flags, CZqPoint point) override;

    // The chain of the last gesture (emptied when the gesture ends).
    const CZqCurveChainTool &ChainTool() const { return m_Chain; }

private:
    void Reset();
    // Stops the gesture: the lists emptied, the selection cleared, the view refreshed.
    void Stop();
    // The stitch curve drawn as that line says, added to the layer.
    void AddStitch(CZqCurve curve, const SewLineChoice &line);

    CZqCurveChainTool m_Chain;
    QList<CZqCurve> m_Stitches;
};
