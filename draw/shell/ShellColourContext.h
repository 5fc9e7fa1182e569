// What the colour library reaches of the drawing program: the application's data set, user
// and branch, the active drawing's layer and design task, the refresh of the active tool
// view, the one-name dialog, the fills it starts, the frame's checked tool, tool palette entry
// and current-theme position.
#pragma once

#include "ShellMaterialContext.h"

#include "draw/colours/ColourContext.h"

class CMainFrame;

class ShellColourContext : public ColourContext
{
public:
    explicit ShellColourContext(CMainFrame &frame) : m_frame(frame) {}

    CSQLDataSetBase &DataSet() override;
    QString UserCode() const override;
    QString BranchCode() const override;
    CZqLayer *ActiveLayer() override;
    void RefreshActiveToolView() override;
    std::optional<QString> CurrentThemeOwner() const override;
    std::optional<QString> AskName(const QString &label) override;
    void StartPlainFill(COLORREF colour) override;
    void ArmBasicFill(const ArmedColour &colour) override;
    void StartEffectFill(const EffectBrush &brush) override;
    void SetEffectBrush(const EffectBrush &brush) override;
    void ClearCheckedTool() override;
    void SetToolTreeItem(int item) override;
    void SetCurrentThemePosition(int group, int theme) override;
    int MaterialMove() const override;
    void StartTextureFill(const TextureMaterial &material) override;
    bool SetTextureValues(const TextureValues &values) override;
    void OpenNewMaterial(const QStringList &path) override;
    bool RunFabricCategoryCommand(int which, QTreeWidget &tree) override;
    int ActiveDocumentType() const override;
    COLORREF DrawingBackground() const override;
    std::optional<SchemeSource> ActiveSchemeSource() const override;
    SchemePreview *MakeSchemePreview(QWidget *parent) override;
    std::optional<COLORREF> PickSchemeColour(SchemeElements &scheme) override;
    std::optional<FillColorRegion> PickSchemeFabric(SchemeElements &scheme) override;
    void CreateSchemeDocument(const SchemeDocument &document) override;
    void SaveLinkedColorSchemes() override;
    void RebuildPreviewThumbs() override;

private:
    CMainFrame &m_frame;
    ShellMaterialContext m_materials;
};
