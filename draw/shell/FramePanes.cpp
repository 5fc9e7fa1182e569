/*
 * Builds a main window's docks from one static table, then works on them through the pointers kept
 * in m_panes. Create makes and docks them, hides all but one, and connects visibility signals so
 * that docks shown on the same side get even heights. Later calls find a dock by the control
 * number Create stored on it, so before Create has run they find nothing and change nothing. The
 * window owns the docks; m_panes only points to them.
 */
#include "FramePanes.h"

#include "draw/dialogs/ControlId.h"

#include <QDockWidget>
#include <QMainWindow>

namespace {

constexpr Qt::DockWidgetAreas Anywhere = Qt::AllDockWidgetAreas;
// The preview bar's height (its rectangle is 85 pixels high).
constexpr int PreviewBarHeight = 85;

} // namespace

const std::vector<PaneSpec> &FramePanes::Table()
{
    // Two values are markers: a width of 0 leaves the pane's width alone, and Qt::NoDockWidgetArea
    // as the last value ties the pane to its side.
    static const std::vector<PaneSpec> table = {
        {143, 61995, "图案表", 460, true, Qt::LeftDockWidgetArea, Anywhere},
        {142, 61996, "色彩表", 460, true, Qt::LeftDockWidgetArea, Anywhere},
        {144, 61994, "规格表", 460, false, Qt::LeftDockWidgetArea, Anywhere},
        {145, 61993, "标注表", 460, false, Qt::LeftDockWidgetArea, Anywhere},
        {151, 62292, "效果图", 460, false, Qt::LeftDockWidgetArea, Anywhere},
        {140, 61998, "面料表", 460, false, Qt::LeftDockWidgetArea, Anywhere},
        {141, 61997, "扣具表", 460, true, Qt::LeftDockWidgetArea, Anywhere},
        {1111111, 61654, "图类库", 150, false, Qt::RightDockWidgetArea, Qt::RightDockWidgetArea},
        {1111112, 61688, "线类库", 150, true, Qt::RightDockWidgetArea, Qt::RightDockWidgetArea},
        {1111113, 61653, "面料库", 150, true, Qt::RightDockWidgetArea, Qt::RightDockWidgetArea},
        {1111114, 61647, "参考库", 150, true, Qt::RightDockWidgetArea, Qt::RightDockWidgetArea},
        {1111115, 61655, "颜色库", 150, true, Qt::RightDockWidgetArea, Qt::RightDockWidgetArea},
        {1111116, 61674, "部件库", 150, true, Qt::RightDockWidgetArea, Qt::RightDockWidgetArea},
        {1111118, 62278, "资源库", 150, true, Qt::RightDockWidgetArea, Qt::RightDockWidgetArea},
        {1111117, 61656, "配件库", 150, true, Qt::RightDockWidgetArea, Qt::RightDockWidgetArea},
        // The file panel docks on the left and cannot be moved to another side.
        {FilePanelBar, 62259, "款式图", FilePanelWidth, false, Qt::LeftDockWidgetArea, Qt::NoDockWidgetArea},
        {61658, 61657, "新的预览栏", 0, false, Qt::BottomDockWidgetArea, Anywhere},
    };
    return table;
}

