// The size-label view: the line-label engine, the label engine and the arrow engine.
// The first click starts the label and the leader, the second finishes the label and opens
// the text input dialog; until that dialog's OK or Cancel the view waits and ignores mouse
// and keys. Escape empties the three engines' curves. The end lines of the arrow engine go
// into the layer and out again by the dialog's end-lines box.
#pragma once

#include "CQoTableToolView.h"

class CZqLineLabelView : public CQoTableToolView
{
    Q_OBJECT

public:
    CZqLineLabelView(CQoViewDocument *document, const ToolViewClass &viewClass, QWidget *parent = nullptr);

    void OnInitialUpdate() override;
    // Non-zero: adds copies of the arrow engine's end lines to the layer; 0: removes the two
    // that the last such call added while they are still the layer's last two curves.
    void SetEndLines(int flag);
    // A size line of exactly two points goes into the layer with pen style 0 (a label's commit).
    void AddSizeLineCurve();
    // The label's curves still in the layer, newest first: those the arrow engine's last label
    // leader added, then the end lines the dialog's box added.
    QList<int> LabelCurveIds() const;

    int m_nClickCount = -1;
    int m_bWaiting = 0;

protected:
    bool IsWaiting() const override { return m_bWaiting != 0; }
    void OnViewSteps(ToolMessage message, unsigned flags, CZqPoint &p, unsigned key) override;

private:
    void ClickSteps(unsigned flags, const CZqPoint &p);
    void EscapeSteps();

    int m_endLineIds[2] = {-1, -1};
};
