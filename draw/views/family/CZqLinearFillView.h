// The effect-fill view: a copy of the current fill for its engine, and the handle-drag flag
// that a right click flips while elements are dragged and the engine sets while it edits a
// region's handles; while it is set, moves do not reach the selection tool.
#pragma once

#include "CQoTableToolView.h"

class EffectFillSettings;

class CZqLinearFillView : public CQoTableToolView
{
    Q_OBJECT

public:
    CZqLinearFillView(CQoViewDocument *document, const ToolViewClass &viewClass, QWidget *parent = nullptr);

    void OnInitialUpdate() override;
    // The colour plate's gradient: mode and the two colours.
    void SetGradient(int mode, int first, int second);
    int GetEffectToggle() const { return m_nEffectToggle; }
    void SetEffectToggle(int toggle) { m_nEffectToggle = toggle; }
    EffectFillSettings *GetEffectTool() const;

protected:
    bool SelectionGateOpen() const override { return m_nEffectToggle == 0; }
    void OnEffectToggle() override;

private:
    int m_nFillColor;
    int m_nFillKind;
    int m_nEffectToggle = 0;
};
