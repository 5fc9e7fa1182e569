// The base of the resizable dialogs and docked panels: language texts as the language base
// gives them, anchored controls that follow the client area, a minimum size of the size at
// creation, and a grip of scroll-bar size at the lower right corner that resizes the dialog.
#pragma once

#include "CNumberedDialog.h"
#include "ResizeAnchors.h"

#include <QRect>

class CResizableDialog : public CNumberedDialog
{
    Q_OBJECT

public:
    // Answers of HitTest.
    static constexpr int HitClient = 1;
    static constexpr int HitBottomRight = 17;

    explicit CResizableDialog(int templateId, QWidget *parent = nullptr);

    // False for a null control or a top left reference outside 1..9.
    bool AnchorControl(QWidget *control, int topLeft, int bottomRight);
    void RemoveAllAnchors() { m_anchors.clear(); }
    // HitBottomRight inside the grip, HitClient elsewhere (client coordinates).
    int HitTest(QPoint point) const;
    QRect gripRect() const { return m_rcGrip; }

protected:
    bool OnInitDialog() override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void updateGrip();

    ResizeAnchors m_anchors;
    QRect m_rcGrip;
};
