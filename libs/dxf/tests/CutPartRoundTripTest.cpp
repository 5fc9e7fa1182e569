#include "CutPartEzdxf.h"
#include "CutPartLayerFixture.h"
#include "CutPartSamples.h"
#include "DxfFlattenCurve.h"
#include "DxfTestFiles.h"
#include "QoFileIODll.h"

#include "CZqText.h"
#include "ZqCurveGeometry.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr double kExact = 1e-6;

// One line of a written text, where the reader must find it.
struct TextLine
{
    QString text;
    double x, y, size, angle;
};

struct Notch
{
    int curve; // index in outline order
    QPointF at;
};

// What a group must read back as.
struct Expected
{
    std::vector<int> outline; // the group's outer curves in outline order
    // per outline curve, the notch points the writer makes vertices of its chain
    std::vector<QList<QPointF>> notchVertices;
    std::vector<Notch> notches;
    QList<QPointF> holes;
    std::vector<TextLine> texts;
    double grainAngle;
    int innerCurves;
};

// The points a flattened chain gives on reading: a point less than 0.1 from the last one
// kept is not appended.
QList<CZqPoint> Merged(const QList<CZqPoint> &chain)
{
    QList<CZqPoint> kept;
    for (const CZqPoint &pt : chain) {
        if (kept.isEmpty() || std::hypot(kept.last().x - pt.x, kept.last().y - pt.y) >= 0.1)
            kept.append(pt);
    }
    return kept;
}

void ExpectSamePoints(const CZqCurve *read, QList<CZqPoint> expected)
{
    ASSERT_EQ(read->GetPtSize(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(read->GetPoint(i).x, expected[i].x, kExact) << "point " << i;
        EXPECT_NEAR(read->GetPoint(i).y, expected[i].y, kExact) << "point " << i;
    }
}

bool OnSegment(const QPointF &p, const CZqPoint &a, const CZqPoint &b)
{
    const double cross = (b.x - a.x) * (p.y() - a.y) - (b.y - a.y) * (p.x() - a.x);
    return std::fabs(cross) < 1e-9 && p.x() >= std::min(a.x, b.x) && p.x() <= std::max(a.x, b.x) &&
           p.y() >= std::min(a.y, b.y) && p.y() <= std::max(a.y, b.y);
}

// The chain the writer makes of a curve, each notch point that lies inside one of its
// segments made a vertex there, as the reader gives it back.
QList<CZqPoint> ChainOf(const CZqCurve *written, const QList<QPointF> &notchVertices = {})
{
    QList<CZqPoint> chain;
    FlattenCurve(written, chain, 3.0);
    for (const QPointF &n : notchVertices) {
        for (int i = 0; i + 1 < chain.size(); ++i) {
            if (OnSegment(n, chain[i], chain[i + 1])) {
                chain.insert(i + 1, CZqPoint(n.x(), n.y(), 0.0));
                break;
            }
        }
    }
    return Merged(chain);
}

// The outer curve of the read group that carries the notch record, or -1.
int CurveOf(const CQoFileIOGroup &group, const tagQO_FILE_IO_DAO_KOU &notch)
{
    for (int i = 0; i < group.GetExternalCurvesNum(); ++i) {
        if (group.GetExternalCurvePtr(i)->m_notch.notchIds.contains(notch.nDaoKouID))
            return i;
    }
    return -1;
}

// The notch records on outer curves are the expected ones; vertices of inner curves that
// lie on notch points give records of their own.
void ExpectNotches(const CQoFileIOGroup &read, const std::vector<Notch> &expected)
{
    std::vector<Notch> onOutline;
    for (int i = 0; i < read.GetDaoKouNum(); ++i) {
        const tagQO_FILE_IO_DAO_KOU notch = read.GetStuDaoKou(i);
        const int curve = CurveOf(read, notch);
        if (curve >= 0)
            onOutline.push_back({curve, QPointF(notch.ptDaoKou.x, notch.ptDaoKou.y)});
    }
    ASSERT_EQ(onOutline.size(), expected.size());
    for (const Notch &n : expected) {
        const auto same = [&](const Notch &r) {
            return r.curve == n.curve && std::fabs(r.at.x() - n.at.x()) <= kExact &&
                   std::fabs(r.at.y() - n.at.y()) <= kExact;
        };
        EXPECT_TRUE(std::any_of(onOutline.begin(), onOutline.end(), same))
            << "no notch on curve " << n.curve << " at " << n.at.x() << ", " << n.at.y();
    }
}

void ExpectTexts(const CQoFileIOGroup &read, const std::vector<TextLine> &expected)
{
    ASSERT_EQ(read.GetTextNum(), static_cast<int>(expected.size()));
    for (int i = 0; i < read.GetTextNum(); ++i) {
        const CZqText *text = read.GetText(i);
        EXPECT_EQ(text->GetText(), expected[i].text);
        EXPECT_NEAR(text->GetStartPt().x, expected[i].x, kExact) << expected[i].text.toStdString();
        EXPECT_NEAR(text->GetStartPt().y, expected[i].y, kExact) << expected[i].text.toStdString();
        EXPECT_EQ(text->GetSize(), expected[i].size);
        EXPECT_EQ(text->GetAngle(), expected[i].angle);
    }
}

// The place of the next line of a text, as the writer steps it.
QPointF NextLine(QPointF at, double size, double angle)
{
    const double r = angle * 0.0174532925;
    return {at.x() + std::sin(r) * size, at.y() - std::cos(r) * size};
}

} // namespace

