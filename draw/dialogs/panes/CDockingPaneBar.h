// A docking pane of the main frame that carries exactly one panel: the bar owns the panel,
// and on every size change of its content area the panel is placed at (0, 0) with the
// area's whole size. Bars with their own size or move handling override OnSize / OnMove.
#pragma once

#include <QDockWidget>

#include <memory>

class CDockingPaneBar : public QDockWidget
{
    Q_OBJECT

public:
    CDockingPaneBar(int controlId, const QString &caption, QWidget *parent = nullptr);
    ~CDockingPaneBar() override;

    // The panel the bar carries, none before SetPane.
    QWidget *pane() const { return m_pane; }
    // The bar's content area, in which the panel lies.
    QWidget *contentArea() const { return m_content; }

protected:
    // Takes the created panel as the bar's own: a child of the content area, shown, filling
    // it.
    void SetPane(QWidget *panel);
    // Called after the panel took the content area's new size.
    virtual void OnSize(int cx, int cy);
    virtual void OnMove();
    void moveEvent(QMoveEvent *event) override;

private:
    class ContentArea;
    void PlacePane(QSize size);

    QWidget *m_content;
    QWidget *m_pane = nullptr;
};
