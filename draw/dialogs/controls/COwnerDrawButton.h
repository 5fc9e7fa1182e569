// The base of every owner-drawn button: the control paints its whole face in DrawItem,
// tracks the pointer for its hover state and tells its parent what happened (ControlNotify:
// sent to the parent, then the notified signal).
#pragma once

#include <QAbstractButton>

class COwnerDrawButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit COwnerDrawButton(QWidget *parent = nullptr, int controlId = 0);

    // The control number, the one the dialogs and the language file know it by.
    int GetDlgCtrlID() const;
    void SetDlgCtrlID(int controlId);
    // False while the pointer is over the button.
    bool isNotHovered() const { return m_bNotHovered; }

signals:
    void notified(int message, qint64 wParam, qint64 lParam);

protected:
    virtual void DrawItem(QPainter &painter, const QRect &itemRect) = 0;
    // The pointer entered (first move over the button) or left; the button repaints after.
    virtual void OnMouseEnter() {}
    virtual void OnMouseLeave() {}
    // Sends the message to the current parent, then emits notified.
    void ControlNotify(int message, qint64 wParam, qint64 lParam);

    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

    bool m_bNotHovered = true;
};
