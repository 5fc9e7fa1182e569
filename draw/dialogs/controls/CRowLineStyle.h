// A row line of the pattern stitch: its type (1 to 11, 0 when cleared), spacing, length and
// angle, and an owned array of integers for its users. It draws the sample of its type and
// is the entry object of the row-line combo box.
#pragma once

#include "CComboItem.h"

#include <QtGlobal>

class CRowLineStyle : public CComboItem
{
public:
    CRowLineStyle() = default;
    explicit CRowLineStyle(int type) : m_nType(type) {}
    CRowLineStyle(const CRowLineStyle &other);
    CRowLineStyle &operator=(const CRowLineStyle &other);
    ~CRowLineStyle() override;

    void Set(int type, int spacing, int length, int angle);

    void DrawSample(QPainter &painter, const QRect &rect, bool selected) const;
    void DrawItem(QPainter &painter, const QRect &rect, bool selected) const override;

    int m_nType = 0;
    double m_dSpacing = 0;
    double m_dLength = 0;
    double m_dAngle = 0;
    int m_nCount = 0;
    qint32 *m_pValues = nullptr;

private:
    void CopyValuesFrom(const CRowLineStyle &other);
};
