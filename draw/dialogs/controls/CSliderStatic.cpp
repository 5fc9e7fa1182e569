#include "CSliderStatic.h"

#include "ControlId.h"
#include "ControlMessages.h"
#include "OwnerDraw.h"
#include "guikit/BitmapResource.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr quint32 SampleColour = 0xFF000000;

// The bitmap with the pixels of the transparent colour made clear.
QImage WithClearColour(const QImage &bitmap, quint32 transparentColour, QPoint sample)
{
    QImage image = bitmap.convertToFormat(QImage::Format_ARGB32);
    QRgb clear = ColorOfRef(COLORREF(transparentColour)).rgb();
    if (transparentColour == SampleColour)
        clear = image.rect().contains(sample) ? image.pixel(sample) : qRgb(0, 0, 0);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] | 0xFF000000) == (clear | 0xFF000000))
                line[x] = 0;
    }
    return image;
}

} // namespace

CSliderStatic::CSliderStatic(QWidget *parent, int controlId) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    if (controlId != 0)
        SetControlId(this, controlId);
}

void CSliderStatic::SetValueMax(int maximum, bool redraw)
{
    m_nMax = maximum;
    if (redraw)
        update();
}

void CSliderStatic::SetValueMin(int minimum, bool redraw)
{
    m_nMin = minimum;
    if (redraw)
        update();
}

void CSliderStatic::SetValueRange(int minimum, int maximum, bool redraw)
{
    SetValueMin(minimum, false);
    SetValueMax(maximum, redraw);
}

void CSliderStatic::SetValue(int value)
{
    m_nPrevPos = m_nPos;
    m_nPos = value;
    if (m_nPos > m_nMax)
        m_nPos = m_nMax;
    if (m_nPos < m_nMin)
        m_nPos = m_nMin;
    update();
}

int CSliderStatic::SetStep(int page)
{
    const int previous = m_nPage;
    m_nPage = page;
    return previous;
}

void CSliderStatic::UnloadBitmaps()
{
    m_channel = QImage();
    m_active = QImage();
}

bool CSliderStatic::SetTrackBitmaps(int channelId, int activeId, bool transparent, quint32 transparentColour,
                                    int sampleX, int sampleY)
{
    if (channelId == 0) {
        m_bChannelLoaded = false;
        UnloadBitmaps();
        return true;
    }
    const QPoint sample(sampleX, sampleY);
    m_channel = LoadBitmapResource(channelId);
    if (m_channel.isNull())
        return false;
    if (transparent)
        m_channel = WithClearColour(m_channel, transparentColour, sample);
    if (activeId != 0) {
        m_active = LoadBitmapResource(activeId);
        if (m_active.isNull()) {
            m_channel = QImage();
            return false;
        }
        if (transparent)
            m_active = WithClearColour(m_active, transparentColour, sample);
    }
    m_bHasActive = activeId != 0;
    m_nChannelWidth = m_channel.width();
    m_nChannelHeight = m_channel.height();
    resize(m_nChannelWidth, m_nChannelHeight);
    m_rcDraw = rect();
    m_bTransparent = transparent;
    m_bChannelLoaded = true;
    return true;
}

SliderTrack CSliderStatic::Track() const
{
    return {m_nLeftMargin, m_nChannelWidth - m_nRightMargin - m_nLeftMargin, m_nMin, m_nMax};
}

void CSliderStatic::paintEvent(QPaintEvent *)
{
    const QRect drawRect = m_bChannelLoaded ? m_rcDraw : rect();
    QImage buffer(drawRect.size(), QImage::Format_ARGB32_Premultiplied);
    buffer.fill(m_bTransparent ? QColor(Qt::transparent) : palette().color(backgroundRole()));
    QPainter memory(&buffer);
    if (m_bChannelLoaded && !m_channel.isNull()) {
        if (m_bHasActive && !m_active.isNull()) {
            const int p = Track().PixelOfValue(m_nPos);
            memory.drawImage(QPoint(p, 0), m_channel, QRect(p, 0, m_nChannelWidth - p, m_nChannelHeight));
            memory.drawImage(QPoint(0, 0), m_active, QRect(0, 0, p, m_nChannelHeight));
        } else {
            memory.drawImage(QPoint(0, 0), m_channel);
        }
    }
    const QRect frame(QPoint(0, 0), drawRect.size());
    if (m_bFocus) {
        QPen dots(Qt::black, 1);
        dots.setDashPattern({1, 1});
        memory.setPen(dots);
        memory.drawRect(frame.adjusted(0, 0, -1, -1));
    } else {
        // The 2-pixel pen centred on the edges: one pixel of it lies inside.
        memory.setPen(QPen(Qt::black, 1));
        memory.drawRect(frame.adjusted(0, 0, -1, -1));
    }
    const QFont font = PixelFont(QStringLiteral("Times New Roman"), 12);
    DrawTextAt(memory, font, ColorOfArgb(0xFFEEEEF4), QPointF(0, 0), QString::number(m_nPrevPos));
    DrawTextAt(memory, font, ColorOfArgb(0xFF0000FF), QPointF(0, 0), QString::number(m_nPos));
    memory.end();
    QPainter(this).drawImage(drawRect.topLeft(), buffer);
}

void CSliderStatic::DragTo(int x)
{
    const SliderTrack track = Track();
    x = qBound(m_nLeftMargin, x, m_nChannelWidth - m_nRightMargin);
    if (x != track.PixelOfValue(m_nPos)) {
        SetValue(track.ValueOfPixel(x, m_nPos));
        Post(WM_SLIDER_MOVING);
    }
}

void CSliderStatic::Post(int message)
{
    const int id = ControlNumber(this);
    const int position = m_nPos;
    PostControlNotify(this, message, id, position);
    QMetaObject::invokeMethod(
        this, [this, message, id, position] { emit notified(message, id, position); }, Qt::QueuedConnection);
}

void CSliderStatic::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        setFocus(Qt::MouseFocusReason);
        m_bDragging = true;
        DragTo(event->position().toPoint().x());
        update();
    }
    QWidget::mousePressEvent(event);
}

void CSliderStatic::mouseMoveEvent(QMouseEvent *event)
{
    if (m_bDragging)
        DragTo(event->position().toPoint().x());
    QWidget::mouseMoveEvent(event);
}

void CSliderStatic::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_bDragging = false;
        update();
        Post(WM_SLIDER_MOVED);
    }
    QWidget::mouseReleaseEvent(event);
}

void CSliderStatic::keyPressEvent(QKeyEvent *event)
{
    int position = 0;
    switch (event->key()) {
    case Qt::Key_PageUp:
        position = m_nPos - m_nPage;
        break;
    case Qt::Key_PageDown:
        position = m_nPos + m_nPage;
        break;
    case Qt::Key_End:
        position = m_nMax;
        break;
    case Qt::Key_Home:
        position = m_nMin;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        position = m_nPos + 1;
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        position = m_nPos - 1;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    SetValue(position);
    Post(WM_SLIDER_MOVED);
}

void CSliderStatic::focusInEvent(QFocusEvent *event)
{
    m_bFocus = true;
    update();
    QWidget::focusInEvent(event);
}

void CSliderStatic::focusOutEvent(QFocusEvent *event)
{
    m_bFocus = false;
    update();
    QWidget::focusOutEvent(event);
}
