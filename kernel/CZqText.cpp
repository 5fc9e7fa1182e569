/*
 * Turns a string, font, size, angle and start point into glyph outline curves in layer units,
 * together with a box used for the outline and for hit tests. The setters that affect the layout
 * store their value and call Relayout, which rebuilds curves and box from scratch. Drawing uses
 * only the stored curves, so a text without curves paints nothing although it still has a box.
 * Curves and box are also serialized, which lets a loaded text be drawn without being laid out
 * again.
 */
#include "CZqText.h"

#include "ZqFontMapping.h"
#include "ZqGeometry.h"
#include "ZqPaint.h"
#include "ZqSerial.h"
#include "ZqTags.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

constexpr quint16 kTextVersion = 1;
// Glyphs are laid out at this pixel size and scaled to the text's height.
constexpr double kLayoutPixels = 100.0;
// Estimated advance of one character, as a share of the height, when no fonts are available.
constexpr double kEstimatedAdvance = 0.6;
// Estimated height of capital letters, as a share of the height, when no fonts are available.
constexpr double kEstimatedCapHeight = 0.7;

// Reads or writes the fields one after another without names, so their order is part of the stored
// format.
void IoFont(CArchive &ar, ZqLogFont &f)
{
    using ZqSerial::Io;
    Io(ar, f.height);
    Io(ar, f.width);
    Io(ar, f.escapement);
    Io(ar, f.orientation);
    Io(ar, f.weight);
    Io(ar, f.italic);
    Io(ar, f.underline);
    Io(ar, f.strikeOut);
    Io(ar, f.charSet);
    Io(ar, f.faceName);
}

// Glyph outlines need a GUI application (fonts); without one texts keep estimated boxes.
bool CanLayoutGlyphs()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

} // namespace

CZqText::CZqText()
{
    // A default point is the no-point value, which Relayout and GetOutline treat as unplaced; the
    // origin gives a new text a usable position.
    m_ptStart = CZqPoint(0.0, 0.0, 0.0);
    Relayout();
}

// A colour does not change the layout, so the curves are recoloured in place instead of being
// rebuilt.
void CZqText::SetColor(COLORREF c)
{
    Touch(false);
    CZqBase::SetColor(c);
    for (CZqCurve &curve : m_textCurves)
        curve.SetColor(c);
}

void CZqText::SetText(const QString &text)
{
    m_strText = text;
    Relayout();
}

void CZqText::SetAngle(double angle)
{
    m_dAngle = angle;
    Relayout();
}

void CZqText::SetStartPt(const CZqPoint &pt)
{
    m_ptStart = pt;
    Relayout();
}

void CZqText::SetSize(double size)
{
    m_dSize = size;
    Relayout();
}

void CZqText::SetLogFont(const ZqLogFont &font)
{
    m_logFont = font;
    Relayout();
}

void CZqText::SetCharSpacing(double spacing)
{
    m_dCharSpacing = spacing;
    Relayout();
}

void CZqText::SetArtEffect(int kind, COLORREF first, COLORREF second)
{
    m_nArtEffect = kind;
    m_crEffect1 = first;
    m_crEffect2 = second;
    Touch(false);
}

// GetBaseCurve returns null until a curve has been set here or loaded.
void CZqText::SetBaseCurve(const CZqCurve &curve)
{
    Touch(true);
    m_baseCurve = curve;
    m_bHasBaseCurve = true;
}

// Also brings the glyph curves back after ClearCurves, provided that glyphs can be laid out.
void CZqText::MakeExternalEx()
{
    Relayout();
}

QTransform CZqText::Placement() const
{
    // The calls apply to a point in reverse: scale, turn, then move. With size 10, 90 degrees and
    // start (5, 5), the layout point (100, 0) becomes (10, 0), then (0, 10), then (5, 15).
    const double k = m_dSize / kLayoutPixels;
    QTransform t;
    t.translate(m_ptStart.x, m_ptStart.y);
    t.rotate(m_dAngle);
    t.scale(k, k);
    return t;
}

