// The part statistics the saves and the information panels read: which parts of a layer are
// fittings or process parts, their order, sizes and cut pieces, and the groups and totals.
#include "draw/resources/CPartStatistics.h"
#include "kernel/CQoGroup.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqPartDatas.h"

#include <gtest/gtest.h>

namespace {

// Type and kind are two separate ways for a part to count: a case may set one and leave the other
// 0, as "F" does, which is a fitting by its kind alone.
struct PartCase
{
    const char *name;
    int type;
    int kind;
};

// Parts enter the layer in list order, and a repeated name adds another part. The container name
// is derived from the part name, "B" giving "box B", so a test can tell that an entry took its
// container from the right part.
void AddParts(CZqLayer &layer, std::initializer_list<PartCase> parts)
{
    for (const PartCase &spec : parts) {
        CZqPartDatas part;
        part.SetPartName(QLatin1String(spec.name));
        part.SetContainerName(QStringLiteral("box ") + QLatin1String(spec.name));
        part.SetPartType(spec.type);
        part.SetPartKind(spec.kind);
        layer.AddPart(part);
    }
}

// Reads the entries by rising index and keeps repeats, so one comparison checks which parts were
// collected, how often, and in which order.
QStringList Names(const CPartStatistics &statistics)
{
    QStringList names;
    for (int i = 0; i < statistics.GetFittingCount(); ++i)
        names << statistics.GetFittingEntry(i).strPartName;
    return names;
}

} // namespace

// The layer holds A, G, B, A, F and plain. The fittings come out as A, A, B, F: the second A moves
// up to the first of its name, while the names keep the order of their first appearance. G is held
// back for the process parts, and plain, with type and kind 0, is in neither list.
TEST(PartStatistics, FittingsAndProcessPartsGroupedByNameInLayerOrder)
{
    CZqLayer layer;
    AddParts(layer, {{"A", CZqPartDatas::TypePeiJian, 0},
                     {"G", CZqPartDatas::TypeGongYi, 0},
                     {"B", CZqPartDatas::TypeWenZiPeiJian, 0},
                     {"A", CZqPartDatas::TypeMatKouJu, 0},
                     {"F", 0, CZqPartDatas::KindFastener},
                     {"plain", 0, 0}});
    CPartStatistics statistics;
    statistics.SetLayer(&layer);
    statistics.CollectFittings();
    EXPECT_EQ(Names(statistics), (QStringList{"A", "A", "B", "F"}));
    // The second A is the material fastener, the fourth part of the layer.
    EXPECT_EQ(statistics.GetPart(1), &layer.GetPartApt()[3]);
    EXPECT_EQ(statistics.GetFittingEntry(2).strContainerName, QStringLiteral("box B"));
    // Collected on the same object without a reset between: only G may remain, so the four
    // fittings must be gone.
    statistics.CollectProcessParts();
    EXPECT_EQ(Names(statistics), (QStringList{"G"}));
}

// The steps run from no layer, through a layer without parts, to a layer with one fitting. The
// same layer pointer stays set while the part is added, so a collect has to read the layer as it
// is at that moment.
TEST(PartStatistics, NoLayerNoPartsAndIndexesOutsideGiveEmptyEntries)
{
    CPartStatistics statistics;
    statistics.CollectFittings();
    EXPECT_EQ(statistics.GetFittingCount(), 0);
    CZqLayer layer;
    statistics.SetLayer(&layer);
    statistics.CollectProcessParts();
    EXPECT_EQ(statistics.GetFittingCount(), 0);
    AddParts(layer, {{"A", CZqPartDatas::TypePeiJian, 0}});
    statistics.CollectFittings();
    // With one fitting the valid index is 0, so -1 and 1 are its nearest neighbours outside. A
    // part is then null, and an entry is returned with an empty name.
    for (const int outside : {-1, 1}) {
        EXPECT_EQ(statistics.GetPart(outside), nullptr) << outside;
        EXPECT_TRUE(statistics.GetFittingEntry(outside).strPartName.isEmpty()) << outside;
    }
}

namespace {

// A fitting for the quantity tests. The mark decides whether its quantity counts on or off the cut
// pieces.
struct PlacedFitting
{
    const char *name;
    int quantity;
    // -1 on no cut piece; else the cut-piece mark.
    int mark;
};

// Fittings of the layer, with a cut piece "P" of mark 1 (and none of any other mark).
void AddFittings(CZqLayer &layer, std::initializer_list<PlacedFitting> fittings)
{
    // Each call adds its own piece "P", so a layer that already has a group ends up with both. A
    // mark other than 1 finds no piece unless the caller added one for it.
    CQoGroup piece;
    piece.SetName(QStringLiteral("P"));
    piece.SetSameCpMark(1);
    layer.AddGroup(piece);
    for (const PlacedFitting &spec : fittings) {
        CZqPartDatas part;
        part.SetPartName(QLatin1String(spec.name));
        part.SetPartType(CZqPartDatas::TypePeiJian);
        part.SetPartNum(spec.quantity);
        part.SetSameCpMark(spec.mark);
        layer.AddPart(part);
    }
}

} // namespace

