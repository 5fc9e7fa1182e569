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

    void Serialize(CArchive &ar);
};
