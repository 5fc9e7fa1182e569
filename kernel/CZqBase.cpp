/*
 * Supplies what elements share, built on two virtuals: hit tests, lengths, areas and bounds are
 * computed from GetOutline, and moves, turns, scalings and mirrors are turned into one matrix for
 * Transform. A derived Serialize puts its own fields between BeginSerialize and EndSerialize, and
 * a derived Draw paints between BeginDraw and EndDraw; the closing call belongs only after an
 * opening call that returned true. The pen is cached and made again after its validity flag is
 * cleared.
 */
#include "CZqBase.h"

#include "ZqGeometry.h"
#include "ZqPaint.h"
#include "ZqSerial.h"

#include <QPainter>

COLORREF CZqBase::m_crDaoJMX = 0x000000FF;
int CZqBase::m_nStaticID = 0;

CZqBase::CZqBase() = default;

CZqBase::CZqBase(int penStyle, double penWidth, COLORREF colour)
    : m_crColor(colour), m_nPenStyle(penStyle), m_dPenWidth(penWidth)
{
}

CZqBase::~CZqBase() = default;

void CZqBase::DrawGDIPlus(QPainter *painter, double scale, const ZQRECT &clip)
{
    if (!painter)
        return;
    const bool smooth = painter->testRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::Antialiasing, true);
    Draw(painter, scale, clip);
    painter->setRenderHint(QPainter::Antialiasing, smooth);
}

int CZqBase::IsPtOn(const CZqPoint &pt, double tol)
{
    if (tol < 0.0)
        tol = ZqConst::kDefaultPickTolerance;
    // A distance equal to tol still counts as on the outline.
    const double d = ZqGeom::PointPolylineDistance(QPointF(pt.x, pt.y), GetOutline(), IsClosedOutline());
    return d <= tol ? 1 : 0;
}

int CZqBase::IsRectOn(const ZQRECT &rc, int mode)
{
    return ZqGeom::PolylineOnBox(GetOutline(), IsClosedOutline(), rc, mode) ? 1 : 0;
}

double CZqBase::GetPerimeter()
{
    return ZqGeom::PolylineLength(GetOutline(), IsClosedOutline());
}

double CZqBase::GetArea()
{
    return IsClosedOutline() ? ZqGeom::PolygonArea(GetOutline()) : 0.0;
}

ZQRECT CZqBase::GetExternalRect()
{
    return ZqGeom::BoundsOf(GetOutline());
}

void CZqBase::Rotate(const CZqPoint &centre, double angle)
{
    // QTransform applies the last call first: the centre goes to the origin, the turn follows,
    // then the way back. Centre (10, 0), point (12, 0) and 90 degrees give (2, 0), (0, 2) and
    // finally (10, 2).
    QTransform t;
    t.translate(centre.x, centre.y);
    t.rotate(angle);
    t.translate(-centre.x, -centre.y);
    Transform(t);
}

void CZqBase::ScaleCoordinate(const CZqPoint &centre, double factor)
{
    QTransform t;
    t.translate(centre.x, centre.y);
    t.scale(factor, factor);
    t.translate(-centre.x, -centre.y);
    Transform(t);
}

void CZqBase::Symmetry(const CZqPoint &a, const CZqPoint &b)
{
    // Two coinciding points give no direction for the mirror line.
    if (Distance(a, b) < ZqConst::kZero)
        return;
    Transform(ZqGeom::Reflection(QPointF(a.x, a.y), QPointF(b.x, b.y)));
}

void CZqBase::TransferCoordinate(const CZqPoint &offset)
{
    Transform(QTransform::fromTranslate(offset.x, offset.y));
}

void CZqBase::SetLineProptyState(int penStyle, COLORREF colour, double width, int lineMode)
{
    Touch(false);
    SetPenStyle(penStyle);
    SetColor(colour);
    SetPenWidth(width);
    SetLineMode(lineMode, 1);
}

void CZqBase::SetLineMode(int mode, int op)
{
    Touch(false);
    if (op == 1) {
        m_nLineMode = mode;
        return;
    }
    // Clearing 0x4000 from 0x4001 leaves 1; clearing it from 0x4000 alone leaves 0, which becomes
    // ZQ_LM_PLAIN so the mode does not end up empty here.
    m_nLineMode &= ~mode;
    if (m_nLineMode == 0)
        m_nLineMode = ZQ_LM_PLAIN;
}

void CZqBase::SetDaopPats(const float *values, int count)
{
    Touch(false);
    if (count < 0)
        return;
    // A null pointer empties the pattern whatever the count, while a negative count has already
    // returned with the old pattern kept.
    m_daoPats.assign(values, values + (values ? count : 0));
}

