/*
 * Holds pages in tabs and tells a page when it becomes active. A tab change, the first showing of
 * the sheet and SetActivePage all lead to OnPageActivated, which initialises the page if needed
 * and then calls its OnSetActive. The sheet ends with IDOK, IDCANCEL or a result that a page
 * passes to EndSheet.
 */
#include "CTaskSheet.h"

#include "CTaskSheetPage.h"

#include "draw/dialogs/ControlId.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

CTaskSheet::CTaskSheet(const QString &caption, QWidget *parent)
    : QDialog(parent), m_tabs(new QTabWidget(this))
{
    setWindowTitle(caption);
    auto *ok = new QPushButton(QStringLiteral("确定"), this);
    SetControlId(ok, IDOK);
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("取消"), this);
    SetControlId(cancel, IDCANCEL);
    connect(ok, &QPushButton::clicked, this, [this] { done(IDOK); });
    connect(cancel, &QPushButton::clicked, this, &CTaskSheet::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_tabs, 1);
    column->addLayout(buttons);
    connect(m_tabs, &QTabWidget::currentChanged, this, &CTaskSheet::OnPageActivated);
}

void CTaskSheet::AddPage(CTaskSheetPage *page)
{
    page->m_pSheet = this;
    // The first tab added becomes current at once and would signal it, initialising the page
    // before the sheet is shown.
    const QSignalBlocker quiet(m_tabs);
    m_tabs->addTab(page, page->windowTitle());
}

int CTaskSheet::DoModal()
{
    return exec();
}

void CTaskSheet::SetActivePage(int index)
{
    // The tab widget sends no signal for the index it already has, so the activation is run
    // directly.
    if (index == m_tabs->currentIndex())
        OnPageActivated(index);
    else
        m_tabs->setCurrentIndex(index);
}

CTaskSheetPage *CTaskSheet::ActivePage() const
{
    return qobject_cast<CTaskSheetPage *>(m_tabs->currentWidget());
}

void CTaskSheet::reject()
{
    done(IDCANCEL);
}

void CTaskSheet::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window, and are no new activation.
    if (!event->spontaneous())
        OnPageActivated(m_tabs->currentIndex());
}

void CTaskSheet::OnPageActivated(int index)
{
    // With no pages the index is -1, the widget is null and nothing happens.
    if (auto *page = qobject_cast<CTaskSheetPage *>(m_tabs->widget(index))) {
        page->Create();
        page->OnSetActive();
    }
}