void FramePanes::Create(QMainWindow &frame, const BarFactory &bars)
{
    for (const PaneSpec &spec : Table()) {
        const QString caption = QString::fromUtf8(spec.caption);
        // An empty std::function throws when called, so it is tested first; a factory that returns
        // null falls through to the plain dock.
        QDockWidget *made = bars ? bars(spec.id, caption) : nullptr;
        if (!made) {
            made = new QDockWidget(caption, &frame);
            // widget() must not be null in the width step below, so a plain dock gets an empty
            // panel; a factory's dock must bring its own if its table width is above 0.
            made->setWidget(new QWidget);
        }
        // QMainWindow's saveState and restoreState tell docks apart by object name, so each needs
        // its own, such as Pane143.
        made->setObjectName(QStringLiteral("Pane%1").arg(spec.id));
        SetControlId(made, spec.id);
        made->setAllowedAreas(spec.allowed == Qt::NoDockWidgetArea ? spec.side : spec.allowed);
        made->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetFloatable |
                          (spec.allowed == Qt::NoDockWidgetArea ? QDockWidget::NoDockWidgetFeatures
                                                                : QDockWidget::DockWidgetMovable));
        if (spec.width > 0)
            made->widget()->resize(spec.width, 500);
        made->setProperty("gripper", spec.gripper);
        frame.addDockWidget(spec.side, made);
        if (spec.width > 0)
            frame.resizeDocks({made}, {spec.width}, Qt::Horizontal);
        // The accessory library pane (配件库) stands docked from the start; every other pane waits
        // for its command.
        if (spec.id != MaterialsPane)
            made->hide();
        m_panes.push_back(made);
        // Connected after the hide above, so that hide cannot reach the handler. The handler keeps
        // the this pointer, so the FramePanes object must live as long as the docks can signal.
        if (spec.side == Qt::RightDockWidgetArea || spec.side == Qt::LeftDockWidgetArea)
            QObject::connect(made, &QDockWidget::visibilityChanged, &frame,
                             [this, &frame, made](bool visible) {
                                 if (visible && !made->isFloating())
                                     ShareSideHeight(frame, frame.dockWidgetArea(made));
                             });
        // Shown again (its ribbon mode hides it at start), the preview bar takes its height, not
        // only its title's.
        if (spec.side == Qt::BottomDockWidgetArea)
            QObject::connect(made, &QDockWidget::visibilityChanged, &frame, [made, &frame](bool visible) {
                // Only a lower bar is raised: a height of 30 becomes 85, while 120 stays.
                if (visible && !made->isFloating() && made->height() < PreviewBarHeight)
                    frame.resizeDocks({made}, {PreviewBarHeight}, Qt::Vertical);
            });
    }
}

// Asks for equal heights: three docks in a frame 900 pixels high get 300 each. With fewer than two
// it returns early, so a lone dock keeps its height and the division never sees zero.
void FramePanes::ShareSideHeight(QMainWindow &frame, Qt::DockWidgetArea side) const
{
    QList<QDockWidget *> docked;
    for (QDockWidget *candidate : m_panes)
        if (candidate->isVisible() && !candidate->isFloating() && frame.dockWidgetArea(candidate) == side)
            docked.append(candidate);
    if (docked.size() < 2)
        return;
    const int share = frame.height() / int(docked.size());
    frame.resizeDocks(docked, QList<int>(docked.size(), share), Qt::Vertical);
}

// Replaces widths the user has dragged; the preview bar, with width 0, is passed over.
void FramePanes::RestoreWidths(QMainWindow &frame) const
{
    for (const PaneSpec &spec : Table())
        if (QDockWidget *made = pane(spec.id); made && spec.width > 0)
            frame.resizeDocks({made}, {spec.width}, Qt::Horizontal);
}

QDockWidget *FramePanes::pane(int id) const
{
    for (QDockWidget *candidate : m_panes)
        if (ControlId(candidate) == id)
            return candidate;
    return nullptr;
}

// False means either that the number has no pane or that the pane was visible and is now hidden.
// With 140 open, ToggleAmong(142, {140, 141, 142}) hides 140 and shows 142; the same call again
// hides 142 and opens nothing.
bool FramePanes::ToggleAmong(int id, std::initializer_list<int> group) const
{
    QDockWidget *chosen = pane(id);
    if (!chosen)
        return false;
    if (chosen->isVisible()) {
        chosen->hide();
        return false;
    }
    for (const int other : group)
        if (QDockWidget *shown = other != id ? pane(other) : nullptr)
            shown->hide();
    chosen->show();
    chosen->raise();
    return true;
}
