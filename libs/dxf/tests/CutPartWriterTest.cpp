/*
 * Saves small groups through the DXF writer, reads the file back with CQoDXFDocument and compares
 * the records with expected layers, flags and coordinates. Saved holds what one round trip needs:
 * a test fills its layer, calls Save once and then looks at the blocks. Polyline 0 of a block is
 * its outline, even when it has no vertices, so inner polylines are looked for from index 1 on.
 * The last two tests leave the project's own reader aside and compare bytes with reference files
 * or let ezdxf open the result.
 */
#include "CutPartEzdxf.h"
#include "CutPartFixtures.h"
#include "CutPartSamples.h"
#include "DxfTestFiles.h"
#include "QoFileIODll.h"

#include "CZqText.h"

#include <QFile>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Xy = XyList::value_type;

// Saves the groups the test adds and reads the written file back.
struct Saved
{
    int Save(int mode)
    {
        // The file is read back even when saving fails, and the result of ReadFile is dropped.
        // Tests therefore check the returned value before they trust the document's content.
        const int result = SavePieces(layer, path, mode);
        document.ReadFile(path);
        return result;
    }
    CQoDXFBlock Block(int i = 0) const { return document.GetBlock(i); }

    // scratch has to stay declared before path: members are initialised in the order of
    // declaration, and the initialiser of path calls scratch.Path.
    DxfScratch scratch;
    QString path = scratch.Path(QStringLiteral("pieces.dxf"));
    CQoFileIOLayer layer;
    CQoDXFDocument document;
};

XyList Vertices(const CQoDXFPolyline &polyline)
{
    XyList out;
    for (int i = 0; i < polyline.GetVertexCount(); ++i)
        out.emplace_back(polyline.GetVertex(i).x, polyline.GetVertex(i).y);
    return out;
}

// A block keeps its points in one list whatever they mark, so the layer tells them apart: the
// tests below expect curve starts on 2, notches on 4 and drill holes on 13. The order in the file
// is kept.
XyList PointsOn(const CQoDXFBlock &block, const QString &layer)
{
    XyList out;
    for (int i = 0; i < block.GetPointCount(); ++i) {
        if (block.GetPoint(i).GetLayer() == layer)
            out.emplace_back(block.GetPoint(i).x, block.GetPoint(i).y);
    }
    return out;
}

} // namespace

TEST(CutPartWriter, EveryGroupIsABlockWithOneInsert)
{
    Saved saved;
    // A group with nothing in it still takes a block and an insert, and so uses up the number 0.
    saved.layer.AddGroup(new CQoFileIOGroup);
    auto *texts = new CQoFileIOGroup;
    texts->AddText(PieceText({1, 1}, QStringLiteral("Front"), 5, 0));
    saved.layer.AddGroup(texts);
    auto *holes = new CQoFileIOGroup;
    holes->AddDaKong(CZqPoint(3, 4, 0));
    saved.layer.AddGroup(holes);
    ASSERT_EQ(saved.Save(0), 1);

    const CQoDXFDocument &d = saved.document;
    ASSERT_EQ(d.m_Blocks.GetBlockCount(), 3);
    ASSERT_EQ(d.m_Entities.GetInsertCount(), 3);
    for (int i = 0; i < 3; ++i) {
        // Names count from 0 in the order the groups were added: M0, M1, M2.
        const QString name = QStringLiteral("M%1").arg(i);
        const CQoDXFBlock block = saved.Block(i);
        EXPECT_EQ(block.GetName(), name);
        EXPECT_EQ(block.GetLayer(), QStringLiteral("0"));
        EXPECT_EQ(block.flags, 0);
        // None of the three groups has an outline curve, yet each block starts with a closed
        // polyline (flag 1) on layer 1 that has no vertices.
        ASSERT_GE(block.GetPolylineCount(), 1);
        EXPECT_EQ(block.GetPolyline(0).GetLayer(), QStringLiteral("1"));
        EXPECT_EQ(block.GetPolyline(0).flags, 1);
        EXPECT_EQ(block.GetPolyline(0).GetVertexCount(), 0);
        const CQoDXFInsert insert = d.m_Entities.GetInsert(i);
        EXPECT_EQ(insert.blockName, name);
        EXPECT_EQ(insert.x, 0.0);
        EXPECT_EQ(insert.y, 0.0);
    }
    EXPECT_EQ(PointsOn(saved.Block(2), QStringLiteral("13")), (XyList{{3, 4}}));

    // A layer without groups is no error: the save returns 1 and the file has neither blocks nor
    // inserts.
    Saved none;
    ASSERT_EQ(none.Save(0), 1);
    EXPECT_EQ(none.document.m_Blocks.GetBlockCount(), 0);
    EXPECT_EQ(none.document.m_Entities.GetInsertCount(), 0);

    Saved nowhere;
    // The folder does not exist, so the file cannot be opened for writing and the save reports 0.
    // The path is replaced before Save because Save uses it for both writing and reading.
    nowhere.path = nowhere.scratch.Path(QStringLiteral("no/such/folder.dxf"));
    EXPECT_EQ(nowhere.Save(0), 0);
}

