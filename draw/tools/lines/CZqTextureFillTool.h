// The texture fill: a right click fills the closed area of the selection (or of the curve
// block under the click) with the panel's picture and hands the region's five texture values
// to the panel; Ctrl+click selects a region and Ctrl+drag moves it with its curves; the panel
// values, a picked panel picture, the stacking commands and F (turn into an effect fill under
// the texture) act on the selected region. Each change is one undo step.
#pragma once

#include "FillAreas.h"
#include "ToolEntry.h"

#include "CZqToolObject.h"
#include "TextureFillSettings.h"
#include "ToolMessage.h"

#include <QList>

class CZqTextureFillTool : public CZqToolObject, public ToolMouseHandlers, public TextureFillSettings
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    static constexpr int kConvertKey = 'F';

    int Attach(CQoBaseView *view) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

    void HandleLButtonDown(unsigned flags, CZqPoint point) override;
    void HandleLButtonUp(unsigned flags, CZqPoint point) override;
    void HandleMouseMove(unsigned flags, CZqPoint point) override;
    void HandleRButtonDown(unsigned flags, CZqPoint point) override;

    void SetFill(COLORREF colour, int kind) override
    {
        m_crFill = colour;
        m_nFillKind = kind;
    }
    void SetPicture(const QByteArray &picture) override { m_Picture = picture; }
    void SetTextureTransform(int transparency, int scale, int rotation, int offsetX, int offsetY) override;
    void SetTextureMaterial(const StruMatInfo &material) override;
    void SetFabricEditMode(bool on) override { m_bFabricEdit = on ? 1 : 0; }
    int SelectedRegion() const override { return m_nSelectedRegion; }
    // The region the panel values and the picture adjustments act on, -1 for none.
    void SetSelectedRegion(int index) { m_nSelectedRegion = index; }
    void SendToBack(int region) override;
    void BringToFront(int region) override;
    void SendBackward(int region) override;
    void BringForward(int region) override;

    void ArmPanel() override;
    // Takes the panel's five values (transparency and scale in tenths, rotation, offsets
    // scaled by the fabric move step over the slider maximum of 50).
    void ReadPanelValues();
    static int PanelOffset(int position, int moveStep);
    // Deselects the selected region picked by Ctrl or fabric editing; true when it did.
    bool ClearRegionSelection();
    // Moves the region, its outline records' curves and the layer curves they name by the
    // delta; its texture offsets too unless its brush mode is 1, its gradient points always.
    void MoveRegion(int index, const CZqPoint &delta);
    // Lays a black-to-white linear effect fill under the texture region and hands it to the
    // effect fill; the texture becomes half transparent.
    void ConvertToEffectFill();
    // The topmost region holding the point, made a texture region with the material flag
    // when it had none; -1 when none.
    int FindTextureRegionAt(const CZqPoint &point);

    double Transparency() const { return m_dTransparency; }
    double Scale() const { return m_dScale; }
    int Rotation() const { return m_nRotation; }
    int OffsetX() const { return m_nOffsetX; }
    int OffsetY() const { return m_nOffsetY; }
    int IsAdjusting() const { return m_bAdjusting; }
    int IsRegionReady() const { return m_bRegionReady; }
    int FillKind() const { return m_nFillKind; }
    COLORREF FillColour() const { return m_crFill; }
    const StruMatInfo &Material() const { return m_Material; }
    int IsFabricEditing() const { return m_bFabricEdit; }

private:
    // Deselects the selected region's curves, forgets the region and disables the panel.
    void DropRegionSelection();
    // The topmost region whose outline holds the point, -1 when none.
    int RegionAt(const CZqPoint &point);
    void SelectRegion(int index);
    void Restack(int (CZqLayer::*move)(int, int), int region);
    // The smallest x and y of the outline records' curves' boxes.
    static CZqPoint BoundaryMinCorner(const ZqList<CurveRecord> &outline);
    static ZQRECT RegionBounds(const FillColorRegion &region);

    RefList m_RegionInfo;
    QList<int> m_SelectedCurves;
    COLORREF m_crFill = 0;
    QByteArray m_Picture;
    int m_nFillKind = FillColorRegion::KindTexture;
    double m_dTransparency = 1.0;
    double m_dScale = 1.0;
    int m_nRotation = 0;
    int m_nOffsetX = 0;
    int m_nOffsetY = 0;
    int m_bAdjusting = 0;
    int m_nSelectedRegion = -1;
    StruMatInfo m_Material;
    int m_bMaterialSet = 0;
    int m_bFabricEdit = 0;
    int m_bDragging = 0;
    int m_bCtrlPicked = 0;
    CZqPoint m_DragAnchor;
    int m_bPanelArmed = 0;
    int m_bPanelArmed2 = 0;
    int m_bRegionReady = 0;
    int m_nConvertIndex = -1;
    FillAreas::BlockPick m_BlockPick;
};
