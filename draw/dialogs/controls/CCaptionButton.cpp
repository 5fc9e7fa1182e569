#include "CCaptionButton.h"

#include <QPainter>

CCaptionButton::CCaptionButton(QWidget *parent, int controlId) : COwnerDrawButton(parent, controlId) {}

void CCaptionButton::DrawItem(QPainter &painter, const QRect &itemRect)
{
    if (m_strPicturePath.isEmpty())
        return;
    const QImage picture(m_strPicturePath);
    if (!picture.isNull())
        painter.drawImage(itemRect, picture);
}
