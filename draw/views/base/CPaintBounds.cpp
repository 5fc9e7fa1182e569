/*
 * Measures painting by standing in as a paint engine: QPainter hands it state changes and
 * primitives, and each primitive's box is mapped to device pixels, grown by what the pen or
 * smoothing can add, and united into one integer rectangle. While a second painter is open on a
 * target, the same calls are replayed there after being measured. The device owns the engine,
 * answers Qt's metric queries from values copied at construction, and clips the rectangle to its
 * own size when asked. The painter's clip is not taken into account, so the result can be larger
 * than what was really touched.
 */
#include "CPaintBounds.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>

#include <algorithm>
#include <cmath>

// Declaring all features keeps QPainter from emulating any of them, so geometry arrives in logical
// coordinates and the transform arrives as state. That is why the boxes have to be mapped here.
class CPaintBoundsEngine : public QPaintEngine
{
public:
    explicit CPaintBoundsEngine(QPaintDevice *target)
        : QPaintEngine(QPaintEngine::AllFeatures), m_targetDevice(target)
    {
    }

    // Fails only when a target is given and its painter cannot open. The bounds are not cleared,
    // so several painting sessions on one device add up.
    bool begin(QPaintDevice *) override { return !m_targetDevice || m_target.begin(m_targetDevice); }
    bool end() override { return !m_target.isActive() || m_target.end(); }
    Type type() const override { return QPaintEngine::User; }

    // Transform and pen are kept even without a target, because the measuring of later primitives
    // depends on them.
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & QPaintEngine::DirtyTransform)
            m_transform = state.transform();
        if (state.state() & QPaintEngine::DirtyPen)
            m_pen = state.pen();
        if (m_target.isActive())
            PassOn(state);
    }

    // Shapes count as stroked even when they are also filled, since the outline reaches furthest;
    // without a pen the reach drops to one pixel.
    void drawPath(const QPainterPath &path) override
    {
        AddStroked(path.boundingRect());
        if (m_target.isActive())
            m_target.drawPath(path);
    }
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        AddStroked(BoundsOf(points, count));
        if (!m_target.isActive())
            return;
        // The mode does not affect the bounds, but the target needs it: a polyline stays open and
        // unfilled, and the two polygon modes differ in their fill rule.
        switch (mode) {
        case PolylineMode:
            m_target.drawPolyline(points, count);
            break;
        case ConvexMode:
            m_target.drawConvexPolygon(points, count);
            break;
        case OddEvenMode:
            m_target.drawPolygon(points, count, Qt::OddEvenFill);
            break;
        case WindingMode:
            m_target.drawPolygon(points, count, Qt::WindingFill);
            break;
        }
    }
    void drawLines(const QLineF *lines, int count) override
    {
        // A line running left or up gives a rectangle of negative size: from (10, 5) to (2, 5) the
        // width is -8, which normalizing turns into left 2, width 8.
        for (int i = 0; i < count; ++i)
            AddStroked(QRectF(lines[i].p1(), lines[i].p2()).normalized());
        if (m_target.isActive())
            m_target.drawLines(lines, count);
    }
    void drawRects(const QRectF *rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            AddStroked(rects[i].normalized());
        if (m_target.isActive())
            m_target.drawRects(rects, count);
    }
    void drawEllipse(const QRectF &rect) override
    {
        AddStroked(rect.normalized());
        if (m_target.isActive())
            m_target.drawEllipse(rect);
    }
    void drawPoints(const QPointF *points, int count) override
    {
        AddStroked(BoundsOf(points, count));
        if (m_target.isActive())
            m_target.drawPoints(points, count);
    }
    void drawPixmap(const QRectF &rect, const QPixmap &pixmap, const QRectF &source) override
    {
        // The pen plays no part in images, so one pixel for smoothing at the edges is enough.
        AddFilled(rect);
        if (m_target.isActive())
            m_target.drawPixmap(rect, pixmap, source);
    }
    void drawImage(const QRectF &rect, const QImage &image, const QRectF &source,
                   Qt::ImageConversionFlags flags) override
    {
        AddFilled(rect);
        if (m_target.isActive())
            m_target.drawImage(rect, image, source, flags);
    }
    void drawTiledPixmap(const QRectF &rect, const QPixmap &pixmap, const QPointF &offset) override
    {
        AddFilled(rect);
        if (m_target.isActive())
            m_target.drawTiledPixmap(rect, pixmap, offset);
    }
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        // Glyphs may overhang their advance (italics, wide strokes): half the ascent either side.
        const qreal ascent = item.ascent(), overhang = ascent / 2 + 1;
        // The point is the left end of the baseline. With ascent 12, descent 4 and width 50 at
        // (100, 40), the overhang is 7 and the box runs from (93, 27) to (157, 45).
        AddFilled(QRectF(p.x() - overhang, p.y() - ascent - 1, item.width() + 2 * overhang,
                         ascent + item.descent() + 2));
        if (m_target.isActive())
            m_target.drawTextItem(p, item);
    }

    // United in device pixels and not yet clipped, so it may reach outside the device. It stays
    // null until something is added.
    QRect bounds;

