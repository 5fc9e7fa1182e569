/*
 * Stores the parts of one garment piece and applies shifts, turns and mirroring to them together.
 * Curves and texts arrive as raw pointers, pass into unique_ptr lists and are freed by CheckGroup,
 * ReleaseDatas or the destructor, after which pointers handed out earlier are invalid. A notch
 * lives in two places that AddDaoKou writes together: a record in the group and an ID in its
 * curve. ChangPtByY leaves the records alone, so mirroring has to come before notches are added.
 */
#include "CQoFileIOGroup.h"

#include "CZqCurve.h"
#include "CZqText.h"
#include "ZqConstants.h"
#include "ZqCurveGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

template <typename T> CZqCurve *FirstOfId(const std::vector<std::unique_ptr<T>> &list, int id)
{
    for (const auto &curve : list) {
        if (curve->GetID() == id)
            return curve.get();
    }
    return nullptr;
}

int IndexOf(const std::vector<std::unique_ptr<CZqCurve>> &list, const CZqCurve *curve)
{
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == curve)
            return static_cast<int>(i);
    }
    return -1;
}

// Erasing the unique_ptr deletes the curve, and the indices of later curves move down.
void DropShortCurves(std::vector<std::unique_ptr<CZqCurve>> &list)
{
    std::erase_if(list, [](const std::unique_ptr<CZqCurve> &curve) { return curve->GetPtSize() < 2; });
}

// Tests the magnitude, so a large negative value counts as well as a positive one.
bool IsNoCoordinate(double value)
{
    return std::fabs(value) >= ZqConst::kNoPoint;
}

// Every curve of both lists, outer first.
template <typename Visit>
void ForEachCurve(std::vector<std::unique_ptr<CZqCurve>> &outer,
                  std::vector<std::unique_ptr<CZqCurve>> &inner, Visit visit)
{
    for (auto &curve : outer)
        visit(*curve);
    for (auto &curve : inner)
        visit(*curve);
}

} // namespace

// Raised before use, so the first notch gets 0. ReleaseDatas does not reset it, which keeps IDs
// distinct across groups; there is no lock, so notches must not be added from two threads at once.
int CQoFileIOGroup::s_nIDDaoKou = -1;

CQoFileIOGroup::CQoFileIOGroup() = default;

CQoFileIOGroup::~CQoFileIOGroup()
{
    ReleaseDatas();
}

int CQoFileIOGroup::AddCurve(CZqCurve *curve, int external)
{
    (external ? m_outer : m_inner).emplace_back(curve);
    return 1;
}

int CQoFileIOGroup::AddText(CZqText *text)
{
    m_texts.emplace_back(text);
    return 1;
}

int CQoFileIOGroup::AddDaKong(const CZqPoint &pt)
{
    if (pt.IsInfPt())
        return 0;
    m_daKong.append(CZqPoint(pt));
    return 1;
}

// Measures the length from the curve's first point to pt, then records through the other overload.
// The curve therefore needs at least one point.
int CQoFileIOGroup::AddDaoKou(CZqCurve *curve, const CZqPoint &pt)
{
    if (pt.IsInfPt())
        return 0;
    return AddDaoKou(curve, pt, GetCurvePartLength(curve, curve->GetPoint(0), pt, -1.0));
}

int CQoFileIOGroup::AddDaoKou(CZqCurve *curve, const CZqPoint &pt, double length)
{
    CZqPoint point(pt);
    if (point.IsInfPt())
        return 0;
    // Taken after the test, so a rejected point uses up no ID.
    const int id = ++s_nIDDaoKou;
    tagQO_FILE_IO_DAO_KOU notch;
    notch.nCurveID = curve->GetID();
    notch.nReserved1 = 1;
    notch.nReserved2 = -1;
    notch.dLength = length;
    notch.nReserved3 = 1;
    notch.nReserved4 = 1;
    notch.nDaoKouID = id;
    point.z = 0.0;
    notch.ptDaoKou = point;
    // The curve's side of the link: the DXF writer finds a notch only when the curve lists its ID
    // and the record names the curve's ID.
    curve->SetDaoKouState(1);
    curve->m_notch.notchIds.Add(id);
    curve->MarkChanged();
    m_daoKou.append(notch);
    return 1;
}

CZqCurve *CQoFileIOGroup::GetECurvePtrByID(int id) const
{
    return FirstOfId(m_outer, id);
}

CZqCurve *CQoFileIOGroup::GetICurvePtrByID(int id) const
{
    return FirstOfId(m_inner, id);
}

int CQoFileIOGroup::GetECurveIndex(const CZqCurve *curve) const
{
    return IndexOf(m_outer, curve);
}

