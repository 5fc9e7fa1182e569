// The array along a line with its real engine: the figure (0,0)-(10,0) anchored at (5,0)
// placed along the path (0,0)-(100,0) by spacing, count and scale of the input bar, as
// separate elements or one part.
#include "CZqLineZhenLieTool.h"

#include "LineToolsFixture.h"

#include "draw/resources/records/CDecorProcessInfoDlg.h"
#include "kernel/CZqLayer.h"

#include "draw/views/tests/InputBarViewFixture.h"

#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Holds the view's array engine and one curve, the figure, which is the first curve of the layer.
// Whatever a placement adds as loose curves therefore starts at index 1.
struct ArrayFixture : InputBarViewFixture
{
    ArrayFixture() : InputBarViewFixture(QStringLiteral("CZqLineZhenLieView"), LineAndFrameworkTools())
    {
        tool = view->MemberAs<CZqLineZhenLieTool>(QStringLiteral("E"));
        figure = AddCurve({{0, 0}, {10, 0}});
    }
    // Scale (field 1), count (field 2) and spacing (field 3, ten layer units each).
    void Input(const QString &scale, const QString &count, const QString &spacing)
    {
        // The bar's fields are read into its members first and written back as a whole afterwards,
        // so the three strings set in between reach the controls without disturbing the others.
        barHost.bar->UpdateData(true);
        barHost.bar->m_strField1 = scale;
        barHost.bar->m_strField2 = count;
        barHost.bar->m_strField3 = spacing;
        barHost.bar->UpdateData(false);
    }
    // Takes the figure at its anchor, cancelling the decoration dialog.
    void TakeFigure()
    {
        layer.GetDragInfoApt().append(GetInfoBy3Val(figure, ZQ_KIND_CURVE, 0));
        // The right click below opens a modal dialog and does not return until it is closed. The
        // timer is therefore queued beforehand and fires inside the dialog's own event loop. If
        // another window is active, the cast gives null and nothing is closed.
        QTimer::singleShot(0, [] {
            if (auto *dialog = qobject_cast<CDecorProcessInfoDlg *>(QApplication::activeModalWidget()))
                dialog->EndDialog(CNumberedDialog::ResultCancel);
        });
        // The click point becomes the anchor. (5,0) is the middle of the figure, so at scale 1 a
        // copy reaches 5 to each side of its place on the path.
        tool->OnRButtonDown(0, ZQPOINT{5, 0, 0});
    }
    // Two left clicks draw the path from (0,0) to (100,0), and the right click places the copies.
    // A figure must have been taken before.
    void DrawPathAndPlace()
    {
        tool->OnLButtonDown(0, ZQPOINT{0, 0, 0});
        tool->OnLButtonDown(0, ZQPOINT{100, 0, 0});
        Settle();
        tool->OnRButtonDown(0, ZQPOINT{100, 0, 0});
    }
    QList<QList<QPointF>> AddedCurves()
    {
        QList<QList<QPointF>> added;
        for (int i = 1; i < layer.GetCurveApt().GetSize(); ++i)
            added << Points(Curve(i));
        return added;
    }
    // Rounds to three decimals, so that a coordinate such as 29.9999999 compares equal to the 30
    // written in the expected lists.
    static QList<QPointF> Points(const CZqCurve &curve)
    {
        QList<QPointF> points;
        for (const CZqPoint &p : curve.m_ptArray)
            points << QPointF(qRound(p.x * 1000) / 1000.0, qRound(p.y * 1000) / 1000.0);
        return points;
    }

    CZqLineZhenLieTool *tool = nullptr;
    int figure = -1;
};

} // namespace