// Calls Touch itself, so the setters that end here need not.
void CZqText::Relayout()
{
    Touch(true);
    m_textCurves.clear();
    const double k = m_dSize / kLayoutPixels;
    // The test of k also protects the division by k below. In all these cases the curves stay
    // empty and the box is estimated: three characters at size 10 give a box 18 wide, from y -10
    // to the baseline at 0.
    if (!CanLayoutGlyphs() || m_strText.isEmpty() || m_ptStart.IsInfPt() || k <= 0.0) {
        m_box = QRectF(0.0, -m_dSize, m_dSize * kEstimatedAdvance * m_strText.size(), m_dSize);
        return;
    }
    QFont font = LayoutFont();
    // The spacing is in layer units and is shrunk later with the glyphs, so it is enlarged here: 2
    // units at k = 0.1 become 20 layout pixels, which scale back to 2.
    font.setLetterSpacing(QFont::AbsoluteSpacing, m_dCharSpacing / k);
    QPainterPath path;
    path.addText(QPointF(0.0, 0.0), font, m_strText);
    const QFontMetricsF metrics(font);
    const QRectF own(0.0, -metrics.ascent(), metrics.horizontalAdvance(m_strText), metrics.height());
    // The box is scaled but neither turned nor moved; GetOutline does that on each request.
    m_box = QRectF(own.x() * k, own.y() * k, own.width() * k, own.height() * k);
    const QTransform place = Placement();
    // The polygons come out already placed in layer units, one curve for each contour, so the hole
    // of a letter is a curve of its own.
    for (const QPolygonF &poly : path.toSubpathPolygons(place)) {
        CZqCurve curve(CZqCurve::StylePolyline, 0, 1.0, GetColor());
        curve.SetIsDrawStaEndpt(0);
        for (const QPointF &p : poly)
            curve.m_ptArray.append(CZqPoint(p.x(), p.y(), 0.0));
        m_textCurves.append(curve);
    }
}

QFont CZqText::LayoutFont() const
{
    QFont font(m_logFont.faceName.isEmpty() ? SuiteSansFamily() : SystemFontFamily(m_logFont.faceName));
    // A size in pixels rather than points keeps the layout independent of the screen's resolution.
    font.setPixelSize(int(kLayoutPixels));
    // Weight has just two steps here: 700 and above is bold, anything lower is normal.
    font.setWeight(m_logFont.weight >= 700 ? QFont::Bold : QFont::Normal);
    font.setItalic(m_logFont.italic != 0);
    return font;
}

double CZqText::GetCapHeightShare() const
{
    if (!CanLayoutGlyphs())
        return kEstimatedCapHeight;
    const double capHeight = QFontMetricsF(LayoutFont()).capHeight();
    // The share does not depend on the text's size: capitals 72 pixels high at the layout size
    // give 0.72. A font that reports no cap height gets the estimate.
    return capHeight > 0.0 ? capHeight / kLayoutPixels : kEstimatedCapHeight;
}

QPolygonF CZqText::GetOutline() const
{
    if (m_ptStart.IsInfPt())
        return QPolygonF();
    // Placement is not used here because the box is already in layer units and would be scaled a
    // second time.
    QTransform t;
    t.translate(m_ptStart.x, m_ptStart.y);
    t.rotate(m_dAngle);
    return t.map(QPolygonF(m_box));
}

int CZqText::IsPtOn(const CZqPoint &pt, double tol)
{
    const QPolygonF box = GetOutline();
    if (box.isEmpty())
        return 0;
    // The whole box counts as a hit, including the gaps between and inside letters.
    if (box.containsPoint(QPointF(pt.x, pt.y), Qt::OddEvenFill))
        return 1;
    return CZqBase::IsPtOn(pt, tol);
}

