/*
 * Fills a view registry in three steps: the base view, a fallback for the free pen view, then the
 * table.
 */
#include "ToolViewClasses.h"

#include "CQoSelectPatternView.h"
#include "ToolViewTable.h"

void RegisterToolViewClasses(ViewRegistry &registry)
{
    registry.Register(QStringLiteral("CQoBaseView"), QStringLiteral("CScrollView"),
                      ToolViewFactory<CQoBaseView>());
    // A factory registered earlier under this name is kept.
    if (!registry.HasFactory(QStringLiteral("CZqFreePenView")))
        registry.Register(QStringLiteral("CZqFreePenView"), QStringLiteral("CQoBaseView"),
                          ToolViewFactory<CQoSelectPatternView>());
    RegisterToolViewTable(registry);
}
