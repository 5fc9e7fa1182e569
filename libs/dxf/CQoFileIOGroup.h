// A garment piece on its way between a kernel drawing and a DXF file: outer curves (the
// outline), inner curves, texts, drill holes and notches, with its area, grain angle and FB
// width. The group owns its curves and texts and hands them out as raw pointers.
#pragma once

#include "tagQO_FILE_IO_DAO_KOU.h"

#include <QList>
#include <memory>
#include <vector>

class CZqCurve;
class CZqText;

class CQoFileIOGroup
{
public:
    CQoFileIOGroup();
    // A copy would delete the elements twice.
    CQoFileIOGroup(const CQoFileIOGroup &) = delete;
    CQoFileIOGroup &operator=(const CQoFileIOGroup &) = delete;
    virtual ~CQoFileIOGroup();

    // Takes ownership; a non-zero external flag makes it an outer curve. Returns 1.
    int AddCurve(CZqCurve *curve, int external);
    int AddText(CZqText *text);
    // 0 for the no-point value (nothing stored), else 1.
    int AddDaKong(const CZqPoint &pt);
    // Records a notch on the curve at pt with the next notch ID of the process and marks the
    // curve as carrying it (notch state, notch IDs). 0 for the no-point value, else 1.
    int AddDaoKou(CZqCurve *curve, const CZqPoint &pt);
    // The same with the notch's distance along the curve from its start already known.
    int AddDaoKou(CZqCurve *curve, const CZqPoint &pt, double length);

    int GetExternalCurvesNum() const { return static_cast<int>(m_outer.size()); }
    int GetInternalCurvesNum() const { return static_cast<int>(m_inner.size()); }
    int GetTextNum() const { return static_cast<int>(m_texts.size()); }
    int GetDaKongNum() const { return static_cast<int>(m_daKong.size()); }
    int GetDaoKouNum() const { return static_cast<int>(m_daoKou.size()); }

    // The index getters do not test the index.
    CZqCurve *GetExternalCurvePtr(int i) const { return m_outer[static_cast<size_t>(i)].get(); }
    CZqCurve *GetInternalCurvePtr(int i) const { return m_inner[static_cast<size_t>(i)].get(); }
    CZqText *GetText(int i) const { return m_texts[static_cast<size_t>(i)].get(); }
    CZqPoint GetPtDaKong(int i) const { return m_daKong.at(i); }
    tagQO_FILE_IO_DAO_KOU GetStuDaoKou(int i) const { return m_daoKou.at(i); }

    // The first curve of that element ID, or null.
    CZqCurve *GetECurvePtrByID(int id) const;
    CZqCurve *GetICurvePtrByID(int id) const;
    // The index of that very curve, or -1.
    int GetECurveIndex(const CZqCurve *curve) const;
    int GetICurveIndex(const CZqCurve *curve) const;
    // The curve carrying the notch: an outer curve (*external = 1), or, only when external is
    // given, an inner curve (*external = 0); null when none.
    CZqCurve *GetCurvePtrDaoKouIn(tagQO_FILE_IO_DAO_KOU notch, int *external) const;

    double GetGroupArea() const { return m_dArea; }
    void SetGroupArea(double area) { m_dArea = area; }
    double GetBuWenAngle() const { return m_dBuWenAngle; }
    void SetBuWenAngle(double angle) { m_dBuWenAngle = angle; }
    double GetFBWidth() const { return m_dFBWidth; }
    void SetFBWidth(double width) { m_dFBWidth = width; }

    // Drops curves of fewer than two points and texts without an extent.
    void CheckGroup();
    void Transfer(const CZqPoint &offset);
    // angle in degrees, as the kernel turns.
    void Rotate(const CZqPoint &centre, double angle);
    // Mirrors curves, texts and drill holes about y = height (notches stay). Returns 1.
    int ChangPtByY(double height);
    // Deletes every curve and text and empties the five lists.
    void ReleaseDatas();

private:
    static int s_nIDDaoKou;

    std::vector<std::unique_ptr<CZqCurve>> m_outer;
    std::vector<std::unique_ptr<CZqCurve>> m_inner;
    std::vector<std::unique_ptr<CZqText>> m_texts;
    QList<CZqPoint> m_daKong;
    QList<tagQO_FILE_IO_DAO_KOU> m_daoKou;
    double m_dArea = 0.0;
    double m_dBuWenAngle = 0.0;
    double m_dFBWidth = 0.0;
};

// Turns the curve's points about centre by angle radians in place; a cosine or sine below
// 0.01 in magnitude counts as 0. Each point becomes a fresh point (z 0, kind 2, colour 255,
// width 2.0).
void RotateCurve(CZqPoint centre, CZqCurve *curve, double angle);
