// The part statistics the saves and the information panels read: which parts of a layer are
// fittings or process parts, and their order.
#include "draw/resources/CPartStatistics.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqPartDatas.h"

#include <gtest/gtest.h>

namespace {

struct PartCase
{
    const char *name;
    int type;
    int kind;
};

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

QStringList Names(const CPartStatistics &statistics)
{
    QStringList names;
    for (int i = 0; i < statistics.GetFittingCount(); ++i)
        names << statistics.GetFittingEntry(i).strPartName;
    return names;
}

} // namespace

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
    EXPECT_EQ(statistics.GetFittingEntry(2).strContainer, QStringLiteral("box B"));
    statistics.CollectProcessParts();
    EXPECT_EQ(Names(statistics), (QStringList{"G"}));
}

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
    for (const int outside : {-1, 1}) {
        EXPECT_EQ(statistics.GetPart(outside), nullptr) << outside;
        EXPECT_TRUE(statistics.GetFittingEntry(outside).strPartName.isEmpty()) << outside;
    }
}
