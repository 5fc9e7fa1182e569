// A ribbon category's page: its panels in a row, each as large as the row's width allows.
// When the row is too narrow, the panels from the right make their buttons small, then
// collapse to drop-down buttons, so that every button stays within reach on any screen.
#pragma once

#include "RibbonPanelBox.h"

#include <QWidget>

#include <vector>

class QHBoxLayout;

class RibbonPage : public QWidget
{
    Q_OBJECT

public:
    explicit RibbonPage(QWidget *parent = nullptr);

    void addPanel(RibbonPanelBox *panel);
    const std::vector<RibbonPanelBox *> &panels() const { return m_panels; }

    // The size of each panel in a row of that width: all full when they fit; else, from the
    // rightmost panel on, small buttons, then collapsed panels, until the row fits.
    std::vector<RibbonPanelSize> sizesFor(int width) const;
    // The row's width with the panels in those sizes.
    int widthFor(const std::vector<RibbonPanelSize> &sizes) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fit(int width);

    QHBoxLayout *m_row;
    std::vector<RibbonPanelBox *> m_panels;
    std::vector<QWidget *> m_rules;
};
