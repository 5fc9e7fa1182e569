/*
 * Moves, turns and draws copies of the dragged elements. Offset changes the copies at once,
 * whereas Rotate moves only the picture and sums the degrees in a pending turn, which Turned later
 * applies to all four lists. Offset, PreparePicture and the list accessors call Turned first, so
 * they work on turned copies.
 */
#include "CZqMoveBuffer.h"

#include "DragCopies.h"
#include "MoveGeometry.h"

#include <QTransform>

#include <utility>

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
    m_pendingTurn.reset();
    m_curves.clear();
    m_circles.clear();
    m_parts.clear();
    m_texts.clear();
    m_picture.Reset();
}

void CZqMoveBuffer::AddCurve(const CZqCurve &curve)
{
    m_curves.append(curve);
    // Only curves and circles go into the picture, so adding one makes it stale; parts and texts
    // do not.
    m_picture.Reset();
}

void CZqMoveBuffer::AddCircle(const CZqCircle &circle)
{
    m_circles.append(circle);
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
    // While the picture shows the copies as they now are, the copies need not turn yet.
    if (!m_picture.Shows(painter))
        Turned();
    DrawDragCopies(painter, m_picture, m_curves, m_circles);
    const ZQRECT none{};
    for (CZqPartDatas &part : m_parts)
        part.Draw(painter, 1.0, none);
    for (CZqText &text : m_texts)
        text.DaoDraw(painter, 1.0, none);
}

void CZqMoveBuffer::PreparePicture(QPainter *painter)
{
    if (!painter)
        return;
    Turned();
    PrepareDragCopies(painter, m_picture, m_curves, m_circles);
}

void CZqMoveBuffer::Offset(CZqPoint delta)
{
    // Turn and shift cannot be swapped: (1, 0) turned 90 degrees about the origin and shifted by
    // (5, 0) ends at (5, 1), but shifted first it ends at (0, 6).
    Turned();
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
    // The last call acts first on a point: with centre (10, 0) and 90 degrees, (12, 0) goes to (2,
    // 0), (0, 2), then (10, 2).
    turn.translate(centre.x, centre.y);
    turn.rotate(degrees);
    turn.translate(-centre.x, -centre.y);
    m_picture.Move(turn);
    // One record holds one centre, so a new centre settles the old turn first.
    if (m_pendingTurn && !(m_pendingTurn->centre == centre))
        Turned();
    if (!m_pendingTurn)
        m_pendingTurn = PendingTurn{centre, 0.0};
    m_pendingTurn->degrees += degrees;
}

const CZqMoveBuffer &CZqMoveBuffer::Turned() const
{
    if (!m_pendingTurn)
        return *this;
    // Emptying the record here keeps a later call from turning the copies again.
    const auto [centre, degrees] = *std::exchange(m_pendingTurn, std::nullopt);
    for (CZqCurve &curve : m_curves)
        curve.Rotate(centre, degrees);
    for (CZqCircle &circle : m_circles)
        circle.Rotate(centre, degrees);
    for (CZqPartDatas &part : m_parts)
        part.Rotate(centre, degrees);
    for (CZqText &text : m_texts)
        text.Rotate(centre, degrees);
    return *this;
}

bool CZqMoveBuffer::IsEmpty() const
{
    return m_curves.isEmpty() && m_circles.isEmpty() && m_parts.isEmpty() && m_texts.isEmpty();
}
