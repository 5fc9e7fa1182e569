// The frame's docking panes from one table: the seven information panes (left), the eight
// library panes (right), the file panel and the preview bar, each a QDockWidget carrying its
// control number, with its caption, width, gripper, side and allowed areas. A pane that has
// its own bar comes from the bar factory; every other pane is a plain dock with an empty
// panel.
#pragma once

#include <QString>

#include <functional>
#include <initializer_list>
#include <vector>

class QDockWidget;
class QMainWindow;
class QWidget;

struct PaneSpec
{
    int id;
    int captionNumber;
    const char *caption;
    int width;
    bool gripper;
    Qt::DockWidgetArea side;
    Qt::DockWidgetAreas allowed;
};

class FramePanes
{
public:
    // The pane's own bar, made with the frame as parent; none for a plain dock.
    using BarFactory = std::function<QDockWidget *(int paneId, const QString &caption)>;

    // The preview bar, which holds the tool strip.
    static constexpr int PreviewBar = 61658;
    static constexpr int FabricTablePane = 140;
    static constexpr int FastenerTablePane = 141;
    static constexpr int ColourTablePane = 142;
    static constexpr int PatternTablePane = 143;
    static constexpr int SpecificationTablePane = 144;
    static constexpr int LabelTablePane = 145;
    static constexpr int GraphicsLibraryPane = 1111111;
    static constexpr int EffectPicturePane = 151;
    static constexpr int ReferenceLibraryPane = 1111114;
    // The fabric library pane, the work-room bar.
    static constexpr int FabricLibraryPane = 1111113;
    static constexpr int LineLibraryPane = 1111112;
    static constexpr int ColourPlatePane = 1111115;
    // The resource library pane, the resource bank.
    static constexpr int ResourceLibraryPane = 1111118;
    static constexpr int MaterialsPane = 1111117;
    // The accessory parts panel's bar.
    static constexpr int AccessoryPane = 1111116;
    // The file panel of a style's drawings.
    static constexpr int FilePanelBar = 146;
    static constexpr int FilePanelWidth = 280;

    // The panes in the order the frame makes them.
    static const std::vector<PaneSpec> &Table();

    // Makes and docks every pane; all but the accessory library pane start hidden.
    void Create(QMainWindow &frame, const BarFactory &bars = {});
    // Gives every pane its table width again (after a bar joined a dock area).
    void RestoreWidths(QMainWindow &frame) const;
    QDockWidget *pane(int id) const;
    // Hides the pane when it is visible; else hides the other panes of the group and shows it.
    // True when the pane was shown.
    bool ToggleAmong(int id, std::initializer_list<int> group) const;
    const std::vector<QDockWidget *> &panes() const { return m_panes; }

private:
    // The docked panes of a side (left or right) share its height evenly, so that a pane shown
    // under another is as usable as the first, not a bare title bar.
    void ShareSideHeight(QMainWindow &frame, Qt::DockWidgetArea side) const;

    std::vector<QDockWidget *> m_panes;
};