TEST(CutPartRoundTrip, GroupsReadBackFromTheirBlocks)
{
    const QList<CutPartSample> samples = CutPartSamples();
    DxfScratch scratch;
    const QString path = scratch.Path(QStringLiteral("pieces.dxf"));
    CQoFileIOLayer written;
    written.AddGroup(RectangleGroup(true));
    samples[2].build(written);
    ASSERT_EQ(SavePieces(written, path, 0x1000), 1);

    const QPointF second = NextLine({30, -10}, 4, 30);
    const Expected expected[] = {
        {{0, 2, 1, 3},
         {{}, {{100, 30}, {100, 10}}, {}, {}},
         {{1, {100, 10}}, {1, {100, 30}}},
         {{50, 25}},
         {},
         0.0,
         4},
        {{0, 1},
         {{}, {}},
         {{1, {100, 0}}, {0, {50, 30}}},
         {{40, 5}, {60, -5}},
         {{QStringLiteral("前片"), 30, -10, 4, 30},
          {QStringLiteral("尺码 M"), second.x(), second.y(), 4, 30}},
         90.0,
         4},
    };

    CQoFileIOLayer read;
    ASSERT_EQ(read.LoadFromFile(path, 0), 1);
    ASSERT_EQ(read.GetGroupNum(), 2);
    for (int g = 0; g < 2; ++g) {
        SCOPED_TRACE(g);
        const CQoFileIOGroup &w = *written.GetGroupPtr(g), &r = *read.GetGroupPtr(g);
        const Expected &e = expected[g];
        ASSERT_EQ(r.GetExternalCurvesNum(), static_cast<int>(e.outline.size()));
        for (size_t k = 0; k < e.outline.size(); ++k) {
            SCOPED_TRACE(k);
            const CZqCurve *source = w.GetExternalCurvePtr(e.outline[k]);
            ExpectSamePoints(r.GetExternalCurvePtr(static_cast<int>(k)), ChainOf(source, e.notchVertices[k]));
        }
        ExpectNotches(r, e.notches);
        ASSERT_EQ(r.GetDaKongNum(), e.holes.size());
        for (int i = 0; i < r.GetDaKongNum(); ++i) {
            EXPECT_EQ(r.GetPtDaKong(i).x, e.holes[i].x());
            EXPECT_EQ(r.GetPtDaKong(i).y, e.holes[i].y());
        }
        ExpectTexts(r, e.texts);
        EXPECT_NEAR(r.GetBuWenAngle(), e.grainAngle, 1e-9);
        EXPECT_EQ(r.GetInternalCurvesNum(), e.innerCurves);
    }
    // The smooth inner line comes back as its chain.
    const CQoFileIOGroup &rounded = *read.GetGroupPtr(1);
    ExpectSamePoints(rounded.GetInternalCurvePtr(0), ChainOf(written.GetGroupPtr(1)->GetInternalCurvePtr(1)));

    if (!ExpectEzdxfSeesPieces({path}))
        GTEST_SKIP() << kEzdxfMissing;
}

