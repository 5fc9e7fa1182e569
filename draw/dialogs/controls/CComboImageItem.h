// An entry of the curve combo box: band n of the 23 curve bands of strip 1096 (1097 when
// the entry is drawn selected), stretched over the entry.
#pragma once

#include "CComboItem.h"

class CComboImageItem : public CComboItem
{
public:
    static constexpr int BandCount = 23;

    explicit CComboImageItem(int band) : m_nBand(band) {}

    void DrawItem(QPainter &painter, const QRect &rect, bool selected) const override;

    int m_nBand;
};
