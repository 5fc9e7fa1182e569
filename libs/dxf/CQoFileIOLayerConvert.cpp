// The conversion of a kernel layer's cut pieces into piece groups.
#include "CQoFileIOGroup.h"
#include "CQoFileIOLayer.h"
#include "CQoGroup.h"
#include "CZqCircle.h"
#include "CZqCurve.h"
#include "CZqLayer.h"
#include "CZqPartDatas.h"
#include "CZqText.h"
#include "ZqCurveGeometry.h"

namespace {

// Fills one piece group from one kernel group under a save mode.
class PieceFiller
{
public:
    // Keeps references to the layer and the piece, so both must outlive the filler.
    PieceFiller(CZqLayer &layer, int mode, CQoFileIOGroup &piece)
        : m_layer(layer), m_mode(mode), m_piece(piece)
    {
    }

    void Fill(CQoGroup &group);
    // Records a notch on each outer curve that hosts a notch curve taken.
    void AddNotchRecords();

private:
    bool Has(int bit) const { return (m_mode & bit) != 0; }
    // The element a reference names, or null when it is of another kind or gone.
    template <typename T> const T *Find(const QOELEMENTINFO &info, int kind, ZqArray<T> &array) const;
    const CZqCurve *Curve(const QOELEMENTINFO &info) const
    {
        return Find(info, ZQ_KIND_CURVE, m_layer.GetCurveApt());
    }
    const CZqCircle *Circle(const QOELEMENTINFO &info) const
    {
        return Find(info, ZQ_KIND_CIRCLE, m_layer.GetCircleApt());
    }
    const CZqText *Text(const QOELEMENTINFO &info) const
    {
        return Find(info, ZQ_KIND_TEXT, m_layer.GetTextApt());
    }
    const CZqPartDatas *Part(const QOELEMENTINFO &info) const
    {
        return Find(info, ZQ_KIND_PART, m_layer.GetPartApt());
    }

    // The piece becomes the owner, so callers pass a new curve and not one of the layer's.
    void AddInner(CZqCurve *curve) { m_piece.AddCurve(curve, 0); }
    void AddCopiesAsInner(CSameCpInfo::InfoList &list);
    void AddNotchCurves(CSameCpInfo::InfoList &list);
    void AddMarkedCurves(int mark);
    void AddDrillParts(CSameCpInfo::InfoList &list);
    void AddInnerLines(ZqList<StruInfoNColor> &list);
    void AddTexts(CSameCpInfo::InfoList &list);
    // Circles as drill holes at their centres, or as outline curves when asOutline.
    void AddCircles(CSameCpInfo::InfoList &list, bool asOutline);
    void AddSymmetricHalf(CSameCpInfo &sym);
    void AddOwnElements(const ZqList<QOELEMENTINFO> &list);

