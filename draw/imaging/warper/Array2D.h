// A grid of values, element (x, y) at index x + y * width, every element value-initialised.
#pragma once

#include <cstddef>
#include <vector>

namespace ImageWarper {

template <typename T> class Array2D
{
public:
    Array2D(int width, int height)
        : m_width(width), m_height(height), m_elements(static_cast<size_t>(width) * height)
    {
    }

    T &GetAt(int x, int y) { return m_elements[x + y * m_width]; }
    const T &GetAt(int x, int y) const { return m_elements[x + y * m_width]; }
    void SetAt(int x, int y, const T &value) { m_elements[x + y * m_width] = value; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }

private:
    int m_width;
    int m_height;
    std::vector<T> m_elements;
};

} // namespace ImageWarper
