#include "DrawingArea.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QSplitter>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A window that has not been active in its group since the group last saw the frame's activation
// change lets one activation pass; the second one takes.
void Activate(QMdiArea &group, QMdiSubWindow *window)
{
    group.setActiveSubWindow(window);
    if (group.activeSubWindow() != window)
        group.setActiveSubWindow(window);
}

} // namespace

DrawingArea::DrawingArea(QWidget *parent) : QWidget(parent), m_splitter(new QSplitter(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_splitter);
    m_splitter->setChildrenCollapsible(false);
    m_current = AddGroup(0);
    // A click into a drawing of another group makes that group the one worked in.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (m_closingDown || m_moving)
            return;
        if (QMdiArea *group = GroupOfWidget(now); group && group != m_current)
            MakeCurrent(group);
    });
}

DrawingArea::~DrawingArea()
{
    m_closingDown = true;
    delete m_splitter;
}

DrawingArea *DrawingArea::Holding(const QMdiSubWindow *window)
{
    for (QObject *up = window ? window->parent() : nullptr; up; up = up->parent())
        if (auto *area = qobject_cast<DrawingArea *>(up))
            return area;
    return nullptr;
}

QMdiArea *DrawingArea::AddGroup(int index)
{
    auto *group = new QMdiArea;
    group->setViewMode(QMdiArea::TabbedView);
    group->setTabsMovable(true);
    group->setDocumentMode(true);
    m_splitter->insertWidget(index, group);
    m_groups.insert(index, group);
    if (QTabBar *tabs = tabBar(int(m_groups.indexOf(group)))) {
        tabs->setExpanding(false);
        tabs->setContextMenuPolicy(Qt::CustomContextMenu);
        tabs->installEventFilter(this);
        connect(tabs, &QTabBar::customContextMenuRequested, this,
                [this, group, tabs](const QPoint &at) { OnTabMenu(group, *tabs, at); });
    }
    connect(group, &QMdiArea::subWindowActivated, this,
            [this, group](QMdiSubWindow *window) { OnGroupActivated(group, window); });
    return group;
}

QMdiSubWindow *DrawingArea::addSubWindow(QWidget *widget)
{
    QMdiArea *group = m_current ? m_current : m_groups.first();
    QMdiSubWindow *window = group->addSubWindow(widget);
    m_creation.append(window);
    Watch(window);
    return window;
}

void DrawingArea::Watch(QMdiSubWindow *window)
{
    connect(window, &QObject::destroyed, this, [this](QObject *gone) {
        if (!m_closingDown)
            RemoveEmptiedGroups(gone);
    });
}

QList<QMdiSubWindow *> DrawingArea::subWindowList(QMdiArea::WindowOrder order) const
{
    QList<QMdiSubWindow *> windows;
    for (const QMdiArea *group : m_groups)
        windows += group->subWindowList();
    QList<QMdiSubWindow *> ordered;
    const QList<QPointer<QMdiSubWindow>> &known =
        order == QMdiArea::ActivationHistoryOrder ? m_history : m_creation;
    if (order != QMdiArea::StackingOrder)
        for (const QPointer<QMdiSubWindow> &window : known)
            if (window && windows.contains(window.data()) && !ordered.contains(window.data()))
                ordered << window.data();
    for (QMdiSubWindow *window : windows)
        if (!ordered.contains(window))
            ordered << window;
    return ordered;
}

QMdiSubWindow *DrawingArea::activeSubWindow() const
{
    return m_current ? m_current->activeSubWindow() : nullptr;
}

QMdiSubWindow *DrawingArea::CurrentDrawing() const
{
    return m_current ? m_current->currentSubWindow() : nullptr;
}

void DrawingArea::setActiveSubWindow(QMdiSubWindow *window)
{
    const int index = groupOf(window);
    if (index < 0)
        return;
    MakeCurrent(m_groups[index]);
    Activate(*m_current, window);
}

void DrawingArea::closeActiveSubWindow()
{
    if (QMdiSubWindow *window = activeSubWindow())
        window->close();
}

