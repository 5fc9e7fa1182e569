// One short text in a balloon whose tail points at a fixed screen position: the material
// tip windows of the tool views. Frameless, never activated, and clicks pass through it.
#pragma once

#include <QPoint>
#include <QWidget>

class CBalloonMsgWnd : public QWidget
{
    Q_OBJECT

public:
    // The width the text wraps at.
    static constexpr int MaxTipWidth = 250;

    CBalloonMsgWnd();

    // Keeps the tool number, text and anchor, creates the window over the active window
    // and shows it.
    void Open(int toolId, const QString &text, int x, int y);
    void Popup(int toolId, const QString &text, int x, int y) { Open(toolId, text, x, y); }
    // Makes the window owned by the parent's window (none for a null parent).
    void Create(QWidget *parent);
    // Shows the balloon; one without text stays hidden.
    void Show();
    // Hides a visible balloon.
    void Hide();
    // Moves the tail of a visible balloon to the screen position.
    void MoveTo(int x, int y);
    void TrackTo(int x, int y) { MoveTo(x, y); }

    // The text's and the tail tip's place inside the window.
    QRect textRect() const;
    QPoint tailTip() const;

    int m_nToolId = -1;
    QString m_strText;
    QPoint m_ptAnchor;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void Layout();
    QSize TextSize() const;
};
