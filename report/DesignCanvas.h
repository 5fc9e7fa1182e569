#pragma once

#include <QWidget>

namespace ReportModel {
struct Band;
struct Object;
struct Page;
} // namespace ReportModel

// One page of a template shown as it prints: the paper with its margins, the bands stacked from
// the top margin (report title, page header, then the body in its order; the page footer on
// the bottom margin), each with its kind's caption, and their objects where they lie. A press picks an
// object; dragging moves it, dragging its lower right corner resizes it (the chosen object's
// corner before a neighbour's), each drag one change handed on when the button is released.
// A drag keeps the object inside its band, or moves it into the band it is dropped on. Positions are the
// template's pixels at 96 per inch, drawn one to one.
class DesignCanvas final : public QWidget
{
    Q_OBJECT
public:
    explicit DesignCanvas(QWidget *parent = nullptr);

    void setPage(ReportModel::Page *page);
    void setSelected(const ReportModel::Object *object);
    const ReportModel::Object *selected() const { return m_selected; }

    // Where a band and an object lie on the canvas.
    QRectF bandRect(const ReportModel::Band &band) const;
    QRectF objectRect(const ReportModel::Object &object) const;

    QSize sizeHint() const override;

signals:
    void objectPicked(ReportModel::Object *object);
    // A drag ended: the object's place or size changed.
    void objectChanged(ReportModel::Object *object);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    enum class Drag
    {
        None,
        Move,
        Resize,
    };

    QPointF pageOrigin() const;
    ReportModel::Object *objectAt(const QPointF &point) const;
    ReportModel::Band *bandAt(const QPointF &point) const;
    // The object as the page holds it; null when the page does not.
    ReportModel::Object *shownObject(const ReportModel::Object *object) const;
    QRectF resizeCorner(const ReportModel::Object &object) const;
    // After a drag: into the band it was dropped on, within its band's bounds.
    void keepInBand(ReportModel::Object &object, const QPointF &dropped);
    ReportModel::Band *bandOf(const ReportModel::Object &object) const;

    ReportModel::Page *m_page = nullptr;
    const ReportModel::Object *m_selected = nullptr;
    ReportModel::Object *m_dragged = nullptr;
    Drag m_drag = Drag::None;
    QPointF m_pressed;
    QRectF m_start;
};
