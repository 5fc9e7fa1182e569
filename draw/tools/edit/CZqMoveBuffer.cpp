#include "CZqMoveBuffer.h"

#include "DragCopies.h"
#include "MoveGeometry.h"

#include <QTransform>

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
    m_picture.Reset();
}

void CZqMoveBuffer::AddCurve(const CZqCurve &curve)
{
    m_curves.append(curve);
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
    DrawDragCopies(painter, m_picture, m_curves, m_circles);
    const ZQRECT none{};
    for (CZqPartDatas &part : m_parts)
        part.Draw(painter, 1.0, none);
    for (CZqText &text : m_texts)
        text.DaoDraw(painter, 1.0, none);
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
