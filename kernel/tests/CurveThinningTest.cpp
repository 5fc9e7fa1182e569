/*
 * Runs DeleteCurvePtNFixLen over a table of vertex lists and compares the number dropped and the
 * vertices left with the expected ones. The distance and shape limits come from ZqConst, so
 * changing those constants can change the outcome of a case. Row builds straight runs with
 * vertices one unit apart.
 */
#include "CZqCurve.h"
#include "SampleElements.h"
#include "ZqConstants.h"

#include <QList>
#include <QPointF>
#include <gtest/gtest.h>

namespace {

QList<QPointF> Row(int count)
{
    QList<QPointF> points;
    for (int i = 0; i < count; ++i)
        points.append(QPointF(i, 0.0));
    return points;
}

} // namespace

TEST(CurveThinning, DropsRedundantVerticesAndKeepsTheEnds)
{
    const struct
    {
        const char *name;
        QList<QPointF> points;
        // With 10, at most nine neighbours go before one is kept, so Row(25) keeps 0, 10, 20 and
        // the end at 24.
        int keep;
        // The bend cases put the shape limit between 0.1 / 100 = 0.001 and 0.3 / 100 = 0.003 of
        // the chord. Likewise, 0.03 is too close and 0.06 is far enough.
        QList<QPointF> left;
    } cases[] = {
        {"two vertices stay", {{0, 0}, {0.01, 0}}, 10, {{0, 0}, {0.01, 0}}},
        {"straight run keeps only the ends", Row(5), 10, {{0, 0}, {4, 0}}},
        {"at most keep - 1 in a row", Row(25), 10, {{0, 0}, {10, 0}, {20, 0}, {24, 0}}},
        {"keep 1 drops nothing", Row(4), 1, Row(4)},
        {"vertex closer than the minimum distance", {{0, 0}, {0.03, 0}, {5, 5}}, 10, {{0, 0}, {5, 5}}},
        {"corner stays", {{0, 0}, {10, 0}, {10, 10}}, 10, {{0, 0}, {10, 0}, {10, 10}}},
        {"bend within the chord share", {{0, 0}, {50, 0.1}, {100, 0}}, 10, {{0, 0}, {100, 0}}},
        {"bend beyond the chord share", {{0, 0}, {50, 0.3}, {100, 0}}, 10, {{0, 0}, {50, 0.3}, {100, 0}}},
        {"spike back to the start stays", {{0, 0}, {5, 0}, {0, 0}}, 10, {{0, 0}, {5, 0}, {0, 0}}},
        {"measured from the last kept vertex",
         {{0, 0}, {0.03, 0}, {0.06, 0}, {0.06, 9}},
         10,
         {{0, 0}, {0.06, 0}, {0.06, 9}}},
    };
    for (const auto &c : cases) {
        CZqCurve curve = CurveThrough(c.points);
        const int dropped =
            curve.DeleteCurvePtNFixLen(ZqConst::kThinMinDistance, c.keep, ZqConst::kThinShapeChange);
        EXPECT_EQ(dropped, c.points.size() - c.left.size()) << c.name;
        ASSERT_EQ(curve.GetPtSize(), c.left.size()) << c.name;
        for (int i = 0; i < c.left.size(); ++i) {
            EXPECT_DOUBLE_EQ(curve.GetPoint(i).x, c.left[i].x()) << c.name << " vertex " << i;
            EXPECT_DOUBLE_EQ(curve.GetPoint(i).y, c.left[i].y()) << c.name << " vertex " << i;
        }
    }
}
