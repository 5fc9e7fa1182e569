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

#include <optional>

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
    // Makes the picture a large set of copies is drawn through, drawing nothing.
    void PreparePicture(QPainter *painter);
    // Curve points move by delta (z too) while a curve's stored centre stays; the other kinds
    // move by their own translation.
    void Offset(CZqPoint delta);
    void Rotate(CZqPoint centre, double degrees);

    bool IsEmpty() const;
    const DragPicture &Picture() const { return m_picture; }
    const QList<CZqCurve> &Curves() const { return Turned().m_curves; }
    const QList<CZqCircle> &Circles() const { return Turned().m_circles; }
    const QList<CZqPartDatas> &Parts() const { return Turned().m_parts; }
    const QList<CZqText> &Texts() const { return Turned().m_texts; }

private:
    // A turn about one centre that the picture shows but the copies have not taken yet: a sweep's
    // steps add their degrees, and the copies turn once, when they are drawn or read.
    struct PendingTurn
    {
        CZqPoint centre;
        double degrees = 0.0;
    };
    // The copies with the pending turn applied.
    const CZqMoveBuffer &Turned() const;

    // Mutable for the pending turn alone, which changes how the copies are held, not what they are.
    mutable QList<CZqCurve> m_curves;
    mutable QList<CZqCircle> m_circles;
    mutable QList<CZqPartDatas> m_parts;
    mutable QList<CZqText> m_texts;
    mutable std::optional<PendingTurn> m_pendingTurn;
    DragPicture m_picture;
};
