#include "CZqMoveBuffer.h"

#include "MoveGeometry.h"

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
}

void CZqMoveBuffer::AddCurve(const CZqCurve &curve)
{
    m_curves.append(curve);
}

void CZqMoveBuffer::AddCircle(const CZqCircle &circle)
{
    m_circles.append(circle);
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
    const ZQRECT none{};
    for (CZqCurve &curve : m_curves)
        curve.Draw(painter, 1.0, none);
    for (CZqCircle &circle : m_circles)
        circle.Draw(painter, 1.0, none);
    for (CZqPartDatas &part : m_parts)
        part.Draw(painter, 1.0, none);
    for (CZqText &text : m_texts)
        text.DaoDraw(painter, 1.0, none);
}

void CZqMoveBuffer::Offset(CZqPoint delta)
{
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
