// The sliding popup message: a frameless window that slides in at a corner of the screen
// without taking the focus, shows a picture, a title, a message and a caption, and closes
// itself after a while unless told to stay.
#pragma once

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

class QLabel;
class QPropertyAnimation;
class QTimer;

class CMsgWnd : public QWidget
{
    Q_OBJECT

public:
    // Corners of the screen's available area.
    enum Position : int
    {
        LowerRight = 0,
        UpperRight = 1,
        LowerLeft = 2,
        UpperLeft = 3,
    };

    static constexpr int DefaultWidth = 280;
    static constexpr int DefaultHeight = 150;
    // Milliseconds per pixel row of the slide.
    static constexpr int DefaultSpeed = 2;
    // How long a popup that closes itself stays after it slid in.
    static constexpr int LingerMs = 4000;

    CMsgWnd();
    ~CMsgWnd() override;

    void SetSize(int width, int height);
    void SetSpeed(int speed);
    void SetPosition(int position);
    // Flag 1: the popup closes itself after LingerMs (the default); 0: it stays until clicked.
    void SetClose(int flag);
    void LoadInitAllInfo(int pictureNumber, const QString &title, const QString &message,
                         const QString &caption);
    // Builds the window's contents from the values set.
    void CreateMsgWindow();
    // Shows the window without activating it and slides it in.
    void ShowNoActivate();

    QString title() const { return m_title; }
    QString message() const { return m_message; }
    QString caption() const { return m_caption; }
    int pictureNumber() const { return m_pictureNumber; }
    int closesItself() const { return m_close; }
    int speed() const { return m_speed; }
    int position() const { return m_position; }
    // Where the slide ends, in screen coordinates.
    QPoint restingPoint() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint hiddenPoint() const;

    QSize m_size{DefaultWidth, DefaultHeight};
    int m_speed = DefaultSpeed;
    int m_position = LowerRight;
    int m_close = 1;
    int m_pictureNumber = 0;
    QString m_title;
    QString m_message;
    QString m_caption;
    QLabel *m_captionLabel = nullptr;
    QLabel *m_pictureLabel = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_messageLabel = nullptr;
    QPointer<QPropertyAnimation> m_slide;
    QTimer *m_lingerTimer = nullptr;
};
