// An entry of the line-width combo box: a sample line of a pen dash style (0 solid, 1 dash,
// 2 dot, 3 dash-dot, 4 dash-dot-dot, 7 the item's own dash lengths).
#pragma once

#include "CComboItem.h"

#include <QString>

class CPenStyleItem : public CComboItem
{
public:
    static constexpr int UserStyle = 7;

    CPenStyleItem(int penStyle, const QString &text) : m_nPenStyle(penStyle), m_strText(text) {}
    CPenStyleItem(int penStyle, const QString &text, int dashA, int dashB)
        : m_nPenStyle(penStyle), m_strText(text), m_nDashA(dashA), m_nDashB(dashB)
    {
    }

    void DrawItem(QPainter &painter, const QRect &rect, bool selected) const override;

    int m_nPenStyle;
    QString m_strText;
    int m_nDashA = 0;
    int m_nDashB = 0;
};
