// The line property tool: a right click puts the line definition (from the line styles
// dialog, or the interval decoration built from the cut row) on the selected curves, and
// marks selected texts as user-set; one undo step. A click without movement also selects at
// the point.
#pragma once

#include "CZqToolObject.h"
#include "LineDefinition.h"
#include "ToolEntry.h"

#include <optional>

class CZqLinePropertyTool : public CZqToolObject
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    static constexpr int kOpMode = 11142;

    CZqLinePropertyTool();

    int Attach(CQoBaseView *view) override;
    int GetOpMode() const override { return kOpMode; }
    int OnRButtonDown(unsigned flags, ZQPOINT point) override;
    void OnLButtonDown(unsigned flags, ZQPOINT point) override;
    void OnLButtonUp(unsigned flags, ZQPOINT point) override;

    // The definition loaded at the last right click; none before one was ever loaded.
    const std::optional<LineDefinition> &Definition() const { return m_definition; }

    // Clears the twelve line states of an element (output, piece, symmetry, cut, topstitch).
    static void ResetLineStates(CZqBase &element);

private:
    void LoadDefinition();
    void TreatCurve(CZqCurve &curve);
    void ApplyKind(CZqBase &element, int value);
    void ApplyDefinition(CZqBase &element, int bit, int value) const;

    std::optional<LineDefinition> m_definition;
    CZqPoint m_down;
    CZqPoint m_up;
};
