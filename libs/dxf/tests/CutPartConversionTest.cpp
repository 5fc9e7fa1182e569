/*
 * Checks how a layer's piece groups become file groups under the different mode bits. Each test
 * builds source shapes in a fixture, converts them through SaveToFile into a scratch file and
 * inspects the groups kept in memory; one test also reads its file back, and another hands its
 * files to ezdxf. Expected y values are the fixture's flip height minus the source y, so the
 * height is read after the shapes are in the fixture.
 */
#include "CZqCurve.h"
#include "CZqText.h"
#include "CutPartEzdxf.h"
#include "CutPartLayerFixture.h"
#include "DxfTestFiles.h"
#include "QoFileIODll.h"

#include <gtest/gtest.h>

namespace {

// Converts through SaveToFile into a scratch file and keeps the groups.
class Converted
{
public:
    // Two layers are in play: the fixture's is the source, and the member receives the converted
    // groups. The save result is only stored, so a test that depends on success has to assert it.
    Converted(CutPartLayerFixture &fixture, int mode)
    {
        result = layer.SaveToFile(&fixture.layer, Path(), mode);
    }
    QString Path() const { return scratch.Path(QStringLiteral("pieces.dxf")); }
    CQoFileIOGroup &Group(int i = 0) { return *layer.GetGroupPtr(i); }

