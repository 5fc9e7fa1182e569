// The multi-label engine (op mode -1) with its inner label engine (a single label of a
// multi-label engine), as far as the multi-label view reaches it: the first left click of a
// label sets the inner engine's anchor and starts its leader, the second finishes the label and
// opens the text input dialog; a right click drops the label in progress. The view hands it
// the inner engine, made by class name.
#pragma once

#include "CZqSeamTool.h"

#include <memory>

class LabelTool;

class CZqMultiLabelTool : public CZqSeamTool
{
public:
    explicit CZqMultiLabelTool(ToolCallTrace *trace);
    ~CZqMultiLabelTool() override;

    // Takes the inner label engine; a tool without the label engine's face is refused.
    void AdoptLabel(std::unique_ptr<CZqToolObject> label);
    LabelTool *Label() const { return m_pLabel; }

    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *painter) override;
    void HandleLButtonDown(unsigned flags, const CZqPoint &point) override;
    void HandleRButtonDown(unsigned flags, const CZqPoint &point) override;

private:
    std::unique_ptr<CZqToolObject> m_label;
    LabelTool *m_pLabel = nullptr;
    int m_nClicks = 0;
};
