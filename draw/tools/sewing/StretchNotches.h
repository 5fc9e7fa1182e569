// The notches on the curves of a local stretch. After each press every notch on a stretched
// curve gets a preview mark at the same share of the curve's new length; on OK the notches that
// still have a host are replaced by their previews, the others stay as they are.
#pragma once

#include "kernel/CZqCurve.h"
#include "kernel/ZqRecords.h"

#include <QList>

class CZqCmdOpCp;
class CZqLayer;
class QPainter;

class StretchNotches
{
public:
    // A stretched curve and its length when the stretch records were collected.
    struct CurveLength
    {
        QOELEMENTINFO curve;
        double length = 0.0;
    };

    static constexpr double kHalfLength = 3.0;
    static constexpr COLORREF kPreviewColour = 0x7D7D7D;

    // Makes the previews again for the curves as they now stand.
    void Preview(CZqLayer &layer, const CZqCmdOpCp &pieces, const QList<CurveLength> &curves);
    void Draw(QPainter *painter);
    // OK: each previewed notch that has a host leaves the layer, the host's and its piece's
    // notch lists, and its preview takes its place; then the previews are emptied.
    void Replace(CZqLayer &layer, const CZqCmdOpCp &pieces);
    void Clear() { m_pending.clear(); }
    QList<CZqCurve> Previews() const;

private:
    struct Pending
    {
        QOELEMENTINFO oldNotch;
        CZqCurve preview;
    };

    // The mark at length along the host, with the old notch's other attributes; false when the
    // host takes no notch marks or the length falls off it.
    static bool BuildNotchMark(CZqLayer &layer, const CZqCmdOpCp &pieces, const QOELEMENTINFO &host,
                               double length, const CZqCurve &oldNotch, int number, CZqCurve &mark);
    static bool RemoveOldNotch(CZqLayer &layer, const CZqCmdOpCp &pieces, const QOELEMENTINFO &oldNotch);
    static void AddNewNotch(CZqLayer &layer, const CZqCmdOpCp &pieces, const CZqCurve &preview);

    QList<Pending> m_pending;
};