int CQoFileIOGroup::GetICurveIndex(const CZqCurve *curve) const
{
    return IndexOf(m_inner, curve);
}

// Outer curves go first, so an ID present in both lists yields the outer one. When nothing is
// found, *external keeps its old value.
CZqCurve *CQoFileIOGroup::GetCurvePtrDaoKouIn(tagQO_FILE_IO_DAO_KOU notch, int *external) const
{
    if (CZqCurve *curve = GetECurvePtrByID(notch.nCurveID)) {
        if (external)
            *external = 1;
        return curve;
    }
    if (!external)
        return nullptr;
    if (CZqCurve *curve = GetICurvePtrByID(notch.nCurveID)) {
        *external = 0;
        return curve;
    }
    return nullptr;
}

void CQoFileIOGroup::CheckGroup()
{
    DropShortCurves(m_inner);
    DropShortCurves(m_outer);
    std::erase_if(m_texts, [](const std::unique_ptr<CZqText> &text) {
        const ZQRECT rc = text->GetExternalRect();
        return IsNoCoordinate(rc.pt1.x) || IsNoCoordinate(rc.pt1.y) || IsNoCoordinate(rc.pt2.x) ||
               IsNoCoordinate(rc.pt2.y);
    });
}

void CQoFileIOGroup::Transfer(const CZqPoint &offset)
{
    ForEachCurve(m_outer, m_inner, [&](CZqCurve &curve) { curve.TransferCoordinate(offset); });
    for (auto &text : m_texts)
        text->TransferCoordinate(offset);
    for (CZqPoint &hole : m_daKong)
        hole.Transfer(offset);
    // Only the point has to move: a shift changes no distance along a curve, so dLength stays
    // valid.
    for (tagQO_FILE_IO_DAO_KOU &notch : m_daoKou)
        notch.ptDaoKou.Transfer(offset);
}

void CQoFileIOGroup::Rotate(const CZqPoint &centre, double angle)
{
    ForEachCurve(m_outer, m_inner, [&](CZqCurve &curve) { curve.Rotate(centre, angle); });
    for (auto &text : m_texts)
        text->Rotate(centre, angle);
    for (CZqPoint &hole : m_daKong)
        hole.Rotate(centre, angle);
    for (tagQO_FILE_IO_DAO_KOU &notch : m_daoKou)
        notch.ptDaoKou.Rotate(centre, angle);
}

int CQoFileIOGroup::ChangPtByY(double height)
{
    ForEachCurve(m_outer, m_inner, [&](CZqCurve &curve) {
        for (CZqPoint &pt : curve.m_ptArray)
            pt.y = height - pt.y;
        curve.MarkChanged();
    });
    for (auto &text : m_texts) {
        const CZqPoint start = text->GetStartPt();
        const double angle = text->GetAngle();
        const double h = text->GetSize();
        const double r = angle * 0.0174532925;
        // The new start is the mirror image of the point one text height across from the old
        // start. With height 100, start (10, 20) and size 5 it becomes (10, 75) at angle 0 and (5,
        // 80) at angle 90.
        CZqPoint moved(start.x - h * std::sin(r), height - (h * std::cos(r) + start.y), 0.0);
        // The fresh point does not know the display values of the old one, so they are carried
        // over.
        moved.drawType = start.drawType;
        moved.color = start.color;
        moved.drawSize = start.drawSize;
        text->SetStartPt(moved);
        // Mirroring reverses the sense of rotation: 30 becomes 330, and 0 becomes 360, not 0.
        text->SetAngle(360.0 - angle);
    }
    for (CZqPoint &hole : m_daKong)
        hole.y = height - hole.y;
    return 1;
}

// Area, grain angle and FB width keep their values.
void CQoFileIOGroup::ReleaseDatas()
{
    m_outer.clear();
    m_inner.clear();
    m_texts.clear();
    m_daKong.clear();
    m_daoKou.clear();
}

void RotateCurve(CZqPoint centre, CZqCurve *curve, double angle)
{
    if (curve->GetPtSize() == 0)
        return;
    const double c = std::cos(angle), s = std::sin(angle);
    // Snaps near right angles: at 89.5 degrees the cosine is about 0.0087 and counts as 0, while
    // the sine stays about 0.99996.
    const double cosine = std::fabs(c) < 0.01 ? 0.0 : c;
    const double sine = std::fabs(s) < 0.01 ? 0.0 : s;
    for (CZqPoint &pt : curve->m_ptArray) {
        // Both offsets are taken before pt is overwritten, since each new coordinate needs both.
        const double dx = pt.x - centre.x, dy = pt.y - centre.y;
        pt = CZqPoint(centre.x + dx * cosine - dy * sine, centre.y + dx * sine + dy * cosine, 0.0);
    }
    curve->MarkChanged();
}