void DrawingArea::activateNextSubWindow()
{
    const QList<QMdiSubWindow *> windows = subWindowList();
    if (windows.isEmpty())
        return;
    const qsizetype at = windows.indexOf(activeSubWindow());
    setActiveSubWindow(windows[(at + 1) % windows.size()]);
}

int DrawingArea::groupOf(const QMdiSubWindow *window) const
{
    for (int index = 0; index < m_groups.size(); ++index)
        if (window && m_groups[index]->subWindowList().contains(const_cast<QMdiSubWindow *>(window)))
            return index;
    return -1;
}

QTabBar *DrawingArea::tabBar(int group) const
{
    const QMdiArea *area = m_groups.value(group);
    return area ? area->findChild<QTabBar *>() : nullptr;
}

Qt::Orientation DrawingArea::orientation() const
{
    return m_splitter->orientation();
}

QMdiArea *DrawingArea::GroupOfWidget(const QWidget *widget) const
{
    for (const QObject *up = widget; up; up = up->parent())
        if (auto *group = qobject_cast<QMdiArea *>(const_cast<QObject *>(up));
            group && m_groups.contains(group))
            return group;
    return nullptr;
}

void DrawingArea::OnGroupActivated(QMdiArea *group, QMdiSubWindow *window)
{
    if (m_closingDown)
        return;
    const bool fresh = window && window != m_lastActive.value(group);
    if (window)
        m_lastActive[group] = window;
    if (m_moving)
        return;
    // A group that takes its own drawing back when the frame is active again stays behind
    // the one worked in; a drawing newly activated in a group makes it the one worked in.
    if (group != m_current) {
        if (!fresh)
            return;
        m_current = group;
    }
    Report(window);
}

void DrawingArea::MakeCurrent(QMdiArea *group)
{
    if (group == m_current)
        return;
    m_current = group;
    // A group left without an active window (its active one moved away) takes its current one.
    if (!group->activeSubWindow() && group->currentSubWindow())
        Activate(*group, group->currentSubWindow());
    // The keyboard goes with it, so that the frame coming back to the front returns to this group.
    if (QMdiSubWindow *active = group->activeSubWindow();
        active && GroupOfWidget(window()->focusWidget()) != group)
        (active->widget() ? active->widget() : active)->setFocus();
    Report(group->activeSubWindow());
}

void DrawingArea::Report(QMdiSubWindow *window)
{
    if (window) {
        m_history.removeAll(window);
        m_history.removeAll(nullptr);
        m_history.append(window);
    }
    MarkActiveTab();
    if (window == m_reported.data())
        return;
    m_reported = window;
    emit subWindowActivated(window);
}

void DrawingArea::MarkActiveTab()
{
    const QMdiSubWindow *active = CurrentDrawing();
    for (int index = 0; index < m_groups.size(); ++index) {
        QTabBar *tabs = tabBar(index);
        if (!tabs)
            continue;
        const QList<QMdiSubWindow *> windows = m_groups[index]->subWindowList();
        for (int tab = 0; tab < tabs->count(); ++tab) {
            const bool marked = m_groups.size() > 1 && tab < windows.size() && windows[tab] == active;
            tabs->setTabTextColor(tab, marked ? tabs->palette().color(QPalette::Highlight) : QColor());
        }
    }
}

unsigned DrawingArea::AllowedGroupMoves() const
{
    if (!CurrentDrawing())
        return 0;
    unsigned allowed = 0;
    const bool several = m_current->subWindowList().size() > 1;
    const bool single = m_groups.size() == 1;
    if (several && (single || orientation() == Qt::Horizontal))
        allowed |= NewVerticalGroup;
    if (several && (single || orientation() == Qt::Vertical))
        allowed |= NewHorizontalGroup;
    const qsizetype index = m_groups.indexOf(m_current);
    if (index > 0)
        allowed |= PreviousGroup;
    if (index + 1 < m_groups.size())
        allowed |= NextGroup;
    return allowed;
}

