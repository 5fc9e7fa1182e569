// What the tool views reach of the program around them: the application's settings, the
// main frame's ribbon zoom elements, tool input bar, navigator pane and popup, the active
// tool view and the operation mode. A view takes the host of its document, a tool the host of
// its view, the input bar the host it is made with; the main frame hands its host to each
// drawing it opens, and a document given none keeps a host of its own without a main window.
// The panes and dialogs outside the tool views are handed the host by whoever opens them.
#pragma once

#include "LineDefinition.h"
#include "OpMode.h"
#include "SewLineChoice.h"
#include "ToolInputFields.h"
#include "ToolSettingsStore.h"

#include "kernel/EffectBrush.h"
#include "kernel/ZqTypes.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>

#include <optional>

class CQoBaseView;
class CQoNavigatorWindow;
class CQoViewDocument;
class CSQLDataSetBase;
class CZhiNengInPutDlg;
class MaterialContext;
class QWidget;
class ToolMakers;

class CQoViewHost
{
public:
    virtual ~CQoViewHost() = default;

    virtual bool HasMainWindow() const { return false; }
    // Settings of the application: the drawing background (BKGColor), the length unit,
    // the trace level; undo and redo hand the layer's mark-line colour back.
    virtual COLORREF BackgroundColor() const { return 0; }
    virtual int LengthUnit() const { return 0; }
    virtual int TraceLevel() const { return 0; }
    virtual void SetMarkLineColor(COLORREF) {}
    virtual void ShowPopupMessage(int, const QString &, const QString &, const QString &) {}
    // A line for the trace window, at the program's trace level.
    virtual void Trace(const QString &text);
    // A routed message of a view left an edit without its undo step (the view stored it);
    // one line for the program's debug log.
    virtual void ReportLostEdit(const QString &viewClass, const QString &message);
    // A routed message of a view stored more than one undo step; one line for the debug log.
    virtual void ReportExtraSteps(const QString &viewClass, const QString &message, int steps);

    // The ribbon's zoom combo box 32875 (edit text and list index), slider 32771 and pane
    // 32772.
    virtual QString ZoomBoxText() const { return QString(); }
    virtual void SetZoomBoxText(const QString &) {}
    virtual int ZoomBoxIndex() const { return -1; }
    virtual void SetZoomBoxIndex(int) {}
    virtual int ZoomSliderPos() const { return 0; }
    virtual void SetZoomSliderPos(int) {}
    virtual void SetZoomSliderStep(int) {}
    virtual void SetZoomPaneText(const QString &) {}
    // The open text input window (caption text 61486 or 61485), program-wide; null when none.
    virtual QPointer<QWidget> &TextInputWindow() { return m_textInputWindow; }
    // Closes the text input window when one is open.
    void CloseTextInputWindow();
    // The tools' own settings records (host.Settings<PunchHoleSettings>()), program-wide; the
    // program's store is read from and written to its settings file.
    template <class Record> Record &Settings() { return SettingsStore().Get<Record>(); }
    virtual ToolSettingsStore &SettingsStore() { return m_toolSettings; }
    // The definition of the line styles dialog the tool palette holds (none without a main
    // window or without that dialog).
    virtual std::optional<LineDefinition> LineStylesDefinition() { return std::nullopt; }
    // Makes the sewing-mark view the active tool view at once and refreshes the frame's tool
    // state; then highlights that palette entry.
    virtual void StartSewMark() {}
    virtual void HighlightPaletteEntry(int) {}
    // The sewing line type dialog, modal without a parent: kSewLineTypeOk with the lines filled
    // in, else kSewLineTypeCancel (also when the program has no such dialog).
    virtual int ChooseSewLineTypes(SewLineChoices &) { return kSewLineTypeCancel; }
    // The application's data set over its connection (null without one), the current user's
    // code and the user's governor right.
    virtual CSQLDataSetBase *DataSet() const { return nullptr; }
    virtual QString UserCode() const { return QString(); }
    virtual int IsGovernor() const { return 0; }
    // The active tool view and the active document, or null.
    virtual CQoBaseView *ActiveToolView() const { return nullptr; }
    virtual CQoViewDocument *ActiveDocument() const { return nullptr; }
    // What the tools that make new drawings of a drawing read and write of its document: the
    // document type (3 a sewing drawing, 9 a small drawing of one), its record key (the MID of
    // its TBX_File row), its parent's key and its title; 0 and empty without a program.
    virtual int DocumentType(CQoViewDocument *) const { return 0; }
    virtual QString DocumentRecordKey(CQoViewDocument *) const { return QString(); }
    virtual void SetDocumentType(CQoViewDocument *, int) {}
    virtual void SetDocumentRecordKey(CQoViewDocument *, const QString &) {}
    virtual void SetDocumentParentKey(CQoViewDocument *, const QString &) {}
    virtual void SetDocumentTitle(CQoViewDocument *, const QString &) {}
    // Gives the document a working folder of its own named after name ("name~n" while that
    // exists; no folder is emptied or removed) and names its drawing name; false when none
    // could be made.
    virtual bool SetDocumentFolder(CQoViewDocument *, const QString &) { return false; }
    // Opens a new empty drawing, which becomes the active document; null without a program.
    virtual CQoViewDocument *NewDrawing() { return nullptr; }
    // Refill the main frame's label information panel and its size-table information panel.
    virtual void RefreshLabelInfoPanel() {}
    virtual void RefreshSpecInfoPanel() {}
    // Refill every information pane of the main frame that is shown (after a fill).
    virtual void RefreshInformationPanes() {}
    // Gives the keyboard focus to the active tool view.
    virtual void FocusActiveToolView() {}
    // The run-time class name of the active tool view, empty when none.
    virtual QString ActiveToolViewClassName() const { return QString(); }
    // The views of the active document, first to last; none without an active document.
    virtual QList<QWidget *> ActiveDocumentViews() const { return {}; }
    // The main frame's pan command 32877 at a layer point for a view class (the long press).
    virtual void PanAt(const QString &, int, int) {}
    // The main frame's tool switch by tool number, and by the class name of a tool view.
    virtual void SwitchTool(int) {}
    virtual void ActivateToolByClassName(const QString &) {}
    // The notches the pen's node editing makes again: their half length (a decimal text;
    // empty or not above 0: half the old notch's) and colour (-1: the old notch's).
    virtual QString NotchLength() const { return QStringLiteral("3"); }
    virtual int NotchLineProperty() const { return -1; }
    // The program-wide current fill: a value and a kind.
    virtual int CurrentFillValue() const { return 0; }
    virtual int CurrentFillKind() const { return 0; }
    // The brushes of the effect-fill dialogs the tool palettes keep open, in their order (the
    // effect-fill engine takes the last); none without the main window or an open dialog.
    virtual QList<EffectBrush> OpenEffectBrushes() const { return {}; }
    // The texture-fill work panel: its five value controls (transparency and scale in tenths,
    // rotation, offsets) when the main window shows it, their enabling, and their setting.
    struct TexturePanelValues
    {
        int transparency = 10;
        int scale = 10;
        int rotation = 0;
        int offsetX = 0;
        int offsetY = 0;
    };
    virtual std::optional<TexturePanelValues> ReadTexturePanel() const { return std::nullopt; }
    virtual void EnableTexturePanel(bool) {}
    virtual void SetTexturePanel(const TexturePanelValues &) {}
    // The system setting "面料移动:" (fabric move step) the panel's offsets scale by.
    virtual int FabricMoveStep() const { return 50; }
    // The system setting "文字大小:" (TextSizeSet): the height, in layer units, that a new text
    // starts at, so it reads at 100 % as that many pixels.
    virtual int TextSize() const { return 30; }
    // After a texture fill turned into an effect fill: the main frame starts the effect fill
    // (command 33078) and its engine edits the region at that index.
    virtual void StartEffectFillOn(int) {}

