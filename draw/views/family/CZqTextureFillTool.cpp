#include "CZqTextureFillTool.h"

#include "CQoBaseView.h"

#include "kernel/CZqLayer.h"

void CZqTextureFillTool::SetTextureTransform(int scale, int rotation, int offsetX, int offsetY, int extra)
{
    if (!m_pLayer || m_nSelectedRegion < 0 || m_nSelectedRegion >= m_pLayer->GetFillRegionApt().size())
        return;
    FillColorRegion &region = m_pLayer->GetFillRegionApt()[m_nSelectedRegion];
    region.textureScale = scale * 0.1;
    region.textureRotation = static_cast<int>(rotation * 0.1);
    region.textureOffsetX = offsetX;
    region.textureOffsetY = offsetY;
    m_nTextureExtra = extra;
    region.rendered.Reset();
    Log(QStringLiteral("SetTextureTransform"));
}

void CZqTextureFillTool::SetTextureMaterial(const StruMatInfo *material)
{
    if (material)
        m_Material = *material;
    Log(QStringLiteral("SetTextureMaterial"));
}

void CZqTextureFillTool::MoveRegion(int from, int to)
{
    if (!m_pLayer)
        return;
    ZqList<FillColorRegion> &regions = m_pLayer->GetFillRegionApt();
    if (from < 0 || from >= regions.size() || to < 0 || to >= regions.size())
        return;
    regions.move(from, to);
    if (m_pView && m_pView->GetViewDocument())
        m_pView->GetViewDocument()->SetModifiedFlag(true);
    m_pLayer->DaoSaveTempFile();
    Refresh();
}

void CZqTextureFillTool::SendToBack(int region)
{
    Log(QStringLiteral("SendToBack"));
    MoveRegion(region, 0);
}

void CZqTextureFillTool::BringToFront(int region)
{
    Log(QStringLiteral("BringToFront"));
    if (m_pLayer)
        MoveRegion(region, m_pLayer->GetFillRegionApt().size() - 1);
}

void CZqTextureFillTool::SendBackward(int region)
{
    Log(QStringLiteral("SendBackward"));
    MoveRegion(region, region - 1);
}

void CZqTextureFillTool::BringForward(int region)
{
    Log(QStringLiteral("BringForward"));
    MoveRegion(region, region + 1);
}
