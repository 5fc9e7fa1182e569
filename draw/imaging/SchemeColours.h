// The dominant colour of a picture and the library colour nearest to a colour, which label
// a colour scheme and which the fabric editor's colour query shares. Colours come packed with
// red in the low byte (0x00BBGGRR) and leave as display colours 0xAARRGGBB.
#pragma once

#include <QString>

#include <cstdint>

class CHslColor;
class CSQLDataSetBase;

// Greedy clusters over the picture's colours, leaving out the background: the biggest
// cluster's first colour, opaque. An empty path or a picture that does not load gives opaque
// black; a picture of the background only shows "m_mapCr is empty" and gives 0.
uint32_t GetMainColor(const QString &path, uint32_t background);

// The candidate lies within 3 degrees of hue (no wrap at 360) and 0.2 of saturation and
// lightness of the representative.
bool IsSimilarColor(CHslColor candidate, CHslColor representative);

struct NearestColour
{
    QString serialNo;
    QString colorNo;
    QString color;
    QString colorEn;
    QString colorSystem;
    int colType = -1;
};

// The library row at the smallest sum of channel distances to the display colour (ties: the
// lowest serial number, then key). False, with "can't get the nearest color from JqBasicColor!"
// shown and the record left empty, when there is no row or the statement fails.
bool FindNearestColor(CSQLDataSetBase &data, uint32_t colour, NearestColour &nearest);
// The same query without the message: false when there is no row or the statement fails.
bool QueryNearestColor(CSQLDataSetBase &data, uint32_t colour, NearestColour &nearest);
