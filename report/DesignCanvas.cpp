#include "DesignCanvas.h"

#include "ReportModel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include <algorithm>

using namespace ReportModel;

namespace {

// The grey around the paper, and the corner that resizes.
constexpr double Border = 20;
constexpr double Handle = 6;

QString objectText(const Object &object)
{
    switch (object.kind) {
    case ObjectKind::Memo:
        return object.text;
    case ObjectKind::Picture:
        return object.image.isNull() ? object.dataField : QString();
    case ObjectKind::SubReport:
        return kindCaption(object.kind) + QStringLiteral("：") + object.pageName;
    case ObjectKind::CrossTab:
        return kindCaption(object.kind) + QStringLiteral("：") + object.dataSet;
    case ObjectKind::CheckBox:
        return object.text;
    case ObjectKind::Line:
        break;
    }
    return {};
}

} // namespace

DesignCanvas::DesignCanvas(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DesignCanvas"));
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    setPalette(palette);
}

void DesignCanvas::setPage(Page *page)
{
    m_page = page;
    if (m_selected && !(m_page && bandOf(*m_selected)))
        m_selected = nullptr;
    resize(sizeHint());
    updateGeometry();
    update();
}

void DesignCanvas::setSelected(const Object *object)
{
    m_selected = object;
    update();
}

QSize DesignCanvas::sizeHint() const
{
    const double width = m_page ? pixelsOfMillimetres(m_page->paperWidth) : 794;
    const double height = m_page ? pixelsOfMillimetres(m_page->paperHeight) : 1123;
    return QSize(qCeil(width + 2 * Border), qCeil(height + 2 * Border));
}

QPointF DesignCanvas::pageOrigin() const
{
    return QPointF(Border, Border);
}

QRectF DesignCanvas::bandRect(const Band &band) const
{
    if (!m_page)
        return {};
    // As the page prints: report title and page header first, the body in its order, the
    // page footer at the bottom margin.
    const auto rank = [](BandKind kind) {
        return kind == BandKind::ReportTitle ? 0 : kind == BandKind::PageHeader ? 1 : 2;
    };
    const double left = pageOrigin().x() + pixelsOfMillimetres(m_page->leftMargin);
    if (band.kind == BandKind::PageFooter) {
        double bottom = pageOrigin().y() + pixelsOfMillimetres(m_page->paperHeight - m_page->bottomMargin);
        for (auto own = m_page->bands.rbegin(); own != m_page->bands.rend(); ++own) {
            if ((*own)->kind != BandKind::PageFooter)
                continue;
            bottom -= (*own)->height;
            if (own->get() == &band)
                return QRectF(left, bottom, m_page->usableWidth(), band.height);
        }
        return {};
    }
    double top = pageOrigin().y() + pixelsOfMillimetres(m_page->topMargin);
    for (int pass = 0; pass < 3; ++pass) {
        for (const auto &own : m_page->bands) {
            if (own->kind == BandKind::PageFooter || rank(own->kind) != pass)
                continue;
            if (own.get() == &band)
                return QRectF(left, top, m_page->usableWidth(), band.height);
            top += own->height;
        }
    }
    return {};
}

Band *DesignCanvas::bandOf(const Object &object) const
{
    if (!m_page)
        return nullptr;
    for (const auto &band : m_page->bands)
        for (const auto &own : band->objects)
            if (own.get() == &object)
                return band.get();
    return nullptr;
}

QRectF DesignCanvas::objectRect(const Object &object) const
{
    const Band *band = bandOf(object);
    if (!band)
        return {};
    const QRectF area = bandRect(*band);
    return QRectF(area.left() + object.left, area.top() + object.top, object.width, object.height);
}

Object *DesignCanvas::objectAt(const QPointF &point) const
{
    if (!m_page)
        return nullptr;
    // The last drawn lies on top.
    for (auto band = m_page->bands.rbegin(); band != m_page->bands.rend(); ++band)
        for (auto object = (*band)->objects.rbegin(); object != (*band)->objects.rend(); ++object)
            if (objectRect(**object).adjusted(-2, -2, 2, 2).contains(point))
                return object->get();
    return nullptr;
}

void DesignCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_page)
        return;
    const QRectF paper(pageOrigin(), QSizeF(pixelsOfMillimetres(m_page->paperWidth),
                                            pixelsOfMillimetres(m_page->paperHeight)));
    painter.fillRect(paper, Qt::white);
    painter.setPen(QPen(QColor(0xc0, 0xc0, 0xc0), 1, Qt::DashLine));
    painter.drawRect(paper.adjusted(
        pixelsOfMillimetres(m_page->leftMargin), pixelsOfMillimetres(m_page->topMargin),
        -pixelsOfMillimetres(m_page->rightMargin), -pixelsOfMillimetres(m_page->bottomMargin)));
    QFont captionFont = font();
    captionFont.setPointSizeF(7.5);
    for (const auto &band : m_page->bands) {
        const QRectF area = bandRect(*band);
        painter.fillRect(area, band->visible ? QColor(0xf4, 0xf7, 0xfb) : QColor(0xe8, 0xe8, 0xe8));
        painter.setPen(QPen(QColor(0x9a, 0xb0, 0xc8), 1));
        painter.drawLine(area.bottomLeft(), area.bottomRight());
        painter.setFont(captionFont);
        painter.setPen(QColor(0x50, 0x68, 0x88));
        painter.drawText(area.adjusted(2, 1, -2, -1), Qt::AlignRight | Qt::AlignTop,
                         kindCaption(band->kind) + u' ' + band->name);
        painter.save();
        painter.setClipRect(area);
        for (const auto &object : band->objects) {
            const QRectF rect = objectRect(*object);
            painter.setPen(QPen(Qt::black, 1));
            switch (object->kind) {
            case ObjectKind::Line:
                painter.drawLine(rect.topLeft(), rect.bottomRight());
                break;
            case ObjectKind::Picture:
                if (!object->image.isNull())
                    painter.drawImage(
                        QRectF(rect.topLeft(),
                               QSizeF(object->image.size()).scaled(rect.size(), Qt::KeepAspectRatio)),
                        object->image);
                [[fallthrough]];
            default:
                painter.setPen(QPen(QColor(0x90, 0x90, 0x90), 1, Qt::DotLine));
                painter.drawRect(rect);
                painter.setPen(Qt::black);
                painter.setFont(object->font);
                painter.drawText(rect.adjusted(2, 2, -2, -2), int(object->alignment) | Qt::TextWordWrap,
                                 objectText(*object));
                if (object->frame) {
                    painter.setPen(QPen(Qt::black, 1));
                    if (object->frame & FrameLeft)
                        painter.drawLine(rect.topLeft(), rect.bottomLeft());
                    if (object->frame & FrameTop)
                        painter.drawLine(rect.topLeft(), rect.topRight());
                    if (object->frame & FrameRight)
                        painter.drawLine(rect.topRight(), rect.bottomRight());
                    if (object->frame & FrameBottom)
                        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
                }
                break;
            }
        }
        painter.restore();
    }
    if (m_selected && bandOf(*m_selected)) {
        const QRectF rect = objectRect(*m_selected);
        painter.setPen(QPen(QColor(0x00, 0x78, 0xd7), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect);
        painter.fillRect(QRectF(rect.bottomRight() - QPointF(Handle, Handle), QSizeF(Handle, Handle)),
                         QColor(0x00, 0x78, 0xd7));
    }
}

QRectF DesignCanvas::resizeCorner(const Object &object) const
{
    const QRectF rect = objectRect(object);
    return QRectF(rect.bottomRight() - QPointF(Handle, Handle), QSizeF(2 * Handle, 2 * Handle));
}

Object *DesignCanvas::shownObject(const Object *object) const
{
    if (!m_page || !object)
        return nullptr;
    for (const auto &band : m_page->bands)
        for (const auto &own : band->objects)
            if (own.get() == object)
                return own.get();
    return nullptr;
}

Band *DesignCanvas::bandAt(const QPointF &point) const
{
    if (!m_page)
        return nullptr;
    for (const auto &band : m_page->bands)
        if (bandRect(*band).contains(point))
            return band.get();
    return nullptr;
}

void DesignCanvas::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The chosen object's corner lies partly on its neighbours: it wins over them.
    Object *object = shownObject(m_selected);
    const bool resize = object && resizeCorner(*object).contains(event->position());
    if (!resize)
        object = objectAt(event->position());
    m_selected = object;
    m_dragged = object;
    m_drag = Drag::None;
    if (object) {
        m_drag = resize || resizeCorner(*object).contains(event->position()) ? Drag::Resize : Drag::Move;
        m_pressed = event->position();
        m_start = QRectF(object->left, object->top, object->width, object->height);
    }
    update();
    emit objectPicked(object);
}

void DesignCanvas::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragged || m_drag == Drag::None || !(event->buttons() & Qt::LeftButton))
        return;
    const QPointF delta = event->position() - m_pressed;
    // Whole pixels of movement; the stored values keep their fractions.
    const double dx = qRound(delta.x());
    const double dy = qRound(delta.y());
    if (m_drag == Drag::Move) {
        m_dragged->left = m_start.left() + dx;
        m_dragged->top = m_start.top() + dy;
    } else {
        m_dragged->width = std::max(1.0, m_start.width() + dx);
        m_dragged->height = std::max(1.0, m_start.height() + dy);
    }
    update();
}

void DesignCanvas::keepInBand(Object &object, const QPointF &dropped)
{
    Band *band = bandOf(object);
    if (!band)
        return;
    // Dropped on another band: the object goes into it where it lies on the page.
    Band *target = m_drag == Drag::Move ? bandAt(dropped) : nullptr;
    if (target && target != band) {
        const QRectF shown = objectRect(object);
        const QRectF area = bandRect(*target);
        auto owned = std::find_if(band->objects.begin(), band->objects.end(),
                                  [&](const auto &own) { return own.get() == &object; });
        target->objects.push_back(std::move(*owned));
        band->objects.erase(owned);
        object.left = shown.left() - area.left();
        object.top = shown.top() - area.top();
        band = target;
    }
    const double width = m_page->usableWidth();
    if (m_drag == Drag::Resize) {
        object.width = std::clamp(object.width, 1.0, std::max(1.0, width - object.left));
        object.height = std::clamp(object.height, 1.0, std::max(1.0, band->height - object.top));
        return;
    }
    object.left = std::clamp(object.left, 0.0, std::max(0.0, width - object.width));
    object.top = std::clamp(object.top, 0.0, std::max(0.0, band->height - object.height));
}

void DesignCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_dragged)
        return;
    Object *object = m_dragged;
    const Band *band = bandOf(*object);
    if (QRectF(object->left, object->top, object->width, object->height) != m_start)
        keepInBand(*object, event->position());
    const bool moved = QRectF(object->left, object->top, object->width, object->height) != m_start ||
                       bandOf(*object) != band;
    m_dragged = nullptr;
    m_drag = Drag::None;
    if (moved)
        emit objectChanged(object);
}
