// The sign-point delete tool through its view: a dragged box removes the points inside it, a
// lone Ctrl tap removes them all; each deletion is an undo step and marks the drawing modified.
#include "CZqSignPtDelTool.h"
#include "ToolViewFamilySupport.h"

#include <gtest/gtest.h>

namespace {

struct SignFixture : FamilyFixture
{
    SignFixture() : FamilyFixture(false)
    {
        for (const QPointF &p : {QPointF(10, 10), QPointF(12, 12), QPointF(50, 50), QPointF(14, 30)})
            layer.GetSignPtApt().Add(CZqPoint(p.x(), p.y(), 0.0));
        layer.DaoSaveTempFile();
        Show(QStringLiteral("CZqSignPtDelView"));
        document.SetModifiedFlag(false);
    }
    void Box(double x1, double y1, double x2, double y2)
    {
        Send(ToolMessage::LButtonDown, Device(x1, y1));
        // The base view's own press marks the drawing modified; what counts is the release.
        document.SetModifiedFlag(false);
        Send(ToolMessage::MouseMove, Device(x2, y2), Qt::NoModifier, Qt::LeftButton);
        Send(ToolMessage::LButtonUp, Device(x2, y2));
    }
    QList<QPointF> Points()
    {
        QList<QPointF> points;
        for (const CZqPoint &p : layer.GetSignPtApt())
            points << QPointF(p.x, p.y);
        return points;
    }
};

} // namespace

TEST(SignPointDelete, BoxRemovesNeighboursInsideAndUndoBringsThemBack)
{
    SignFixture fx;
    fx.Box(5, 5, 20, 20);
    EXPECT_EQ(fx.Points(), (QList<QPointF>{{50, 50}, {14, 30}}));
    EXPECT_TRUE(fx.document.IsModified());
    fx.view->OnEditUndo();
    EXPECT_EQ(fx.Points(), (QList<QPointF>{{10, 10}, {12, 12}, {50, 50}, {14, 30}}));
}

TEST(SignPointDelete, EmptyBoxChangesNothing)
{
    SignFixture fx;
    const int steps = fx.layer.GetFileCount();
    fx.Box(100, 100, 120, 120);
    EXPECT_EQ(fx.Points().size(), 4);
    EXPECT_FALSE(fx.document.IsModified());
    EXPECT_EQ(fx.layer.GetFileCount(), steps);
}

TEST(SignPointDelete, MovingWithoutTheButtonMovesTheBoxCorner)
{
    SignFixture fx;
    auto *tool = fx.view->MemberAs<CZqSignPtDelTool>(QStringLiteral("E"));
    ASSERT_NE(tool, nullptr);
    fx.Send(ToolMessage::MouseMove, fx.Device(30, 20));
    const CZqPoint corner = fx.Snapped(fx.Device(30, 20));
    EXPECT_DOUBLE_EQ(tool->DeleteRect().GetEndPt().x, corner.x);
    EXPECT_EQ(tool->IsDragging(), 0);
}

TEST(SignPointDelete, LoneCtrlTapEmptiesTheListAndUndoRestoresIt)
{
    SignFixture fx;
    QTest::keyClick(fx.view.get(), Qt::Key_Control);
    EXPECT_TRUE(fx.Points().isEmpty());
    EXPECT_TRUE(fx.document.IsModified());
    fx.view->OnEditUndo();
    EXPECT_EQ(fx.Points().size(), 4);
}

TEST(SignPointDelete, CtrlWithAnotherKeyKeepsThePoints)
{
    SignFixture fx;
    QTest::keyClick(fx.view.get(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(fx.view.get(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(fx.Points().size(), 4);
    QTest::keyClick(fx.view.get(), Qt::Key_Escape);
    auto *tool = fx.view->MemberAs<CZqSignPtDelTool>(QStringLiteral("E"));
    EXPECT_EQ(tool->IsDragging(), 0);
    EXPECT_EQ(fx.Points().size(), 4);
}

TEST(SignPointDelete, TheSystemDeleteViewTapsToo)
{
    SignFixture fx;
    fx.Show(QStringLiteral("CZqSystemDelView"));
    QTest::keyClick(fx.view.get(), Qt::Key_Control);
    EXPECT_TRUE(fx.Points().isEmpty());
}