bool DrawingArea::NewGroup(Qt::Orientation layout)
{
    if (!(AllowedGroupMoves() & (layout == Qt::Horizontal ? NewVerticalGroup : NewHorizontalGroup)))
        return false;
    QMdiSubWindow *window = CurrentDrawing();
    m_splitter->setOrientation(layout);
    QMdiArea *group = AddGroup(int(m_groups.indexOf(m_current)) + 1);
    MoveWindow(window, group);
    const int extent = layout == Qt::Horizontal ? m_splitter->width() : m_splitter->height();
    m_splitter->setSizes(QList<int>(m_groups.size(), qMax(1, extent / int(m_groups.size()))));
    FillGroups();
    return true;
}

bool DrawingArea::MoveToGroup(int step)
{
    if (!(AllowedGroupMoves() & (step > 0 ? NextGroup : PreviousGroup)))
        return false;
    MoveWindow(CurrentDrawing(), m_groups[m_groups.indexOf(m_current) + (step > 0 ? 1 : -1)]);
    FillGroups();
    return true;
}

void DrawingArea::MoveWindow(QMdiSubWindow *window, QMdiArea *to)
{
    QMdiArea *from = m_current;
    m_moving = true;
    from->removeSubWindow(window);
    to->addSubWindow(window);
    window->show();
    m_moving = false;
    m_current = to;
    Activate(*to, window);
    Report(window);
    RemoveEmptiedGroups();
}

void DrawingArea::FillGroups()
{
    for (const QMdiArea *group : m_groups)
        for (QMdiSubWindow *window : group->subWindowList())
            if (!window->isMaximized())
                window->showMaximized();
}

void DrawingArea::RemoveEmptiedGroups(const QObject *leaving)
{
    const qsizetype currentAt = m_groups.indexOf(m_current);
    for (qsizetype index = m_groups.size() - 1; index >= 0 && m_groups.size() > 1; --index) {
        QMdiArea *group = m_groups[index];
        QList<QMdiSubWindow *> windows = group->subWindowList();
        windows.removeIf([leaving](const QMdiSubWindow *window) { return window == leaving; });
        if (!windows.isEmpty())
            continue;
        m_groups.removeAt(index);
        m_lastActive.remove(group);
        if (group == m_current)
            m_current = nullptr;
        group->hide();
        group->setParent(nullptr);
        group->deleteLater();
    }
    if (m_current) {
        MarkActiveTab();
        return;
    }
    // The drawing worked in last among those left takes over.
    m_current = m_groups[qBound<qsizetype>(0, currentAt - 1, m_groups.size() - 1)];
    if (QMdiSubWindow *window = m_current->currentSubWindow())
        Activate(*m_current, window);
    Report(m_current->activeSubWindow());
}

void DrawingArea::OnTabMenu(QMdiArea *group, QTabBar &tabs, const QPoint &at)
{
    const int tab = tabs.tabAt(at);
    const QList<QMdiSubWindow *> windows = group->subWindowList();
    if (tab < 0 || tab >= windows.size())
        return;
    setActiveSubWindow(windows[tab]);
    emit tabMenuRequested(tabs.mapToGlobal(at), false);
}

bool DrawingArea::eventFilter(QObject *watched, QEvent *event)
{
    auto *tabs = qobject_cast<QTabBar *>(watched);
    if (!tabs || m_closingDown)
        return false;
    QMdiArea *group = GroupOfWidget(tabs);
    const auto *mouse = static_cast<const QMouseEvent *>(event);
    if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton && group) {
        // A press on a tab of another group makes that group the one worked in.
        MakeCurrent(group);
        m_pressedTab = tabs->tabAt(mouse->position().toPoint());
        m_pressedAt = mouse->position().toPoint();
    } else if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
        const QPoint at = mouse->position().toPoint();
        const bool dragged = m_pressedTab >= 0 &&
                             (at - m_pressedAt).manhattanLength() >= QApplication::startDragDistance() &&
                             !tabs->rect().contains(at);
        m_pressedTab = -1;
        // The menu of a dropped tab opens once the tab row has finished with the release.
        if (dragged)
            QTimer::singleShot(0, this, [this, global = tabs->mapToGlobal(at)] {
                if (CurrentDrawing())
                    emit tabMenuRequested(global, true);
            });
    }
    return false;
}
