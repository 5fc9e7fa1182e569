// What an information pane reads and asks of the program around it: the active drawing's
// layer, the open drawings' layers by document type, the data set of the material library,
// the active tool view's refit after the pane changed its width, its zoom onto a picked
// element and the switch to the label-boundary tool. The shell passes its own; tests pass a
// small one.
#pragma once

class CSQLDataSetBase;
class LabelBoundaryTool;
class CZqPoint;
class CZqLayer;

class InformationPaneContext
{
public:
    virtual ~InformationPaneContext() = default;

    // The active drawing's layer; none without an active drawing.
    virtual CZqLayer *ActiveLayer() const = 0;
    // The layer of the open drawing of that document type met last in the order the drawings
    // were opened; none when no open drawing has that type.
    virtual CZqLayer *LastOpenLayerOfType(int type) const = 0;
    // The data set the pane reads and writes the material library through; none when offline.
    virtual CSQLDataSetBase *PaneDataSet() const = 0;
    // The active tool view, unless it is the plain drawing view, fits the whole drawing and
    // repaints.
    virtual void RefreshActiveToolView() = 0;
    virtual bool HasActiveToolView() const = 0;
    // The active tool view zooms onto the rectangle between the corners and repaints.
    virtual void ZoomActiveToolView(const CZqPoint &from, const CZqPoint &to) = 0;
    // With an active drawing, the main frame's label-boundary tool (tool 56); the engine of
    // the label-boundary view when that is then the active tool view, else none.
    virtual LabelBoundaryTool *SwitchToLabelBoundaryTool() = 0;
};
