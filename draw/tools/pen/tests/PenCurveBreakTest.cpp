// The free pen's Ctrl: the selected lines break where the one picked curve crosses them, as one
// undo step.
#include "PenTestSupport.h"

#include <gtest/gtest.h>

TEST(FreePenCurveBreak, CtrlBreaksTheSelectionAtThePickedCurve)
{
    PenFixture f;
    f.Show();
    const int line = f.AddLine(0, 0, 100, 0);
    const int reference = f.AddLine(40, -10, 40, 10);
    f.layer.DaoSaveTempFile();
    const QByteArray before = f.layer.ToQodBytes();
    const int step = f.layer.GetCurFileIndex();
    f.layer.GetDragInfoApt().append(GetInfoBy3Val(line, ZQ_KIND_CURVE, 0));
    f.layer.GetLInfoApt().append(GetInfoBy3Val(reference, ZQ_KIND_CURVE, 0));

    f.Key(Qt::Key_Control);

    ASSERT_EQ(f.layer.GetCurveApt().GetSize(), 3);
    const CZqCurve &rest = *f.layer.GetCurveByInfo(line, ZQ_KIND_CURVE, 0);
    EXPECT_DOUBLE_EQ(rest.GetPoint(0).x, 40.0);
    EXPECT_DOUBLE_EQ(rest.GetPoint(1).x, 100.0);
    const CZqCurve &piece = f.layer.GetCurveApt()[2];
    EXPECT_DOUBLE_EQ(piece.GetPoint(0).x, 0.0);
    EXPECT_DOUBLE_EQ(piece.GetPoint(1).x, 40.0);
    EXPECT_EQ(f.layer.GetCurFileIndex(), step + 1);
    EXPECT_EQ(f.host.lostEdits, QStringList());
    EXPECT_TRUE(f.view->OnViewCommand(32881));
    EXPECT_EQ(f.layer.ToQodBytes(), before);
}
