// Points and rectangles of the image warper, in pixels of the source image: x to the right,
// y downward.
#pragma once

namespace ImageWarper {

struct Point
{
    int x = 0;
    int y = 0;
    Point() = default;
    Point(int px, int py) : x(px), y(py) {}
};

struct PointF
{
    float x = 0.0f;
    float y = 0.0f;
    PointF() = default;
    PointF(float px, float py) : x(px), y(py) {}
};

struct Rectangle
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    Rectangle() = default;
    Rectangle(int l, int t, int w, int h) : left(l), top(t), width(w), height(h) {}
    void Set(const Rectangle &other) { *this = other; }
    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
    bool Contains(int x, int y) const
    {
        return left <= x && x < left + width && top <= y && y < top + height;
    }
    bool Contains(const Point &p) const { return Contains(p.x, p.y); }
};

} // namespace ImageWarper