private:
    // A single point gives a rectangle of no size at that point, which Add then grows into a
    // visible one.
    static QRectF BoundsOf(const QPointF *points, int count)
    {
        if (count <= 0)
            return QRectF();
        qreal left = points[0].x(), right = left, top = points[0].y(), bottom = top;
        for (int i = 1; i < count; ++i) {
            left = std::min(left, points[i].x());
            right = std::max(right, points[i].x());
            top = std::min(top, points[i].y());
            bottom = std::max(bottom, points[i].y());
        }
        return QRectF(QPointF(left, top), QPointF(right, bottom));
    }

    // The pen's reach beyond the geometry, in pixels: miter joins up to the miter limit times
    // the width, square caps half the width, two pixels for rounding.
    qreal PenReach() const
    {
        if (m_pen.style() == Qt::NoPen)
            return 1.0;
        qreal width = m_pen.widthF();
        // A cosmetic pen keeps its width in pixels, any other scales with the transform. At a
        // scale of 3 the determinant is 9 and its root 3, so a pen of width 2 becomes 6 pixels;
        // with a miter limit of 2 the reach is 6 * 2 + 2 = 14.
        if (!m_pen.isCosmetic()) {
            const qreal scale = std::sqrt(std::abs(m_transform.determinant()));
            width *= std::max<qreal>(scale, 0.0);
        }
        // A pen of width 0 still draws a line one pixel wide.
        width = std::max<qreal>(width, 1.0);
        return width * std::max<qreal>(m_pen.miterLimit(), 1.0) + 2.0;
    }

    // The reach is added after mapping because it is already in pixels.
    void AddStroked(const QRectF &logical) { Add(m_transform.mapRect(logical), PenReach()); }
    void AddFilled(const QRectF &logical) { Add(m_transform.mapRect(logical), 1.0); }

    void Add(const QRectF &device, qreal reach)
    {
        // Infinite or NaN coordinates have no integer counterpart, so such geometry leaves the
        // bounds as they are.
        if (!std::isfinite(device.left()) || !std::isfinite(device.top()) || !std::isfinite(device.right()) ||
            !std::isfinite(device.bottom()))
            return;
        // Growing has to come before the empty test: a horizontal line has no height and would
        // otherwise be dropped.
        const QRectF grown = device.adjusted(-reach, -reach, reach, reach);
        // Far-off geometry is cut to a range that an int rectangle holds.
        constexpr qreal kFar = 1 << 24;
        const QRectF kept = grown & QRectF(-kFar, -kFar, 2 * kFar, 2 * kFar);
        if (kept.isEmpty())
            return;
        // Rounds outward so that partly covered pixels count: 2.3 to 5.1 becomes pixels 2 to 5.
        bounds |= kept.toAlignedRect();
    }

    // The target's painter takes each change in the order the device's painter made it.
    void PassOn(const QPaintEngineState &state)
    {
        const QPaintEngine::DirtyFlags dirty = state.state();
        // The transform goes first because QPainter reads a clip path or region in the coordinates
        // of the transform set at that moment.
        if (dirty & QPaintEngine::DirtyTransform)
            m_target.setTransform(state.transform());
        if (dirty & QPaintEngine::DirtyPen)
            m_target.setPen(state.pen());
        if (dirty & QPaintEngine::DirtyBrush)
            m_target.setBrush(state.brush());
        if (dirty & QPaintEngine::DirtyBrushOrigin)
            m_target.setBrushOrigin(state.brushOrigin());
        if (dirty & QPaintEngine::DirtyBackground)
            m_target.setBackground(state.backgroundBrush());
        if (dirty & QPaintEngine::DirtyBackgroundMode)
            m_target.setBackgroundMode(state.backgroundMode());
        if (dirty & QPaintEngine::DirtyFont)
            m_target.setFont(state.font());
        if (dirty & QPaintEngine::DirtyHints) {
            // Setting hints only adds to those already on, so the absent ones are switched off
            // first.
            m_target.setRenderHints(~state.renderHints(), false);
            m_target.setRenderHints(state.renderHints(), true);
        }
        if (dirty & QPaintEngine::DirtyCompositionMode)
            m_target.setCompositionMode(state.compositionMode());
        if (dirty & QPaintEngine::DirtyOpacity)
            m_target.setOpacity(state.opacity());
        if (dirty & QPaintEngine::DirtyClipPath)
            m_target.setClipPath(state.clipPath(), state.clipOperation());
        if (dirty & QPaintEngine::DirtyClipRegion)
            m_target.setClipRegion(state.clipRegion(), state.clipOperation());
        // Comes after the clip shapes, because setting a clip on a painter also enables clipping
        // and would override a disabled state applied earlier.
        if (dirty & QPaintEngine::DirtyClipEnabled)
            m_target.setClipping(state.isClipEnabled());
    }

    QTransform m_transform;
    QPen m_pen;
    // Not owned; it must outlive the painting. Null means measuring only.
    QPaintDevice *m_targetDevice;
    QPainter m_target;
};

