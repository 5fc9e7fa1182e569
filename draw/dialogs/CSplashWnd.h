// The splash window of the start: a borderless window of exactly the splash picture's size,
// centred on the screen, repainted ten times a second until the application destroys it.
#pragma once

#include <QDialog>
#include <QImage>

class CSplashWnd : public QDialog
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 886;
    static constexpr int RepaintMs = 100;

    explicit CSplashWnd(int pictureNumber, QWidget *parent = nullptr);

    // Shows the window and paints it at once.
    void ShowAndPaint();
    const QImage &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    QImage m_picture;
    int m_timer = 0;
};
