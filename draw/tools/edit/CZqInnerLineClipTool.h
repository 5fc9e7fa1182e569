// The inner line helper: curves clipped to a cut piece's closed outline, the parts inside
// added to the layer as inner lines of the piece. Held as a member by the cut-piece
// extraction tool and the seam walk, which call its two operations directly; it has no
// gesture and answers no operation mode.
#pragma once

#include "CZqCurveBreakTool.h"
#include "CZqToolObject.h"

#include <QList>

class CZqInnerLineClipTool : public CZqToolObject
{
public:
    // A place where the clipped curve is cut: the point and the index of the curve's segment
    // that carries it.
    struct CrossRecord
    {
        CZqPoint pt;
        int segment = 0;
    };

    // Appends to out the parts of curve inside the closed area of outline; 1 when any was
    // appended. resetOutline: the first call for a new outline.
    int ClipCurveToOutline(QList<CZqCurve> &out, const QList<CZqCurve> &outline, CZqCurve &curve,
                           int resetOutline);
    // Adds every piece to the layer with the same-cut-piece mark; a piece of that mark takes
    // each as an inner line (listed in added) in the inner-line colour and mode.
    void AddInnerLines(RefList &added, const QList<CZqCurve> &pieces, int mark);

    // The cut places of curve against the outline, from its first point to its last.
    static QList<CrossRecord> CollectCrossings(const QList<CZqCurve> &outline, const CZqCurve &curve);

private:
    CZqCurveBreakTool m_breakTool;
};
