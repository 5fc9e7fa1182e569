#include "EmfRenderer.h"

#include "ImageFormat.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

#include <variant>

namespace {

enum Record : quint32
{
    Header = 1,
    PolyBezier = 2,
    Polygon = 3,
    Polyline = 4,
    PolyBezierTo = 5,
    PolylineTo = 6,
    SetWindowExt = 9,
    SetWindowOrg = 10,
    SetViewportExt = 11,
    SetViewportOrg = 12,
    EndOfFile = 14,
    SetMapMode = 17,
    MoveTo = 27,
    SelectObject = 37,
    CreatePen = 38,
    CreateBrush = 39,
    DeleteObject = 40,
    Ellipse = 42,
    Rectangle = 43,
    LineTo = 54,
    PolyBezier16 = 85,
    Polygon16 = 86,
    Polyline16 = 87,
    PolyBezierTo16 = 88,
    PolylineTo16 = 89,
    PolyPolyline16 = 90,
    PolyPolygon16 = 91,
    ExtCreatePen = 95,
};

constexpr quint32 Signature = 0x464D4520; // " EMF"
constexpr quint32 StockObject = 0x80000000;
constexpr int MaxSide = 1 << 16;

QColor colourOf(quint32 colorRef)
{
    return QColor(int(colorRef & 0xFF), int((colorRef >> 8) & 0xFF), int((colorRef >> 16) & 0xFF));
}

// The data of one record, read field by field; a read past its end marks it broken.
class RecordData
{
public:
    RecordData(const char *data, qsizetype size) : m_data(data), m_size(size) {}
    bool ok() const { return m_ok; }
    qsizetype left() const { return m_size - m_at; }
    quint32 u32() { return take<quint32>(); }
    qint32 i32() { return take<qint32>(); }
    qint16 i16() { return take<qint16>(); }

private:
    template <typename T> T take()
    {
        if (!m_ok || left() < qsizetype(sizeof(T))) {
            m_ok = false;
            return 0;
        }
        const T value = qFromLittleEndian<T>(m_data + m_at);
        m_at += sizeof(T);
        return value;
    }
    const char *m_data;
    qsizetype m_size;
    qsizetype m_at = 0;
    bool m_ok = true;
};

class Player
{
public:
    explicit Player(QPainter &painter) : m_painter(painter)
    {
        m_pen.setCosmetic(true);
        m_painter.setPen(m_pen);
        m_painter.setBrush(Qt::white);
    }
    // False when the record does not hold together.
    bool play(quint32 type, RecordData data);

private:
    QPointF device(double x, double y) const
    {
        const bool scaled =
            (m_mapMode == 7 || m_mapMode == 8) && m_windowExt.x() != 0 && m_windowExt.y() != 0;
        if (!scaled)
            return QPointF(x - m_windowOrg.x() + m_viewportOrg.x(), y - m_windowOrg.y() + m_viewportOrg.y());
        return QPointF((x - m_windowOrg.x()) * m_viewportExt.x() / m_windowExt.x() + m_viewportOrg.x(),
                       (y - m_windowOrg.y()) * m_viewportExt.y() / m_windowExt.y() + m_viewportOrg.y());
    }
    bool points(RecordData &data, bool wide, QList<QPointF> &out, quint32 count)
    {
        if (count > quint32(data.left() / (wide ? 8 : 4)))
            return false;
        for (quint32 i = 0; i < count; ++i) {
            const double x = wide ? data.i32() : data.i16();
            const double y = wide ? data.i32() : data.i16();
            out << device(x, y);
        }
        return data.ok();
    }
    void draw(const QList<QPointF> &line, quint32 type);
    void select(quint32 handle);

