// The seam-walk record of a layer: which two cut pieces a walk joined (their same-cut-piece
// marks, one per curve of each walked edge), where the moving piece stood before the walk and
// the marker's position on the current fixed curve. Kept in the layer's own values, so files
// and undo steps taken during a walk keep it.
#pragma once

#include "CZqPoint.h"

#include <QList>

class CArchive;

class CZipSewInfo
{
public:
    // Flag 0, marks -1, lists empty, no moving point, angle and track length 0.
    void Clear() { *this = CZipSewInfo(); }

    int GetZSFlag() const { return m_nFlag; }
    void SetZSFlag(int flag) { m_nFlag = flag; }
    int GetFixMark() const { return m_nFixMark; }
    void SetFixMark(int mark) { m_nFixMark = mark; }
    int GetMovMark() const { return m_nMovMark; }
    void SetMovMark(int mark) { m_nMovMark = mark; }
    void AddFixMark(int mark) { m_allFix.append(mark); }
    const QList<int> &GetAllFixMark() const { return m_allFix; }
    void AddMovMark(int mark) { m_allMov.append(mark); }
    const QList<int> &GetAllMovMark() const { return m_allMov; }
    // The fixed piece's grain-line midpoint minus the moving piece's, before the walk.
    void SetPtMov(const CZqPoint &pt)
    {
        m_dMovX = pt.x;
        m_dMovY = pt.y;
    }
    CZqPoint GetPtMov() const { return CZqPoint(m_dMovX, m_dMovY, 0.0); }
    // The moving piece's grain-line angle (degrees) before the walk.
    void SetOriCpAng(double degrees) { m_dOriCpAng = degrees; }
    double GetOriCpAng() const { return m_dOriCpAng; }
    void SetTrackLen(double length) { m_dTrackLen = length; }
    double GetTrackLen() const { return m_dTrackLen; }

    void Serialize(CArchive &ar);

private:
    int m_nFlag = 0;
    int m_nFixMark = -1;
    int m_nMovMark = -1;
    QList<int> m_allFix;
    QList<int> m_allMov;
    // x and y only: a point's assignment does not keep its z, so a copied record would differ.
    double m_dMovX = ZqConst::kNoPoint;
    double m_dMovY = ZqConst::kNoPoint;
    double m_dOriCpAng = 0.0;
    double m_dTrackLen = 0.0;
};
