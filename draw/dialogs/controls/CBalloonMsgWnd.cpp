#include "CBalloonMsgWnd.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int Padding = 6;
constexpr int TailHeight = 14;
constexpr int TailOffset = 14;
constexpr int TailWidth = 12;
const QColor Ground(255, 255, 225);
const QColor Edge(118, 118, 118);

} // namespace

CBalloonMsgWnd::CBalloonMsgWnd()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                           Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName(QStringLiteral("QRBBalloonParent"));
}

void CBalloonMsgWnd::Open(int toolId, const QString &text, int x, int y)
{
    m_nToolId = toolId;
    m_strText = text;
    m_ptAnchor = QPoint(x, y);
    Create(QApplication::activeWindow());
    Show();
}

void CBalloonMsgWnd::Create(QWidget *parent)
{
    setParent(parent ? parent->window() : nullptr, windowFlags());
    Layout();
}

void CBalloonMsgWnd::Show()
{
    if (m_strText.isEmpty())
        return;
    Layout();
    show();
}

void CBalloonMsgWnd::Hide()
{
    if (isVisible())
        hide();
}

void CBalloonMsgWnd::MoveTo(int x, int y)
{
    if (!isVisible())
        return;
    m_ptAnchor = QPoint(x, y);
    Layout();
}

QSize CBalloonMsgWnd::TextSize() const
{
    return QFontMetrics(font())
        .boundingRect(QRect(0, 0, MaxTipWidth, 100000), Qt::TextWordWrap | Qt::AlignLeft, m_strText)
        .size();
}

QRect CBalloonMsgWnd::textRect() const
{
    return QRect(QPoint(Padding, Padding), TextSize());
}

QPoint CBalloonMsgWnd::tailTip() const
{
    return QPoint(TailOffset, textRect().bottom() + 1 + Padding + TailHeight);
}

void CBalloonMsgWnd::Layout()
{
    const QRect text = textRect();
    resize(std::max(text.width() + 2 * Padding, TailOffset + TailWidth + Padding), tailTip().y() + 1);
    move(m_ptAnchor - tailTip());
}

void CBalloonMsgWnd::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body(0.5, 0.5, width() - 1, tailTip().y() - TailHeight);
    QPainterPath balloon;
    balloon.addRoundedRect(body, 5, 5);
    QPainterPath tail;
    tail.moveTo(TailOffset, body.bottom() - 1);
    tail.lineTo(tailTip());
    tail.lineTo(TailOffset + TailWidth, body.bottom() - 1);
    tail.closeSubpath();
    painter.setPen(QPen(Edge, 1));
    painter.setBrush(Ground);
    painter.drawPath(balloon.united(tail));
    painter.setPen(Qt::black);
    painter.drawText(textRect(), Qt::TextWordWrap | Qt::AlignLeft, m_strText);
}
