// The texture-fill engine as the view tests see it: a traced seam that keeps what the view
// hands it and records the stacking calls with their region.
#pragma once

#include "CZqSeamTool.h"
#include "TextureFillSettings.h"

#include <QPair>

class TextureFillStandIn : public CZqSeamTool, public TextureFillSettings
{
public:
    explicit TextureFillStandIn(ToolCallTrace *trace)
        : CZqSeamTool(QStringLiteral("CZqTextureFillTool"), -1, trace)
    {
    }

    void SetFill(COLORREF colour, int kind) override
    {
        fillColour = colour;
        fillKind = kind;
    }
    void SetPicture(const QByteArray &bytes) override { picture = bytes; }
    void SetTextureTransform(int transparency, int scale, int rotation, int offsetX, int offsetY) override
    {
        transform = {transparency, scale, rotation, offsetX, offsetY};
    }
    void SetTextureMaterial(const StruMatInfo &record) override { material = record; }
    void SetFabricEditMode(bool on) override { fabricEdit = on; }
    void ArmPanel() override { ++armed; }
    int SelectedRegion() const override { return selectedRegion; }
    void SendToBack(int region) override { restacks << qMakePair(QStringLiteral("SendToBack"), region); }
    void BringToFront(int region) override { restacks << qMakePair(QStringLiteral("BringToFront"), region); }
    void SendBackward(int region) override { restacks << qMakePair(QStringLiteral("SendBackward"), region); }
    void BringForward(int region) override { restacks << qMakePair(QStringLiteral("BringForward"), region); }

    COLORREF fillColour = 0;
    int fillKind = 0;
    QByteArray picture;
    QList<int> transform;
    StruMatInfo material;
    bool fabricEdit = false;
    int armed = 0;
    int selectedRegion = -1;
    QList<QPair<QString, int>> restacks;
};
