/*
 * Draws one of two faces, a fitted picture or a vertical tab, as the mode chooses. The enter,
 * leave and press handlers change the picture rectangle or the tab state, and the drawing methods
 * read these at the next paint. Selection overrides the tab state and keeps the pointer's leaving
 * from resetting either.
 */
#include "CPicTileButton.h"

#include "ControlMessages.h"
#include "OwnerDraw.h"

#include "guikit/BitmapResource.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr QRgb TabKeyColour = qRgb(0x9E, 0xA0, 0xA0);
constexpr quint32 TabBottomLine = 0xFFA6ACB3;
constexpr COLORREF TileGround = 0xF1EDE9;

struct CaptionLayout
{
    quint32 colour;
    int x;
    int firstY;
    int step;
};

// The step leads from one character to the next: layout 0 puts them at y 20, 33, 46 and so on.
CaptionLayout captionLayout(int layout)
{
    switch (layout) {
    case 0:
        return {0xFF04193A, 2, 20, 13};
    case 2:
        return {0xFF000000, 4, 20, 13};
    default:
        return {0xFF000000, 4, 25, 20};
    }
}

// The bitmap with every pixel of the key colour replaced by the tab colour, alpha kept.
QImage recoloured(QImage bitmap, COLORREF tabColour)
{
    // The 32-bit format is what allows a scan line to be read as an array of QRgb below.
    bitmap = bitmap.convertToFormat(QImage::Format_ARGB32);
    // A COLORREF holds red in its lowest byte and a QRgb holds blue there, so the colour is
    // converted before its bits are mixed in.
    const QRgb tab = ColorOfRef(tabColour).rgb();
    for (int y = 0; y < bitmap.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(bitmap.scanLine(y));
        for (int x = 0; x < bitmap.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (TabKeyColour & 0xFFFFFF))
                line[x] = (line[x] & 0xFF000000) | (tab & 0xFFFFFF);
    }
    return bitmap;
}

} // namespace

CPicTileButton::CPicTileButton(QWidget *parent, int controlId) : COwnerDrawButton(parent, controlId) {}

void CPicTileButton::SetPicture(const QByteArray &stream)
{
    m_picture = stream;
    m_image = DecodePicture(stream);
}

void CPicTileButton::resizeEvent(QResizeEvent *event)
{
    // A resize drops whatever shrinking a hover or a press had left.
    m_rcPicture = rect();
    COwnerDrawButton::resizeEvent(event);
}

void CPicTileButton::DrawItem(QPainter &painter, const QRect &itemRect)
{
    if (isPictureMode())
        DrawPicture(painter, itemRect);
    else
        DrawTab(painter, itemRect);
}

void CPicTileButton::DrawPicture(QPainter &painter, const QRect &itemRect)
{
    painter.fillRect(itemRect, ColorOfRef(TileGround));
    if (m_bSelected)
        DrawDashedFrame(painter, ItemRect::of(itemRect).shrunk(2), ColorOfRef(m_crFrame));
    // Just the size of the rectangle counts here: one shrunk by 2 on each side from 100 by 100
    // gives the picture a box of 96 by 96.
    if (!m_image.isNull())
        painter.drawImage(
            FitInside(m_image.width(), m_image.height(), 0, 0, m_rcPicture.width(), m_rcPicture.height()),
            m_image);
}

// 0 means no bitmap; DrawTab then paints only the bottom line and the caption.
int CPicTileButton::TabBitmap() const
{
    if (m_bSelected)
        return m_nBitmapSelected;
    switch (m_nTabState) {
    case TabNormal:
        return m_nBitmapNormal;
    case TabHover:
        return m_nBitmapHover;
    case TabSelected:
        return m_nBitmapSelected;
    default:
        return 0;
    }
}

void CPicTileButton::DrawTab(QPainter &painter, const QRect &itemRect)
{
    const int number = TabBitmap();
    const QImage bitmap = number ? LoadBitmapResource(number) : QImage();
    if (!bitmap.isNull())
        painter.drawImage(itemRect, recoloured(bitmap, m_crTab));
    const ItemRect r = ItemRect::of(itemRect);
    DrawWideLine(painter, ColorOfArgb(TabBottomLine), QPointF(r.left, r.bottom), QPointF(r.right, r.bottom));
    if (m_strTabCaption.isEmpty())
        return;
    const CaptionLayout layout = captionLayout(m_nCaptionLayout);
    const QFont font = PixelFont(QStringLiteral("宋体"), 13);
    int y = layout.firstY;
    for (const QChar character : m_strTabCaption) {
        DrawTextAt(painter, font, ColorOfArgb(layout.colour), QPointF(layout.x, y), QString(character));
        y += layout.step;
    }
}

void CPicTileButton::OnMouseEnter()
{
    if (isPictureMode()) {
        // Measured from the full button, not from the current rectangle, so entering again does
        // not shrink it further.
        m_rcPicture = ItemRect::of(rect()).shrunk(2).toRect();
        const ItemRect client = ItemRect::of(rect());
        // The corner is a fifth of the width and height at the top right: in a tile of 100 by 50
        // it spans x 80 to 100 and y 0 to 10. Until the pointer first enters in a picture mode,
        // cornerRect is null.
        m_rcCorner = ItemRect{client.left + 4 * client.width() / 5, client.top, client.right,
                              client.top + client.height() / 5}
                         .toRect();
    } else {
        m_nTabState = TabHover;
    }
}

void CPicTileButton::OnMouseLeave()
{
    if (m_bSelected)
        return;
    if (isPictureMode())
        m_rcPicture = rect();
    else
        m_nTabState = TabNormal;
}

void CPicTileButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // The parent hears of the press while pictureRect still has its old size.
        ControlNotify(WM_CTRL_CLICKED, GetDlgCtrlID(), 0);
        // Shrinks the current rectangle, so presses add up: 96 wide after entry, then 92, then 88,
        // until it is set anew on entry, on resize or on leaving unselected.
        if (isPictureMode())
            m_rcPicture = ItemRect::of(m_rcPicture).shrunk(2).toRect();
    } else if (event->button() == Qt::RightButton && isVisible()) {
        ControlNotify(WM_TILE_RCLICKED, GetDlgCtrlID(), 0);
    }
    COwnerDrawButton::mousePressEvent(event);
}
