// The object-label view: the label engine alone. The first left click after the view's start,
// a right click or Escape sets the engine's object point; the right click finishes the label.
#pragma once

#include "CQoTableToolView.h"

class CZqObjectLabelView : public CQoTableToolView
{
    Q_OBJECT

public:
    CZqObjectLabelView(CQoViewDocument *document, const ToolViewClass &viewClass, QWidget *parent = nullptr);

    unsigned char m_bFirstClick = 1;

protected:
    void OnViewSteps(ToolMessage message, unsigned flags, CZqPoint &p, unsigned key) override;
};
