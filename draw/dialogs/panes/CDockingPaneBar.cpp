#include "CDockingPaneBar.h"

#include "draw/dialogs/ControlId.h"

#include <QResizeEvent>

class CDockingPaneBar::ContentArea : public QWidget
{
public:
    explicit ContentArea(CDockingPaneBar &bar) : m_bar(bar) {}

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        m_bar.PlacePane(event->size());
    }

private:
    CDockingPaneBar &m_bar;
};

CDockingPaneBar::CDockingPaneBar(int controlId, const QString &caption, QWidget *parent)
    : QDockWidget(caption, parent), m_content(new ContentArea(*this))
{
    SetControlId(this, controlId);
    setObjectName(QStringLiteral("Pane%1").arg(controlId));
    setWidget(m_content);
}

CDockingPaneBar::~CDockingPaneBar() = default;

void CDockingPaneBar::SetPane(QWidget *panel)
{
    m_pane = panel;
    panel->setParent(m_content);
    panel->setWindowFlags(Qt::Widget);
    // The bar decides the panel's size; a resizable panel's own minimum does not hold here.
    panel->setMinimumSize(0, 0);
    panel->setGeometry(m_content->rect());
    panel->show();
}

void CDockingPaneBar::PlacePane(QSize size)
{
    if (m_pane) {
        m_pane->setGeometry(0, 0, size.width(), size.height());
        m_pane->update();
    }
    update();
    OnSize(size.width(), size.height());
}

void CDockingPaneBar::OnSize(int, int) {}

void CDockingPaneBar::OnMove() {}

void CDockingPaneBar::moveEvent(QMoveEvent *event)
{
    QDockWidget::moveEvent(event);
    OnMove();
}
