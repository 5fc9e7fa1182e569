// The mirror view: its mirror tool sees every message before the base view's pre-translation.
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
};
