/*
 * Clears the inner label's leader on Escape and takes no step for other messages.
 */
#include "CZqMultiLabelView.h"

#include "KeyCodes.h"
#include "LabelMarker.h"
#include "LabelTool.h"

CZqMultiLabelView::CZqMultiLabelView(CQoViewDocument *document, const ToolViewClass &viewClass,
                                     QWidget *parent)
    : CQoTableToolView(document, viewClass, parent)
{
}

void CZqMultiLabelView::OnViewSteps(ToolMessage message, unsigned, CZqPoint &, unsigned key)
{
    // The key has no effect here when the engine is absent or holds no label.
    if (message == ToolMessage::KeyDown && key == static_cast<unsigned>(VK_ESCAPE))
        if (auto *engine = MemberAs<LabelMarker>(QStringLiteral("E")); engine && engine->MemberLabel())
            engine->MemberLabel()->ClearLeader();
}
