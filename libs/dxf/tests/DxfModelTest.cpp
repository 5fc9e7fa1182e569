/*
 * Checks the records that a DXF document hands out after reading and the sums made on them:
 * defaults, polyline kinds, the largest y, length and area, block lookup, index bounds and shared
 * layer texts. Tests about reading pass a flat list of group codes and values through
 * ReadEntities, which writes a scratch file and reads it back. The others build their records in
 * memory. No state passes from one test to another, so their order is free.
 */
#include "DxfTestFiles.h"
#include "QoFileIODll.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

// The lines alternate group code and value. A failed read is only an EXPECT, so the caller still
// gets the document and goes on with its own checks.
CQoDXFDocument ReadEntities(const QStringList &lines)
{
    DxfScratch scratch;
    CQoDXFDocument document;
    EXPECT_EQ(document.ReadFile(scratch.Write(QStringLiteral("model.dxf"), DxfEntities(lines))), 1);
    return document;
}

// A unit square from (1,1) to (2,2) whose first corner is not repeated at the end. Reversing the
// list turns the winding round without moving a corner.
CQoDXFPolyline Square(bool reversed, int flags)
{
    CQoDXFPolyline square;
    square.flags = flags;
    QList<CQoDXFVertex> vertices{{1, 1}, {2, 1}, {2, 2}, {1, 2}};
    if (reversed)
        std::reverse(vertices.begin(), vertices.end());
    for (const CQoDXFVertex &v : vertices)
        square.AddVertex(v);
    return square;
}

} // namespace

TEST(DxfModel, RecordsReadWithoutTheirGroupsKeepTheDefaults)
{
    const CQoDXFDocument document = ReadEntities({"0", "TEXT", "1", "A", "0", "POINT", "0", "INSERT"});
    const CQoDXFText text = document.m_Entities.GetText(0);
    // The one default here that is not zero or empty, so a zeroed record would fail.
    EXPECT_EQ(text.height, 8.0);
    EXPECT_EQ(text.GetLayer(), QStringLiteral("0"));
    EXPECT_EQ(text.x, 0.0);
    EXPECT_EQ(text.angle, 0.0);
    const CQoDXFPoint point = document.m_Entities.GetPoint(0);
    EXPECT_EQ(point.x, 0.0);
    EXPECT_EQ(point.GetLayer(), QStringLiteral("0"));
    EXPECT_EQ(document.m_Entities.GetInsert(0).blockName, QString());
}

TEST(DxfModel, PolylineKindFlagsFollowTheEntityName)
{
    const struct
    {
        // SPLINE sets only the first of the two flags, so the two are not interchangeable.
        const char *name;
        int lightweight;
        int lwPolyline;
    } cases[] = {{"SPLINE", 1, 0}, {"LWPOLYLINE", 1, 1}, {"POLYLINE", 0, 0}};
    for (const auto &c : cases) {
        const CQoDXFDocument document =
            ReadEntities({"0", QString::fromLatin1(c.name), "70", "1", "0", "SEQEND"});
        ASSERT_EQ(document.m_Entities.GetPolylineCount(), 1) << c.name;
        const CQoDXFPolyline polyline = document.m_Entities.GetPolyline(0);
        EXPECT_EQ(polyline.GetLightweight(), c.lightweight) << c.name;
        EXPECT_EQ(polyline.GetLwPolyline(), c.lwPolyline) << c.name;
        EXPECT_EQ(polyline.flags, 1) << c.name;
    }
}

TEST(DxfModel, YmaxIsTheTruncatedLargestYAndNeverBelowZero)
{
    // 123.7 is cut to 123, and -1, -0.5 and -3 leave the result at 0. 1e300 and infinity must end
    // at INT_MAX, as converting a double beyond the int range is undefined in C++.
    const struct
    {
        const char *name;
        QStringList lines;
        int ymax;
    } cases[] = {
        {"largest y 123.7", {"0", "POINT", "20", "123.7", "0", "LINE", "20", "-5", "21", "100"}, 123},
        {"every y negative", {"0", "LINE", "20", "-1", "21", "-0.5", "0", "TEXT", "20", "-3"}, 0},
        {"beyond the int range", {"0", "LWPOLYLINE", "10", "1", "20", "1e300"}, INT_MAX},
        {"infinite y", {"0", "POINT", "20", "1e999"}, INT_MAX},
        {"insert points do not count", {"0", "INSERT", "20", "50", "0", "POINT", "20", "2"}, 2},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ReadEntities(c.lines).GetYmax(), c.ymax) << c.name;
}

