#include "CZqBasicFillView.h"

#include "CQoViewHost.h"
#include "CZqBasicFillTool.h"

CZqBasicFillView::CZqBasicFillView(CQoViewDocument *document, const ToolViewClass &viewClass, QWidget *parent)
    : CQoTableToolView(document, viewClass, parent), m_nFillColor(CQoViewHost::Current().CurrentFillValue()),
      m_nFillKind(CQoViewHost::Current().CurrentFillKind())
{
}

void CZqBasicFillView::SetFillColor(int colour)
{
    m_nFillColor = colour;
    if (auto *tool = MemberAs<CZqBasicFillTool>(QStringLiteral("E")))
        tool->m_nFillColor = colour;
}

void CZqBasicFillView::SetColorName(const QString &name)
{
    if (auto *tool = MemberAs<CZqBasicFillTool>(QStringLiteral("E")))
        tool->m_strColorName = name;
}

void CZqBasicFillView::SetColorNo(const QString &number)
{
    if (auto *tool = MemberAs<CZqBasicFillTool>(QStringLiteral("E")))
        tool->m_strColorNo = number;
}

void CZqBasicFillView::SetPantoneNo(const QString &number)
{
    if (auto *tool = MemberAs<CZqBasicFillTool>(QStringLiteral("E")))
        tool->m_strPantoneNo = number;
}
