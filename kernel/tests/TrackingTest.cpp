// Change tracking: after every kind of edit the search index kept element by element equals a
// fresh build of the same drawing, GetIndex finds every element at its position, and the change
// count moves.
#include "CZqLayer.h"
#include "CaseName.h"
#include "SampleElements.h"
#include "TrackingCheck.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

CZqCurve Wave(int n, double y)
{
    CZqCurve c(CZqCurve::StylePolyline, 0, 1.0, 0);
    for (int i = 0; i < n; ++i)
        c.Add(CZqPoint(i * 3.0, y + (i % 2) * 2.0, 0), 1);
    return c;
}

// A drawing with some of every kind.
void Fill(CZqLayer &layer)
{
    for (int i = 0; i < 6; ++i)
        layer.AddCurve(Wave(5 + i, 10.0 * i));
    AddSampleElements(layer);
    CQoGroup group;
    group.AddObject(GetInfoBy3Val(1, ZQ_KIND_CURVE, 0));
    layer.AddGroup(group);
}

struct Edit
{
    const char *name;
    std::function<void(CZqLayer &)> apply;
};

const Edit kEdits[] = {
    {"add curve", [](CZqLayer &l) { l.AddCurve(Wave(4, 500)); }},
    {"add one of each kind",
     [](CZqLayer &l) {
         AddSampleElements(l);
         l.AddGroup(CQoGroup());
     }},
    {"delete by id", [](CZqLayer &l) { l.DaoDelete(l.GetCurveApt()[2].GetID(), ZQ_KIND_CURVE); }},
    // The second run finds these arrays empty.
    {"delete each kind",
     [](CZqLayer &l) {
         const auto deleteFirst = [&l](const auto &array, int kind) {
             if (array.GetSize() > 0)
                 l.DaoDelete(array[0].GetID(), kind);
         };
         deleteFirst(l.GetRectApt(), ZQ_KIND_RECT);
         deleteFirst(l.GetTextApt(), ZQ_KIND_TEXT);
         deleteFirst(l.GetPartApt(), ZQ_KIND_PART);
         deleteFirst(l.GetGroupApt(), ZQ_KIND_GROUP);
     }},
    {"remove from the array directly", [](CZqLayer &l) { l.GetCurveApt().RemoveAt(0, 2); }},
    {"insert into the array directly", [](CZqLayer &l) { l.GetCurveApt().InsertAt(1, Wave(3, 700)); }},
    {"replace in the array directly", [](CZqLayer &l) { l.GetCurveApt().SetAt(3, Wave(9, 800)); }},
    {"turn a curve", [](CZqLayer &l) { l.GetCurveApt()[1].Rotate(CZqPoint(0, 0, 0), 90.0); }},
    {"move every element",
     [](CZqLayer &l) {
         for (int i = 0; i < l.GetCurveApt().GetSize(); ++i)
             l.GetCurveApt()[i].TransferCoordinate(CZqPoint(1000, 0, 0));
         l.GetRectApt()[0].TransferCoordinate(CZqPoint(1000, 0, 0));
         l.GetCircleApt()[0].TransferCoordinate(CZqPoint(1000, 0, 0));
         l.GetPartApt()[0].TransferCoordinate(CZqPoint(1000, 0, 0));
     }},
    {"append a vertex", [](CZqLayer &l) { l.GetCurveApt()[0].Add(CZqPoint(-300, -300, 0), 1); }},
    {"moving end then done",
     [](CZqLayer &l) {
         l.GetCurveApt()[0].Add(CZqPoint(900, 900, 0), 0);
         l.GetCurveApt()[0].Done();
     }},
    {"thin a curve",
     [](CZqLayer &l) {
         CZqCurve line(CZqCurve::StylePolyline, 0, 1.0, 0);
         for (int i = 0; i < 40; ++i)
             line.Add(CZqPoint(i * 2.0, 300, 0), 1);
         l.AddCurve(line);
         l.GetSearchEntries();
         CZqCurve &added = l.GetCurveApt()[l.GetCurveApt().GetSize() - 1];
         ASSERT_GT(added.DeleteCurvePtNFixLen(0.05, 10, 0.002), 0);
     }},
    {"clear a curve", [](CZqLayer &l) { l.GetCurveApt()[4].Clear(); }},
    {"write vertices and mark",
     [](CZqLayer &l) {
         CZqCurve &c = l.GetCurveApt()[5];
         c.m_ptArray[0].y = -400;
         c.m_ptArray.append(CZqPoint(50, 2000, 0));
         c.MarkChanged();
     }},
    {"text setters",
     [](CZqLayer &l) {
         l.GetTextApt()[0].SetStartPt(CZqPoint(-900, 40, 0));
         l.GetTextApt()[0].SetText(QStringLiteral("longer text"));
     }},
    {"circle setters",
     [](CZqLayer &l) {
         l.GetCircleApt()[0].SetCenterpt(CZqPoint(3000, 3000, 0));
         l.GetCircleApt()[0].SetRadius(77.0);
     }},
    {"rectangle and ellipse setters",
     [](CZqLayer &l) {
         l.GetRectApt()[0].SetEndPt(CZqPoint(-50, -60, 0));
         l.GetEllipseApt()[0].SetAxis(300.0, 10.0);
     }},
    {"new element id", [](CZqLayer &l) { l.GetCurveApt()[1].SetID(9001); }},
    {"new group id", [](CZqLayer &l) { l.GetGroupApt()[0].SetID(9002); }},
    {"delete the selection",
     [](CZqLayer &l) {
         l.OnDragSelect(ZQRECT{CZqPoint(-10, -10, 0), CZqPoint(20, 60, 0)}, 2);
         l.OnLSelect(l.GetCurveApt()[3].m_ptArray[0], 1.0);
         ASSERT_GT(l.DaoOnDeleteObjects(), 0);
     }},
    {"empty", [](CZqLayer &l) { l.ArrayEmpty(); }},
    {"load",
     [](CZqLayer &l) {
         CZqLayer other;
         other.AddCurve(Wave(7, 90));
         other.AddCircle(SampleCircle());
         ASSERT_TRUE(l.FromQodBytes(other.ToQodBytes()));
     }},
    {"many curves at once",
     [](CZqLayer &l) {
         for (int i = 0; i < 200; ++i)
             l.AddCurve(Wave(3, 20.0 * i));
         for (int i = 0; i < l.GetCurveApt().GetSize(); i += 2)
             l.GetCurveApt()[i].TransferCoordinate(CZqPoint(0, 5, 0));
     }},
};

