// The drawing area of the main frame: the drawings' windows stand in tab groups, side by side
// or one above the other, each group with its own tab row. The active drawing is the one of the
// group the user last worked in; a group that loses its last drawing goes away.
#pragma once

#include <QHash>
#include <QList>
#include <QMdiArea>
#include <QPointer>
#include <QWidget>

class QMdiSubWindow;
class QSplitter;
class QTabBar;

class DrawingArea : public QWidget
{
    Q_OBJECT

public:
    // What the active drawing's tab menu may offer.
    enum GroupMove : unsigned
    {
        NewVerticalGroup = 1,
        NewHorizontalGroup = 2,
        PreviousGroup = 4,
        NextGroup = 8,
    };

    explicit DrawingArea(QWidget *parent = nullptr);
    ~DrawingArea() override;

    // The drawing area that holds a window; none for a window outside every drawing area.
    static DrawingArea *Holding(const QMdiSubWindow *window);

    // A new window (a widget gets a window of its own) joins the group of the active drawing.
    QMdiSubWindow *addSubWindow(QWidget *widget);
    // The windows of every group.
    QList<QMdiSubWindow *> subWindowList(QMdiArea::WindowOrder order = QMdiArea::CreationOrder) const;
    // The active window of the group worked in last; none while the frame is not the active
    // window.
    QMdiSubWindow *activeSubWindow() const;
    void setActiveSubWindow(QMdiSubWindow *window);
    void closeActiveSubWindow();
    // The next window in creation order, over all groups, after the last the first.
    void activateNextSubWindow();

    int groupCount() const { return int(m_groups.size()); }
    QMdiArea *group(int index) const { return m_groups.value(index); }
    // The index of the group that holds the window, -1 for none.
    int groupOf(const QMdiSubWindow *window) const;
    QTabBar *tabBar(int group) const;
    // Qt::Horizontal while the groups stand side by side, Qt::Vertical while stacked.
    Qt::Orientation orientation() const;

    // The moves of the active drawing that its tab menu offers: a new group needs a second
    // drawing in the group and groups laid out the same way, the next and the previous
    // group need one there.
    unsigned AllowedGroupMoves() const;
    // Moves the active drawing into a new group after its own (Qt::Horizontal: beside it,
    // Qt::Vertical: below it); false when that move is not offered.
    bool NewGroup(Qt::Orientation layout);
    // Moves the active drawing into the next (1) or the previous (-1) group; false when there
    // is none.
    bool MoveToGroup(int step);

signals:
    void subWindowActivated(QMdiSubWindow *window);
    // A right click on a tab (its drawing made active), or a tab dragged out of its row and
    // dropped.
    void tabMenuRequested(const QPoint &globalPos, bool dropped);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMdiArea *AddGroup(int index);
    QMdiSubWindow *CurrentDrawing() const;
    QMdiArea *GroupOfWidget(const QWidget *widget) const;
    void OnGroupActivated(QMdiArea *group, QMdiSubWindow *window);
    void MakeCurrent(QMdiArea *group);
    void Report(QMdiSubWindow *window);
    // With several groups the active drawing's tab shows its title in the highlight colour.
    void MarkActiveTab();
    void MoveWindow(QMdiSubWindow *window, QMdiArea *to);
    // Leaving and joining a group restores windows of both; each fills its group again.
    void FillGroups();
    // Removes every emptied group but the last one; a window being destroyed counts as gone.
    void RemoveEmptiedGroups(const QObject *leaving = nullptr);
    void Watch(QMdiSubWindow *window);
    void OnTabMenu(QMdiArea *group, QTabBar &tabs, const QPoint &at);

    QSplitter *m_splitter;
    QList<QMdiArea *> m_groups;
    QMdiArea *m_current = nullptr;
    QHash<const QMdiArea *, QPointer<QMdiSubWindow>> m_lastActive;
    QList<QPointer<QMdiSubWindow>> m_creation;
    QList<QPointer<QMdiSubWindow>> m_history;
    QPointer<QMdiSubWindow> m_reported;
    // The tab pressed for a drag out of its row, -1 for none.
    int m_pressedTab = -1;
    QPoint m_pressedAt;
    bool m_moving = false;
    bool m_closingDown = false;
};
