/*
 * Applies texture values, a material and a new stacking place to the fill regions of the current
 * layer. The transform goes to the selected region, while the four stacking calls name their own
 * region and share one path through Restack.
 */
#include "CZqTextureFillTool.h"

#include "CQoBaseView.h"

#include "kernel/CZqLayer.h"

void CZqTextureFillTool::SetTextureTransform(int scale, int rotation, int offsetX, int offsetY, int extra)
{
    if (!m_pLayer || m_nSelectedRegion < 0 || m_nSelectedRegion >= m_pLayer->GetFillRegionApt().size())
        return;
    FillColorRegion &region = m_pLayer->GetFillRegionApt()[m_nSelectedRegion];
    // Both values arrive in tenths, but only the rotation is cut to a whole number: 457 becomes
    // 45.
    region.textureScale = scale * 0.1;
    region.textureRotation = static_cast<int>(rotation * 0.1);
    region.textureOffsetX = offsetX;
    region.textureOffsetY = offsetY;
    m_nTextureExtra = extra;
    // The picture was rendered with the old values.
    region.rendered.Reset();
    Log(QStringLiteral("SetTextureTransform"));
}

void CZqTextureFillTool::SetTextureMaterial(const StruMatInfo *material)
{
    if (material)
        m_Material = *material;
    Log(QStringLiteral("SetTextureMaterial"));
}

void CZqTextureFillTool::Restack(const QString &call, int (CZqLayer::*move)(int, int), int region)
{
    Log(call);
    // A move that reports 0 ends here, so an unchanged order leaves no modified mark and no
    // snapshot.
    if (!m_pLayer || !(m_pLayer->*move)(region, kFillRegions))
        return;
    if (m_pView && m_pView->GetViewDocument())
        m_pView->GetViewDocument()->SetModifiedFlag(true);
    CommitEdit();
    Refresh();
}

void CZqTextureFillTool::SendToBack(int region)
{
    Restack(QStringLiteral("SendToBack"), &CZqLayer::MoveToBack, region);
}

void CZqTextureFillTool::BringToFront(int region)
{
    Restack(QStringLiteral("BringToFront"), &CZqLayer::MoveToFront, region);
}

void CZqTextureFillTool::SendBackward(int region)
{
    Restack(QStringLiteral("SendBackward"), &CZqLayer::MoveBackward, region);
}

void CZqTextureFillTool::BringForward(int region)
{
    Restack(QStringLiteral("BringForward"), &CZqLayer::MoveForward, region);
}
