#include "AnnotationCanvas.h"

#include "PictureGeometry.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr qreal SelectionZ = 1e6;
// A drag shorter than this puts no line, box or ellipse.
constexpr qreal SmallestDrag = 2;

bool isObject(const QGraphicsItem *item)
{
    return !AnnotationModeOf(item).isEmpty();
}

} // namespace

AnnotationCanvas::AnnotationCanvas(QWidget *parent) : QGraphicsView(parent)
{
    setObjectName(QStringLiteral("ImageEnDBView1"));
    setScene(new QGraphicsScene(this));
    setBackgroundBrush(Qt::white);
    setFrameShape(QFrame::NoFrame);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    m_pictureItem = scene()->addPixmap(QPixmap());
    m_pictureItem->setTransformationMode(Qt::SmoothTransformation);
    m_selectionMarker = scene()->addRect(QRectF(), QPen(Qt::black, 0, Qt::DashLine));
    m_selectionMarker->setZValue(SelectionZ);
    m_selectionMarker->hide();
    setMode(Mode::Scroll);
}

void AnnotationCanvas::setPicture(const QImage &picture)
{
    m_picture = picture;
    m_pictureItem->setPixmap(QPixmap::fromImage(picture));
    scene()->setSceneRect(QRectF(picture.rect()));
    clearSelection();
}

double AnnotationCanvas::zoom() const
{
    return transform().m11();
}

void AnnotationCanvas::setZoom(double zoom)
{
    if (zoom > 0)
        setTransform(QTransform::fromScale(zoom, zoom));
}

void AnnotationCanvas::fitPicture()
{
    if (!m_picture.isNull())
        fitInView(scene()->sceneRect(), Qt::KeepAspectRatio);
}

void AnnotationCanvas::rotatePicture(int anticlockwiseDegrees)
{
    if (m_picture.isNull())
        return;
    setPicture(m_picture.transformed(QTransform().rotate(-anticlockwiseDegrees), Qt::FastTransformation));
}

void AnnotationCanvas::setMode(Mode mode)
{
    m_mode = mode;
    setDragMode(mode == Mode::Scroll ? QGraphicsView::ScrollHandDrag : QGraphicsView::NoDrag);
    setObjectsInteractive(mode == Mode::ObjectSelect);
    if (mode != Mode::CropSelect)
        clearSelection();
    if (mode == Mode::Put)
        viewport()->setCursor(Qt::CrossCursor);
    else if (mode != Mode::Scroll)
        viewport()->setCursor(Qt::ArrowCursor);
}

void AnnotationCanvas::setPutMode(AnnotationKind kind, const AnnotationStyle &style)
{
    m_putKind = kind;
    m_style = style;
    setMode(Mode::Put);
}

void AnnotationCanvas::setObjectsInteractive(bool on)
{
    for (QGraphicsItem *item : objects()) {
        item->setFlag(QGraphicsItem::ItemIsSelectable, on);
        item->setFlag(QGraphicsItem::ItemIsMovable, on);
        if (!on)
            item->setSelected(false);
        if (auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(item))
            text->setTextInteractionFlags(on ? Qt::TextEditorInteraction : Qt::NoTextInteraction);
    }
}

void AnnotationCanvas::clearSelection()
{
    m_selection = QRectF();
    m_selecting = false;
    m_selectionMarker->hide();
}

bool AnnotationCanvas::cropToSelection()
{
    const QRect area = m_selection.toAlignedRect().intersected(m_picture.rect());
    if (area.isEmpty())
        return false;
    const QList<QGraphicsItem *> kept = objects();
    setPicture(m_picture.copy(area));
    for (QGraphicsItem *item : kept)
        item->moveBy(-area.left(), -area.top());
    return true;
}

QList<QGraphicsItem *> AnnotationCanvas::objects() const
{
    QList<QGraphicsItem *> found;
    for (QGraphicsItem *item : scene()->items(Qt::AscendingOrder)) {
        if (isObject(item))
            found.append(item);
    }
    return found;
}

void AnnotationCanvas::removeObjects()
{
    qDeleteAll(objects());
}

bool AnnotationCanvas::removeFirstSelected()
{
    for (QGraphicsItem *item : objects()) {
        if (item->isSelected()) {
            delete item;
            return true;
        }
    }
    return false;
}