    CZqLayer &m_layer;
    const int m_mode;
    CQoFileIOGroup &m_piece;
    // The notch curves taken, whose hosts may become outer curves.
    QList<const CZqCurve *> m_notchCurves;
};

// The kind is tested first, because an index found for one kind means nothing in the array of
// another. The result points into the layer's array, so callers copy the element before handing it
// to the piece.
template <typename T> const T *PieceFiller::Find(const QOELEMENTINFO &info, int kind, ZqArray<T> &array) const
{
    if (info.kind != kind)
        return nullptr;
    const int i = m_layer.GetIndex(info.id, info.kind);
    return i < 0 ? nullptr : &array[i];
}

void PieceFiller::AddCopiesAsInner(CSameCpInfo::InfoList &list)
{
    for (const QOELEMENTINFO &info : list) {
        if (const CZqCurve *curve = Curve(info))
            AddInner(new CZqCurve(*curve));
    }
}

// Takes notch curves of two to four points as new curves with the point order reversed: A, B, C is
// stored as C, B, A. Nothing is taken without kSaveNotches.
void PieceFiller::AddNotchCurves(CSameCpInfo::InfoList &list)
{
    if (!Has(CQoFileIOLayer::kSaveNotches))
        return;
    for (const QOELEMENTINFO &info : list) {
        const CZqCurve *source = Curve(info);
        if (!source)
            continue;
        const int n = source->GetPtSize();
        if (n < 2 || n > 4)
            continue;
        // A two-point curve whose first reference is set (id and kind both 0 or above) is skipped;
        // with three or four points the reference is not looked at.
        if (n == 2 && source->m_notch.dxfFirstRef.id >= 0 && source->m_notch.dxfFirstRef.kind >= 0)
            continue;
        auto *notch = new CZqCurve(CZqCurve::StyleSmooth, 0, 1.0, 0);
        for (int i = n - 1; i >= 0; --i)
            notch->m_ptArray.append(source->m_ptArray.at(i));
        // Carries over the host and position that AddNotchRecords reads later, and the notch ID
        // that the DXF writer matches.
        notch->m_notch = source->m_notch;
        // The DXF writer recognises notch curves among the inner curves by this bit.
        notch->SetLineMode(ZQ_LM_NOTCH, 1);
        notch->MarkChanged();
        AddInner(notch);
        // A pointer for the later lookup only; the piece owns the curve.
        m_notchCurves.append(notch);
    }
}

// Searches the whole layer instead of a list of the group; both the mark and the
// ZQ_LM_PIECE_MARKED bit must fit. No save bit governs this step.
void PieceFiller::AddMarkedCurves(int mark)
{
    ZqArray<CZqCurve> &curves = m_layer.GetCurveApt();
    for (int i = 0; i < curves.GetSize(); ++i) {
        const CZqCurve &curve = curves[i];
        if (curve.GetSameCpMark() == mark && (curve.GetLineMode() & ZQ_LM_PIECE_MARKED))
            AddInner(new CZqCurve(curve));
    }
}

void PieceFiller::AddDrillParts(CSameCpInfo::InfoList &list)
{
    for (const QOELEMENTINFO &info : list) {
        const CZqPartDatas *part = Part(info);
        if (!part || !part->GetDaKongState())
            continue;
        for (int i = 0; i < part->GetObjectNum(); ++i) {
            const CZqBase *object = part->GetObjectPtr(i);
            // The class name makes the cast valid. It is checked before Clone, so no copy of
            // another kind is made and left without an owner.
            if (object && object->ClassName() == QLatin1String("CZqCurve"))
                AddInner(static_cast<CZqCurve *>(object->Clone()));
        }
    }
}

void PieceFiller::AddInnerLines(ZqList<StruInfoNColor> &list)
{
    for (const StruInfoNColor &line : list) {
        const CZqCurve *source = Curve(line.info);
        if (!source)
            continue;
        const int lineMode = source->GetLineMode();
        // Grain lines are passed over in every mode, marked ones unless kSaveMarkedInnerLines is
        // set. Fill has by then taken the marked curves with the group's mark through
        // AddMarkedCurves.
        if ((lineMode & ZQ_LM_GRAIN) ||
            ((lineMode & ZQ_LM_PIECE_MARKED) && !Has(CQoFileIOLayer::kSaveMarkedInnerLines)))
            continue;
        const int n = source->GetPtSize();
        // A curve with drill state and one of these point counts is taken apart into its segments:
        // five points give four curves of two points, each of which the DXF writer outputs as a
        // LINE.
        if (source->GetDaKongState() && (n == 4 || n == 5 || n == 11)) {
            for (int i = 0; i + 1 < n; ++i) {
                auto *piece = new CZqCurve(CZqCurve::StyleSmooth, 0, 1.0, 0);
                piece->m_ptArray.append(source->m_ptArray.at(i));
                piece->m_ptArray.append(source->m_ptArray.at(i + 1));
                piece->MarkChanged();
                AddInner(piece);
            }
        } else {
            AddInner(new CZqCurve(*source));
        }
    }
}

void PieceFiller::AddTexts(CSameCpInfo::InfoList &list)
{
    if (!Has(CQoFileIOLayer::kSaveTexts))
        return;
    for (const QOELEMENTINFO &info : list) {
        if (const CZqText *source = Text(info)) {
            auto *text = new CZqText(*source);
            text->SetLineMode(0x90000, 1);
            m_piece.AddText(text);
        }
    }
}

// With asOutline the circle's contour goes among the inner curves, not the outer ones. Otherwise
// only its centre is kept, and AddDaKong stores nothing for a no-point centre.
void PieceFiller::AddCircles(CSameCpInfo::InfoList &list, bool asOutline)
{
    for (const QOELEMENTINFO &info : list) {
        const CZqCircle *circle = Circle(info);
        if (!circle)
            continue;
        if (asOutline)
            AddInner(new CZqCurve(circle->GetCurveCircle()));
        else
            m_piece.AddDaKong(circle->GetCenterPt());
    }
}

// Takes the symmetric half much as Fill takes the main one, but the symmetry line is copied in
// every mode, and circles become drill holes even with kSaveOutlineOnly.
void PieceFiller::AddSymmetricHalf(CSameCpInfo &sym)
{
    if (const CZqCurve *line = Curve(sym.GetSymLineInfo()))
        AddInner(new CZqCurve(*line));
    AddNotchCurves(sym.GetDaoKouInfo());
    if (Has(CQoFileIOLayer::kSaveJb))
        AddCopiesAsInner(sym.GetJbInfo());
    if (Has(CQoFileIOLayer::kSaveInnerLines)) {
        for (const StruInfoNColor &line : sym.GetInLine()) {
            if (const CZqCurve *curve = Curve(line.info))
                AddInner(new CZqCurve(*curve));
        }
    }
    AddTexts(sym.GetInText());
    if (Has(CQoFileIOLayer::kSaveInnerLines))
        AddCircles(sym.GetKongSign(), false);
    if (Has(CQoFileIOLayer::kSaveDrillHoles))
        AddCircles(sym.GetDaKong(), false);
    if (Has(CQoFileIOLayer::kSaveInnerLines))
        AddCopiesAsInner(sym.GetInClose());
}

// Sorts the group's own elements into the piece. A curve with FengBian state becomes an outer
// curve only with kSaveOutline; without that bit it is treated like other curves and becomes an
// inner one, unless kSaveOutlineOnly is set. Texts are copied in every mode, whatever kSaveTexts
// says.
void PieceFiller::AddOwnElements(const ZqList<QOELEMENTINFO> &list)
{
    for (const QOELEMENTINFO &info : list) {
        if (const CZqCurve *source = Curve(info)) {
            if (source->GetFengBianState() && Has(CQoFileIOLayer::kSaveOutline)) {
                auto *curve = new CZqCurve(*source);
                curve->SetLineMode(ZQ_LM_OUTLINE, 0);
                m_piece.AddCurve(curve, 1);
            } else if (!Has(CQoFileIOLayer::kSaveOutlineOnly)) {
                auto *curve = new CZqCurve(*source);
                curve->SetLineMode(ZQ_LM_INNER_LINE, 1);
                AddInner(curve);
            }
        } else if (const CZqText *source = Text(info)) {
            auto *text = new CZqText(*source);
            // A text holds curves of its own, so the mode is set on them as well as on the text.
            for (CZqCurve &glyph : text->GetTextAry())
                glyph.SetLineMode(ZQ_LM_PIECE_TEXT, 1);
            text->SetLineMode(ZQ_LM_PIECE_TEXT, 1);
            m_piece.AddText(text);
        }
    }
}

// Runs the steps in a fixed order, which becomes the order of the inner curves in the piece and so
// of their records in the block. With kSaveOutlineOnly the Jb curves are left out and circles come
// as contours instead of drill holes.
void PieceFiller::Fill(CQoGroup &group)
{
    CSameCpInfo &info = group.GetSameCpInfo();
    const bool outlineOnly = Has(CQoFileIOLayer::kSaveOutlineOnly);
    AddNotchCurves(info.GetDaoKouInfo());
    AddMarkedCurves(group.GetSameCpMark());
    if (!outlineOnly && Has(CQoFileIOLayer::kSaveJb))
        AddCopiesAsInner(info.GetJbInfo());
    AddDrillParts(info.GetInPart());
    // Either bit opens the list; AddInnerLines itself then sorts out the marked lines.
    if (Has(CQoFileIOLayer::kSaveInnerLines) || Has(CQoFileIOLayer::kSaveMarkedInnerLines))
        AddInnerLines(info.GetInLine());
    AddTexts(info.GetInText());
    if (Has(CQoFileIOLayer::kSaveInnerLines))
        AddCircles(info.GetKongSign(), outlineOnly);
    if (Has(CQoFileIOLayer::kSaveDrillHoles))
        AddCircles(info.GetDaKong(), outlineOnly);
    if (Has(CQoFileIOLayer::kSaveInnerLines))
        AddCopiesAsInner(info.GetInClose());
    if (group.GetSymCpFlag())
        AddSymmetricHalf(group.GetSymCpInfo());
    AddOwnElements(group.GetGroupDatas());
}

// Needs the outer curves that Fill adds, and must run after ChangPtByY, as the point is computed
// on the mirrored curve and recorded points are not mirrored. A notch whose host is not among the
// outer curves gets no record.
void PieceFiller::AddNotchRecords()
{
    for (const CZqCurve *notch : m_notchCurves) {
        const QOELEMENTINFO &host = notch->m_notch.host;
        if (host.kind != ZQ_KIND_CURVE || host.id < 0)
            continue;
        CZqCurve *outer = m_piece.GetECurvePtrByID(host.id);
        if (!outer)
            continue;
        PT_ON_CURVE_INFO on;
        // Turns the position along the curve into a point; AddDaoKou records nothing for a
        // no-point result.
        m_piece.AddDaoKou(outer, GetCurvePartPoint(outer, notch->m_notch.dxfPosition, on));
    }
}

} // namespace

int CQoFileIOLayer::LoadFromLayer(CZqLayer *layer, int mode)
{
    // Makes SaveToFile return 0 before it starts on the file.
    if (!layer)
        return 0;
    ZqArray<CQoGroup> &groups = layer->GetGroupApt();
    // Read once for the whole layer: pieces mirrored about the same height keep their places
    // relative to each other. With 500, y 120 becomes 380 and y 200 becomes 300.
    const double height = layer->GetMaxPt().y;
    for (int i = 0; i < groups.GetSize(); ++i) {
        auto *piece = new CQoFileIOGroup;
        // Ownership passes on before the piece is filled, and a kernel group that yields nothing
        // still becomes a piece.
        AddGroup(piece);
        PieceFiller filler(*layer, mode, *piece);
        filler.Fill(groups[i]);
        piece->ChangPtByY(height);
        filler.AddNotchRecords();
    }
    return 1;
}
