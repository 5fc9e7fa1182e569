#include "CZqMoveBuffer.h"

#include "MoveGeometry.h"

#include <QTransform>

#include <algorithm>

namespace {

// A circle counts as this many vertices towards drawing through the picture.
constexpr int kCircleVertices = 64;

} // namespace

CZqMoveBuffer::CZqMoveBuffer()
{
    Clear();
}

CZqMoveBuffer::~CZqMoveBuffer()
{
    Clear();
}

void CZqMoveBuffer::Clear()
{
    m_curves.clear();
    m_circles.clear();
    m_parts.clear();
    m_texts.clear();
    m_nVertices = 0;
    m_dWidestPen = 0.0;
    m_picture.Reset();
}

void CZqMoveBuffer::AddCurve(const CZqCurve &curve)
{
    m_curves.append(curve);
    m_nVertices += curve.m_ptArray.GetSize();
    m_dWidestPen = std::max(m_dWidestPen, curve.GetPenWidth());
    m_picture.Reset();
}

void CZqMoveBuffer::AddCircle(const CZqCircle &circle)
{
    m_circles.append(circle);
    m_nVertices += kCircleVertices;
    m_dWidestPen = std::max(m_dWidestPen, circle.GetPenWidth());
    m_picture.Reset();
}

void CZqMoveBuffer::AddPart(const CZqPartDatas &part)
{
    m_parts.append(part);
}

void CZqMoveBuffer::AddText(const CZqText &text)
{
    m_texts.append(text);
}

void CZqMoveBuffer::Draw(QPainter *painter)
{
    if (!painter)
        return;
    if (m_nVertices >= kPictureVertices)
        m_picture.Draw(painter, {[this] { return CurvesAndCirclesBounds(); }, m_dWidestPen,
                                 [this](QPainter *p) { DrawCurvesAndCircles(p); }});
    else
        DrawCurvesAndCircles(painter);
    const ZQRECT none{};
    for (CZqPartDatas &part : m_parts)
        part.Draw(painter, 1.0, none);
    for (CZqText &text : m_texts)
        text.DaoDraw(painter, 1.0, none);
}

void CZqMoveBuffer::DrawCurvesAndCircles(QPainter *painter)
{
    const ZQRECT none{};
    for (CZqCurve &curve : m_curves)
        curve.Draw(painter, 1.0, none);
    for (CZqCircle &circle : m_circles)
        circle.Draw(painter, 1.0, none);
}

QRectF CZqMoveBuffer::CurvesAndCirclesBounds()
{
    QRectF bounds;
    const auto add = [&bounds](const ZQRECT &rc) {
        // Half a unit either way keeps a lone point or a straight line of no height.
        bounds |= QRectF(QPointF(rc.pt1.x, rc.pt1.y), QPointF(rc.pt2.x, rc.pt2.y))
                      .normalized()
                      .adjusted(-0.5, -0.5, 0.5, 0.5);
    };
    for (CZqCurve &curve : m_curves)
        add(curve.GetExternalRect());
    for (CZqCircle &circle : m_circles)
        add(circle.GetExternalRect());
    return bounds;
}

void CZqMoveBuffer::Offset(CZqPoint delta)
{
    m_picture.Move(QTransform::fromTranslate(delta.x, delta.y));
    for (CZqCurve &curve : m_curves)
        ShiftCurvePoints(curve, delta);
    for (CZqCircle &circle : m_circles)
        circle.TransferCoordinate(delta);
    for (CZqPartDatas &part : m_parts)
        part.TransferCoordinate(delta);
    for (CZqText &text : m_texts)
        text.TransferCoordinate(delta);
}

void CZqMoveBuffer::Rotate(CZqPoint centre, double degrees)
{
    QTransform turn;
    turn.translate(centre.x, centre.y);
    turn.rotate(degrees);
    turn.translate(-centre.x, -centre.y);
    m_picture.Move(turn);
    for (CZqCurve &curve : m_curves)
        curve.Rotate(centre, degrees);
    for (CZqCircle &circle : m_circles)
        circle.Rotate(centre, degrees);
    for (CZqPartDatas &part : m_parts)
        part.Rotate(centre, degrees);
    for (CZqText &text : m_texts)
        text.Rotate(centre, degrees);
}

bool CZqMoveBuffer::IsEmpty() const
{
    return m_curves.isEmpty() && m_circles.isEmpty() && m_parts.isEmpty() && m_texts.isEmpty();
}
