#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QString>

// The five kinds of annotation objects, named after the interaction mode that puts them.
enum class AnnotationKind
{
    LineLabel, // "miPutLineLabel": a line from a point to a filled box with a text
    PolyLine,  // "miPutPolyLine"
    Box,       // "miPutBox"
    Ellipse,   // "miPutEllipse"
    Text       // "miPutText"
};

QString ModeName(AnnotationKind kind);

// The properties the next new object takes.
struct AnnotationStyle
{
    QString text;
    int penWidth = 2;
    bool solid = true;
    QFont font;
    QColor colour = Qt::red;
    Qt::Alignment alignment = Qt::AlignLeft;
};

// The kind an annotation object was put with (the mode's name as the item's data);
// empty for other items.
QString AnnotationModeOf(const QGraphicsItem *item);

// A new object of the kind dragged from one scene point to the other; the drag's
// preview and its end both shape it with ReshapeAnnotation.
QGraphicsItem *NewAnnotation(AnnotationKind kind, const QPointF &from, const QPointF &to,
                             const AnnotationStyle &style);
void ReshapeAnnotation(QGraphicsItem *item, const QPointF &from, const QPointF &to);

// A callout: a line from its point to a box filled white, framed and holding its text.
class CalloutLabel final : public QGraphicsItem
{
public:
    CalloutLabel(const QPointF &anchor, const QPointF &box, const AnnotationStyle &style);

    QString text() const { return m_text; }
    void setText(const QString &text);
    void setFont(const QFont &font);
    void setColour(const QColor &colour);
    void setBoxPlace(const QPointF &box);
    QPointF anchor() const { return m_anchor; }
    QRectF boxRect() const;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QPointF m_anchor;
    QPointF m_box;
    QString m_text;
    QFont m_font;
    QColor m_colour;
    int m_penWidth;
};
