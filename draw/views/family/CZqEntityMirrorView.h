// The mirror view: its mirror tool sees every message before the base view's pre-translation,
// and Tab (held for picking the mirror line) stays in the view instead of moving the focus.
#pragma once

#include "CQoTableToolView.h"

class CZqEntityMirrorView : public CQoTableToolView
{
    Q_OBJECT

public:
    using CQoTableToolView::CQoTableToolView;

    bool PreTranslateMessage(WindowMessage *message) override
    {
        if (CZqToolObject *mirror = Member(QStringLiteral("E")))
            mirror->PreTranslateMessage(message);
        return CQoBaseView::PreTranslateMessage(message);
    }

protected:
    bool focusNextPrevChild(bool) override { return false; }
};
