// Vertex normals, loop removal and the cross mark.
#include "CZqCurve.h"
#include "PolylineSupport.h"
#include "ZqPaint.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

CZqCurve SmoothThrough(const QList<QPointF> &points)
{
    CZqCurve curve = Polyline(points);
    curve.SetCurveStyle(CZqCurve::StyleSmooth);
    return curve;
}

} // namespace

TEST(CurveNormals, EachVertexTakesTheNormalOfItsTangent)
{
    const struct
    {
        const char *name;
        CZqCurve curve;
        QList<double> normals;
    } cases[] = {
        {"level line: upright normals", Polyline({{0, 0}, {100, 0}}), {1e20, 1e20}},
        {"upright line: level normals", Polyline({{0, 0}, {0, 100}}), {0, 0}},
        {"two-point smooth curve: the segment", SmoothThrough({{0, 0}, {100, 100}}), {-1, -1}},
        {"polyline: chords before and after, end segments at the ends",
         Polyline({{0, 0}, {100, 0}, {100, 100}}),
         {1e20, -1, 0}},
    };
    for (const auto &c : cases) {
        QList<double> normals;
        EXPECT_EQ(c.curve.GetPtNormValAry(normals), c.curve.GetPtSize()) << c.name;
        ASSERT_EQ(normals.size(), c.normals.size()) << c.name;
        for (int i = 0; i < normals.size(); ++i) {
            EXPECT_EQ(c.curve.GetNodePtNormVal(i), normals[i]) << c.name;
            if (c.normals[i] == 1e20)
                EXPECT_EQ(normals[i], 1e20) << c.name << " vertex " << i;
            else
                EXPECT_NEAR(normals[i], c.normals[i], 1e-9) << c.name << " vertex " << i;
        }
    }
    // The arch's ends lean inwards: the normal of a rising start has a negative slope, that of a
    // falling end a positive one; the top's tangent is level.
    CZqCurve arch = SmoothThrough({{0, 0}, {50, 50}, {100, 0}});
    EXPECT_LT(arch.GetNodePtNormVal(0), 0.0);
    EXPECT_GT(arch.GetNodePtNormVal(2), 0.0);
    EXPECT_NEAR(arch.GetNodePtNormVal(0), -arch.GetNodePtNormVal(2), 1e-9);
    EXPECT_EQ(arch.GetNodePtNormVal(1), 1e20);
    EXPECT_EQ(arch.GetNodePtNormVal(-1), 0.0);
    EXPECT_EQ(arch.GetNodePtNormVal(3), 0.0);
}

TEST(CurveNormals, ACrossingReplacesTheLoopBetweenItsSegments)
{
    const struct
    {
        const char *name;
        QList<QPointF> start;
        int removed;
        QList<QPointF> after;
    } cases[] = {
        {"a loop at a corner",
         {{0, 0}, {60, 0}, {60, -10}, {50, -10}, {50, 50}},
         2,
         {{0, 0}, {50, 0}, {50, 50}}},
        {"no crossing", {{0, 0}, {50, 0}, {50, 50}, {0, 50}}, 0, {{0, 0}, {50, 0}, {50, 50}, {0, 50}}},
        {"a closed outline touching only at its ends",
         {{0, 0}, {50, 0}, {50, 50}, {0, 0}},
         0,
         {{0, 0}, {50, 0}, {50, 50}, {0, 0}}},
        {"two loops",
         {{0, 0}, {30, 0}, {30, -5}, {20, -5}, {20, 5}, {60, 5}, {60, -5}, {50, -5}, {50, 10}},
         4,
         {{0, 0}, {20, 0}, {20, 5}, {50, 5}, {50, 10}}},
    };
    for (const auto &c : cases) {
        CZqCurve curve = Polyline(c.start);
        EXPECT_EQ(curve.RemoveSelfCrossPt(), c.removed) << c.name;
        EXPECT_EQ(Points(curve), c.after) << c.name;
    }
}

TEST(CurveNormals, TheCrossMarkDrawsItsArmsAndFrameInTheirColours)
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        DrawCross(&painter, CZqPoint(20, 20, 0), 0x0000FF, 0xFF0000, 10.0);
        DrawCross(&painter, CZqPoint(), 0x00FF00, 0x00FF00, 10.0);
    }
    EXPECT_EQ(image.pixelColor(29, 20), QColor(Qt::red)) << "arm, first colour";
    EXPECT_EQ(image.pixelColor(20, 11), QColor(Qt::red)) << "arm, first colour";
    EXPECT_EQ(image.pixelColor(15, 17), QColor(Qt::blue)) << "frame, second colour";
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white)) << "no point draws nothing";

    // Many marks in one call: each point gets its cross, a missing point none.
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        DrawCrosses(&painter, {CZqPoint(10, 10, 0), CZqPoint(), CZqPoint(30, 30, 0)}, 0x0000FF, 0xFF0000,
                    4.0);
    }
    EXPECT_EQ(image.pixelColor(13, 10), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(30, 33), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(28, 29), QColor(Qt::blue));
}
