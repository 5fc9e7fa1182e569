// The drag image of a move or rotate gesture: private copies of the selected curves, circles,
// parts and texts, moved and drawn as the tool's overlay while the layer stays as it is until
// the gesture ends. It holds nothing of the layer. Curves and circles of many vertices are drawn
// through a picture, so that a step of the drag costs about one blit.
#pragma once

#include "DragPicture.h"

#include "kernel/CZqCircle.h"
#include "kernel/CZqCurve.h"
#include "kernel/CZqPartDatas.h"
#include "kernel/CZqPoint.h"
#include "kernel/CZqText.h"

#include <QList>

class QPainter;

class CZqMoveBuffer
{
public:
    CZqMoveBuffer();
    virtual ~CZqMoveBuffer();

    // Destroys every copy; the storage stays for the next gesture.
    void Clear();
    void AddCurve(const CZqCurve &curve);
    void AddCircle(const CZqCircle &circle);
    void AddPart(const CZqPartDatas &part);
    void AddText(const CZqText &text);

    // Curves, circles, parts and texts, each in the order they were added.
    void Draw(QPainter *painter);
    // Curve points move by delta (z too) while a curve's stored centre stays; the other kinds
    // move by their own translation.
    void Offset(CZqPoint delta);
    void Rotate(CZqPoint centre, double degrees);

    bool IsEmpty() const;
    const DragPicture &Picture() const { return m_picture; }
    const QList<CZqCurve> &Curves() const { return m_curves; }
    const QList<CZqCircle> &Circles() const { return m_circles; }
    const QList<CZqPartDatas> &Parts() const { return m_parts; }
    const QList<CZqText> &Texts() const { return m_texts; }

private:
    QList<CZqCurve> m_curves;
    QList<CZqCircle> m_circles;
    QList<CZqPartDatas> m_parts;
    QList<CZqText> m_texts;
    DragPicture m_picture;
};
