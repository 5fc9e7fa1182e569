#include "CZqBasicFillView.h"

#include "CQoViewHost.h"
#include "FillToolSettings.h"

CZqBasicFillView::CZqBasicFillView(CQoViewDocument *document, const ToolViewClass &viewClass, QWidget *parent)
    : CQoTableToolView(document, viewClass, parent), m_nFillColor(Host().CurrentFillValue()),
      m_nFillKind(Host().CurrentFillKind())
{
}

void CZqBasicFillView::OnInitialUpdate()
{
    CQoTableToolView::OnInitialUpdate();
    if (FillToolSettings *tool = GetFillTool()) {
        tool->SetFillColor(static_cast<COLORREF>(m_nFillColor));
        tool->SetFillKind(m_nFillKind);
    }
}

FillToolSettings *CZqBasicFillView::GetFillTool() const
{
    return MemberAs<FillToolSettings>(QStringLiteral("E"));
}

void CZqBasicFillView::SetFillColor(int colour)
{
    m_nFillColor = colour;
    if (FillToolSettings *tool = GetFillTool())
        tool->SetFillColor(static_cast<COLORREF>(colour));
}

void CZqBasicFillView::SetColorName(const QString &name)
{
    if (FillToolSettings *tool = GetFillTool())
        tool->SetColorName(name);
}

void CZqBasicFillView::SetColorNo(const QString &number)
{
    if (FillToolSettings *tool = GetFillTool())
        tool->SetColorNo(number);
}

void CZqBasicFillView::SetPantoneNo(const QString &number)
{
    if (FillToolSettings *tool = GetFillTool())
        tool->SetPantoneNo(number);
}
