#include "ToolViewClasses.h"

#include "CQoSelectPatternView.h"

void RegisterToolViewClasses(ViewRegistry &registry, const ToolViewTable &table)
{
    registry.Register(QStringLiteral("CQoBaseView"), QStringLiteral("CScrollView"),
                      ToolViewFactory<CQoBaseView>());
    if (!registry.HasFactory(QStringLiteral("CZqFreePenView")))
        registry.Register(QStringLiteral("CZqFreePenView"), QStringLiteral("CQoBaseView"),
                          ToolViewFactory<CQoSelectPatternView>());
    table.Register(registry);
}
