/*
 * Lists the drawing area's windows and applies activate, save or close to the selected ones. Fill
 * builds the list, each item carrying its window; Chosen turns the selection back into windows for
 * the three actions. The buttons follow the number of selected items. Windows that agreed to close
 * are remembered, so that a refill leaves them out while they still exist.
 */
#include "CWindowListDlg.h"

#include "CSketchloomDoc.h"
#include "DrawingArea.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

CSketchloomDoc *DocumentOf(const QMdiSubWindow *window)
{
    // Null when the window has no such property or it holds some other object; OnSave skips such a
    // window.
    return qobject_cast<CSketchloomDoc *>(
        window->property(CSketchloomDoc::DocumentProperty).value<QObject *>());
}

} // namespace

CWindowListDlg::CWindowListDlg(DrawingArea &area, QWidget *parent)
    : QDialog(parent), m_area(area), m_list(new QListWidget(this)),
      m_activate(new QPushButton(QStringLiteral("激活(&A)"), this)),
      m_save(new QPushButton(QStringLiteral("保存(&S)"), this)),
      m_closeWindows(new QPushButton(QStringLiteral("关闭窗口(&C)"), this))
{
    setWindowTitle(QStringLiteral("窗口列表"));
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *button : {m_activate, m_save, m_closeWindows})
        buttons->addWidget(button);
    buttons->addStretch();
    auto *close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addWidget(close);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    connect(m_activate, &QPushButton::clicked, this, &CWindowListDlg::OnActivate);
    connect(m_save, &QPushButton::clicked, this, &CWindowListDlg::OnSave);
    connect(m_closeWindows, &QPushButton::clicked, this, &CWindowListDlg::OnCloseWindows);
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &CWindowListDlg::OnActivate);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &CWindowListDlg::UpdateButtons);
    // Filled after the connections are made, so the selection of the active window already reaches
    // UpdateButtons.
    Fill();
    resize(420, 300);
}

void CWindowListDlg::Fill()
{
    m_list->clear();
    QMdiSubWindow *active = m_area.activeSubWindow();
    for (QMdiSubWindow *window : m_area.subWindowList()) {
        // A closed window leaves the area only when it is deleted.
        if (m_closed.contains(window))
            continue;
        auto *item = new QListWidgetItem(window->windowTitle(), m_list);
        // Stored as QObject * because Chosen reads back exactly that type before casting it to the
        // window.
        item->setData(Qt::UserRole, QVariant::fromValue<QObject *>(window));
        // In extended selection the current item is selected as well, so the dialog opens with the
        // active window chosen.
        if (window == active)
            m_list->setCurrentItem(item);
    }
    // A fill that selects nothing may send no selection change, so the buttons are set here in any
    // case.
    UpdateButtons();
}

QList<QMdiSubWindow *> CWindowListDlg::Chosen() const
{
    QList<QMdiSubWindow *> chosen;
    for (const QListWidgetItem *item : m_list->selectedItems())
        if (auto *window = qobject_cast<QMdiSubWindow *>(item->data(Qt::UserRole).value<QObject *>()))
            chosen << window;
    return chosen;
}

void CWindowListDlg::UpdateButtons()
{
    const qsizetype chosen = m_list->selectedItems().size();
    m_activate->setEnabled(chosen == 1);
    m_save->setEnabled(chosen > 0);
    m_closeWindows->setEnabled(chosen > 0);
}

void CWindowListDlg::OnActivate()
{
    const QList<QMdiSubWindow *> chosen = Chosen();
    // A double click gets here without passing the button's enabled state, so the count is checked
    // again.
    if (chosen.size() != 1)
        return;
    m_area.setActiveSubWindow(chosen.first());
    accept();
}

void CWindowListDlg::OnSave()
{
    for (QMdiSubWindow *window : Chosen())
        if (CSketchloomDoc *document = DocumentOf(window))
            document->OnFileSave();
}

void CWindowListDlg::OnCloseWindows()
{
    // Closing one window can run its own question and may take others with it; a QPointer turns
    // null for a window deleted meanwhile, and the loop passes over it.
    QList<QPointer<QMdiSubWindow>> chosen;
    for (QMdiSubWindow *window : Chosen())
        chosen << window;
    // close() returns false when the window refuses, for instance on a cancelled question; such a
    // window is not remembered and stays in the list.
    for (const QPointer<QMdiSubWindow> &window : chosen)
        if (window && window->close())
            m_closed << window.data();
    Fill();
}
