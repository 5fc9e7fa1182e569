// What the panes and bars reach of the program around them: the main window, the main
// frame's table pane groups and information panes, and the open drawings (the
// application's list, in the order they were made) with the operations the previews run on
// them. The main frame makes its host and hands it to the bars and dialogs it makes; a panel
// hands it on to what it opens. This base is the program without a main window and without
// drawings.
#pragma once

#include "kernel/ZqTypes.h"

#include <QList>
#include <QSize>
#include <QString>

#include <optional>

class CQoBaseView;
class CQoViewDocument;
class CZqLayer;
class QWidget;
struct StruMatInfo;

// One open drawing as the previews show it.
struct OpenDrawing
{
    CQoViewDocument *document = nullptr;
    QString title;
    int storedMark = 0;
    // The record's paper state (0 not started ... 4 printed).
    int paperState = 0;
    // The drawing's own colour, when it has one.
    std::optional<COLORREF> colour;
    // The drawing's tool views (its views other than the plain drawing view).
    QList<CQoBaseView *> toolViews;
    // The document type (2 a measurement drawing, "规格图") and the drawing's layer.
    int type = 0;
    CZqLayer *layer = nullptr;
};

// The active drawing as the library panes read it.
struct ActiveDrawingFacts
{
    CZqLayer *layer = nullptr;
    // 1 style task drawing, 2 and 3 drawings of a template sheet, 5 colour-scheme drawing ...
    int type = 0;
    // The TBX_File row's key; empty while the drawing was never stored.
    QString recordKey;
    // The JqTemplete key a task drawing was made for.
    QString templateKey;
    QString designTaskKey;
    QString styleNo;
    QString colourNo;
    // The FashionThemePlate key of the drawing's theme plate; empty for none.
    QString themePlateKey;
};

class PaneHost
{
public:
    virtual ~PaneHost() = default;

    virtual QWidget *MainWindow() const { return nullptr; }
    // CMainFrame::ShowTablePanes: the pane group of a tab of the table switch strip.
    virtual void ShowTablePanes(int) {}
    // Refreshes every information pane of the frame that is shown.
    virtual void RefreshInformationPanes() {}

    // The active drawing's tool view (AfxGetActiveToolView), none without one.
    virtual CQoBaseView *ActiveToolView() const { return nullptr; }
    // The active drawing's tool switch (CSketchloomDoc::SwitchToolView), run at once; false
    // without an active drawing or when the view cannot be made.
    virtual bool SwitchActiveToolView(const QString &) { return false; }
    // The active drawing; none without one.
    virtual std::optional<ActiveDrawingFacts> ActiveDrawing() const { return std::nullopt; }
    // With an active drawing: the main frame's element-room tool (CMainFrame::SwitchTool 28),
    // no tool of the tool tree highlighted.
    virtual void SwitchToElementRoomTool() {}
    // The main frame's tool tree highlights that item (CToolTreeDlg), as after a library pick.
    virtual void SetToolTreeHighlight(int) {}
    // The basic fill (CMainFrame::StartBasicFill) with that colour, armed: its next left click
    // on a fill region gives the region the colour.
    virtual void ArmColourFill(COLORREF) {}
    // The texture fill with that material and its encoded picture and the work panel's values,
    // armed as by a work panel pick, then fabric editing (CMainFrame::StartFabricEdit).
    virtual void ArmMaterialFill(const StruMatInfo &, const QByteArray &) {}

    virtual int DrawingCount() const { return 0; }
    // Drawing i (0 <= i < DrawingCount()).
    virtual OpenDrawing Drawing(int) const { return {}; }
    // The index of a document among the open drawings; -1 when it is not open.
    virtual int IndexOf(const CQoViewDocument *) const { return -1; }
    // Brings each window of drawing i to the front with the drawing area's redrawing off
    // during the switch, then redraws the area at once.
    virtual void ActivateDrawing(int) {}
    // The list window's way: each window of drawing i maximised and active, the tool's
    // cancel sent to its view, the frame laid out again.
    virtual void ShowDrawingMaximised(int) {}
    // The drawing's save question; false when the user cancelled.
    virtual bool SaveModified(int) { return true; }
    virtual void CloseDrawing(int) {}
    // Switches redrawing of the frame's drawing area on or off; on redraws it at once.
    virtual void SetDrawingAreaRedraw(bool) {}
};

// The screen size the panes lay themselves out by: the primary screen's, unless a test set
// one (an empty size goes back to the screen's).
QSize PaneScreenSize();
void SetPaneScreenSize(QSize size);
