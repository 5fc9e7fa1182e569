/*
 * Loads whole part folders into a CQoPartLayer and checks which containers it takes, in what
 * order, and what a delete does on disk. The files are first written through CQoPartFile; the tail
 * number given to both classes must match, since it picks the folder. A layer loads once and has
 * to be released before it reads the folder again.
 */
#include "CQoPartFile.h"
#include "CQoPartLayer.h"
#include "PartTestHome.h"
#include "kernel/CZqCurve.h"
#include "kernel/CZqPartDatas.h"

namespace {

// Writes a container with one single-point part into the folder of the given tail and returns with
// nothing left in memory to hide a failed load.
void SaveContainer(unsigned tail, const QString &name)
{
    CQoPartFile file(tail);
    file.OpenContainer(name, 1);
    auto *part = new CZqPartDatas;
    CZqCurve curve;
    curve.Add(CZqPoint(0, 0, 0), 1);
    part->AddData(curve.Clone());
    file.AddPart(part);
    ASSERT_EQ(file.SaveContainer(), 1);
}

} // namespace

class PartLayerTest : public PartTestHome
{
};

TEST_F(PartLayerTest, LoadsTheFolderOnceAndSkipsUnreadableFiles)
{
    SaveContainer(2, QStringLiteral("b"));
    // Saved after b but listed first: the order is by name, not by time of writing.
    SaveContainer(2, QStringLiteral("a"));
    ASSERT_TRUE(WriteAll(Home(QStringLiteral("part_dir2/broken.qoprt")), "abc"));
    ASSERT_TRUE(WriteAll(Home(QStringLiteral("part_dir2/other.txt")), "abc"));
    CQoPartLayer layer;
    layer.SetMyFolderTail(2);
    EXPECT_EQ(layer.GetMyFolderTail(), QStringLiteral("2"));
    EXPECT_EQ(layer.LoadContainers(), 1);
    ASSERT_EQ(layer.GetContainerNum(), 2);
    EXPECT_EQ(layer.GetContainerPtr(0)->GetContainerName(), QStringLiteral("a"));
    EXPECT_EQ(layer.GetContainerPtr(1)->GetContainerName(), QStringLiteral("b"));
    EXPECT_EQ(layer.GetContainerPtr(0)->GetMyFolderTail(), QStringLiteral("2"));
    EXPECT_EQ(layer.GetContainerPtr(-1), nullptr);
    EXPECT_EQ(layer.GetContainerPtr(2), nullptr);
    EXPECT_EQ(layer.IsExistContainer(QStringLiteral("a")), 1);
    // Container names are case-sensitive.
    EXPECT_EQ(layer.IsExistContainer(QStringLiteral("A")), 0);
    // A second load gives 0 and adds no duplicates.
    EXPECT_EQ(layer.LoadContainers(), 0);
    EXPECT_EQ(layer.GetContainerNum(), 2);
    // Releasing empties the list but keeps the files, so the next load finds both containers
    // again.
    layer.ReleaseContainerDatas();
    EXPECT_EQ(layer.GetContainerNum(), 0);
    EXPECT_TRUE(QFileInfo::exists(Home(QStringLiteral("part_dir2/a.qoprt"))));
    EXPECT_EQ(layer.LoadContainers(), 1);
    EXPECT_EQ(layer.GetContainerNum(), 2);
}

TEST_F(PartLayerTest, TailZeroIsThePlainFolder)
{
    SaveContainer(0, QStringLiteral("plain"));
    for (CQoPartLayer *layer : {new CQoPartLayer, new CQoPartLayer(0)}) {
        EXPECT_EQ(layer->GetMyFolderTail(), QString());
        EXPECT_EQ(layer->LoadContainers(), 1);
        EXPECT_EQ(layer->GetContainerNum(), 1);
        delete layer;
    }
}

TEST_F(PartLayerTest, AddAndDeleteContainers)
{
    SaveContainer(1, QStringLiteral("gone"));
    CQoPartLayer layer(1);
    layer.LoadContainers();
    ASSERT_EQ(layer.GetContainerNum(), 1);
    // A second object with the name of a loaded container. It is accepted, but the same pointer is
    // not accepted twice.
    auto *extra = new CQoPartFile(1);
    extra->OpenContainer(QStringLiteral("gone"), 1);
    EXPECT_EQ(layer.AddContainerPtr(extra), 1) << "names are not compared";
    EXPECT_EQ(layer.AddContainerPtr(extra), 0);
    CQoPartFile stranger(1);
    EXPECT_EQ(layer.DeleteContainer(&stranger), 0);
    // Deleting removes the list entry and the file on disk.
    EXPECT_EQ(layer.DeleteContainer(0), 1);
    EXPECT_FALSE(QFileInfo::exists(Home(QStringLiteral("part_dir1/gone.qoprt"))));
    EXPECT_EQ(layer.GetContainerNum(), 1);
    // Its file went with the namesake before, yet removing the entry still gives 1.
    EXPECT_EQ(layer.DeleteContainer(extra), 1);
    EXPECT_EQ(layer.GetContainerNum(), 0);
}

TEST_F(PartLayerTest, DamagedContainerIsReportedAndTheOthersLoad)
{
    SaveContainer(3, QStringLiteral("good"));
    QByteArray damaged = ReadAll(Home(QStringLiteral("part_dir3/good.qoprt")));
    // The part data comes last in the file, so the cut leaves header and count whole and breaks
    // the part. That brings a message, and loading goes on with good.qoprt.
    damaged.chop(3);
    ASSERT_TRUE(WriteAll(Home(QStringLiteral("part_dir3/cut.qoprt")), damaged));
    CQoPartLayer layer(3);
    EXPECT_EQ(layer.LoadContainers(), 1);
    ASSERT_EQ(layer.GetContainerNum(), 1);
    EXPECT_EQ(layer.GetContainerPtr(0)->GetContainerName(), QStringLiteral("good"));
    EXPECT_EQ(m_messages, QStringList{QStringLiteral("文件格式错误，程序将退出")});
}
