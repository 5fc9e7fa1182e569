// An entry object of an owner-drawn combo box: the box owns it and lets it draw its entry.
#pragma once

class QPainter;
class QRect;

class CComboItem
{
public:
    virtual ~CComboItem() = default;
    // Draws the entry into the rectangle, highlighted when selected.
    virtual void DrawItem(QPainter &painter, const QRect &rect, bool selected) const = 0;
};
