// A colour given by name ("red", "#FF8000") or by value, as 0x00BBGGRR.
#pragma once

#include "kernel/ZqTypes.h"

#include <QString>

class CXNamedColors
{
public:
    CXNamedColors() = default;
    // An unknown name gives black.
    explicit CXNamedColors(const QString &name);
    explicit CXNamedColors(COLORREF colour) : m_colour(colour) {}

    COLORREF GetRGB() const { return m_colour; }

private:
    COLORREF m_colour = 0;
};
