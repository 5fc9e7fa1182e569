#include "CMsgWnd.h"

#include "ProgramPictures.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int PictureSide = 48;

} // namespace

CMsgWnd::CMsgWnd()
    : QWidget(nullptr,
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      m_lingerTimer(new QTimer(this))
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    m_lingerTimer->setSingleShot(true);
    connect(m_lingerTimer, &QTimer::timeout, this, &QWidget::close);
}

CMsgWnd::~CMsgWnd() = default;

void CMsgWnd::SetSize(int width, int height)
{
    if (width > 0 && height > 0)
        m_size = QSize(width, height);
}

void CMsgWnd::SetSpeed(int speed)
{
    if (speed > 0)
        m_speed = speed;
}

void CMsgWnd::SetPosition(int position)
{
    m_position = position >= LowerRight && position <= UpperLeft ? position : LowerRight;
}

void CMsgWnd::SetClose(int flag)
{
    m_close = flag != 0 ? 1 : 0;
}

void CMsgWnd::LoadInitAllInfo(int pictureNumber, const QString &title, const QString &message,
                              const QString &caption)
{
    m_pictureNumber = pictureNumber;
    m_title = title;
    m_message = message;
    m_caption = caption;
}

void CMsgWnd::CreateMsgWindow()
{
    if (!m_captionLabel) {
        auto *outer = new QVBoxLayout(this);
        outer->setContentsMargins(1, 1, 1, 1);
        outer->setSpacing(0);
        m_captionLabel = new QLabel(this);
        m_captionLabel->setContentsMargins(8, 4, 8, 4);
        m_captionLabel->setStyleSheet(QStringLiteral("background:#2f6db5;color:white;font-weight:bold;"));
        outer->addWidget(m_captionLabel);
        auto *body = new QHBoxLayout;
        body->setContentsMargins(10, 10, 10, 10);
        body->setSpacing(10);
        m_pictureLabel = new QLabel(this);
        m_pictureLabel->setFixedSize(PictureSide, PictureSide);
        body->addWidget(m_pictureLabel, 0, Qt::AlignTop);
        auto *texts = new QVBoxLayout;
        m_titleLabel = new QLabel(this);
        m_titleLabel->setStyleSheet(QStringLiteral("font-weight:bold;"));
        m_titleLabel->setWordWrap(true);
        m_messageLabel = new QLabel(this);
        m_messageLabel->setWordWrap(true);
        m_messageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        texts->addWidget(m_titleLabel);
        texts->addWidget(m_messageLabel, 1);
        body->addLayout(texts, 1);
        outer->addLayout(body, 1);
    }
    m_captionLabel->setText(m_caption);
    m_captionLabel->setVisible(!m_caption.isEmpty());
    m_pictureLabel->setPixmap(
        QPixmap::fromImage(ProgramPictures::picture(m_pictureNumber, QSize(PictureSide, PictureSide))));
    m_titleLabel->setText(m_title);
    m_messageLabel->setText(m_message);
    setFixedSize(m_size);
}

QPoint CMsgWnd::restingPoint() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const bool right = m_position == LowerRight || m_position == UpperRight;
    const bool lower = m_position == LowerRight || m_position == LowerLeft;
    return {right ? area.right() + 1 - m_size.width() : area.left(),
            lower ? area.bottom() + 1 - m_size.height() : area.top()};
}

QPoint CMsgWnd::hiddenPoint() const
{
    const bool lower = m_position == LowerRight || m_position == LowerLeft;
    const QPoint resting = restingPoint();
    return resting + QPoint(0, lower ? m_size.height() : -m_size.height());
}

void CMsgWnd::ShowNoActivate()
{
    move(hiddenPoint());
    show();
    if (m_slide)
        m_slide->stop();
    m_slide = new QPropertyAnimation(this, "pos", this);
    m_slide->setStartValue(hiddenPoint());
    m_slide->setEndValue(restingPoint());
    m_slide->setDuration(m_speed * m_size.height());
    if (m_close)
        connect(m_slide, &QPropertyAnimation::finished, m_lingerTimer,
                [this] { m_lingerTimer->start(LingerMs); });
    m_slide->start(QAbstractAnimation::DeleteWhenStopped);
}

void CMsgWnd::mousePressEvent(QMouseEvent *)
{
    close();
}

void CMsgWnd::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xf4, 0xf8, 0xfd));
    painter.setPen(QColor(0x2f, 0x6d, 0xb5));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