    DxfScratch scratch;
    CQoFileIOLayer layer;
    int result = 0;
};

// The field order is the order of the brace lists in the test tables: {0, 4, 1, 0} means four
// inner curves and one text.
struct Counts
{
    int outer, inner, texts, holes;
    bool operator==(const Counts &) const = default;
};

Counts CountsOf(const CQoFileIOGroup &g)
{
    return {g.GetExternalCurvesNum(), g.GetInternalCurvesNum(), g.GetTextNum(), g.GetDaKongNum()};
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Counts.
// It makes a failed comparison print named numbers.
void PrintTo(const Counts &c, std::ostream *os)
{
    *os << "outer " << c.outer << ", inner " << c.inner << ", texts " << c.texts << ", holes " << c.holes;
}

// A piece of every role: its own seam-allowance curve and other curve, a text, a marked curve,
// a Jb curve, inner line, inner closed shape, punch sign, drill hole, inner text and drill
// part.
CQoGroup EveryRole(CutPartLayerFixture &f)
{
    CQoGroup g;
    // Has to equal the mark of the first loose curve below, which is how that curve comes to
    // belong to this piece.
    g.SetSameCpMark(5);
    g.AddObject(f.Curve({{0, 0}, {100, 0}, {100, 80}}, [](CZqCurve &c) {
        c.SetFengBianState(1);
        c.SetLineMode(ZQ_LM_OUTLINE | ZQ_LM_PLAIN, 1);
    }));
    g.AddObject(f.Curve({{100, 80}, {0, 80}, {0, 0}}));
    g.AddObject(f.Text({10, 10}, QStringLiteral("前片"), 5, 0));
    // This curve and the next are made in the fixture but never added to the group, so only the
    // mark can link them to it. Mark 5 matches and mark 6 does not, which is why the counts hold
    // one marked curve.
    f.Curve({{1, 1}, {2, 2}}, [](CZqCurve &c) {
        c.SetSameCpMark(5);
        c.SetLineMode(ZQ_LM_PIECE_MARKED, 1);
    });
    f.Curve({{3, 3}, {4, 4}}, [](CZqCurve &c) {
        c.SetSameCpMark(6);
        c.SetLineMode(ZQ_LM_PIECE_MARKED, 1);
    });
    CSameCpInfo &info = g.GetSameCpInfo();
    info.AddJbInfo(f.Curve({{5, 5}, {6, 6}}));
    info.AddInLine(StruInfoNColor{f.Curve({{7, 7}, {8, 8}}), 0});
    info.AddInClose(f.Curve({{9, 9}, {10, 9}, {10, 10}}));
    info.AddKongSign(f.Circle({20, 20}, 1));
    info.AddDaKong(f.Circle({30, 30}, 1));
    info.AddInText(f.Text({40, 40}, QStringLiteral("inner"), 4, 0));
    // The two parts differ in their last argument, and the counts include the curve of just one of
    // them. Mode 0 thus gives four inner curves: one marked, one from a part and the two own
    // curves.
    info.AddInPart(f.Part({{50, 50}, {51, 51}}, 1));
    info.AddInPart(f.Part({{60, 60}, {61, 61}}, 0));
    return g;
}

} // namespace

// Starts from the four inner curves of mode 0 and follows what each bit adds, moves or removes.
// For 0x4400, dropping the two own curves leaves 2; the inner line, the inner closed shape and the
// punch sign, now a curve, make 5, with no hole. For 0x4200 the seam-allowance curve survives as
// the outline while the other own curve goes, leaving 1 outer and 2 inner.
TEST(CutPartConversion, ModeBitsChooseTheElements)
{
    const struct
    {
        const char *name;
        int mode;
        Counts counts;
    } cases[] = {
        // marked curve, part curve, two own curves as inner lines; the own text.
        {"mode 0", 0, {0, 4, 1, 0}},
        {"0x200: the seam-allowance curve is the outline", 0x200, {1, 3, 1, 0}},
        {"0x4000: own curves dropped", 0x4000, {0, 2, 1, 0}},
        {"0x200 | 0x4000", 0x4200, {1, 2, 1, 0}},
        {"0x100: Jb curves", 0x100, {0, 5, 1, 0}},
        {"0x100 | 0x4000: no Jb curves", 0x4100, {0, 2, 1, 0}},
        // inner line, inner closed shape; the punch sign as a hole.
        {"0x400", 0x400, {0, 6, 1, 1}},
        {"0x400 | 0x4000: the punch sign as a curve", 0x4400, {0, 5, 1, 0}},
        {"0x800: the drill hole", 0x800, {0, 4, 1, 1}},
        {"0x800 | 0x4000: the drill hole as a curve", 0x4800, {0, 3, 1, 0}},
        {"0x2000: inner texts", 0x2000, {0, 4, 2, 0}},
        {"0x8000: inner lines without 0x400", 0x8000, {0, 5, 1, 0}},
    };
    // Every case builds its own fixture, so shapes and marks of one case cannot add to the counts
    // of the next.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CutPartLayerFixture f;
        f.AddGroup(EveryRole(f));
        Converted converted(f, c.mode);
        ASSERT_EQ(converted.result, 1);
        ASSERT_EQ(converted.layer.GetGroupNum(), 1);
        EXPECT_EQ(CountsOf(converted.Group()), c.counts);
    }
}

// The two modes differ only in bit 0x4000, so the same two pieces are written once with their own
// curves and once reduced. Both saves must succeed before ezdxf is asked, and a missing ezdxf
// skips the test instead of failing it.
TEST(CutPartConversion, EzdxfOpensTheConvertedFiles)
{
    CutPartLayerFixture f;
    f.AddGroup(EveryRole(f));
    f.AddGroup(EveryRole(f));
    Converted every(f, 0xBF00), outlineOnly(f, 0xFF00);
    ASSERT_EQ(every.result, 1);
    ASSERT_EQ(outlineOnly.result, 1);
    if (!ExpectEzdxfSeesPieces({every.Path(), outlineOnly.Path()}))
        GTEST_SKIP() << kEzdxfMissing;
}

