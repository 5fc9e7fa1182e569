// The program around the tool views: the application's settings, the main frame's zoom box,
// slider and pane (found by element id), its tool input bar and the active tool view. The
// main frame installs one for its lifetime.
#pragma once

#include "ShellMaterialContext.h"

#include "draw/views/base/CQoViewHost.h"

class CMainFrame;
class CWorkRoomDlg;
class QComboBox;
class QLabel;
class QSlider;

class ShellViewHost : public CQoViewHost
{
public:
    explicit ShellViewHost(CMainFrame &frame) : m_frame(frame) {}

    bool HasMainWindow() const override { return true; }
    COLORREF BackgroundColor() const override;
    int LengthUnit() const override;
    QString NotchLength() const override;
    int NotchLineProperty() const override;
    int TraceLevel() const override { return 1; }
    void SetMarkLineColor(COLORREF colour) override;
    void ShowPopupMessage(int picture, const QString &title, const QString &message,
                          const QString &caption) override;

    QString ZoomBoxText() const override;
    void SetZoomBoxText(const QString &text) override;
    int ZoomBoxIndex() const override;
    void SetZoomBoxIndex(int index) override;
    int ZoomSliderPos() const override;
    void SetZoomSliderPos(int pos) override;
    void SetZoomSliderStep(int step) override;
    void SetZoomPaneText(const QString &text) override;
    void FocusActiveToolView() override;
    QString ActiveToolViewClassName() const override;
    QList<QWidget *> ActiveDocumentViews() const override;
    // The open document's stored mark, and the star of its thumbnail on the preview pane.
    void MarkDocument(CQoViewDocument *document) override;
    // The switches a view asks for run on the next turn of the event loop, after the asking
    // view's handler has returned (the switch destroys that view).
    void PanAt(const QString &viewClass, int x, int y) override;
    void SwitchTool(int tool) override;
    void ActivateToolByClassName(const QString &viewClass) override;
    void StartEffectFillOn(int region) override;
    // The texture work panel of the fabric library pane.
    std::optional<TexturePanelValues> ReadTexturePanel() const override;
    void EnableTexturePanel(bool on) override;
    void SetTexturePanel(const TexturePanelValues &values) override;
    int FabricMoveStep() const override;
    int TextSize() const override;
    // The effect-fill dialogs shown by the tool palette and the tool strip, in that order.
    QList<EffectBrush> OpenEffectBrushes() const override;
    int CurrentFillValue() const override;
    int CurrentFillKind() const override;
    QString ProgramFolder() const override;
    QWidget *MainFramePanel(const QString &className) const override;
    void RefreshLabelInfoPanel() override;
    void RefreshInformationPanes() override;
    void RefreshSpecInfoPanel() override;
    CZhiNengInPutDlg *InputBar() const override;
    void HideInputBar() override;
    void ShowStatusHint(const QString &text) override;
    QRect CoveredArea(const QWidget &view) const override;
    const ToolMakers *Tools() const override;
    int StretchInputFlag() const override;
    void SetStretchInputFlag(int flag) override;
    COLORREF BaseColor() const override;
    int AutoAddPoint() const override;
    QPointer<QWidget> &TextInputWindow() override;
    // The application's store of the tools' settings records.
    ToolSettingsStore &SettingsStore() override;
    std::optional<LineDefinition> LineStylesDefinition() override;
    void StartSewMark() override;
    void HighlightPaletteEntry(int entry) override;
    int ChooseSewLineTypes(SewLineChoices &lines) override;
    CSQLDataSetBase *DataSet() const override;
    QString UserCode() const override;
    int IsGovernor() const override;
    CQoBaseView *ActiveToolView() const override;
    CQoViewDocument *ActiveDocument() const override;
    int DocumentType(CQoViewDocument *document) const override;
    QString DocumentRecordKey(CQoViewDocument *document) const override;
    void SetDocumentType(CQoViewDocument *document, int type) override;
    void SetDocumentRecordKey(CQoViewDocument *document, const QString &key) override;
    void SetDocumentParentKey(CQoViewDocument *document, const QString &key) override;
    void SetDocumentTitle(CQoViewDocument *document, const QString &title) override;
    bool SetDocumentFolder(CQoViewDocument *document, const QString &name) override;
    CQoViewDocument *NewDrawing() override;
    CQoNavigatorWindow *NavigatorWindow() const override;
    MaterialContext *Materials() override { return &m_materials; }
    void RunFrameCommand(int command) override;

private:
    QComboBox *ZoomBox() const;
    QSlider *ZoomSlider() const;
    QLabel *ZoomPane() const;
    CWorkRoomDlg *WorkPanel() const;

    CMainFrame &m_frame;
    ShellMaterialContext m_materials;
};
