/*
 * Keeps a picture both as encoded bytes, which GetPicture hands back, and as a decoded image,
 * which painting uses so that it need not decode again. m_nKind chooses what DrawItem paints, and
 * the selection adds an inset and a frame. Presses are only reported to the parent by control
 * number; the owner sets the public fields itself.
 */
#include "CThemePicButton.h"

#include "ControlMessages.h"
#include "OwnerDraw.h"

#include <QHash>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr COLORREF PictureGround = 0x969696;
constexpr quint32 SelectedFrame = 0xFFE20000;
constexpr int SelectedInset = 3;

const QHash<QString, QString> &kindNames()
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("Story"), QStringLiteral("故事版")},
        {QStringLiteral("Letter"), QStringLiteral("文字版")},
        {QStringLiteral("Color"), QStringLiteral("颜色版")},
        {QStringLiteral("Element"), QStringLiteral("元素版")},
        {QStringLiteral("Technics"), QStringLiteral("工艺版")},
        {QStringLiteral("Style"), QStringLiteral("风格版")},
        {QStringLiteral("PicSrc"), QStringLiteral("参考图源")},
        {QStringLiteral("Material"), QStringLiteral("物料版")},
        {QStringLiteral("Picture"), QStringLiteral("主题图片")},
    };
    return names;
}

} // namespace

CThemePicButton::CThemePicButton(QWidget *parent, int controlId) : COwnerDrawButton(parent, controlId) {}

void CThemePicButton::SetPicType(const QString &kindCode)
{
    // Only the text is set; m_nKind, which decides the drawing, is independent of it.
    m_strInfo[InfoKindName] = kindNames().value(kindCode);
}

void CThemePicButton::SetPicture(const QByteArray &stream)
{
    ReleasePicture();
    m_picture = stream;
    // Bytes that cannot be decoded give a null image: the cell then paints no picture, while
    // GetPicture still returns them.
    m_image = DecodePicture(stream);
}

void CThemePicButton::ReleasePicture()
{
    m_picture.clear();
    m_image = QImage();
}

void CThemePicButton::ClearRecord()
{
    // This also empties the kind name, so SetPicType has to follow if the cell is reused.
    m_strInfo = {};
    m_bSelected = false;
    m_matInfo = StruMatInfo();
    m_crColor = 0;
    ReleasePicture();
}

void CThemePicButton::DrawItem(QPainter &painter, const QRect &itemRect)
{
    const QRect r = m_bSelected
                        ? itemRect.adjusted(SelectedInset, SelectedInset, -SelectedInset, -SelectedInset)
                        : itemRect;
    if ((m_nKind == 1 || m_nKind == 2) && !m_image.isNull()) {
        // Painting through a buffer of exactly the cell's size cuts off anything beyond it and
        // shows the ground wherever the fitted picture does not reach.
        QImage buffer(r.size(), QImage::Format_ARGB32_Premultiplied);
        buffer.fill(ColorOfRef(PictureGround));
        QPainter bufferPainter(&buffer);
        bufferPainter.drawImage(FitInside(m_image.width(), m_image.height(), 0, 0, r.width(), r.height()),
                                m_image);
        bufferPainter.end();
        painter.drawImage(r.topLeft(), buffer);
    } else if (m_nKind == 3) {
        const QColor colour = ColorOfRef(m_crColor);
        painter.fillRect(r, colour);
        // The label takes the complement of the sample: for 0xB9FFF9 (red 249, green 255, blue
        // 185) it is 6, 0, 70.
        const QColor inverted(255 - colour.red(), 255 - colour.green(), 255 - colour.blue());
        DrawTextAt(painter, PixelFont(QStringLiteral("Times New Roman"), 16, true, true), inverted,
                   r.topLeft(), QStringLiteral("<Color>"));
    }
    if (m_bSelected) {
        const ItemRect whole = ItemRect::of(itemRect);
        QPen pen(ColorOfArgb(SelectedFrame), 5);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // Drawn last, over the content. The 5-pixel pen is centred 2 pixels inside the edge and so
        // reaches about 4.5 pixels in, covering the seam left by the 3-pixel inset.
        painter.drawRect(QRectF(whole.left + 2, whole.top + 2, whole.width() - 4, whole.height() - 4));
    }
}

void CThemePicButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        ControlNotify(WM_THEME_PIC_CLICKED, GetDlgCtrlID(), 0);
    else if (event->button() == Qt::RightButton)
        ControlNotify(WM_THEME_PIC_RCLICKED, GetDlgCtrlID(), 0);
    COwnerDrawButton::mousePressEvent(event);
}
