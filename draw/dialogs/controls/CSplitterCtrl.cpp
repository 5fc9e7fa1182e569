/*
 * Turns a left-button drag on the bar into a move of the bar plus a notification to the parent.
 * Press, move and release share m_ptTrack, the tracked point in the parent's coordinates, of which
 * only the coordinate along the bar's axis counts. The bar itself stays put while only the track
 * line follows the pointer; the release moves the bar and then reports. Create fixes the
 * orientation that the other methods read, and SetRange has to widen the range before a drag can
 * lead anywhere.
 */
#include "CSplitterCtrl.h"

#include "ControlId.h"
#include "ControlMessages.h"
#include "OwnerDraw.h"
#include "SplitterTrackLine.h"

#include <QMouseEvent>
#include <QPainter>

CSplitterCtrl::CSplitterCtrl(QWidget *parent) : QWidget(parent) {}

CSplitterCtrl::~CSplitterCtrl()
{
    // The QPointer turns null if the line was destroyed elsewhere first, so nothing is deleted
    // twice.
    delete m_trackLine;
}

bool CSplitterCtrl::Create(const QRect &rect, QWidget *parent, int controlId)
{
    if (!parent)
        return false;
    QRect bar = rect;
    m_nOrientation = rect.width() < rect.height() ? Vertical : Horizontal;
    if (m_nOrientation == Vertical)
        bar.setWidth(Thickness);
    else
        bar.setHeight(Thickness);
    setParent(parent);
    setGeometry(bar);
    SetControlId(this, controlId);
    setCursor(m_nOrientation == Vertical ? Qt::SizeHorCursor : Qt::SizeVerCursor);
    // Taken after setGeometry, from the bar already thinned: a vertical bar at x 100 has its
    // centre at 100 + 5 / 2 = 102.
    const int centre = Axis(CentreInParent());
    m_nMin = centre;
    m_nMax = centre;
    show();
    return true;
}

void CSplitterCtrl::SetRange(int minimum, int maximum)
{
    m_nMin = minimum;
    m_nMax = maximum;
}

void CSplitterCtrl::ChangeHeight(QWidget *window, int delta, int edge)
{
    if (!window)
        return;
    QRect place = window->geometry();
    if (edge == 3)
        place.setBottom(place.bottom() + delta);
    else if (edge == 4)
        place.setTop(place.top() - delta);
    window->setGeometry(place);
    window->update();
}

int CSplitterCtrl::Axis(QPoint point) const
{
    return m_nOrientation == Vertical ? point.x() : point.y();
}

QPoint CSplitterCtrl::CentreInParent() const
{
    const QRect place = geometry();
    return QPoint(place.left() + place.width() / 2, place.top() + place.height() / 2);
}

void CSplitterCtrl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect r = rect();
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.setPen(ColorOfRef(0xC8C8C8));
    painter.setBrush(ColorOfRef(0xDCDCC8));
    // drawRect with a 1-pixel pen covers one pixel more than the rectangle's width, hence -2 on
    // the far sides: across 5 pixels, 1 to 3 are filled and the edge lines stay visible.
    painter.drawRect(r.adjusted(1, 1, -2, -2));
}

void CSplitterCtrl::ShowTrackLine()
{
    QWidget *parent = parentWidget();
    if (!parent)
        return;
    if (!m_trackLine)
        m_trackLine = new SplitterTrackLine(parent);
    const QRect place = geometry();
    if (m_nOrientation == Vertical)
        m_trackLine->Place(true, m_ptTrack.x(), place.top(), place.bottom());
    else
        m_trackLine->Place(false, m_ptTrack.y(), place.left(), place.right());
}

void CSplitterCtrl::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || !parentWidget())
        return;
    m_bDragging = true;
    m_ptTrack = CentreInParent();
    // The distance is counted from the bar's centre, not from the pressed pixel, so a press
    // without a move reports 0.
    m_nStart = Axis(m_ptTrack);
    ShowTrackLine();
}

void CSplitterCtrl::mouseMoveEvent(QMouseEvent *event)
{
    if (m_bDragging) {
        const QPoint inParent = mapToParent(event->position().toPoint());
        // Both coordinates are clamped to the one range; the one across the axis is never read.
        m_ptTrack = QPoint(qBound(m_nMin, inParent.x(), m_nMax), qBound(m_nMin, inParent.y(), m_nMax));
        ShowTrackLine();
    }
    QWidget::mouseMoveEvent(event);
}

void CSplitterCtrl::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_bDragging) {
        if (m_trackLine)
            m_trackLine->hide();
        // Cleared before the parent is told, so a handler that asks IsDragging gets false.
        m_bDragging = false;
        const QPoint centre = CentreInParent();
        const int along = Axis(m_ptTrack);
        if (m_nOrientation == Vertical)
            move(pos() + QPoint(along - centre.x(), 0));
        else
            move(pos() + QPoint(0, along - centre.y()));
        SplitterNotify record{this, ControlNumber(this), SPN_DRAGGED, along - m_nStart};
        // Sent, not posted: the record lives on this stack frame and must be read before the call
        // returns.
        SendControlNotify(this, WM_NOTIFY, record.controlId, reinterpret_cast<qint64>(&record));
        emit notified(WM_NOTIFY, record.controlId, record.distance);
    }
    QWidget::mouseReleaseEvent(event);
}
