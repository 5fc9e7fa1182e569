// The pocket tool: a box dragged in the drawing becomes the outline of a half trapezoid with
// optionally rounded far corners. While dragging, the box shows its four edges with their
// lengths; on release the half-trapezoid dialog opens with the box's sizes and the outline
// follows every change; OK adds it to the drawing as one undo step, Cancel adds nothing.
#pragma once

#include "PocketGeometry.h"
#include "ToolEntry.h"

#include "CZqToolObject.h"
#include "ToolLengthUnit.h"
#include "ToolMessage.h"

#include <QString>

class CZqZhNTixingTool : public CZqToolObject, public ToolMouseHandlers, public ToolLengthUnit
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    static constexpr int kOpMode = 11100;

    CZqZhNTixingTool();

    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *painter) override;
    int GetOpMode() const override { return kOpMode; }
    void SetLengthUnit(int unit) override { m_nUnit = unit; }
    int LengthUnit() const { return m_nUnit; }

    // Sizes back to 0, no outline, no anchor, texts "0".
    void Reset();
    // The outline for the anchor and the sizes as they stand; none when they fail the checks.
    void UpdateOutline();
    const HalfTrapezoid &Outline() const { return m_outline; }
    bool HasOutline() const { return m_outline.valid; }
    const CZqPoint &Anchor() const { return m_ptAnchor; }
    const CZqCurve &BoxEdge(int i) const { return m_box[i]; }

    // The dragged box's width and height in the current unit; "0" when idle.
    QString m_strWidth = QStringLiteral("0");
    QString m_strHeight = QStringLiteral("0");
    // Layer units; the dialog writes them.
    double m_dTop = 0.0;
    double m_dBottom = 0.0;
    double m_dHeight = 0.0;
    double m_dUpperRadius = 0.0;
    double m_dLowerRadius = 0.0;

private:
    void HandleLButtonDown(unsigned flags, CZqPoint point) override;
    void HandleMouseMove(unsigned flags, CZqPoint point) override;
    void HandleLButtonUp(unsigned flags, CZqPoint point) override;
    bool IsDragged() const;
    void Commit();

    int m_nUnit = 0;
    CZqPoint m_ptDown{0.0, 0.0, 0.0};
    CZqPoint m_ptCurrent{0.0, 0.0, 0.0};
    int m_bButtonDown = 0;
    CZqPoint m_ptAnchor;
    CZqCurve m_box[4] = {{2, 0, 1.0, 0}, {2, 0, 1.0, 0}, {2, 0, 1.0, 0}, {2, 0, 1.0, 0}};
    HalfTrapezoid m_outline;
};
