// Coordinates a damaged or crafted drawing can carry: NaN and infinity are refused by the
// reader, and the search grid, the arc polygons and drawing stay bounded for whatever values
// reach them in memory, huge ones and the kernel's no point included.
#include "CZqArcCircle.h"
#include "CZqCircle.h"
#include "CZqCurve.h"
#include "CZqEllipse.h"
#include "CZqLayer.h"
#include "CZqRect.h"
#include "ZqChecksum.h"
#include "ZqConstants.h"
#include "ZqGeometry.h"
#include "ZqSpatialIndex.h"

#include <QPaintEngine>
#include <QPainter>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

QByteArray LittleEndian(double v)
{
    QByteArray bytes(8, '\0');
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    qToLittleEndian(bits, bytes.data());
    return bytes;
}

// A device whose engine leaves every primitive to QPainter (so dashes go through Qt's
// stroker) and records the extent of what it is finally given, in device pixels.
class RecordingEngine : public QPaintEngine
{
public:
    RecordingEngine() : QPaintEngine(PaintEngineFeatures()) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode) override
    {
        for (int i = 0; i < count; ++i)
            Note(points[i]);
    }
    void drawPath(const QPainterPath &path) override
    {
        for (int i = 0; i < path.elementCount(); ++i)
            Note(path.elementAt(i));
    }
    Type type() const override { return User; }

    int primitives = 0;
    QRectF extent;

private:
    void Note(const QPointF &p)
    {
        ++primitives;
        extent = extent.isNull() ? QRectF(p, QSizeF(0, 0)) : extent.united(QRectF(p, QSizeF(0, 0)));
    }
};

class RecordingDevice : public QPaintDevice
{
public:
    QPaintEngine *paintEngine() const override { return &engine; }
    mutable RecordingEngine engine;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 100;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 1;
        }
    }
};

} // namespace

TEST(HostileGeometry, DrawingWithNonFiniteNumbersIsRefused)
{
    CZqLayer source;
    CZqCurve curve(CZqCurve::StylePolyline, 0, 1.0, 0);
    curve.Add(CZqPoint(4321.0625, 5, 0), 1);
    curve.Add(CZqPoint(30, 40, 0), 1);
    source.AddCurve(curve);
    CZqCurve other(CZqCurve::StylePolyline, 0, 1.0, 0);
    other.Add(CZqPoint(100, 100, 0), 1);
    other.Add(CZqPoint(110, 110, 0), 1);
    source.AddCurve(other);
    source.AddCircle(CZqCircle(CZqPoint(1, 1, 0), 987.125));
    const QByteArray good = source.ToQodBytes();
    const struct
    {
        double stored;
        double replacement;
        bool reads;
    } cases[] = {
        {4321.0625, kNaN, false}, {4321.0625, kInf, false}, {4321.0625, -kInf, false},
        {987.125, kNaN, false},   {4321.0625, 1e20, true}, // the no point is a value
        {4321.0625, -1e12, true},
    };
    for (const auto &c : cases) {
        QByteArray bytes = good;
        const qsizetype at = bytes.indexOf(LittleEndian(c.stored), 24);
        ASSERT_GT(at, 0);
        bytes.replace(at, 8, LittleEndian(c.replacement));
        qToLittleEndian<quint32>(ZqChecksum::Crc32(bytes.mid(24)), bytes.data() + 20);
        CZqLayer layer;
        EXPECT_EQ(layer.FromQodBytes(bytes), c.reads) << c.replacement;
        if (!c.reads) {
            EXPECT_EQ(layer.GetLastError(), QStringLiteral("the drawing file is damaged"));
            continue;
        }
        // The search grid of a drawing that reads still finds the ordinary curve.
        EXPECT_EQ(layer.OnLSelect(CZqPoint(105, 105, 0), 2.0), 1) << c.replacement;
        CZqPoint pt(104, 105, 0), near;
        EXPECT_TRUE(layer.OnIsNearPt(pt, 2.0, near, 0.0, QString())) << c.replacement;
    }
}