TEST(CutPartWriter, RectangleSidesChainIntoOneOutline)
{
    const struct
    {
        const char *name;
        bool rightAgainst;
        int mode;
    } cases[] = {
        {"right side stored against the others, notches by descending position", true, 0x1000},
        {"right side stored along, notches by ascending position", false, 0x1000},
        {"without 0x1000 the notch points stay, the notch polylines go", true, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Saved saved;
        CQoFileIOGroup *group = RectangleGroup(c.rightAgainst);
        saved.layer.AddGroup(group);
        ASSERT_EQ(saved.Save(c.mode), 1);
        const CQoDXFBlock block = saved.Block();

        // The top gives (0,50), the right side (100,50) and its notches from the top down, the
        // bottom (100,0) and the left (0,0). Each side leaves its last point to the next one,
        // which makes six vertices although the sides are stored in another order.
        EXPECT_EQ(Vertices(block.GetPolyline(0)),
                  (XyList{{0, 50}, {100, 50}, {100, 30}, {100, 10}, {100, 0}, {0, 0}}));
        EXPECT_EQ(PointsOn(block, QStringLiteral("2")), (XyList{{0, 50}, {100, 50}, {100, 0}, {0, 0}}));
        // Notch points follow the order of the group, y 10 before y 30, while the outline above
        // meets them the other way round.
        EXPECT_EQ(PointsOn(block, QStringLiteral("4")), (XyList{{100, 10}, {100, 30}}));
        EXPECT_EQ(PointsOn(block, QStringLiteral("13")), (XyList{{50, 25}}));
        // Saving changes the group itself: the side stored from (100,0) to (100,50) has been
        // turned to fit the chain. It keeps its index 2, although the chain uses it second.
        EXPECT_EQ(CurveXy(group->GetExternalCurvePtr(2)), (XyList{{100, 50}, {100, 0}}));

        std::vector<XyList> notchPolylines;
        // Starts at 1 to pass over the outline.
        for (int i = 1; i < block.GetPolylineCount(); ++i) {
            EXPECT_EQ(block.GetPolyline(i).GetLayer(), QStringLiteral("8"));
            EXPECT_EQ(block.GetPolyline(i).flags, 0);
            notchPolylines.push_back(Vertices(block.GetPolyline(i)));
        }
        // The notch polylines come in the order in which the outline meets the notches, so y 30 is
        // first in both stored senses, although the curve for y 10 was added first.
        if (c.mode & 0x1000)
            EXPECT_EQ(notchPolylines, (std::vector<XyList>{{{100, 30}, {95, 30}}, {{100, 10}, {95, 10}}}));
        else
            EXPECT_TRUE(notchPolylines.empty());
        // Two-point notch curves are inner curves written as lines in any mode.
        EXPECT_EQ(block.GetLineCount(), 2);
    }
}

// The first curve ends at (10,0) and the second starts dx and dy away from there. The limit counts
// for each axis and includes 2.0 itself; a curve beyond it stays out of the outline and gives no
// point on layer 2 either.
TEST(CutPartWriter, EndsJoinWithinTwoOnEachAxis)
{
    const struct
    {
        const char *name;
        double dx, dy;
        XyList outline;
    } cases[] = {
        {"2.0 apart in x", 2.0, 0.0, {{0, 0}, {12, 0}}},
        {"2.0 apart in y", 0.0, 2.0, {{0, 0}, {10, 2}}},
        {"2.01 apart in x: left out", 2.01, 0.0, {{0, 0}}},
        {"2.01 apart in y: left out", 0.0, 2.01, {{0, 0}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Saved saved;
        auto *group = new CQoFileIOGroup;
        group->AddCurve(PieceCurve({{0, 0}, {10, 0}}, 1), 1);
        group->AddCurve(PieceCurve({{10 + c.dx, c.dy}, {10, 10}}, 2), 1);
        saved.layer.AddGroup(group);
        ASSERT_EQ(saved.Save(0), 1);
        // A joined gap gets no vertex of its own: with dx 2.0 the outline goes from (0,0) straight
        // to (12,0), because the first curve never gives its end (10,0).
        EXPECT_EQ(Vertices(saved.Block().GetPolyline(0)), c.outline);
        EXPECT_EQ(PointsOn(saved.Block(), QStringLiteral("2")), c.outline);
    }
}

// The last point is left to the next curve, whose start it would be. With one curve there is no
// next one, so (10,10) does not appear at all.
TEST(CutPartWriter, OutlineCurvesGiveAllButTheirLastPoint)
{
    Saved saved;
    auto *group = new CQoFileIOGroup;
    group->AddCurve(PieceCurve({{0, 0}, {10, 0}, {10, 10}}, 1), 1);
    saved.layer.AddGroup(group);
    ASSERT_EQ(saved.Save(0), 1);
    EXPECT_EQ(Vertices(saved.Block().GetPolyline(0)), (XyList{{0, 0}, {10, 0}}));
    // Layer 2 gets the start of the curve only; the middle point (10,0) is a vertex but no point.
    EXPECT_EQ(PointsOn(saved.Block(), QStringLiteral("2")), (XyList{{0, 0}}));
}

TEST(CutPartWriter, InnerCurvesByPointCountAndLineMode)
{
    // Each case takes its first points from this list: two give the line from (0,0) to (10,0), one
    // gives a curve too short to write.
    const XyList five{{0, 0}, {10, 0}, {20, 5}, {30, 0}, {40, 0}};
    const struct
    {
        const char *name;
        int points;
        int lineMode;
        int style;
        int mode;
        int dxfMode;
        const char *lineLayer;     // the one LINE written, or null
        const char *polylineLayer; // the one open polyline written, or null
    } cases[] = {
        {"two-point grain line: LINE on 7", 2, ZQ_LM_GRAIN, 1, 0, 0xE9, "7", nullptr},
        {"two-point grain line, second table: LINE on 7", 2, ZQ_LM_GRAIN, 1, 0, 0xEB, "7", nullptr},
        {"five-point grain line: polyline on 7", 5, ZQ_LM_GRAIN, 1, 0, 0xE9, nullptr, "7"},
        {"five-point inner line: polyline on 8", 5, 0, 1, 0, 0xE9, nullptr, "8"},
        {"five-point inner line, second table: polyline on 11", 5, 0, 1, 0, 0xEB, nullptr, "11"},
        {"five-point notch curve without 0x1000: nothing", 5, ZQ_LM_NOTCH, 2, 0, 0xE9, nullptr, nullptr},
        {"five-point notch curve with 0x1000: its own points on 8", 5, ZQ_LM_NOTCH, 2, 0x1000, 0xE9, nullptr,
         "8"},
        {"two-point notch curve: LINE on 8 in any mode", 2, ZQ_LM_NOTCH, 1, 0, 0xE9, "8", nullptr},
        {"one point: nothing", 1, 0, 2, 0, 0xE9, nullptr, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The scope has to be open before Save, since the exchange object is made in there and
        // takes the DXF mode in force at that moment.
        DxfModeScope scope(c.dxfMode);
        Saved saved;
        auto *group = new CQoFileIOGroup;
        QList<QPointF> points;
        for (int i = 0; i < c.points; ++i)
            points.append(QPointF(five[i].first, five[i].second));
        CZqCurve *curve = PieceCurve(points, 1);
        curve->SetCurveStyle(c.style);
        curve->SetLineMode(c.lineMode, 1);
        group->AddCurve(curve, 0);
        saved.layer.AddGroup(group);
        ASSERT_EQ(saved.Save(c.mode), 1);
        const CQoDXFBlock block = saved.Block();

        ASSERT_EQ(block.GetLineCount(), c.lineLayer ? 1 : 0);
        if (c.lineLayer) {
            const CQoDXFLine line = block.GetLine(0);
            EXPECT_EQ(line.GetLayer(), QString::fromLatin1(c.lineLayer));
            EXPECT_EQ((XyList{{line.startX, line.startY}, {line.endX, line.endY}}),
                      (XyList{five[0], five[1]}));
        }
        // The empty outline polyline is counted too, so an inner polyline makes two and none makes
        // one.
        ASSERT_EQ(block.GetPolylineCount(), c.polylineLayer ? 2 : 1);
        if (c.polylineLayer) {
            const CQoDXFPolyline polyline = block.GetPolyline(1);
            EXPECT_EQ(polyline.GetLayer(), QString::fromLatin1(c.polylineLayer));
            // The layer is written on the vertices as well as on the polyline, and both have to
            // agree.
            EXPECT_EQ(polyline.GetVertex(0).GetLayer(), QString::fromLatin1(c.polylineLayer));
            EXPECT_EQ(polyline.flags, 0);
            EXPECT_EQ(Vertices(polyline), five);
        }
    }
}

// The second segment is 10 long in both cases. With the far point at 2,000,000 the first segment
// gives nothing, so the polyline starts at (2000000,0) instead of (0,0).
TEST(CutPartWriter, SmoothCurvesAreSampledAndOverlongSegmentsGiveNoPoint)
{
    const struct
    {
        const char *name;
        double far;
        Xy first;
    } cases[] = {
        {"segment of length 20", 20, {0, 0}},
        {"segment of length 2,000,000: no point", 2000000, {2000000, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Saved saved;
        auto *group = new CQoFileIOGroup;
        CZqCurve *curve = PieceCurve({{0, 0}, {c.far, 0}, {c.far, 10}}, 1);
        curve->SetCurveStyle(CZqCurve::StyleSmooth);
        group->AddCurve(curve, 0);
        saved.layer.AddGroup(group);
        ASSERT_EQ(saved.Save(0), 1);
        ASSERT_EQ(saved.Block().GetPolylineCount(), 2);
        const XyList vertices = Vertices(saved.Block().GetPolyline(1));
        // The number of samples is left open on purpose of the check: only the two ends are
        // compared, the last one with a tolerance because it is calculated.
        ASSERT_GE(vertices.size(), 2u);
        EXPECT_EQ(vertices.front(), c.first);
        EXPECT_NEAR(vertices.back().first, c.far, 1e-6);
        EXPECT_NEAR(vertices.back().second, 10.0, 1e-6);
    }
}

TEST(CutPartWriter, TextsOneRecordPerLine)
{
    // One expected TEXT record: its string and the place where it starts.
    struct CutPartWriterLine
    {
        QString text;
        double x, y;
    };
    const struct
    {
        const char *name;
        QString text;
        double angle;
        std::vector<CutPartWriterLine> lines;
    } cases[] = {
        {"CR LF",
         QStringLiteral("AB\r\nCD"),
         0,
         {{QStringLiteral("AB"), 0, 0}, {QStringLiteral("CD"), 0, -10}}},
        {"bare LF keeps every character",
         QStringLiteral("AB\nCD"),
         0,
         {{QStringLiteral("AB"), 0, 0}, {QStringLiteral("CD"), 0, -10}}},
        {"one line: the group's first text is written",
         QStringLiteral("前片"),
         0,
         {{QStringLiteral("前片"), 0, 0}}},
        {"a leading LF starts an empty line",
         QStringLiteral("\nX"),
         0,
         {{QString(), 0, 0}, {QStringLiteral("X"), 0, -10}}},
        {"turned 90 degrees, an empty line between",
         QStringLiteral("A\r\n\r\nB"),
         90,
         {{QStringLiteral("A"), 0, 0}, {QString(), 10, 0}, {QStringLiteral("B"), 20, 0}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Saved saved;
        auto *group = new CQoFileIOGroup;
        group->AddText(PieceText({0, 0}, c.text, 10, c.angle));
        saved.layer.AddGroup(group);
        ASSERT_EQ(saved.Save(0), 1);
        const CQoDXFBlock block = saved.Block();
        EXPECT_EQ(block.GetName(), QStringLiteral("M0"));
        // Empty lines count as records, so A, an empty line and B make three.
        ASSERT_EQ(block.GetTextCount(), static_cast<int>(c.lines.size()));
        for (int i = 0; i < block.GetTextCount(); ++i) {
            const CQoDXFText text = block.GetText(i);
            EXPECT_EQ(text.text, c.lines[i].text);
            EXPECT_EQ(text.GetLayer(), QStringLiteral("19"));
            // Each line starts one text size further down, seen in the text's own direction. With
            // size 10 and angle 0 the second line is at (0,-10); turned by 90 degrees, down
            // becomes +x and the lines start at x 0, 10 and 20. The turn is calculated, hence the
            // tolerance.
            EXPECT_NEAR(text.x, c.lines[i].x, 1e-6);
            EXPECT_NEAR(text.y, c.lines[i].y, 1e-6);
            // Size and angle pass through unchanged, so they are compared exactly.
            EXPECT_EQ(text.height, 10.0);
            EXPECT_EQ(text.angle, c.angle);
        }
    }
}

TEST(CutPartWriter, WritesTheReferenceFilesByteForByte)
{
    const QList<CutPartSample> samples = CutPartSamples();
    // Only the first two samples have reference files.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(samples[i].file);
        Saved saved;
        samples[i].build(saved.layer);
        ASSERT_EQ(saved.Save(samples[i].mode), 1);
        // Comparing bytes also covers what reading back would hide, such as line ends, number
        // formatting and the order of records.
        EXPECT_EQ(FileBytes(saved.path),
                  FileBytes(DataFile(QStringLiteral("cutparts/") + QString::fromStdString(samples[i].file))));
    }
}

TEST(CutPartWriter, EzdxfOpensEveryPieceFile)
{
    // One scratch folder serves all samples and outlives the loop, because ezdxf opens the files
    // afterwards. The samples' file names must differ, or one would overwrite another.
    DxfScratch scratch;
    QStringList paths;
    for (const CutPartSample &sample : CutPartSamples()) {
        CQoFileIOLayer layer;
        sample.build(layer);
        paths.append(scratch.Path(QString::fromStdString(sample.file)));
        ASSERT_EQ(SavePieces(layer, paths.last(), sample.mode), 1);
    }
    // The saves above are checked even where ezdxf is not installed; only the opening is skipped
    // then.
    if (!ExpectEzdxfSeesPieces(paths))
        GTEST_SKIP() << kEzdxfMissing;
}
