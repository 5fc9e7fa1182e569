// The multi-label view: the multi-label engine, which holds its own label engine; Escape empties
// that engine's leader before the key goes on.
#pragma once

#include "CQoTableToolView.h"

class CZqMultiLabelView : public CQoTableToolView
{
    Q_OBJECT

public:
    CZqMultiLabelView(CQoViewDocument *document, const ToolViewClass &viewClass, QWidget *parent = nullptr);

protected:
    void OnViewSteps(ToolMessage message, unsigned flags, CZqPoint &p, unsigned key) override;
};