TEST(LineArray, SeparateCopiesFollowSpacingCountAndScale)
{
    // Spacing 2.5 is 25 layer units, so three copies are anchored at 0, 25 and 50, the first
    // reaching from -5 to 5. Scale 2 widens each copy to 10 on either side and leaves the anchors
    // alone. With spacing 0 the count divides the path: five copies have four gaps, 100 / 4 = 25,
    // and the last one sits on the path's end. A single copy has no gap and stays at the start.
    const struct
    {
        const char *name;
        const char *scale, *count, *spacing;
        QList<QList<QPointF>> added;
    } cases[] = {
        {"spacing 25, three copies",
         "1",
         "3",
         "2.5",
         {{{-5, 0}, {5, 0}}, {{20, 0}, {30, 0}}, {{45, 0}, {55, 0}}}},
        {"scale 2", "2", "3", "2.5", {{{-10, 0}, {10, 0}}, {{15, 0}, {35, 0}}, {{40, 0}, {60, 0}}}},
        {"no spacing, five copies",
         "1",
         "5",
         "0",
         {{{-5, 0}, {5, 0}},
          {{20, 0}, {30, 0}},
          {{45, 0}, {55, 0}},
          {{70, 0}, {80, 0}},
          {{95, 0}, {105, 0}}}},
        {"no spacing, one copy", "1", "1", "0", {{{-5, 0}, {5, 0}}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture for each case: added curves and undo steps would otherwise add up from
        // one case to the next.
        ArrayFixture fx;
        fx.TakeFigure();
        ASSERT_EQ(fx.tool->IsFigureTaken(), 1);
        // A figure is taken in combined mode; this key switches to separate elements. The next
        // test leaves the key out and gets one part.
        fx.tool->OnKeyDown('P', 1, 0);
        EXPECT_EQ(fx.tool->IsCombined(), 0);
        fx.Input(QString::fromLatin1(c.scale), QString::fromLatin1(c.count), QString::fromLatin1(c.spacing));
        fx.DrawPathAndPlace();
        EXPECT_EQ(fx.AddedCurves(), c.added);
        // After a placement the path is gone but the figure is still held, ready for another path.
        EXPECT_EQ(fx.tool->Path().GetPtSize(), 0);
        EXPECT_EQ(fx.tool->IsFigureTaken(), 1);
        fx.ExpectOneUndoStep();
    }
}

TEST(LineArray, ACombinedPlacementIsOnePartWithThePath)
{
    ArrayFixture fx;
    fx.TakeFigure();
    fx.Input(QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("2.5"));
    fx.DrawPathAndPlace();
    ASSERT_EQ(fx.layer.GetPartApt().GetSize(), 1);
    CZqPartDatas &part = fx.layer.GetPartApt()[0];
    EXPECT_EQ(part.GetPartName(), QStringLiteral("新工艺"));
    EXPECT_EQ(part.GetPartKind(), 4);
    // Three copies and the path, which comes last at index 3. Each copy is a part of its own
    // inside the outer one.
    ASSERT_EQ(part.GetObjectNum(), 4);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto *copy = dynamic_cast<CZqPartDatas *>(part.GetObjectPtr(i));
        ASSERT_NE(copy, nullptr);
        const ZQRECT extent = copy->GetDataExternalRect();
        EXPECT_NEAR(std::fabs(extent.pt2.x - extent.pt1.x), 2.0, 1e-6);
    }
    auto *path = dynamic_cast<CZqCurve *>(part.GetObjectPtr(3));
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->GetPenStyle(), 2);
    // The part's base point is the start of the path, not the (5,0) at which the figure was taken.
    EXPECT_NEAR(part.GetBasePoint().x, 0.0, 1e-9);
    EXPECT_NEAR(part.GetBasePoint().y, 0.0, 1e-9);
    // The one loose curve is the original figure: the path and the copies live in the part alone.
    EXPECT_EQ(fx.layer.GetCurveApt().GetSize(), 1);
    fx.ExpectOneUndoStep();
}

TEST(LineArray, TheDialogNamesTheDecorationAndFillsTheInputBar)
{
    ArrayFixture fx;
    fx.layer.GetDragInfoApt().append(GetInfoBy3Val(fx.figure, ZQ_KIND_CURVE, 0));
    // A failed assertion inside the timer's lambda leaves the lambda, not the test. The flag lets
    // the test itself stop if the dialog was not answered.
    bool answered = false;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<CDecorProcessInfoDlg *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->NameEdit()->setText(QStringLiteral("花边"));
        dialog->CountEdit()->setText(QStringLiteral("4"));
        dialog->SpacingEdit()->setText(QStringLiteral("2"));
        dialog->ScaleEdit()->setText(QStringLiteral("1.5"));
        answered = true;
        dialog->OnOK();
    });
    fx.tool->OnRButtonDown(0, ZQPOINT{5, 0, 0});
    ASSERT_TRUE(answered);
    EXPECT_EQ(fx.tool->DecorationName(), QStringLiteral("花边"));
    EXPECT_EQ(fx.Typed(), (QStringList{QStringLiteral("1.50"), QStringLiteral("4")}));
    fx.DrawPathAndPlace();
    ASSERT_EQ(fx.layer.GetPartApt().GetSize(), 1);
    EXPECT_EQ(fx.layer.GetPartApt()[0].GetPartName(), QStringLiteral("花边"));
    // The count of 4 typed in the dialog reached the placement through the input bar: four copies
    // and the path make five objects.
    EXPECT_EQ(fx.layer.GetPartApt()[0].GetObjectNum(), 5);
}

TEST(LineArray, ScaleKeysMultiplyTheShownScaleAndTwoRightClicksStartOver)
{
    ArrayFixture fx;
    fx.TakeFigure();
    fx.tool->OnKeyDown('F', 1, 0);
    fx.tool->OnKeyDown('F', 1, 0);
    // Each press multiplies by 1.1, so two give 1.1 x 1.1 = 1.21 and the figure's width of 10
    // becomes 12.1. The held figure itself is scaled, not just the text.
    EXPECT_EQ(fx.tool->ScaleText(), QStringLiteral("scale: 1.2100"));
    const ZQRECT extent = fx.tool->Figure().GetDataExternalRect();
    EXPECT_NEAR(extent.pt2.x - extent.pt1.x, 12.1, 1e-9);
    // No path has been drawn here, so the right clicks place nothing. After both, the figure, the
    // decoration's name and the selection are gone.
    fx.tool->OnRButtonDown(0, ZQPOINT{50, 50, 0});
    fx.tool->OnRButtonDown(0, ZQPOINT{50, 50, 0});
    EXPECT_EQ(fx.tool->IsFigureTaken(), 0);
    EXPECT_TRUE(fx.tool->DecorationName().isEmpty());
    EXPECT_TRUE(fx.layer.GetDragInfoApt().isEmpty());
}

TEST(LineArray, ARightClickWithoutASelectionTakesNothing)
{
    ArrayFixture fx;
    // The figure is in the layer but not in the drag selection. No timer waits to close a dialog,
    // so the click has to return without opening a modal one.
    fx.tool->OnRButtonDown(0, ZQPOINT{5, 0, 0});
    EXPECT_EQ(fx.tool->IsFigureTaken(), 0);
}
