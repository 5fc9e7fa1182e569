// The single-label view: the single-label engine and the label engine. The first click sets
// the object point, the second starts the label's leader, the third finishes the label at the
// height of the single-label engine's second point, whatever the mouse's y.
#pragma once

#include "CQoTableToolView.h"

class CZqSingleLabelView : public CQoTableToolView
{
    Q_OBJECT

public:
    CZqSingleLabelView(CQoViewDocument *document, const ToolViewClass &viewClass, QWidget *parent = nullptr);

    int m_nClickCount = -1;

protected:
    void OnViewSteps(ToolMessage message, unsigned flags, CZqPoint &p, unsigned key) override;

private:
    void ClickSteps(unsigned flags, const CZqPoint &p);
    double FixedHeight() const;
};