TEST(DxfModel, LengthAndAreaOfTheClosedVertexChain)
{
    for (const bool reversed : {false, true}) {
        for (const int flags : {0, 1}) {
            const CQoDXFPolyline square = Square(reversed, flags);
            // The edge back to the first vertex counts with flags 0 as well as 1: 1 + 1 + 1 + 1 =
            // 4. The area stays positive for both windings.
            EXPECT_DOUBLE_EQ(square.GetLength(), 4.0) << reversed << flags;
            EXPECT_DOUBLE_EQ(square.GetArea(), 1.0) << reversed << flags;
        }
    }
    CQoDXFPolyline two;
    two.AddVertex({0, 0});
    two.AddVertex({3, 4});
    // The chain goes from (0,0) to (3,4) and back, 5 + 5 = 10, and encloses nothing.
    EXPECT_DOUBLE_EQ(two.GetLength(), 10.0);
    EXPECT_DOUBLE_EQ(two.GetArea(), 0.0);
    EXPECT_DOUBLE_EQ(CQoDXFPolyline().GetLength(), 0.0);
}

TEST(DxfModel, FindBlockGivesTheFirstOfThatName)
{
    CQoDXFBlocks blocks;
    EXPECT_EQ(blocks.FindBlock(QStringLiteral("A")), -1);
    for (const char *name : {"A", "B", "B"}) {
        CQoDXFBlock block;
        block.name = QString::fromLatin1(name);
        blocks.AddBlock(block);
    }
    EXPECT_EQ(blocks.FindBlock(QStringLiteral("B")), 1);
    EXPECT_EQ(blocks.FindBlock(QStringLiteral("C")), -1);
    // Names are compared with regard to case.
    EXPECT_EQ(blocks.FindBlock(QStringLiteral("b")), -1);
}

TEST(DxfModel, OutOfRangeIndexGivesADefaultRecordAndNotOk)
{
    CQoDXFBlock block;
    // Starts as true, so the false below shows that the call itself wrote it.
    bool ok = true;
    const CQoDXFPoint point = block.GetPoint(0, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(point.x, 0.0);
    block.AddPoint(CQoDXFPoint());
    block.GetPoint(0, &ok);
    EXPECT_TRUE(ok);
    // The block now holds one point and ok is true again, so this shows that a negative index is
    // refused too.
    block.GetPoint(-1, &ok);
    EXPECT_FALSE(ok);
    CQoDXFDocument document;
    document.GetBlock(0, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(CQoDXFPolyline().GetVertex(3, &ok).y, 0.0);
    EXPECT_FALSE(ok);
}

TEST(DxfModel, CopiesAreIndependent)
{
    CQoDXFBlock block;
    block.AddLine(CQoDXFLine());
    CQoDXFBlock copy = block;
    copy.Clear();
    copy.name = QStringLiteral("copy");
    EXPECT_EQ(block.GetLineCount(), 1);
    EXPECT_EQ(block.GetName(), QString());
}

TEST(DxfModel, VerticesOnOneLayerShareOneText)
{
    const CQoDXFDocument document =
        ReadEntities({"0",      "POLYLINE",   "8",     "piece", "0",      "VERTEX", "8",  "piece", "0",
                      "VERTEX", "8",          "piece", "0",     "VERTEX", "8",      "0",  "0",     "SEQEND",
                      "0",      "LWPOLYLINE", "10",    "1",     "20",     "1",      "20", "2"});
    const CQoDXFPolyline heavy = document.m_Entities.GetPolyline(0);
    EXPECT_EQ(heavy.GetVertex(0).GetLayer(), QStringLiteral("piece"));
    // Equal addresses prove that both strings use one buffer; comparing the texts would pass for
    // separate copies as well.
    EXPECT_EQ(heavy.GetVertex(0).GetLayer().constData(), heavy.GetLayer().constData());
    EXPECT_EQ(heavy.GetVertex(1).GetLayer().constData(), heavy.GetLayer().constData());
    const CQoDXFPolyline light = document.m_Entities.GetPolyline(1);
    EXPECT_EQ(light.GetVertex(0).GetLayer().constData(), CQoDXFEntity::DefaultLayer().constData());
    // The layer "0" read from a VERTEX and the layer of a vertex that names none end in the same
    // buffer.
    EXPECT_EQ(light.GetVertex(1).GetLayer().constData(), heavy.GetVertex(2).GetLayer().constData());
}
