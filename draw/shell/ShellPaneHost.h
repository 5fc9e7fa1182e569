// The program around the panes: the main frame (its table pane groups and information
// panes, its drawing area) and the application's open documents. The main frame makes one
// and hands it to the bars and dialogs it makes. The information panes read the active
// drawing through it too.
#pragma once

#include "draw/resources/InformationPaneContext.h"
#include "draw/views/base/PaneHost.h"

class CMainFrame;
class CSketchloomDoc;

class ShellPaneHost : public PaneHost, public InformationPaneContext
{
public:
    explicit ShellPaneHost(CMainFrame &frame) : m_frame(frame) {}

    QWidget *MainWindow() const override;
    void ShowTablePanes(int group) override;
    void RefreshInformationPanes() override;
    CQoBaseView *ActiveToolView() const override;
    bool SwitchActiveToolView(const QString &viewClass) override;
    std::optional<ActiveDrawingFacts> ActiveDrawing() const override;
    void SwitchToElementRoomTool() override;
    void SetToolTreeHighlight(int item) override;
    void ArmColourFill(COLORREF colour) override;
    void ArmMaterialFill(const StruMatInfo &material, const QByteArray &picture) override;

    int DrawingCount() const override;
    OpenDrawing Drawing(int index) const override;
    int IndexOf(const CQoViewDocument *document) const override;
    void ActivateDrawing(int index) override;
    void ShowDrawingMaximised(int index) override;
    bool SaveModified(int index) override;
    void CloseDrawing(int index) override;
    void SetDrawingAreaRedraw(bool on) override;

    CZqLayer *ActiveLayer() const override;
    CZqLayer *LastOpenLayerOfType(int type) const override;
    CSQLDataSetBase *PaneDataSet() const override;
    void RefreshActiveToolView() override;
    bool HasActiveToolView() const override { return ActiveToolView() != nullptr; }
    void ZoomActiveToolView(const CZqPoint &from, const CZqPoint &to) override;
    LabelBoundaryTool *SwitchToLabelBoundaryTool() override;

private:
    CSketchloomDoc *Document(int index) const;

    CMainFrame &m_frame;
};
