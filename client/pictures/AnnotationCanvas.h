#pragma once

#include "AnnotationItems.h"

#include <QGraphicsView>
#include <QImage>

class QGraphicsPixmapItem;
class QGraphicsRectItem;
class QGraphicsTextItem;

// The picture viewer's picture page: the picture with its annotation objects as graphics
// items above it. Scrolls by dragging, selects an area for cropping, selects and moves
// objects, or puts objects of one kind by dragging, as its mode says.
class AnnotationCanvas final : public QGraphicsView
{
    Q_OBJECT

public:
    enum class Mode
    {
        Scroll,
        CropSelect,
        ObjectSelect,
        Put
    };

    explicit AnnotationCanvas(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    QImage picture() const { return m_picture; }

    // 1 is actual size.
    double zoom() const;
    void setZoom(double zoom);
    void fitPicture();
    // Turns the picture by the angle counted anticlockwise (90, 180 or 270).
    void rotatePicture(int anticlockwiseDegrees);

    Mode mode() const { return m_mode; }
    void setMode(Mode mode);
    // Put mode for objects of the kind with the style.
    void setPutMode(AnnotationKind kind, const AnnotationStyle &style);
    AnnotationKind putKind() const { return m_putKind; }
    void setNextStyle(const AnnotationStyle &style) { m_style = style; }

    // The area selected for cropping, in picture pixels; empty when none.
    QRectF selection() const { return m_selection; }
    void clearSelection();
    // Makes the selected area the picture; the objects keep their place on it. False
    // without a selection.
    bool cropToSelection();

    QList<QGraphicsItem *> objects() const;
    bool hasObjects() const { return !objects().isEmpty(); }
    void removeObjects();
    // Removes the first selected object; false when none is selected.
    bool removeFirstSelected();
    // The text object being edited (or else the selected one), if any.
    QGraphicsTextItem *editedText() const;
    // The picture with every object drawn into it, anti-aliased.
    QImage mergedPicture();
    // Draws the objects into the picture and removes them.
    void mergeObjects();

signals:
    // An object was put; the mode is still the put mode.
    void objectPut(QGraphicsItem *item);
    void objectDoubleClicked(QGraphicsItem *item);
    // A double click that hit no object.
    void doubleClicked();
    void pointerEntered();
    void pointerMoved();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;

private:
    void setObjectsInteractive(bool on);
    QGraphicsItem *objectAt(const QPoint &viewPoint) const;

    QImage m_picture;
    QGraphicsPixmapItem *m_pictureItem;
    QGraphicsRectItem *m_selectionMarker;
    QRectF m_selection;
    Mode m_mode = Mode::Scroll;
    AnnotationKind m_putKind = AnnotationKind::Box;
    AnnotationStyle m_style;
    QGraphicsItem *m_dragged = nullptr;
    QPointF m_dragFrom;
    bool m_selecting = false;
};
