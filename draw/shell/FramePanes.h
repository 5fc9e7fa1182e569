// The frame's docking panes from one table: the seven information panes (left), the eight
// library panes (right), the file panel and the preview bar, each a QDockWidget carrying its
// control number, with its caption, width, gripper, side and allowed areas. A pane's content
// comes from a factory; until a pane's own panel exists it holds an empty panel.
#pragma once

#include <QString>

#include <functional>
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
    using ContentFactory = std::function<QWidget *(int paneId)>;

    // The preview bar, which holds the tool strip.
    static constexpr int PreviewBar = 61658;
    // The file panel of a style's drawings.
    static constexpr int FilePanelBar = 146;

    // The panes in the order the frame makes them.
    static const std::vector<PaneSpec> &Table();

    // Makes, docks and hides every pane; content(id) may return none for an empty panel.
    void Create(QMainWindow &frame, const ContentFactory &content = {});
    QDockWidget *pane(int id) const;
    const std::vector<QDockWidget *> &panes() const { return m_panes; }

private:
    std::vector<QDockWidget *> m_panes;
};
