// The straighten tool attached to the free pen's view: with "0.2" (2 layer units) typed in the
// bar's second field a left press straightens the right-picked curve as one undo step; a
// straight line only clears the bar.
#include "CZqPenStraightenTool.h"
#include "PenTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The tool is a member here, so it is built after the view of the base fixture and destroyed
// before it.
struct StraightenFixture : PenFixture
{
    StraightenFixture()
    {
        Show();
        tool.Attach(view.get());
        bar.Create();
    }
    // The curve is saved before it is put on the right-picked list, so the step index a test reads
    // afterwards already belongs to a drawing with the curve in it.
    int AddPicked(std::initializer_list<QPointF> points)
    {
        CZqCurve curve(1, 0, 1.0, 255);
        for (const QPointF &p : points)
            curve.Add(CZqPoint(p.x(), p.y(), 0.0), 1);
        const int id = layer.AddCurve(curve);
        layer.DaoSaveTempFile();
        layer.GetRInfoApt().append(GetInfoBy3Val(id, ZQ_KIND_CURVE, 0));
        return id;
    }
    void Type(const QString &second)
    {
        // The controls are read in first, so that writing the bar back does not replace its other
        // fields with stale members.
        bar.UpdateData(true);
        // A non-zero first field lets the first test see that both fields are cleared, not just
        // the second.
        bar.m_strField0 = QStringLiteral("5");
        bar.m_strField1 = second;
        bar.UpdateData(false);
    }

    CZqPenStraightenTool tool;
};

} // namespace

TEST(PenStraighten, ThePickedCurveBecomesTheLineBetweenItsEnds)
{
    StraightenFixture fx;
    const int id = fx.AddPicked({{0, 0}, {50, 30}, {100, 0}});
    const int step = fx.layer.GetCurFileIndex();
    fx.Type(QStringLiteral("0.2"));
    fx.tool.OnLButtonDown(0, ZQPOINT{0, 0, 0});
    // The picked curve is no longer found under its old id, yet the layer holds one curve: it was
    // replaced, not reshaped in place.
    EXPECT_EQ(fx.layer.GetCurveByInfo(id, ZQ_KIND_CURVE, 0), nullptr);
    ASSERT_EQ(fx.layer.GetCurveApt().GetSize(), 1);
    const CZqCurve &line = fx.layer.GetCurveApt()[0];
    ASSERT_EQ(line.GetPtSize(), 2);
    EXPECT_DOUBLE_EQ(line.GetPoint(1).x, 100.0);
    EXPECT_EQ(fx.view->OpMode().current, CZqPenStraightenTool::kOpMode);
    EXPECT_EQ(fx.layer.GetCurFileIndex(), step + 1);
    EXPECT_TRUE(fx.layer.IsSnapshotCurrent());
    // Reads the controls again, since the members still hold what Type put there.
    fx.bar.UpdateData(true);
    EXPECT_EQ(fx.bar.m_strField0, QStringLiteral("0"));
    EXPECT_EQ(fx.bar.m_strField1, QStringLiteral("0"));
}

TEST(PenStraighten, AnotherCodeOrAStraightLineLeavesTheDrawing)
{
    // With "0.3" the bent curve keeps its 3 points and the field keeps its text. With "0.2" on a
    // curve of 2 points the field goes to "0", but no undo step is added.
    const struct
    {
        const char *name;
        const char *typed;
        std::initializer_list<QPointF> curve;
        const char *fieldAfter;
    } cases[] = {
        {"another code", "0.3", {{0, 0}, {50, 30}, {100, 0}}, "0.3"},
        {"a straight line", "0.2", {{0, 0}, {100, 0}}, "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        StraightenFixture fx;
        fx.AddPicked(c.curve);
        const int step = fx.layer.GetCurFileIndex();
        fx.Type(QLatin1String(c.typed));
        fx.tool.OnLButtonDown(0, ZQPOINT{0, 0, 0});
        EXPECT_EQ(fx.layer.GetCurveApt()[0].GetPtSize(), int(c.curve.size()));
        EXPECT_EQ(fx.layer.GetCurFileIndex(), step);
        fx.bar.UpdateData(true);
        EXPECT_EQ(fx.bar.m_strField1, QLatin1String(c.fieldAfter));
    }
}