class EveryEdit : public ::testing::TestWithParam<Edit>
{
};

TEST_P(EveryEdit, IndexAndIdsMatchAFreshBuild)
{
    CZqLayer layer;
    Fill(layer);
    // The index exists before the edit, so the edit has to update it.
    ExpectTrackingInStep(layer);
    const quint64 before = layer.GetChangeCount();
    GetParam().apply(layer);
    EXPECT_GT(layer.GetChangeCount(), before);
    ExpectTrackingInStep(layer);
    // A second edit of the same kind on the updated index.
    if (layer.GetCurveApt().GetSize() > 5) {
        GetParam().apply(layer);
        ExpectTrackingInStep(layer);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EveryEdit, ::testing::ValuesIn(kEdits), CaseName<Edit>);

TEST(Tracking, GetIndexAfterDeleteAndLoad)
{
    CZqLayer layer;
    Fill(layer);
    const int gone = layer.GetCurveApt()[0].GetID();
    const int kept = layer.GetCurveApt()[3].GetID();
    ASSERT_EQ(layer.DaoDelete(gone, ZQ_KIND_CURVE), 1);
    EXPECT_LT(layer.GetIndex(gone, ZQ_KIND_CURVE), 0);
    EXPECT_EQ(layer.GetIndex(kept, ZQ_KIND_CURVE), 2);
    // An id of another kind names nothing.
    EXPECT_LT(layer.GetIndex(kept, ZQ_KIND_TEXT), 0);
    EXPECT_LT(layer.GetIndex(kept, 77), 0);
    const QByteArray saved = layer.ToQodBytes();
    layer.ArrayEmpty();
    EXPECT_LT(layer.GetIndex(kept, ZQ_KIND_CURVE), 0);
    ASSERT_TRUE(layer.FromQodBytes(saved));
    EXPECT_EQ(layer.GetIndex(kept, ZQ_KIND_CURVE), 2);
    EXPECT_LT(layer.GetIndex(gone, ZQ_KIND_CURVE), 0);
    ExpectTrackingInStep(layer);
}

TEST(Tracking, RepeatedIdsGoToTheFirstHolder)
{
    CZqLayer layer;
    layer.AddCurve(Wave(3, 0));
    layer.AddCurve(Wave(3, 10));
    layer.AddCurve(Wave(3, 20));
    layer.GetCurveApt()[2].SetID(layer.GetCurveApt()[1].GetID());
    const int id = layer.GetCurveApt()[1].GetID();
    EXPECT_EQ(layer.GetIndex(id, ZQ_KIND_CURVE), 1);
    layer.GetCurveApt().RemoveAt(1);
    EXPECT_EQ(layer.GetIndex(id, ZQ_KIND_CURVE), 1);
    ASSERT_EQ(layer.DaoDelete(id, ZQ_KIND_CURVE), 1);
    EXPECT_LT(layer.GetIndex(id, ZQ_KIND_CURVE), 0);
}

TEST(Tracking, CopiesBelongToNoDrawing)
{
    CZqLayer layer;
    layer.AddCurve(Wave(3, 0));
    // A copy taken from the drawing and edited leaves the drawing as it was.
    CZqCurve copy = layer.GetCurveApt()[0];
    const quint64 before = layer.GetChangeCount();
    copy.TransferCoordinate(CZqPoint(100, 0, 0));
    copy.MarkChanged();
    EXPECT_EQ(layer.GetChangeCount(), before);
    ExpectTrackingInStep(layer);
    // Selection states count as changes too (the drawing shows them).
    layer.GetCurveApt()[0].SetSelState(1);
    EXPECT_GT(layer.GetChangeCount(), before);
}

// A state set to the value it holds, and a clearing of the selection with nothing selected,
// are no change: pictures of the drawing and the elements' undo images stay right.
TEST(Tracking, AStateSetToItsValueIsNoChange)
{
    CZqLayer layer;
    layer.AddCurve(Wave(3, 0));
    layer.AddCurve(Wave(4, 10));
    layer.GetCurveApt()[1].SetSelState(1);
    const quint64 before = layer.GetChangeCount();
    layer.GetCurveApt()[1].SetSelState(1);
    layer.GetCurveApt()[0].SetModState(0);
    EXPECT_EQ(layer.GetChangeCount(), before);
    layer.OnClsState(0);
    EXPECT_GT(layer.GetChangeCount(), before);
    EXPECT_EQ(layer.GetCurveApt()[1].GetSelState(), 0);
    const quint64 cleared = layer.GetChangeCount();
    layer.OnClsState(0);
    EXPECT_EQ(layer.GetChangeCount(), cleared);
}

// The index built ahead on a worker thread after many curves moved is the one a fresh build
// gives, whatever comes after the build began: its first read, an undo step stored meanwhile,
// and changes of the drawing (which wait for the build).
TEST(Tracking, AnIndexBuiltAheadIsTheFreshBuildsWhateverFollows)
{
    const struct
    {
        const char *name;
        std::function<void(CZqLayer &)> then;
    } cases[] = {
        {"a read", [](CZqLayer &) {}},
        {"an undo step stored", [](CZqLayer &l) { EXPECT_EQ(l.DaoSaveTempFile(), 1); }},
        {"a curve deleted", [](CZqLayer &l) { l.RemoveCurveAt(3); }},
        {"a curve added", [](CZqLayer &l) { l.AddCurve(Wave(6, 55)); }},
        {"a curve moved", [](CZqLayer &l) { l.GetCurveApt()[2].TransferCoordinate(CZqPoint(9, 0, 0)); }},
        {"a build ahead again", [](CZqLayer &l) { l.BuildSearchAhead(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        CZqLayer layer;
        layer.SetTempFileInfo(dir.path(), QStringLiteral("ahead"), QStringLiteral(".qod"));
        Fill(layer);
        for (int i = 0; i < 300; ++i)
            layer.AddCurve(Wave(12, 7.0 * i));
        ExpectTrackingInStep(layer);
        for (int i = 0; i < layer.GetCurveApt().GetSize(); ++i)
            layer.GetCurveApt()[i].TransferCoordinate(CZqPoint(3, -4, 0));
        layer.BuildSearchAhead();
        c.then(layer);
        ExpectTrackingInStep(layer);
    }
}

} // namespace
