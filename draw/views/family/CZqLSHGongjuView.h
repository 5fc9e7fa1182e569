// The local-stretch view: the base view's pre-translation (its Alt keys and the built-in
// tools') does not run while it is active.
#pragma once

#include "CQoTableToolView.h"

class CZqLSHGongjuView : public CQoTableToolView
{
    Q_OBJECT

public:
    using CQoTableToolView::CQoTableToolView;

    bool PreTranslateMessage(WindowMessage *) override { return false; }
};
