/*
 * Fills a CQoPartDataBase from the parts of a layer and checks the records and pictures it makes.
 * Parts go into the layer first, then LoadFromLayer builds the records, and MakePartFiles picks
 * one by container and name or by index. Pictures land in a piece_tmp folder below the test's
 * home, which PartTestHome sets through QELVO_HOME.
 */
#include "CQoPartDataBase.h"
#include "PartTestHome.h"
#include "kernel/CZqCurve.h"
#include "kernel/CZqLayer.h"

#include <QImage>

namespace {

// Builds a fastener with one two-point polyline, so there is something to draw. The curve is a
// local, hence AddData gets a heap clone.
CZqPartDatas Accessory(const QString &container, const QString &name, int count)
{
    CZqPartDatas part;
    part.SetContainerName(container);
    part.SetPartName(name);
    part.SetPartNum(count);
    part.SetPartKind(CZqPartDatas::KindFastener);
    CZqCurve curve(CZqCurve::StylePolyline, 0, 1.0, 0xFF);
    curve.Add(CZqPoint(0, 0, 0), 1);
    curve.Add(CZqPoint(30, 20, 0), 1);
    part.AddData(curve.Clone());
    return part;
}

} // namespace

class PartDataBaseTest : public PartTestHome
{
protected:
    // Declared before parts, so it is destroyed after the database that was loaded from its
    // address.
    CZqLayer layer;
    CQoPartDataBase parts;
};

TEST_F(PartDataBaseTest, OneRecordPerContainerAndName)
{
    layer.AddPart(Accessory(QStringLiteral("扣子"), QStringLiteral("A"), 2));
    layer.AddPart(Accessory(QStringLiteral("扣子"), QStringLiteral("B"), 1));
    layer.AddPart(Accessory(QStringLiteral("扣子"), QStringLiteral("A"), 3));
    layer.AddPart(Accessory(QStringLiteral("拉链"), QStringLiteral("A"), 1));
    parts.LoadFromLayer(&layer);
    // GetPartKind returns the number of records. The two parts named A in the first container
    // merge into record 0 with 2 + 3 = 5 pieces; the A of the other container stays separate as
    // record 2.
    ASSERT_EQ(parts.GetPartKind(), 3);
    EXPECT_EQ(parts.GetPartKindInfo(0).count, 5);
    EXPECT_EQ(parts.GetPartKindInfo(1).partName, QStringLiteral("B"));
    EXPECT_EQ(parts.GetPartKindInfo(2).containerName, QStringLiteral("拉链"));
    parts.LoadFromLayer(&layer);
    EXPECT_EQ(parts.GetPartKind(), 3) << "a new load starts afresh";
}

TEST_F(PartDataBaseTest, PictureOfASinglePart)
{
    layer.AddPart(Accessory(QStringLiteral("c"), QStringLiteral("one"), 1));
    parts.LoadFromLayer(&layer);
    QString path;
    StruPartDatas info;
    // An unknown name leaves the path empty, even with 1 for saving.
    EXPECT_EQ(parts.MakePartFiles(QStringLiteral("c"), QStringLiteral("none"), path, info,
                                  QStringLiteral("png"), 1),
              0);
    EXPECT_TRUE(path.isEmpty());
    ASSERT_EQ(
        parts.MakePartFiles(QStringLiteral("c"), QStringLiteral("one"), path, info, QStringLiteral("png"), 0),
        1);
    // The path and the info are filled in with save 0 too.
    EXPECT_EQ(path, Home(QStringLiteral("piece_tmp/part_00.png")));
    EXPECT_EQ(info.partName, QStringLiteral("one"));
    EXPECT_FALSE(QFileInfo::exists(path)) << "save 0 writes nothing";
    ASSERT_EQ(parts.MakePartFiles(0, path, info, QStringLiteral("png"), 1), 1);
    EXPECT_FALSE(QImage(path).isNull());
}

TEST_F(PartDataBaseTest, GroupedPartSavesItsFirstNestedPart)
{
    CZqPartDatas outer = Accessory(QStringLiteral("c"), QStringLiteral("set"), 4);
    outer.AddData(new CZqPartDatas(Accessory(QStringLiteral("c"), QStringLiteral("inner"), 1)));
    layer.AddPart(outer);
    CZqPartDatas plain = Accessory(QStringLiteral("c"), QStringLiteral("figure"), 1);
    plain.SetPartKind(CZqPartDatas::KindFigure);
    layer.AddPart(plain);
    parts.LoadFromLayer(&layer);
    QString path;
    StruPartDatas info;
    ASSERT_EQ(parts.MakePartFiles(0, path, info, QStringLiteral("png"), 1), 1);
    // The count is that of the outer part, not the 1 of the nested one.
    EXPECT_EQ(info.count, 4);
    EXPECT_FALSE(QImage(path).isNull());
    // The figure does get a record, at index 1, but no picture is made from it.
    EXPECT_EQ(parts.MakePartFiles(1, path, info, QStringLiteral("png"), 1), 0) << "not an accessory";
}