    QPainter &m_painter;
    QPen m_pen{Qt::black};
    QHash<quint32, std::variant<QPen, QBrush>> m_objects;
    quint32 m_mapMode = 1;
    QPointF m_windowOrg, m_windowExt, m_viewportOrg, m_viewportExt;
    QPointF m_position;
};

void Player::select(quint32 handle)
{
    if (handle & StockObject) {
        switch (handle & ~StockObject) {
        case 0:
            m_painter.setBrush(Qt::white);
            break;
        case 1:
            m_painter.setBrush(Qt::lightGray);
            break;
        case 2:
            m_painter.setBrush(Qt::gray);
            break;
        case 3:
            m_painter.setBrush(Qt::darkGray);
            break;
        case 4:
            m_painter.setBrush(Qt::black);
            break;
        case 5:
            m_painter.setBrush(Qt::NoBrush);
            break;
        case 6:
            m_painter.setPen(QPen(Qt::white, 0));
            break;
        case 7:
            m_painter.setPen(QPen(Qt::black, 0));
            break;
        case 8:
            m_painter.setPen(Qt::NoPen);
            break;
        default:
            break;
        }
        return;
    }
    const auto found = m_objects.constFind(handle);
    if (found == m_objects.constEnd())
        return;
    if (const auto *pen = std::get_if<QPen>(&*found))
        m_painter.setPen(*pen);
    else
        m_painter.setBrush(std::get<QBrush>(*found));
}

void Player::draw(const QList<QPointF> &line, quint32 type)
{
    const bool from =
        type == PolyBezierTo || type == PolylineTo || type == PolyBezierTo16 || type == PolylineTo16;
    const bool bezier =
        type == PolyBezier || type == PolyBezierTo || type == PolyBezier16 || type == PolyBezierTo16;
    const bool closed = type == Polygon || type == Polygon16 || type == PolyPolygon16;
    QList<QPointF> all = line;
    if (from)
        all.prepend(m_position);
    if (all.isEmpty())
        return;
    QPainterPath path(all.first());
    if (bezier) {
        for (qsizetype i = 1; i + 2 < all.size(); i += 3)
            path.cubicTo(all.at(i), all.at(i + 1), all.at(i + 2));
    } else {
        for (qsizetype i = 1; i < all.size(); ++i)
            path.lineTo(all.at(i));
    }
    if (closed) {
        path.closeSubpath();
        m_painter.drawPath(path);
    } else {
        m_painter.strokePath(path, m_painter.pen());
    }
    if (from)
        m_position = path.currentPosition();
}

bool Player::play(quint32 type, RecordData data)
{
    switch (type) {
    case SetWindowExt:
        m_windowExt = QPointF(data.i32(), data.i32());
        break;
    case SetWindowOrg:
        m_windowOrg = QPointF(data.i32(), data.i32());
        break;
    case SetViewportExt:
        m_viewportExt = QPointF(data.i32(), data.i32());
        break;
    case SetViewportOrg:
        m_viewportOrg = QPointF(data.i32(), data.i32());
        break;
    case SetMapMode:
        m_mapMode = data.u32();
        break;
    case MoveTo: {
        const double x = data.i32();
        m_position = device(x, data.i32());
        break;
    }
    case LineTo: {
        const double x = data.i32();
        const QPointF to = device(x, data.i32());
        m_painter.drawLine(m_position, to);
        m_position = to;
        break;
    }
    case CreatePen:
    case ExtCreatePen: {
        const quint32 handle = data.u32();
        if (type == ExtCreatePen)
            for (int skip = 0; skip < 4; ++skip)
                data.u32();
        const quint32 style = data.u32();
        const qint32 width = data.i32();
        if (type == CreatePen)
            data.i32();
        else
            data.u32();
        const QColor colour = colourOf(data.u32());
        QPen pen = (style & 0xF) == 5 ? QPen(Qt::NoPen) : QPen(colour, std::max(0, width));
        pen.setCosmetic(width <= 1);
        m_objects.insert(handle, pen);
        break;
    }
    case CreateBrush: {
        const quint32 handle = data.u32();
        const quint32 style = data.u32();
        const QColor colour = colourOf(data.u32());
        m_objects.insert(handle, style == 1 ? QBrush(Qt::NoBrush) : QBrush(colour));
        break;
    }
    case SelectObject:
        select(data.u32());
        break;
    case DeleteObject:
        m_objects.remove(data.u32());
        break;
    case Rectangle:
    case Ellipse: {
        const double left = data.i32(), top = data.i32(), right = data.i32(), bottom = data.i32();
        const QRectF box(device(left, top), device(right, bottom));
        if (type == Rectangle)
            m_painter.drawRect(box.normalized());
        else
            m_painter.drawEllipse(box.normalized());
        break;
    }
    case PolyBezier:
    case Polygon:
    case Polyline:
    case PolyBezierTo:
    case PolylineTo:
    case PolyBezier16:
    case Polygon16:
    case Polyline16:
    case PolyBezierTo16:
    case PolylineTo16: {
        for (int skip = 0; skip < 4; ++skip)
            data.i32();
        QList<QPointF> line;
        if (!points(data, type < PolyBezier16, line, data.u32()))
            return false;
        draw(line, type);
        break;
    }
    case PolyPolyline16:
    case PolyPolygon16: {
        for (int skip = 0; skip < 4; ++skip)
            data.i32();
        const quint32 polygons = data.u32();
        const quint32 total = data.u32();
        if (polygons > quint32(data.left() / 4))
            return false;
        QList<quint32> counts;
        quint64 sum = 0;
        for (quint32 i = 0; i < polygons; ++i) {
            counts << data.u32();
            sum += counts.last();
        }
        if (sum != total)
            return false;
        for (quint32 count : counts) {
            QList<QPointF> line;
            if (!points(data, false, line, count))
                return false;
            draw(line, type == PolyPolygon16 ? Polygon16 : Polyline16);
        }
        break;
    }
    default:
        break;
    }
    return data.ok();
}

} // namespace

QImage RenderEmf(const QByteArray &metafile, int limit)
{
    const char *bytes = metafile.constData();
    const qsizetype size = metafile.size();
    if (size < 88 || qFromLittleEndian<quint32>(bytes) != Header ||
        qFromLittleEndian<quint32>(bytes + 40) != Signature)
        return {};
    RecordData header(bytes + 8, 16);
    const int left = header.i32(), top = header.i32(), right = header.i32(), bottom = header.i32();
    const qint64 width = qint64(right) - left + 1;
    const qint64 height = qint64(bottom) - top + 1;
    if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide)
        return {};
    const QSize target = SizeWithin(QSize(int(width), int(height)), limit);
    QImage picture(target, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.scale(double(target.width()) / width, double(target.height()) / height);
    // In floating point: the negation of the most negative frame value overflows an int.
    painter.translate(-qreal(left), -qreal(top));
    Player player(painter);
    bool whole = true;
    for (qsizetype at = 0; whole && at + 8 <= size;) {
        const quint32 type = qFromLittleEndian<quint32>(bytes + at);
        const quint32 length = qFromLittleEndian<quint32>(bytes + at + 4);
        whole = length >= 8 && length % 4 == 0 && length <= quint64(size - at);
        if (!whole || type == EndOfFile)
            break;
        if (type != Header)
            whole = player.play(type, RecordData(bytes + at + 8, length - 8));
        at += length;
    }
    painter.end();
    return whole ? picture : QImage();
}