TEST(HostileGeometry, SearchGridKeepsNonFiniteBoxesInsideIt)
{
    const QRectF finite(0, 0, 10, 10);
    const QRectF boxes[] = {QRectF(QPointF(kNaN, 0), QPointF(5, 5)), QRectF(QPointF(0, 0), QPointF(kInf, 5)),
                            QRectF(QPointF(-kInf, -kInf), QPointF(kInf, kInf)),
                            QRectF(QPointF(-1e308, 0), QPointF(1e308, 1)),
                            QRectF(QPointF(1e20, 1e20), QPointF(1e20, 1e20))};
    for (const QRectF &box : boxes) {
        ZqSpatialIndex index;
        index.Add({finite, nullptr, 0});
        index.Add({box, nullptr, 1});
        index.LayoutIfNeeded();
        EXPECT_TRUE(index.Query(QRectF(1, 1, 2, 2)).contains(0));
        index.Query(QRectF(QPointF(kNaN, kNaN), QPointF(kNaN, kNaN)));
        index.Query(QRectF(QPointF(-kInf, -kInf), QPointF(kInf, kInf)));
    }
}

TEST(HostileGeometry, ArcPolygonsOfAnySweepAreBounded)
{
    const double sweeps[] = {kNaN, kInf, -kInf, 1e300, 0.0};
    const int fullTurn = int(ZqGeom::ArcPolygon(QPointF(), 1, 1, 0, 0, 360).size());
    for (const double sweep : sweeps) {
        const QPolygonF arc = ZqGeom::ArcPolygon(QPointF(), 1, 1, 0, 0, sweep);
        EXPECT_GE(arc.size(), 3) << sweep;
        EXPECT_LE(arc.size(), fullTurn) << sweep;
    }
}

TEST(HostileGeometry, HugeAndMissingPointsDrawWithinTheDevice)
{
    auto curveThrough = [](int style, std::initializer_list<QPointF> points) {
        CZqCurve curve(style, 1, 1.0, 0); // dashed
        for (const QPointF &p : points)
            curve.Add(CZqPoint(p.x(), p.y(), 0), 1);
        return curve;
    };
    CZqCurve smooth = curveThrough(CZqCurve::StyleSmooth, {{0, 0}, {20, 20}, {1e20, 1e20}, {40, 0}});
    CZqCurve toNoPoint = curveThrough(CZqCurve::StylePolyline, {{10, 10}, {1e20, 1e20}});
    toNoPoint.SetIsDrawStaEndpt(0);
    CZqCurve huge = curveThrough(CZqCurve::StylePolyline, {{10, 10}, {1e15, 1e15}});
    CZqRect rect;
    rect.SetPenStyle(1);
    rect.Add(CZqPoint(50, 50, 0), 1);
    rect.Add(CZqPoint(1e16, 1e16, 0), 1);
    CZqCircle circle(CZqPoint(50, 1e12, 0), 1e12); // through (50, 0)
    circle.SetPenStyle(1);
    CZqEllipse around; // wholly outside the device
    around.SetPenStyle(1);
    around.SetEllipse(CZqPoint(-1e14, -1e14, 0), CZqPoint(1e14, 1e14, 0));
    const struct
    {
        CZqBase *element;
        bool drawsSomething;
    } cases[] = {{&smooth, true}, {&toNoPoint, false}, {&huge, true},
                 {&rect, true},   {&circle, true},     {&around, false}};
    for (const auto &c : cases) {
        RecordingDevice device;
        {
            QPainter painter(&device);
            c.element->Draw(&painter, 1.0, ZQRECT{});
        }
        EXPECT_EQ(device.engine.primitives > 0, c.drawsSomething) << c.element->ClassName().toStdString();
        const QRectF bound(-200, -200, 500, 500);
        EXPECT_TRUE(device.engine.extent.isNull() || bound.contains(device.engine.extent))
            << c.element->ClassName().toStdString();
    }
}