void CZqBase::SetDaoAlpha(int alpha)
{
    Touch(false);
    // The pen record copies style, width, colour and breaks as they stand now; the base setters do
    // not update it later, so set those first.
    SetLineSetInfo(1);
    ST_PEN_INFO info;
    info.style = GetPenStyle();
    info.unused = 0;
    info.width = GetPenWidth();
    info.color = GetColor();
    info.word5 = 0;
    info.breakA = m_nBreakA;
    info.breakB = m_nBreakB;
    info.alpha = alpha;
    info.word9 = 0;
    SetCurrentPenInfo(info);
    m_nAlpha = alpha;
}

void CZqBase::ResetAsNewElement()
{
    // The element's own id and layer id stay as copied.
    Touch(false);
    m_nSameCpMark = -1;
    m_nGroupID = -1;
    m_states[StDaoKou] = 0;
    SetLineMode(ZQ_LM_JB | ZQ_LM_NOTCH | ZQ_LM_INNER_LINE | ZQ_LM_INNER_CLOSED, 0);
}

bool CZqBase::BeginSerialize(CArchive *ar, quint32 tag, quint16 version)
{
    if (!ar || !ar->OpenObject(tag, version))
        return false;
    SerializeBase(*ar);
    return true;
}

void CZqBase::EndSerialize(CArchive *ar)
{
    ar->EndObject();
}

void CZqBase::SerializeBase(CArchive &ar)
{
    using ZqSerial::Io;
    Io(ar, m_nID);
    Io(ar, m_nGroupID);
    Io(ar, m_nLayerID);
    Io(ar, m_crColor);
    Io(ar, m_nPenStyle);
    Io(ar, m_dPenWidth);
    Io(ar, m_nLineSetInfo);
    Io(ar, m_stPenInfo);
    Io(ar, m_nLineMode);
    Io(ar, m_nSameCpMark);
    Io(ar, m_nDaoPatSize);
    Io(ar, m_nBreakA);
    Io(ar, m_nBreakB);
    Io(ar, m_nAlpha);
    Io(ar, m_selPosPt);
    if (ar.IsStoring()) {
        ar << qint32(m_daoPats.size());
        for (float v : m_daoPats)
            ar << v;
        // States are stored by position behind their count, so a new State belongs just before
        // StateCount; inserting one earlier would shift the meaning of the values in existing
        // files.
        ar << qint32(StateCount);
        for (int s : m_states)
            ar << qint32(s);
        return;
    }
    const int pats = ar.ReadCount(4);
    m_daoPats.assign(static_cast<size_t>(pats), 0.0f);
    for (float &v : m_daoPats)
        ar >> v;
    // States a newer writer added are skipped; missing ones stay 0.
    const int states = ar.ReadCount(4);
    for (int i = 0; i < states; ++i) {
        qint32 s = 0;
        ar >> s;
        if (i < StateCount)
            m_states[i] = s;
    }
    // Colour, style and width were loaded without their setters, so the cached pen has to be
    // dropped here.
    m_penValid = false;
}

const QPen &CZqBase::ResolvePen() const
{
    if (!m_penValid) {
        m_pen = MakePen();
        m_penValid = true;
    }
    return m_pen;
}

QPen CZqBase::MakePen() const
{
    return ZqPaint::ElementPen(m_nPenStyle, m_dPenWidth, m_crColor);
}

bool CZqBase::BeginDraw(QPainter *painter, double scale, const ZQRECT &clip)
{
    // An all-zero clip means no clipping. The test runs before the scale is applied, so clip is in
    // layer units, and a false return leaves no saved painter state behind.
    if (!painter || (!IsZeroRect(clip) && !ZqPaint::BoxMeetsClip(GetExternalRect(), clip)))
        return false;
    if (scale != 1.0) {
        painter->save();
        painter->scale(scale, scale);
    }
    if (GetSelState() != 0) {
        // Selected elements show dashed in their own colour.
        QPen selected = ResolvePen();
        // This changes a copy; the cached pen keeps its own style for when the element is
        // deselected.
        selected.setStyle(Qt::DashLine);
        ZqPaint::ApplyPen(painter, selected);
    } else {
        ZqPaint::ApplyPen(painter, ResolvePen());
    }
    if (painter->brush().style() != Qt::NoBrush)
        painter->setBrush(Qt::NoBrush);
    return true;
}

void CZqBase::EndDraw(QPainter *painter, double scale)
{
    // Needs the same scale as BeginDraw, or save and restore no longer pair up. At scale 1 nothing
    // was saved, so the cleared brush stays on the painter.
    if (scale != 1.0)
        painter->restore();
}
