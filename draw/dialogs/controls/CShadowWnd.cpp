#include "CShadowWnd.h"

#include "OwnerDraw.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

CShadowWnd::CShadowWnd()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                           Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

bool CShadowWnd::Create(QWidget *owner)
{
    if (!owner)
        return false;
    m_pOwner = owner;
    if (QWidget *ownersOwner = owner->window()->parentWidget())
        setParent(ownersOwner, windowFlags());
    m_bLayered = LayeredWindowsAvailable();
    setGeometry(ShadowGeometry());
    return true;
}

bool CShadowWnd::LayeredWindowsAvailable() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen && screen->depth() > 8;
}

QRect CShadowWnd::ShadowGeometry() const
{
    return m_pOwner ? m_pOwner->window()->frameGeometry().marginsAdded(m_rcMargin) : geometry();
}

void CShadowWnd::UpdatePos(bool show)
{
    if (m_bLayered && show && m_pOwner && m_pOwner->isVisible()) {
        setGeometry(ShadowGeometry());
        QWidget::show();
        m_pOwner->window()->raise();
    } else {
        hide();
    }
}

QImage CShadowWnd::RenderRings() const
{
    QImage image(size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    const int rings =
        std::max({m_rcMargin.left(), m_rcMargin.top(), m_rcMargin.right(), m_rcMargin.bottom()});
    const QColor outer = ColorOfRef(m_crOuter);
    const QColor inner = ColorOfRef(m_crInner);
    const auto component = [rings](int from, int to, int ring) { return from + ring * (to - from) / rings; };
    const auto fill = [&](const QRect &rect, const QColor &colour) {
        painter.setBrush(colour);
        if (m_nRadius > 0)
            painter.drawRoundedRect(rect, m_nRadius, m_nRadius);
        else
            painter.drawRect(rect);
    };
    // Each ring is a 2-pixel band inside the last one's outer edge, filled white inside.
    QRect ring = image.rect();
    for (int i = 0; i < rings && !ring.isEmpty(); ++i) {
        fill(ring, QColor(component(outer.red(), inner.red(), i), component(outer.green(), inner.green(), i),
                          component(outer.blue(), inner.blue(), i)));
        fill(ring.adjusted(2, 2, -2, -2), Qt::white);
        ring.adjust(1, 1, -1, -1);
    }
    if (m_pOwner)
        painter.fillRect(
            QRect(QPoint(m_rcMargin.left(), m_rcMargin.top()), m_pOwner->window()->frameGeometry().size()),
            Qt::white);
    return image;
}

QImage CShadowWnd::RenderShadow() const
{
    QImage image = RenderRings().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] =
                (line[x] & 0xFFFFFF) == 0xFFFFFF ? 0 : ((line[x] & 0xFFFFFF) | (quint32(m_nAlpha) << 24));
    }
    return image;
}

void CShadowWnd::paintEvent(QPaintEvent *)
{
    if (!m_bLayered)
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, RenderShadow());
}
