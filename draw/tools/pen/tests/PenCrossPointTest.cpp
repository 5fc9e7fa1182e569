// The cross point tool driven through the free pen: a box round the target (its centre is the
// pick position), a click on each reference and the right button.
#include "PenTestSupport.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct CrossCurve
{
    QList<QPointF> points;
};

int AddCrossCurve(PenFixture &f, const QList<QPointF> &points)
{
    CZqCurve curve(1, 0, 1.0, 0);
    for (const QPointF &p : points)
        curve.m_ptArray.append(CZqPoint(p.x(), p.y(), 0));
    return f.layer.AddCurve(curve);
}

// A box about the centre that holds the whole target and no reference.
void BoxAbout(PenFixture &f, QPointF centre, const QList<QPointF> &target)
{
    double dx = 0, dy = 0;
    for (const QPointF &p : target) {
        dx = std::max(dx, std::abs(p.x() - centre.x()));
        dy = std::max(dy, std::abs(p.y() - centre.y()));
    }
    const QPointF half(dx + 3, dy + 3);
    const QPointF from = centre - half, to = centre + half;
    f.Move(from.x(), from.y());
    QTest::mousePress(f.view.get(), Qt::LeftButton, Qt::NoModifier, f.Device(from.x(), from.y()));
    f.Move(from.x(), from.y(), Qt::LeftButton);
    f.Move(to.x(), to.y(), Qt::LeftButton);
    QTest::mouseRelease(f.view.get(), Qt::LeftButton, Qt::NoModifier, f.Device(to.x(), to.y()));
}

QString CrossPointsText(const CZqCurve &curve)
{
    QString text;
    for (const CZqPoint &p : curve.m_ptArray)
        text += QStringLiteral("(%1,%2)").arg(p.x, 0, 'f', 2).arg(p.y, 0, 'f', 2);
    return text;
}

QList<QPointF> Vertical(double x)
{
    return {QPointF(x, -300), QPointF(x, 300)};
}

QList<QPointF> Horizontal(double y)
{
    return {QPointF(-300, y), QPointF(300, y)};
}

} // namespace

TEST(PenCrossPoint, TargetsMeetTheirReferences)
{
    const QList<QPointF> bent = {{0, 0}, {30, 0}, {60, 30}, {60, 90}};
    const struct
    {
        const char *name;
        QList<QPointF> target;
        QList<QList<QPointF>> references;
        QPointF centre;
        QString after;
    } cases[] = {
        {"cut back", {{0, 0}, {100, 0}}, {Vertical(80)}, {90, 0}, "(0.00,0.00)(80.00,0.00)"},
        {"extended", {{0, 0}, {60, 0}}, {Vertical(80)}, {50, 0}, "(0.00,0.00)(80.00,0.00)"},
        {"picked in the middle", {{0, 0}, {100, 0}}, {Vertical(80)}, {50, 0}, "(0.00,0.00)(100.00,0.00)"},
        {"crossing at the other end",
         {{0, 0}, {100, 0}},
         {Vertical(0.5)},
         {90, 0},
         "(0.00,0.00)(100.00,0.00)"},
        {"a polyline's end",
         bent,
         {Horizontal(60)},
         {60, 80},
         "(0.00,0.00)(30.00,0.00)(60.00,30.00)(60.00,60.00)"},
        {"a polyline's start",
         bent,
         {Vertical(20)},
         {5, 0},
         "(20.00,0.00)(30.00,0.00)(60.00,30.00)(60.00,90.00)"},
        {"fit between two",
         {{0, 0}, {100, 0}},
         {Vertical(20), Vertical(70)},
         {50, 0},
         "(20.00,0.00)(70.00,0.00)"},
        {"fit by extending",
         {{30, 0}, {60, 0}},
         {Vertical(20), Vertical(70)},
         {45, 0},
         "(20.00,0.00)(70.00,0.00)"},
        {"no reference", {{0, 0}, {100, 0}}, {}, {90, 0}, "(0.00,0.00)(100.00,0.00)"},
        {"three references",
         {{0, 0}, {100, 0}},
         {Vertical(20), Vertical(70), Vertical(80)},
         {50, 0},
         "(0.00,0.00)(100.00,0.00)"},
    };
    for (const auto &c : cases) {
        PenFixture f;
        f.Show();
        const int target = AddCrossCurve(f, c.target);
        for (const QList<QPointF> &reference : c.references)
            AddCrossCurve(f, reference);
        f.layer.DaoSaveTempFile();
        BoxAbout(f, c.centre, c.target);
        ASSERT_EQ(f.layer.GetDragInfoApt().GetSize(), 1) << c.name;
        // Each reference is clicked far from the target.
        for (const QList<QPointF> &reference : c.references) {
            const bool vertical = reference[0].x() == reference[1].x();
            f.Click(vertical ? reference[0].x() : 250, vertical ? 250 : reference[0].y());
        }
        const int snapshot = f.layer.GetCurFileIndex();
        f.RightClick(250, 250);
        const CZqCurve *after = nullptr;
        for (int i = 0; i < f.layer.GetCurveApt().GetSize(); ++i)
            if (f.layer.GetCurveApt()[i].GetID() == target)
                after = &f.layer.GetCurveApt()[i];
        ASSERT_TRUE(after) << c.name;
        EXPECT_EQ(CrossPointsText(*after).toStdString(), c.after.toStdString()) << c.name;
        const bool ran = c.references.size() == 1 || c.references.size() == 2;
        EXPECT_EQ(f.layer.GetCurFileIndex(), snapshot + (ran ? 1 : 0)) << c.name;
        EXPECT_EQ(f.host.lostEdits, QStringList()) << c.name;
        EXPECT_TRUE(f.layer.IsSnapshotCurrent()) << c.name;
    }
}
