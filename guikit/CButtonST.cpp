#include "CButtonST.h"

#include "BitmapResource.h"
#include "kernel/ZqPaint.h"

#include <QPainter>
#include <QStyleOptionButton>

CButtonST::CButtonST(QWidget *parent) : QPushButton(parent)
{
    setAttribute(Qt::WA_Hover);
    const QPalette pal = palette();
    m_colors[ColorBackgroundIn] = m_colors[ColorBackgroundOut] = m_colors[ColorBackgroundFocus] =
        ZqPaint::FromQColor(pal.color(QPalette::Button));
    m_colors[ColorForegroundIn] = m_colors[ColorForegroundOut] = m_colors[ColorForegroundFocus] =
        ZqPaint::FromQColor(pal.color(QPalette::ButtonText));
}

QImage CButtonST::WithTransparency(const QImage &image, COLORREF transparent)
{
    if (image.isNull())
        return image;
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = ZqPaint::ToQColor(transparent).rgb() | 0xFF000000u;
    for (int y = 0; y < result.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if ((line[x] | 0xFF000000u) == key)
                line[x] = 0;
    }
    return result;
}

void CButtonST::SetBitmaps(int bitmapIn, COLORREF transparentIn, int bitmapOut, COLORREF transparentOut)
{
    m_in = WithTransparency(LoadBitmapResource(bitmapIn), transparentIn);
    m_out = WithTransparency(LoadBitmapResource(bitmapOut), transparentOut);
    update();
}

void CButtonST::SetAlign(int align, bool repaint)
{
    m_align = align;
    if (repaint)
        update();
}

void CButtonST::SetPressedStyle(int style, bool repaint)
{
    m_pressedStyle = style;
    if (repaint)
        update();
}

void CButtonST::SetColor(int index, COLORREF colour, bool repaint)
{
    if (index < 0 || index >= ColorCount)
        return;
    m_colors[index] = colour;
    if (repaint)
        update();
}

COLORREF CButtonST::GetColor(int index) const
{
    return index >= 0 && index < ColorCount ? m_colors[index] : 0;
}

COLORREF CButtonST::Foreground(bool pointerOver) const
{
    return m_colors[pointerOver ? ColorForegroundIn : ColorForegroundOut];
}

void CButtonST::SizeToContent()
{
    if (!m_out.isNull())
        setFixedSize(m_out.size());
}

void CButtonST::DrawBorder(bool enable, bool repaint)
{
    m_drawBorder = enable;
    setFlat(!enable);
    if (repaint)
        update();
}

void CButtonST::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    if (m_drawBorder) {
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        QPainter frame(this);
        style()->drawControl(QStyle::CE_PushButtonBevel, &option, &frame, this);
    }
    const bool over = underMouse();
    QPainter painter(this);
    if (isDown())
        painter.translate(m_pressedStyle == PressedTopBottom ? QPoint(0, 1) : QPoint(1, 0));
    const QImage &picture = Picture(over);
    const QRect area = rect();
    QRect pictureRect(QPoint(), picture.size());
    QRect textRect = area;
    switch (m_align) {
    case AlignOverlap:
        pictureRect.moveCenter(area.center());
        break;
    case AlignVertical:
        pictureRect.moveCenter(QPoint(area.center().x(), area.top() + picture.height() / 2));
        textRect.setTop(pictureRect.bottom() + 1);
        break;
    case AlignHorizontalRight:
        pictureRect.moveCenter(QPoint(area.right() - picture.width() / 2, area.center().y()));
        textRect.setRight(pictureRect.left() - 1);
        break;
    default:
        pictureRect.moveCenter(QPoint(area.left() + picture.width() / 2, area.center().y()));
        textRect.setLeft(pictureRect.right() + 1);
        break;
    }
    if (!picture.isNull())
        painter.drawImage(pictureRect, picture);
    painter.setPen(ZqPaint::ToQColor(Foreground(over)));
    painter.drawText(textRect, Qt::AlignCenter, text());
}

void CButtonST::SetTooltipText(const QString &text, bool activate)
{
    m_tooltipText = text;
    ActivateTooltip(activate);
}

void CButtonST::ActivateTooltip(bool activate)
{
    m_tooltipActive = activate;
    setToolTip(activate ? m_tooltipText : QString());
}
