#include "CZqMultiLabelView.h"

#include "CZqMultiLabelTool.h"
#include "KeyCodes.h"
#include "LabelTool.h"

CZqMultiLabelView::CZqMultiLabelView(CQoViewDocument *document, const ToolViewClass &viewClass,
                                     QWidget *parent)
    : CQoTableToolView(document, viewClass, parent)
{
    if (auto *engine = MemberAs<CZqMultiLabelTool>(QStringLiteral("E")); engine && viewClass.makers)
        engine->AdoptLabel(viewClass.makers->Make(QStringLiteral("CZqLabelTool"), &CallTrace()));
}

void CZqMultiLabelView::OnViewSteps(ToolMessage message, unsigned, CZqPoint &, unsigned key)
{
    if (message == ToolMessage::KeyDown && key == static_cast<unsigned>(VK_ESCAPE))
        if (auto *engine = MemberAs<CZqMultiLabelTool>(QStringLiteral("E")); engine && engine->Label())
            engine->Label()->ClearLeader();
}