TEST(CutPartRoundTrip, KernelLayerKeepsEveryPieceNotchAndText)
{
    CutPartLayerFixture f;
    const auto outlineCurve = [&](const QList<QPointF> &points) {
        return f.Curve(points, [](CZqCurve &c) { c.SetFengBianState(1); });
    };
    const auto notchOn = [&](const QOELEMENTINFO &host, const QList<QPointF> &points, double position) {
        return f.Curve(points, [&](CZqCurve &c) {
            c.m_notch.host = host;
            c.m_notch.dxfPosition = position;
        });
    };
    CQoGroup front;
    const QOELEMENTINFO frontBottom = outlineCurve({{0, 0}, {100, 0}, {100, 80}});
    front.AddObject(frontBottom);
    front.AddObject(outlineCurve({{100, 80}, {0, 80}, {0, 0}}));
    front.AddObject(f.Text({10, 20}, QStringLiteral("前片"), 5, 0));
    front.GetSameCpInfo().AddDaoKouInfo(notchOn(frontBottom, {{40, 0}, {40, 5}}, 40.0));
    CQoGroup back;
    back.AddObject(outlineCurve({{200, 0}, {300, 0}, {300, 60}}));
    const QOELEMENTINFO backTop = outlineCurve({{300, 60}, {200, 60}, {200, 0}});
    back.AddObject(backTop);
    back.AddObject(f.Text({210, 20}, QStringLiteral("后片\r\nM"), 4, 0));
    back.GetSameCpInfo().AddDaoKouInfo(notchOn(backTop, {{250, 60}, {250, 55}}, 50.0));
    back.GetSameCpInfo().AddDaoKouInfo(notchOn(backTop, {{200, 30}, {205, 30}}, 130.0));
    f.AddGroup(front);
    f.AddGroup(back);
    const double h = f.FlipHeight();

    DxfScratch scratch;
    const QString path = scratch.Path(QStringLiteral("layer.dxf"));
    ASSERT_EQ(SaveDatasToDXF(path, &f.layer, 0x200 | 0x1000), 1);
    CQoFileIOLayer read;
    ASSERT_EQ(read.LoadFromFile(path, 0), 1);
    ASSERT_EQ(read.GetGroupNum(), 2);

    const CQoFileIOGroup &r0 = *read.GetGroupPtr(0), &r1 = *read.GetGroupPtr(1);
    EXPECT_EQ(r0.GetExternalCurvesNum(), 2);
    EXPECT_EQ(r1.GetExternalCurvesNum(), 2);
    ExpectNotches(r0, {{0, {40, h}}});
    ExpectNotches(r1, {{1, {250, h - 60}}, {1, {200, h - 30}}});
    // A flipped text keeps its top where it was: its start moves down by its size.
    const QPointF backSecond = NextLine({210, h - 20 - 4}, 4, 360);
    ExpectTexts(r0, {{QStringLiteral("前片"), 10, h - 20 - 5, 5, 360}});
    ExpectTexts(r1, {{QStringLiteral("后片"), 210, h - 20 - 4, 4, 360},
                     {QStringLiteral("M"), backSecond.x(), backSecond.y(), 4, 360}});

    if (!ExpectEzdxfSeesPieces({path}))
        GTEST_SKIP() << kEzdxfMissing;
}
