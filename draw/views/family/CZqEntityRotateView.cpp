#include "CZqEntityRotateView.h"

#include "CQoViewHost.h"

CZqEntityRotateView::CZqEntityRotateView(CQoViewDocument *document, const ToolViewClass &viewClass,
                                         QWidget *parent)
    : CQoTableToolView(document, viewClass, parent)
{
    if (ToolInputFields *bar = Host().InputFields())
        bar->ShowInputFields(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"));
}