    // A right press in the free pen: the document's mark flag among the open documents and
    // the star mark of its button on the open-documents bar.
    virtual void MarkDocument(CQoViewDocument *) {}

    // The program's folder, with a trailing separator.
    virtual QString ProgramFolder() const;
    // The main frame's library panel of that run-time class (the accessory, fastener,
    // element-room, style-template and resource panels), or null.
    virtual QWidget *MainFramePanel(const QString &) const { return nullptr; }

    // The main frame's tool input bar, or null.
    virtual CZhiNengInPutDlg *InputBar() const { return nullptr; }
    // Hides the input bar once the construction that showed it ended.
    virtual void HideInputBar() {}
    // A line for the status bar beside the tool's name (a hint, a mode that is on); empty
    // clears it.
    virtual void ShowStatusHint(const QString &) {}
    // The part of the view, in its own coordinates, that the frame's floating windows (the tool
    // palette) cover; empty when none does.
    virtual QRect CoveredArea(const QWidget &) const { return QRect(); }
    // The same bar as the base view and the framework's tools read and write it (defined with
    // the bar), or null.
    ToolInputFields *InputFields() const;
    // The program's tool registry, which the views make their built-in engines from; null in
    // a program without tool libraries.
    virtual const ToolMakers *Tools() const { return nullptr; }
    // The display setting "自动加点": new rectangle sides and adjusted curves get middle points.
    virtual int AutoAddPoint() const { return 0; }
    // The main frame's stretch-input flag: set while the bar takes the overall stretch's
    // ratios or values.
    virtual int StretchInputFlag() const { return 0; }
    virtual void SetStretchInputFlag(int) {}
    // The application's base colour (BaseColor).
    virtual COLORREF BaseColor() const { return 0xFFFFFF; }
    // The picture window of the navigator pane, or null.
    virtual CQoNavigatorWindow *NavigatorWindow() const { return nullptr; }
    // What the material dialogs that the tools open reach of the program; none without one.
    virtual MaterialContext *Materials() { return nullptr; }
    // Runs a main frame command that a tool's pop-up menu chose; nothing without a frame.
    virtual void RunFrameCommand(int) {}

    // The construction that the main frame's two-point menu commands picked (1 to 6) and
    // whether it is still to be taken by the free pen's construction tool.
    struct PendingConstruct
    {
        int mode = 0;
        int set = 0;
    };
    PendingConstruct &PendingConstructMode() { return m_pendingConstruct; }

    // The program's operation mode and press-frame switch.
    OpModeState &OpMode() { return m_opMode; }

private:
    QPointer<QWidget> m_textInputWindow;
    ToolSettingsStore m_toolSettings;
    PendingConstruct m_pendingConstruct;
    OpModeState m_opMode;
};
