// The texture-fill view: copies of the current fill for its engine, the stacking-order menu of
// the selected fill region (Ctrl and the right button) and the setters through which the
// material, colour and work panels drive the engine. Keys go to the engine alone.
#pragma once

#include "CQoTableToolView.h"

#include "kernel/StruMatInfo.h"

class TextureFillSettings;

class CZqTextureFillView : public CQoTableToolView
{
    Q_OBJECT

public:
    // The stacking-order menu and its commands.
    static constexpr int MenuNumber = 1144;
    static constexpr int CommandToBack = 33221;
    static constexpr int CommandToFront = 33222;
    static constexpr int CommandBackward = 33223;
    static constexpr int CommandForward = 33224;

    CZqTextureFillView(CQoViewDocument *document, const ToolViewClass &viewClass, QWidget *parent = nullptr);

    void OnInitialUpdate() override;
    bool OnViewCommand(int command) override;

    // The work panel's five slider positions for the selected region.
    void SetTextureTransform(int transparency, int scale, int rotation, int offsetX, int offsetY);
    void SetTextureMaterial(const StruMatInfo &material);
    // The program's current fill colour and kind for the next fills, as a new view takes them:
    // a material picked while this view is already current fills with its picture.
    void TakeCurrentFill();
    // The picked panel picture for the next fills.
    void SetTexturePicture(const QByteArray &picture);
    // Arms the engine for a picked material (see TextureFillSettings::ArmPanel).
    void ArmTexturePick();
    // Only the low byte counts.
    void SetFabricEditMode(int mode);
    int GetContextRegion() const { return m_nContextRegion; }
    TextureFillSettings *GetTextureTool() const;

    static void RegisterMenu();

protected:
    void OnContextMenu(unsigned flags, const CZqPoint &point, QPoint device) override;

private:
    int m_nFillValue;
    int m_nFillKind;
    int m_nContextRegion = -1;
};
