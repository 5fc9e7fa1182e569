#include "AnnotationItems.h"

#include "PictureGeometry.h"

#include <QFontMetricsF>
#include <QGraphicsEllipseItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTextDocument>
#include <QTextOption>

namespace {

constexpr int ModeKey = 0;
constexpr qreal LabelPadding = 4;

QPen penOf(const AnnotationStyle &style)
{
    QPen pen(style.colour, style.penWidth);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// The point of the rectangle nearest to the point outside it.
QPointF nearestOn(const QRectF &rect, const QPointF &point)
{
    return {qBound(rect.left(), point.x(), rect.right()), qBound(rect.top(), point.y(), rect.bottom())};
}

} // namespace

QString ModeName(AnnotationKind kind)
{
    switch (kind) {
    case AnnotationKind::LineLabel:
        return QStringLiteral("miPutLineLabel");
    case AnnotationKind::PolyLine:
        return QStringLiteral("miPutPolyLine");
    case AnnotationKind::Box:
        return QStringLiteral("miPutBox");
    case AnnotationKind::Ellipse:
        return QStringLiteral("miPutEllipse");
    case AnnotationKind::Text:
        return QStringLiteral("miPutText");
    }
    return {};
}

QString AnnotationModeOf(const QGraphicsItem *item)
{
    return item ? item->data(ModeKey).toString() : QString();
}

QGraphicsItem *NewAnnotation(AnnotationKind kind, const QPointF &from, const QPointF &to,
                             const AnnotationStyle &style)
{
    QGraphicsItem *item = nullptr;
    switch (kind) {
    case AnnotationKind::LineLabel:
        item = new CalloutLabel(from, to, style);
        break;
    case AnnotationKind::PolyLine: {
        auto *line = new QGraphicsPathItem;
        line->setPen(penOf(style));
        item = line;
        break;
    }
    case AnnotationKind::Box:
    case AnnotationKind::Ellipse: {
        QAbstractGraphicsShapeItem *shape;
        if (kind == AnnotationKind::Box)
            shape = new QGraphicsRectItem;
        else
            shape = new QGraphicsEllipseItem;
        shape->setPen(penOf(style));
        shape->setBrush(style.solid ? QBrush(style.colour) : QBrush(Qt::NoBrush));
        item = shape;
        break;
    }
    case AnnotationKind::Text: {
        auto *text = new QGraphicsTextItem(style.text);
        text->setFont(style.font);
        text->setDefaultTextColor(style.colour);
        QTextOption option = text->document()->defaultTextOption();
        option.setAlignment(style.alignment);
        text->document()->setDefaultTextOption(option);
        text->setTextInteractionFlags(Qt::TextEditorInteraction);
        item = text;
        break;
    }
    }
    item->setData(ModeKey, ModeName(kind));
    ReshapeAnnotation(item, from, to);
    return item;
}

void ReshapeAnnotation(QGraphicsItem *item, const QPointF &from, const QPointF &to)
{
    const QRectF rect = PictureGeometry::DraggedRect(from, to);
    if (auto *label = dynamic_cast<CalloutLabel *>(item)) {
        label->setBoxPlace(to);
    } else if (auto *line = qgraphicsitem_cast<QGraphicsPathItem *>(item)) {
        QPainterPath path(from);
        path.lineTo(to);
        line->setPath(path);
    } else if (auto *box = qgraphicsitem_cast<QGraphicsRectItem *>(item)) {
        box->setRect(rect);
    } else if (auto *ellipse = qgraphicsitem_cast<QGraphicsEllipseItem *>(item)) {
        ellipse->setRect(rect);
    } else if (auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(item)) {
        text->setPos(rect.topLeft());
        if (rect.width() > 1)
            text->setTextWidth(rect.width());
    }
}

CalloutLabel::CalloutLabel(const QPointF &anchor, const QPointF &box, const AnnotationStyle &style)
    : m_anchor(anchor), m_box(box), m_text(style.text), m_font(style.font), m_colour(style.colour),
      m_penWidth(style.penWidth)
{
}

void CalloutLabel::setText(const QString &text)
{
    prepareGeometryChange();
    m_text = text;
    update();
}

void CalloutLabel::setFont(const QFont &font)
{
    prepareGeometryChange();
    m_font = font;
    update();
}

void CalloutLabel::setColour(const QColor &colour)
{
    m_colour = colour;
    update();
}

void CalloutLabel::setBoxPlace(const QPointF &box)
{
    prepareGeometryChange();
    m_box = box;
    update();
}

QRectF CalloutLabel::boxRect() const
{
    const QSizeF text = QFontMetricsF(m_font).size(0, m_text.isEmpty() ? QStringLiteral(" ") : m_text);
    return {m_box, text + QSizeF(2 * LabelPadding, 2 * LabelPadding)};
}

QRectF CalloutLabel::boundingRect() const
{
    const qreal margin = m_penWidth;
    return boxRect().united(QRectF(m_anchor, QSizeF(0, 0))).adjusted(-margin, -margin, margin, margin);
}

void CalloutLabel::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF box = boxRect();
    QPen pen(m_colour, m_penWidth);
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);
    painter->drawLine(m_anchor, nearestOn(box, m_anchor));
    painter->setBrush(Qt::white);
    painter->drawRect(box);
    painter->setFont(m_font);
    painter->drawText(box.adjusted(LabelPadding, LabelPadding, -LabelPadding, -LabelPadding),
                      Qt::AlignLeft | Qt::AlignTop, m_text);
    if (isSelected()) {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
        painter->drawRect(boundingRect());
    }
}
