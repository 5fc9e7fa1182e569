// The texture-fill engine, as far as its view and the panels reach it: the fill it starts with,
// its mode, changed flag and selected region, the texture values and material of the selected
// region, fabric editing and the stacking order of the layer's fill regions.
#pragma once

#include "CZqSeamTool.h"

#include "kernel/StruMatInfo.h"

class CZqLayer;

class CZqTextureFillTool : public CZqSeamTool
{
public:
    explicit CZqTextureFillTool(ToolCallTrace *trace)
        : CZqSeamTool(QStringLiteral("CZqTextureFillTool"), -1, trace)
    {
    }

    // Scale and rotation in tenths, then the offsets and the transparency step, on the
    // selected region; its rendered picture is dropped. Nothing without a selected region.
    void SetTextureTransform(int scale, int rotation, int offsetX, int offsetY, int extra);
    void SetTextureMaterial(const StruMatInfo *material);
    void SetFabricEditMode(quint8 mode) { m_nFabricEditMode = mode; }
    // The region's place among the layer's fill regions; a wrong index does nothing.
    void SendToBack(int region);
    void BringToFront(int region);
    void SendBackward(int region);
    void BringForward(int region);

    int m_nFillValue = 0;
    int m_nFillKind = 0;
    int m_nTextureMode = 0;
    int m_nChanged = 0;
    int m_nSelectedRegion = -1;
    quint8 m_nFabricEditMode = 0;
    int m_nTextureExtra = 0;
    StruMatInfo m_Material;

private:
    // The layer's stacking list of fill regions.
    static constexpr int kFillRegions = 1;
    // Logs the call and makes the layer's move; when the region moved, marks the drawing
    // modified, stores a snapshot and redraws.
    void Restack(const QString &call, int (CZqLayer::*move)(int, int), int region);
};