void CZqText::Transform(const QTransform &t)
{
    Touch(true);
    if (m_ptStart.IsInfPt())
        return;
    ZqGeom::MapPoint(t, m_ptStart);
    m_dAngle = ZqGeom::MapAngle(t, m_dAngle);
    if (std::fabs(m_dAngle) < 1e-9)
        m_dAngle = 0.0;
    // The size takes a single factor, so a relaid text keeps its font's proportions even under an
    // uneven transform.
    const double k = ZqGeom::ScaleOf(t);
    m_dSize *= k;
    m_dCharSpacing *= k;
    m_box = QRectF(m_box.x() * k, m_box.y() * k, m_box.width() * k, m_box.height() * k);
    if (m_bHasBaseCurve)
        m_baseCurve.Transform(t);
    // Without fonts, Relayout would drop curves that came from a file and leave only an estimated
    // box, so the existing curves and the box scaled above are kept and mapped instead.
    if (CanLayoutGlyphs()) {
        Relayout();
        return;
    }
    for (CZqCurve &curve : m_textCurves)
        curve.Transform(t);
}

void CZqText::Draw(QPainter *painter, double scale, const ZQRECT &clip)
{
    if (m_textCurves.isEmpty() || !BeginDraw(painter, scale, clip))
        return;
    // The glyph outlines as the font gives them: contours that overlap (within a glyph or
    // between neighbours) fill once, holes keep their opposite turn.
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const CZqCurve &curve : m_textCurves) {
        path.addPolygon(curve.GetOutline());
        path.closeSubpath();
    }
    const QColor colour = ZqPaint::VisibleColour(painter, GetColor());
    painter->fillPath(path, colour);
    // A one-pixel outline keeps the strokes thinner than a pixel (small texts, far zooms) whole:
    // a plain fill misses a stem that covers no pixel's centre.
    painter->strokePath(path, ZqPaint::CosmeticPen(colour, 1.0, Qt::SolidLine));
    EndDraw(painter, scale);
}

void CZqText::Serialize(CArchive *ar, const QString &version)
{
    using ZqSerial::Io;
    if (!BeginSerialize(ar, ZqTags::kText, kTextVersion))
        return;
    Io(*ar, m_strText);
    IoFont(*ar, m_logFont);
    Io(*ar, m_dCharSpacing);
    Io(*ar, m_nArtEffect);
    Io(*ar, m_crEffect1);
    Io(*ar, m_crEffect2);
    Io(*ar, m_strTexturePath);
    Io(*ar, m_strLabelPart);
    Io(*ar, m_strLabelSize);
    Io(*ar, m_strRemark);
    Io(*ar, m_nLabelNumber);
    Io(*ar, m_nTextId);
    Io(*ar, m_nStyleIndex);
    Io(*ar, m_ptStart);
    Io(*ar, m_dAngle);
    Io(*ar, m_dSize);
    Io(*ar, m_nIsCpProtyText);
    Io(*ar, m_nIsDimensionText);
    // The box parts are returned by value, so they pass through locals that loading can fill; they
    // are put back into the box below.
    double bx = m_box.x(), by = m_box.y(), bw = m_box.width(), bh = m_box.height();
    Io(*ar, bx);
    Io(*ar, by);
    Io(*ar, bw);
    Io(*ar, bh);
    // The flag comes before the curve because loading must know whether a curve follows.
    int hasBase = m_bHasBaseCurve ? 1 : 0;
    Io(*ar, hasBase);
    if (hasBase)
        m_baseCurve.Serialize(ar, version);
    ZqSerial::IoEach(*ar, m_textCurves, 16, [&](CZqCurve &curve) { curve.Serialize(ar, version); });
    if (ar->IsLoading()) {
        m_box = QRectF(bx, by, bw, bh);
        m_bHasBaseCurve = hasBase != 0;
    }
    EndSerialize(ar);
}