TEST(CutPartConversion, LineModesOfTheCopies)
{
    CutPartLayerFixture f;
    f.AddGroup(EveryRole(f));
    Converted converted(f, 0x200 | 0x2000);
    CQoFileIOGroup &g = converted.Group();
    ASSERT_EQ(g.GetExternalCurvesNum(), 1);
    // The source curve carried the outline and plain bits together; its copy keeps only the plain
    // one.
    EXPECT_EQ(g.GetExternalCurvePtr(0)->GetLineMode(), ZQ_LM_PLAIN);
    // The inner curves also include the marked curve and the part's curve, so the loop counts by
    // line mode and does not rely on an index. The one match is the own curve without seam
    // allowance.
    int ownInner = 0;
    for (int i = 0; i < g.GetInternalCurvesNum(); ++i)
        ownInner += g.GetInternalCurvePtr(i)->GetLineMode() == ZQ_LM_INNER_LINE;
    EXPECT_EQ(ownInner, 1);
    ASSERT_EQ(g.GetTextNum(), 2);
    // Inner texts stand before the group's own text: index 0 is the inner one, and index 1 is
    // recognised by its content.
    EXPECT_EQ(g.GetText(0)->GetLineMode(), 0x90000);
    EXPECT_EQ(g.GetText(1)->GetLineMode(), ZQ_LM_PIECE_TEXT);
    EXPECT_EQ(g.GetText(1)->GetText(), QStringLiteral("前片"));
}

