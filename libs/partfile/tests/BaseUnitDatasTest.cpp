#include "CQoBaseUnitDatas.h"
#include "CQoPartVersionManage.h"
#include "PartTestHome.h"
#include "kernel/CArchive.h"
#include "kernel/CZqCircle.h"
#include "kernel/CZqCurve.h"
#include "kernel/CZqEllipse.h"
#include "kernel/CZqRect.h"
#include "kernel/CZqText.h"

#include <QBuffer>

namespace {

CZqCurve *Line(double x0, double y0, double x1, double y1)
{
    auto *curve = new CZqCurve(CZqCurve::StylePolyline, 0, 1.0, 0);
    curve->Add(CZqPoint(x0, y0, 0), 1);
    curve->Add(CZqPoint(x1, y1, 0), 1);
    return curve;
}

} // namespace

class BaseUnitDatasTest : public PartTestHome
{
protected:
    void SetUp() override
    {
        PartTestHome::SetUp();
        CQoVersionManage::s_m_strQelvoVersionFile = CQoVersionManage::sc_m_strQelvoVersionCurrent;
    }
    QByteArray Stored(CQoBaseUnitDatas &list)
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        CArchive ar(&buffer, CArchive::store);
        list.Serialize(ar);
        ar.Close();
        return buffer.data();
    }
    bool Load(CQoBaseUnitDatas &list, const QByteArray &bytes)
    {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        CArchive ar(&buffer, CArchive::load);
        list.Serialize(ar);
        return ar.IsOk();
    }
};

TEST_F(BaseUnitDatasTest, KindCodesByKernelClass)
{
    CQoBaseUnitDatas list;
    CZqCurve curve;
    CZqRect rect;
    CZqCircle circle;
    CZqEllipse ellipse;
    CZqText text;
    EXPECT_EQ(list.GetElementMode(&curve), 0);
    EXPECT_EQ(list.GetElementMode(&rect), 1);
    EXPECT_EQ(list.GetElementMode(&circle), 2);
    EXPECT_EQ(list.GetElementMode(&ellipse), 4);
    EXPECT_EQ(list.GetElementMode(&text), -1);
    for (int kind : {0, 1, 2, 4}) {
        std::unique_ptr<CZqBase> made(list.CreateElement(kind));
        ASSERT_TRUE(made);
        EXPECT_EQ(list.GetElementMode(made.get()), kind);
    }
    EXPECT_EQ(list.CreateElement(3), nullptr);
    EXPECT_EQ(list.CreateElement(-1), nullptr);
}

TEST_F(BaseUnitDatasTest, OwnershipAndCopies)
{
    CQoBaseUnitDatas list;
    CZqCurve *curve = Line(0, 0, 10, 0);
    EXPECT_EQ(list.AddData(curve), 1);
    EXPECT_EQ(list.AddData(curve), 0);
    list.AddData(new CZqCircle(CZqPoint(5, 5, 0), 2));
    list.AddData(new CZqText);
    ASSERT_EQ(list.GetObjectNum(), 3);
    {
        CQoBaseUnitDatas copy(list);
        ASSERT_EQ(copy.GetObjectNum(), 2) << "a text has no kind to copy";
        EXPECT_NE(copy.GetObjectPtr(0), curve);
        EXPECT_EQ(static_cast<CZqCurve *>(copy.GetObjectPtr(0))->GetPoint(1).x, 10.0);
        EXPECT_EQ(static_cast<CZqCircle *>(copy.GetObjectPtr(1))->GetRadius(), 2.0);
    }
    EXPECT_EQ(list.GetObjectPtr(0), curve) << "deleting the copy leaves the source";
    EXPECT_EQ(curve->GetPoint(1).x, 10.0);
    list.ReleaseBaseUnitDatas();
    EXPECT_EQ(list.GetObjectNum(), 0);
}

TEST_F(BaseUnitDatasTest, TransformsMoveEveryElement)
{
    CQoBaseUnitDatas list;
    list.AddData(Line(0, 0, 10, 0));
    list.AddData(Line(0, 10, 10, 10));
    list.TransferCoordinate(CZqPoint(5, 1, 0));
    ZQRECT rc = list.GetExternalRect();
    EXPECT_DOUBLE_EQ(rc.pt1.x, 5);
    EXPECT_DOUBLE_EQ(rc.pt1.y, 1);
    EXPECT_DOUBLE_EQ(rc.pt2.x, 15);
    EXPECT_DOUBLE_EQ(rc.pt2.y, 11);
    list.ScaleCoordinate(CZqPoint(5, 1, 0), 2.0);
    rc = list.GetExternalRect();
    EXPECT_DOUBLE_EQ(rc.pt2.x, 25);
    list.Symmetry(CZqPoint(0, 0, 0), CZqPoint(0, 1, 0));
    rc = list.GetExternalRect();
    EXPECT_DOUBLE_EQ(rc.pt1.x, -25);
    list.Rotate(CZqPoint(0, 0, 0), 180);
    rc = list.GetExternalRect();
    EXPECT_NEAR(rc.pt2.x, 25, 1e-9);
}

TEST_F(BaseUnitDatasTest, ArchiveRoundTripAndDamage)
{
    CQoBaseUnitDatas list;
    list.AddData(Line(0, 0, 10, 0));
    list.AddData(new CZqRect(0, 1, 0));
    list.AddData(new CZqEllipse);
    list.AddData(new CZqText);
    const QByteArray bytes = Stored(list);
    EXPECT_EQ(bytes.left(8), QByteArray::fromHex("0400000000000000")) << "count, then the first kind code";
    CQoBaseUnitDatas read;
    ASSERT_TRUE(Load(read, bytes));
    ASSERT_EQ(read.GetObjectNum(), 3) << "a text is stored as its code alone";
    EXPECT_EQ(read.GetElementMode(read.GetObjectPtr(2)), 4);
    EXPECT_EQ(Stored(read).mid(4), bytes.mid(4, bytes.size() - 8));
    EXPECT_TRUE(m_messages.isEmpty());

    struct Case
    {
        const char *name;
        QByteArray bytes;
    };
    const Case damaged[] = {
        {"cut short", bytes.left(bytes.size() - 5)},
        {"unknown kind code", QByteArray::fromHex("0100000003000000") + QByteArray(12, '\0')},
        {"count beyond the data", QByteArray::fromHex("ffffff00")},
    };
    for (const Case &c : damaged) {
        m_messages.clear();
        CQoBaseUnitDatas bad;
        EXPECT_FALSE(Load(bad, c.bytes)) << c.name;
        EXPECT_EQ(bad.GetObjectNum(), 0) << c.name;
        EXPECT_EQ(m_messages, QStringList{QStringLiteral("文件格式错误，程序将退出")}) << c.name;
    }
}

TEST_F(BaseUnitDatasTest, AnotherFileVersionIsRefused)
{
    CQoBaseUnitDatas list;
    list.AddData(Line(0, 0, 1, 1));
    const QByteArray bytes = Stored(list);
    CQoVersionManage::s_m_strQelvoVersionFile = QStringLiteral("2.0.0.0");
    CQoBaseUnitDatas read;
    EXPECT_FALSE(Load(read, bytes));
    EXPECT_EQ(read.GetObjectNum(), 0);
    EXPECT_EQ(m_messages, QStringList{QStringLiteral("版本错误，程序将退出")});
    CQoPartVersionManage version;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    version.Serialize(&ar);
    ar.Close();
    EXPECT_TRUE(buffer.data().isEmpty()) << "the part version class stores nothing of its own";
}