QGraphicsTextItem *AnnotationCanvas::editedText() const
{
    auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(scene()->focusItem());
    if (isObject(text))
        return text;
    for (QGraphicsItem *item : scene()->selectedItems()) {
        if (auto *selected = qgraphicsitem_cast<QGraphicsTextItem *>(item); isObject(selected))
            return selected;
    }
    return nullptr;
}

QImage AnnotationCanvas::mergedPicture()
{
    QImage merged = m_picture.convertToFormat(QImage::Format_RGB32);
    if (merged.isNull())
        return merged;
    scene()->clearSelection();
    scene()->clearFocus();
    const bool markerShown = m_selectionMarker->isVisible();
    m_pictureItem->hide();
    m_selectionMarker->hide();
    {
        QPainter painter(&merged);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        scene()->render(&painter, QRectF(merged.rect()), QRectF(m_picture.rect()));
    }
    m_pictureItem->show();
    m_selectionMarker->setVisible(markerShown);
    return merged;
}

void AnnotationCanvas::mergeObjects()
{
    const QImage merged = mergedPicture();
    removeObjects();
    setPicture(merged);
}

QGraphicsItem *AnnotationCanvas::objectAt(const QPoint &viewPoint) const
{
    for (QGraphicsItem *item : items(viewPoint)) {
        for (QGraphicsItem *at = item; at; at = at->parentItem()) {
            if (isObject(at))
                return at;
        }
    }
    return nullptr;
}

void AnnotationCanvas::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || (m_mode != Mode::Put && m_mode != Mode::CropSelect)) {
        QGraphicsView::mousePressEvent(event);
        return;
    }
    const QPointF at = mapToScene(event->position().toPoint());
    m_dragFrom = at;
    if (m_mode == Mode::CropSelect) {
        // A press inside the selection keeps it, so that a double click can crop to it.
        if (m_selection.contains(at))
            return;
        m_selecting = true;
        m_selection = QRectF(at, at);
        m_selectionMarker->setRect(m_selection);
        m_selectionMarker->show();
    } else {
        m_dragged = NewAnnotation(m_putKind, at, at, m_style);
        scene()->addItem(m_dragged);
    }
    event->accept();
}

void AnnotationCanvas::mouseMoveEvent(QMouseEvent *event)
{
    emit pointerMoved();
    const QPointF at = mapToScene(event->position().toPoint());
    if (m_dragged) {
        ReshapeAnnotation(m_dragged, m_dragFrom, at);
    } else if (m_selecting) {
        m_selection = PictureGeometry::DraggedRect(m_dragFrom, at);
        m_selectionMarker->setRect(m_selection);
    } else {
        QGraphicsView::mouseMoveEvent(event);
    }
}

void AnnotationCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF at = mapToScene(event->position().toPoint());
    if (m_selecting) {
        m_selecting = false;
        m_selection = PictureGeometry::DraggedRect(m_dragFrom, at);
        if (m_selection.width() < 1 || m_selection.height() < 1)
            clearSelection();
        else
            m_selectionMarker->setRect(m_selection);
        return;
    }
    if (!m_dragged) {
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    QGraphicsItem *item = std::exchange(m_dragged, nullptr);
    ReshapeAnnotation(item, m_dragFrom, at);
    const QPointF drag = at - m_dragFrom;
    const bool sized = m_putKind == AnnotationKind::Text || m_putKind == AnnotationKind::LineLabel;
    if (!sized && qAbs(drag.x()) < SmallestDrag && qAbs(drag.y()) < SmallestDrag) {
        delete item;
        return;
    }
    emit objectPut(item);
}

void AnnotationCanvas::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (m_mode == Mode::Put) {
        event->accept();
        return;
    }
    QGraphicsItem *item = m_mode == Mode::CropSelect ? nullptr : objectAt(event->position().toPoint());
    if (item) {
        QGraphicsView::mouseDoubleClickEvent(event);
        emit objectDoubleClicked(item);
        return;
    }
    emit doubleClicked();
}

void AnnotationCanvas::enterEvent(QEnterEvent *event)
{
    QGraphicsView::enterEvent(event);
    emit pointerEntered();
}
