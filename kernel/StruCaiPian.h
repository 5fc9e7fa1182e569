// The property record of one cut piece.
#pragma once

#include "CZqPoint.h"

#include <QString>
#include <array>

class CArchive;

struct StruCaiPian
{
    static constexpr int kTextCount = 13;

    int nFirst = 0;
    int nSameCpMark = -1;
    int nGroupID = -1;
    int nFourth = 0;
    std::array<QString, kTextCount> texts;
    CZqPoint point;
    // The outline frame and the seam frame, two corners each.
    std::array<CZqPoint, 2> outlineFrame;
    std::array<CZqPoint, 2> seamFrame;

    // The piece's size, from the outline frame (not stored): |x difference|, |y difference|
    // and their product; 0 while a corner has no point.
    double GetWidth() const;
    double GetHeight() const;
    double GetArea() const { return GetWidth() * GetHeight(); }

    void Serialize(CArchive &ar);
};
