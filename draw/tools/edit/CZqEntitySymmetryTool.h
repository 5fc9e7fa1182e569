// The symmetry tool: a right click takes over the selection, a click on a curve mirrors it
// across the chord of that curve's ends (Shift: as copies; Ctrl: the result stays selected) and
// stores the step, also when the click found no curve to mirror across.
#pragma once

#include "CZqEntityMirrorTool.h"
#include "CZqToolObject.h"
#include "ToolEntry.h"

class CZqEntitySymmetryTool : public CZqToolObject
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    static constexpr int kOpMode = 11122;

    CZqEntitySymmetryTool();
    ~CZqEntitySymmetryTool() override;

    int Attach(CQoBaseView *view) override;
    int GetOpMode() const override { return kOpMode; }
    int OnRButtonDown(unsigned flags, ZQPOINT point) override;
    void OnLButtonDown(unsigned flags, ZQPOINT point) override;
    void OnLButtonUp(unsigned flags, ZQPOINT point) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void Reset();

    int IsActive() const { return m_bActive; }

private:
    CZqEntityMirrorTool m_mirror;
    int m_bActive = 0;
};