TEST(PartStatistics, GroupsCountQuantitiesOnAndOffCutPieces)
{
    CZqLayer layer;
    // A has 2 on piece P and 3 on none, so its group reads on 2, off 3, all 5, on one piece. B has
    // 1 on P: on 1, off 0, all 1. Over the layer that makes 2 + 1 = 3 on and 3 + 0 = 3 off.
    AddFittings(layer, {{"A", 2, 1}, {"A", 3, -1}, {"B", 1, 1}});
    CPartStatistics statistics;
    statistics.SetLayer(&layer);
    statistics.CollectFittings();
    EXPECT_EQ(Names(statistics), (QStringList{"A", "A", "B"}));
    QStringList pieces;
    for (int i = 0; i < statistics.GetFittingCount(); ++i)
        pieces << statistics.GetFittingEntry(i).strCpName;
    // A mark of -1 gives the entry a fixed text in place of a piece name.
    EXPECT_EQ(pieces, (QStringList{"P", "外裁片", "P"}));
    struct Group
    {
        QString name;
        int on, off, all, pieces;
    };
    const Group expected[] = {{"A", 2, 3, 5, 1}, {"B", 1, 0, 1, 1}};
    ASSERT_EQ(statistics.GetGroupCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const StruPartStatInfo group = statistics.GetGroupEntry(i);
        EXPECT_EQ(group.strPartName, expected[i].name);
        EXPECT_EQ(group.nOnPieceNum, expected[i].on) << i;
        EXPECT_EQ(group.nOffPieceNum, expected[i].off) << i;
        EXPECT_EQ(group.nPartNum, expected[i].all) << i;
        EXPECT_EQ(group.nPieceCount, expected[i].pieces) << i;
        // A group entry carries the text NULL as its piece name, even for B, whose single fitting
        // lies on P.
        EXPECT_EQ(group.strCpName, QStringLiteral("NULL")) << i;
    }
    EXPECT_EQ(statistics.GetOnPieceTotal(), 3);
    EXPECT_EQ(statistics.GetOffPieceTotal(), 3);
    // Both groups count one piece, but it is the same P, so the total is 1 and not the sum 2.
    EXPECT_EQ(statistics.GetPieceCount(), 1);

    // A collect starts from empty lists.
    statistics.CollectProcessParts();
    EXPECT_EQ(statistics.GetGroupCount(), 0);
    EXPECT_EQ(statistics.GetOnPieceTotal() + statistics.GetOffPieceTotal() + statistics.GetPieceCount(), 0);
}

// Mark 7 matches no group, so its 2 count as off, while the 3 of mark 1 count as on. If the
// unmatched fitting dropped out of one of two parallel lists, the quantities would land on the
// wrong side.
TEST(PartStatistics, AMarkWithoutAPieceCountsOffAndKeepsThePairsAligned)
{
    CZqLayer layer;
    AddFittings(layer, {{"A", 2, 7}, {"A", 3, 1}});
    CPartStatistics statistics;
    statistics.SetLayer(&layer);
    statistics.CollectFittings();
    const StruPartStatInfo group = statistics.GetGroupEntry(0);
    EXPECT_EQ(group.nOnPieceNum, 3);
    EXPECT_EQ(group.nOffPieceNum, 2);
    // The name stays empty here, unlike the fixed text that a mark of -1 gets.
    EXPECT_EQ(statistics.GetFittingEntry(0).strCpName, QString());

    // Here mark 4 does find a group, but one without a name, which gives a third text. The piece
    // "P" that AddFittings adds has mark 1 and plays no part.
    CZqLayer unnamed;
    CQoGroup piece;
    piece.SetSameCpMark(4);
    unnamed.AddGroup(piece);
    AddFittings(unnamed, {{"A", 1, 4}});
    statistics.SetLayer(&unnamed);
    statistics.CollectFittings();
    EXPECT_EQ(statistics.GetFittingEntry(0).strCpName, QStringLiteral("裁片名为空"));
}

// The two parts differ in their container alone. The first is measured and its size texts are
// overwritten; the second keeps its texts, and its entry takes the numbers from them.
TEST(PartStatistics, MeasuredSizesAreWrittenBackExceptForOtherFittings)
{
    CZqLayer layer;
    for (const char *container : {"扣具", "其他配件"}) {
        CZqPartDatas part;
        part.SetPartName(QStringLiteral("A"));
        part.SetPartType(CZqPartDatas::TypePeiJian);
        part.SetContainerName(QString::fromUtf8(container));
        // The two points span 35 - 5 = 30 across and 45 - 5 = 40 up, the width and length expected
        // below.
        CZqCurve *curve = new CZqCurve(1, 0, 1.0, 255);
        curve->m_ptArray.append(CZqPoint(5, 5, 0));
        curve->m_ptArray.append(CZqPoint(35, 45, 0));
        part.AddData(curve);
        part.m_strWidth = QStringLiteral("12.5");
        part.m_strLength = QStringLiteral("abc");
        layer.AddPart(part);
    }
    CPartStatistics statistics;
    statistics.SetLayer(&layer);
    statistics.CollectFittings();
    // Read from the layer's own part and not from the statistics, which shows that the measured
    // size was written back, with three decimals.
    const CZqPartDatas &measured = layer.GetPartApt()[0];
    EXPECT_EQ(measured.m_strWidth, QStringLiteral("30.000"));
    EXPECT_EQ(measured.m_strLength, QStringLiteral("40.000"));
    EXPECT_EQ(statistics.GetFittingEntry(0).dWidth, 30.0);
    EXPECT_EQ(statistics.GetFittingEntry(0).dLength, 40.0);
    const CZqPartDatas &other = layer.GetPartApt()[1];
    EXPECT_EQ(other.m_strWidth, QStringLiteral("12.5"));
    EXPECT_EQ(statistics.GetFittingEntry(1).dWidth, 12.5);
    // "abc" is no number, so the length reads as 0, while "12.5" beside it is taken as it stands.
    EXPECT_EQ(statistics.GetFittingEntry(1).dLength, 0.0);
    EXPECT_EQ(statistics.GetFittingEntry(1).strMatMark, QStringLiteral("-1"));
}
