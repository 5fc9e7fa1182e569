/*
 * Paints the referenced picture inside the frame, either filling the area or keeping its
 * proportions, as the fit given at construction decides.
 */
#include "PicturePane.h"

#include "draw/dialogs/controls/OwnerDraw.h"

#include <QPainter>

PicturePane::PicturePane(const QImage &picture, Fit fit, QWidget *parent)
    : QFrame(parent), m_picture(picture), m_fit(fit)
{
    setFrameStyle(fit == Fit::Stretch ? QFrame::Panel | QFrame::Sunken : QFrame::Box | QFrame::Plain);
    setMinimumSize(fit == Fit::Stretch ? QSize(180, 180) : QSize(160, 200));
}

void PicturePane::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    // A null picture leaves the bare frame.
    if (m_picture.isNull())
        return;
    const QRect area = contentsRect();
    QPainter painter(this);
    if (m_fit == Fit::Stretch) {
        painter.drawImage(area, m_picture);
        return;
    }
    painter.fillRect(area, QColor(160, 160, 160));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The far edges are left plus width and top plus height because QRect::right() and bottom()
    // lie one pixel short of them: 10 plus 100 gives 110, right() gives 109.
    painter.drawImage(FitInside(m_picture.width(), m_picture.height(), area.left(), area.top(),
                                area.left() + area.width(), area.top() + area.height()),
                      m_picture);
}