// Notch curves of two, three or four points are taken under 0x1000, with their points in reverse
// order; five points, or two points with a first reference set, give nothing. With {0,0}, {1,0},
// {2,1} the copy starts at (2, h - 1) and ends at (0, h).
TEST(CutPartConversion, NotchCurvesByPointCount)
{
    const struct
    {
        const char *name;
        QList<QPointF> points;
        bool firstRefSet;
        int mode;
        QList<QPointF> taken;
    } cases[] = {
        {"2 points", {{0, 0}, {1, 0}}, false, 0x1000, {{1, 0}, {0, 0}}},
        {"2 points with a first reference", {{0, 0}, {1, 0}}, true, 0x1000, {}},
        {"3 points", {{0, 0}, {1, 0}, {2, 1}}, false, 0x1000, {{2, 1}, {1, 0}, {0, 0}}},
        {"4 points", {{0, 0}, {1, 0}, {2, 1}, {3, 3}}, false, 0x1000, {{3, 3}, {2, 1}, {1, 0}, {0, 0}}},
        {"5 points", {{0, 0}, {1, 0}, {2, 1}, {3, 3}, {4, 4}}, false, 0x1000, {}},
        {"without 0x1000", {{0, 0}, {1, 0}, {2, 1}}, false, 0, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CutPartLayerFixture f;
        CQoGroup g;
        g.GetSameCpInfo().AddDaoKouInfo(f.Curve(c.points, [&](CZqCurve &curve) {
            curve.m_notch.dxfNotchId = 77;
            if (c.firstRefSet)
                curve.m_notch.dxfFirstRef = GetInfoBy3Val(3, 1, 0);
        }));
        f.AddGroup(g);
        const double h = f.FlipHeight();
        Converted converted(f, c.mode);
        CQoFileIOGroup &piece = converted.Group();
        // An empty expected list means no curve at all, and the loop then moves on before index 0
        // is read.
        ASSERT_EQ(piece.GetInternalCurvesNum(), c.taken.isEmpty() ? 0 : 1);
        if (c.taken.isEmpty())
            continue;
        const CZqCurve *notch = piece.GetInternalCurvePtr(0);
        EXPECT_EQ(notch->GetLineMode(), ZQ_LM_NOTCH);
        EXPECT_EQ(notch->m_notch.dxfNotchId, 77);
        ASSERT_EQ(notch->GetPtSize(), c.taken.size());
        for (int i = 0; i < notch->GetPtSize(); ++i) {
            EXPECT_EQ(notch->GetPoint(i).x, c.taken[i].x());
            EXPECT_EQ(notch->GetPoint(i).y, h - c.taken[i].y());
        }
    }
}

// Puts one drill hole into each half of a symmetric piece. Under 0x800 both are holes; adding
// 0x4000 turns the main half's into a curve, while the other half's stays a hole.
TEST(CutPartConversion, DrillHolesOfBothHalves)
{
    const struct
    {
        const char *name;
        int mode;
        int holes;
        int curves;
    } cases[] = {
        {"0x800", 0x800, 2, 1},
        {"0x800 | 0x4000", 0x4800, 1, 1},
        {"none", 0, 0, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CutPartLayerFixture f;
        CQoGroup g;
        g.GetSameCpInfo().AddDaKong(f.Circle({10, 20}, 2));
        g.SetSymCpFlag(1);
        g.GetSymCpInfo().AddDaKong(f.Circle({30, 40}, 2));
        g.GetSymCpInfo().SetSymLineInfo(f.Curve({{0, 0}, {0, 90}}));
        f.AddGroup(g);
        const double h = f.FlipHeight();
        Converted converted(f, c.mode);
        CQoFileIOGroup &piece = converted.Group();
        ASSERT_EQ(piece.GetDaKongNum(), c.holes);
        // The symmetry line, and the main half's circle as a curve under 0x4000.
        EXPECT_EQ(piece.GetInternalCurvesNum(), c.curves + (c.mode & 0x4000 ? 1 : 0));
        if (c.holes) {
            // With one hole or two, the last is the symmetric half's, so (30, 40) is expected as
            // (30, h - 40) in both cases.
            const CZqPoint last = piece.GetPtDaKong(c.holes - 1);
            EXPECT_EQ(last.x, 30.0);
            EXPECT_EQ(last.y, h - 40.0);
        }
    }
}

// An inner line with drill state is cut at each of its points: five points give four curves of two
// points, the last running from (0,10) to (0,20). As the total is exactly four, the second line,
// with the grain line mode, must add nothing.
TEST(CutPartConversion, DrillStateInnerLineSplitsIntoPieces)
{
    CutPartLayerFixture f;
    CQoGroup g;
    g.GetSameCpInfo().AddInLine(StruInfoNColor{
        f.Curve({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 20}}, [](CZqCurve &c) { c.SetDaKongState(1); }), 0});
    g.GetSameCpInfo().AddInLine(StruInfoNColor{
        f.Curve({{0, 0}, {1, 0}, {2, 0}}, [](CZqCurve &c) { c.SetLineMode(ZQ_LM_GRAIN, 1); }), 0});
    f.AddGroup(g);
    Converted converted(f, 0x400);
    CQoFileIOGroup &piece = converted.Group();
    ASSERT_EQ(piece.GetInternalCurvesNum(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(piece.GetInternalCurvePtr(i)->GetPtSize(), 2);
    EXPECT_EQ(piece.GetInternalCurvePtr(3)->GetPoint(1).x, 0.0);
}

// Converted groups are appended behind those the layer already holds, in source order, and a group
// without usable content still yields an empty one. That makes 1 held + 3 converted = 4, both in
// memory and in the file read back.
TEST(CutPartConversion, GroupsInOrderFlippedAndAppended)
{
    CutPartLayerFixture f;
    CQoGroup first;
    first.AddObject(f.Curve({{10, 30}, {20, 90}}));
    CQoGroup empty;
    CQoGroup dangling;
    // References that cannot be resolved are passed over without failing the save. Two ids do not
    // exist in the layer; the third exists, but as a curve and not as the rectangle named here.
    dangling.AddObject(GetInfoBy3Val(9999, ZQ_KIND_CURVE, 0));
    dangling.GetSameCpInfo().AddDaKong(GetInfoBy3Val(9998, ZQ_KIND_CIRCLE, 0));
    dangling.AddObject(GetInfoBy3Val(first.GetGroupDatas()[0].id, ZQ_KIND_RECT, 0));
    f.AddGroup(first);
    f.AddGroup(empty);
    f.AddGroup(dangling);
    ASSERT_EQ(f.FlipHeight(), 90.0);

    DxfScratch scratch;
    CQoFileIOLayer layer;
    auto *held = new CQoFileIOGroup;
    layer.AddGroup(held);
    // Mode 0x800 is needed for the unresolved drill hole to be looked up at all.
    ASSERT_EQ(layer.SaveToFile(&f.layer, scratch.Path(QStringLiteral("pieces.dxf")), 0x800), 1);
    ASSERT_EQ(layer.GetGroupNum(), 4);
    EXPECT_EQ(layer.GetGroupPtr(0), held);
    const CZqCurve *curve = layer.GetGroupPtr(1)->GetInternalCurvePtr(0);
    // The flip height is 90, so y 30 becomes 60 and y 90 becomes 0.
    EXPECT_EQ(curve->GetPoint(0).y, 60.0);
    EXPECT_EQ(curve->GetPoint(1).y, 0.0);
    EXPECT_EQ(CountsOf(*layer.GetGroupPtr(2)), (Counts{0, 0, 0, 0}));
    EXPECT_EQ(CountsOf(*layer.GetGroupPtr(3)), (Counts{0, 0, 0, 0}));

    CQoFileIOLayer read;
    ASSERT_EQ(read.LoadFromFile(scratch.Path(QStringLiteral("pieces.dxf")), 0), 1);
    EXPECT_EQ(read.GetGroupNum(), 4);

    EXPECT_EQ(SaveDatasToDXF(scratch.Path(QStringLiteral("none.dxf")), nullptr, 0), 0);
    EXPECT_FALSE(QFile::exists(scratch.Path(QStringLiteral("none.dxf"))));
}

// A notch gets a record when the curve named as its host is among the piece's curves. The second
// notch names an id that does not exist, so one record is left of two.
TEST(CutPartConversion, NotchOnAnOuterCurveGetsARecord)
{
    CutPartLayerFixture f;
    CQoGroup g;
    const QOELEMENTINFO outline =
        f.Curve({{0, 0}, {100, 0}, {100, 50}}, [](CZqCurve &c) { c.SetFengBianState(1); });
    g.AddObject(outline);
    g.GetSameCpInfo().AddDaoKouInfo(f.Curve({{40, 0}, {40, 5}}, [&](CZqCurve &c) {
        c.m_notch.host = outline;
        c.m_notch.dxfNotchId = 3;
        c.m_notch.dxfPosition = 40.0;
    }));
    g.GetSameCpInfo().AddDaoKouInfo(f.Curve({{100, 20}, {95, 20}}, [&](CZqCurve &c) {
        c.m_notch.host = GetInfoBy3Val(4242, ZQ_KIND_CURVE, 0);
        c.m_notch.dxfPosition = 120.0;
    }));
    f.AddGroup(g);
    const double h = f.FlipHeight();
    // 0x1000 takes the notches, and 0x200 makes the host an outer curve, where the last check
    // looks for it.
    Converted converted(f, 0x1000 | 0x200);
    CQoFileIOGroup &piece = converted.Group();
    ASSERT_EQ(piece.GetDaoKouNum(), 1);
    const tagQO_FILE_IO_DAO_KOU notch = piece.GetStuDaoKou(0);
    EXPECT_EQ(notch.nCurveID, outline.id);
    // Position 40 along the host falls on its first side, from (0,0) to (100,0), hence the point
    // (40, 0), flipped to (40, h).
    EXPECT_EQ(notch.ptDaoKou.x, 40.0);
    EXPECT_EQ(notch.ptDaoKou.y, h);
    EXPECT_DOUBLE_EQ(notch.dLength, 40.0);
    // The link runs both ways: the record names the curve's id, and the curve lists the record's
    // notch ID.
    EXPECT_TRUE(piece.GetExternalCurvePtr(0)->m_notch.notchIds.contains(notch.nDaoKouID));
}
