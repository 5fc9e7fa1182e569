/*
 * Chooses a size for each panel from the row's width and applies it on every resize. The choice
 * uses only the widths that the panels measured beforehand, so trying out sizes moves no widget.
 * Panels and rules are kept in two vectors with matching indexes.
 */
#include "RibbonPage.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QResizeEvent>

RibbonPage::RibbonPage(QWidget *parent) : QWidget(parent), m_row(new QHBoxLayout(this))
{
    m_row->setContentsMargins(4, 2, 4, 2);
    m_row->setSpacing(6);
    m_row->addStretch(1);
}

void RibbonPage::addPanel(RibbonPanelBox *panel)
{
    panel->setParent(this);
    // The width is taken here, so the panel must already hold its buttons.
    panel->measure();
    auto *rule = new QFrame(this);
    rule->setFrameShape(QFrame::VLine);
    rule->setFrameShadow(QFrame::Sunken);
    // Before the stretch that ends the row.
    const int at = m_row->count() - 1;
    m_row->insertWidget(at, panel);
    m_row->insertWidget(at + 1, rule);
    m_panels.push_back(panel);
    m_rules.push_back(rule);
    updateGeometry();
}

int RibbonPage::widthFor(const std::vector<RibbonPanelSize> &sizes) const
{
    const QMargins margins = m_row->contentsMargins();
    int width = margins.left() + margins.right();
    // A panel of 100 with a rule of 3 makes a row of 4 + 4 + 100 + 3 + 2 * 6 = 123.
    for (size_t index = 0; index < m_panels.size() && index < sizes.size(); ++index)
        width += m_panels[index]->widthAt(sizes[index]) + m_rules[index]->sizeHint().width() +
                 2 * m_row->spacing();
    return width;
}

std::vector<RibbonPanelSize> RibbonPage::sizesFor(int width) const
{
    std::vector<RibbonPanelSize> sizes(m_panels.size(), RibbonPanelSize::Full);
    for (const RibbonPanelSize smaller : {RibbonPanelSize::Small, RibbonPanelSize::Collapsed}) {
        // Three panels of 200 full, 120 small and 50 collapsed, with rules of 3, need 653. For a
        // width of 500 the last two turn small (573, then 493) and the loop stops. If nothing
        // fits, all end collapsed.
        for (size_t index = m_panels.size(); index-- > 0 && widthFor(sizes) > width;) {
            if (smaller == RibbonPanelSize::Small && !m_panels[index]->hasLargeButtons())
                continue;
            sizes[index] = smaller;
        }
    }
    return sizes;
}

void RibbonPage::fit(int width)
{
    const std::vector<RibbonPanelSize> sizes = sizesFor(width);
    for (size_t index = 0; index < m_panels.size(); ++index)
        m_panels[index]->setPanelSize(sizes[index]);
}

QSize RibbonPage::sizeHint() const
{
    return QSize(widthFor(std::vector<RibbonPanelSize>(m_panels.size(), RibbonPanelSize::Full)),
                 QWidget::sizeHint().height());
}

QSize RibbonPage::minimumSizeHint() const
{
    // The layout's own minimum would follow the panels' current sizes and keep the page from
    // getting narrow enough to shrink them further.
    return QSize(widthFor(std::vector<RibbonPanelSize>(m_panels.size(), RibbonPanelSize::Collapsed)),
                 QWidget::minimumSizeHint().height());
}

void RibbonPage::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::StyleChange && event->type() != QEvent::FontChange)
        return;
    // The buttons take the new look first; the panels are measured again after them.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Stale widths would make fit() choose by the old font or style.
            for (RibbonPanelBox *panel : m_panels)
                panel->measure();
            fit(width());
        },
        Qt::QueuedConnection);
}

void RibbonPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fit(event->size().width());
}