// Only values are copied from like, so it may go away afterwards.
CPaintBounds::CPaintBounds(const QPaintDevice &like, QPaintDevice *target)
    : m_size(like.width(), like.height()), m_dpiX(like.logicalDpiX()), m_dpiY(like.logicalDpiY()),
      m_physicalDpiX(like.physicalDpiX()), m_physicalDpiY(like.physicalDpiY()), m_depth(like.depth()),
      m_engine(std::make_unique<CPaintBoundsEngine>(target))
{
}

// Defined here because destroying the engine needs its complete type, which the header only
// declares.
CPaintBounds::~CPaintBounds() = default;

QPaintEngine *CPaintBounds::paintEngine() const
{
    return m_engine.get();
}

QRect CPaintBounds::Bounds() const
{
    return m_engine->bounds & QRect(QPoint(0, 0), m_size);
}

int CPaintBounds::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        // Derived from the logical resolution: 1920 pixels at 96 dpi give 508 mm. A resolution of
        // zero gives 0 instead of a division by zero.
        return m_dpiX > 0 ? qRound(m_size.width() * 25.4 / m_dpiX) : 0;
    case PdmHeightMM:
        return m_dpiY > 0 ? qRound(m_size.height() * 25.4 / m_dpiY) : 0;
    case PdmNumColors:
        // Shifting an int by 32 or more is undefined, so deep devices report INT_MAX; a depth of 8
        // gives 256.
        return m_depth >= 32 ? INT_MAX : 1 << m_depth;
    case PdmDepth:
        return m_depth;
    case PdmDpiX:
        return m_dpiX;
    case PdmDpiY:
        return m_dpiY;
    case PdmPhysicalDpiX:
        return m_physicalDpiX;
    case PdmPhysicalDpiY:
        return m_physicalDpiY;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // Qt expects the ratio multiplied by this scale, so the bare scale stands for 1.0, in line
        // with the case above.
        return int(devicePixelRatioFScale());
    }
    return 0;
}
