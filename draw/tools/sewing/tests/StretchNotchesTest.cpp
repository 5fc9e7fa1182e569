// Notches on stretched curves keep their share of the curve's length: a press previews them at
// their new places, OK replaces the old notches by the previews. Host (0,0)-(100,0) with notch 7
// at 40; the window holds the host's far end; a press of "5" to the right.
#include "CStretchDlg.h"
#include "CZqLSHGongjuTool.h"
#include "SewingViewFixture.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

constexpr double So = SewingViewFixture::So;

struct NotchFixture : SewingViewFixture
{
    explicit NotchFixture(int hostMode = 0) : SewingViewFixture(QStringLiteral("CZqLSHGongjuView"))
    {
        tool = view->MemberAs<CZqLSHGongjuTool>(QStringLiteral("E"));
        barHost.bar->m_nInputMode = 1;
        barHost.bar->UpdateData(false);
        host = AddShifted({{0, 0}, {100, 0}});
        if (hostMode)
            CurveById(host)->SetLineMode(hostMode, 1);
        notch = AddNotch(40, GetInfoBy3Val(host, ZQ_KIND_CURVE, 0));
        layer.GetCounters().notch = 7;
    }
    ~NotchFixture() { CStretchDlg::SetRunner(nullptr); }
    int AddNotch(double at, const QOELEMENTINFO &hostRef)
    {
        CZqCurve mark(1, 0, 1.0, 255);
        mark.m_ptArray.append(CZqPoint(So + at, So - 3, 0.0));
        mark.m_ptArray.append(CZqPoint(So + at, So + 3, 0.0));
        mark.SetDaoKouState(1);
        mark.m_notch.number = 7;
        mark.m_notch.posOnHost = at;
        mark.m_notch.host = hostRef;
        const int id = layer.AddCurve(mark);
        layer.GetDaoKouApt().Add(GetInfoBy3Val(id, ZQ_KIND_CURVE, ZQ_ROLE_NOTCH));
        if (CZqCurve *owner = CurveById(hostRef.id))
            owner->m_notch.notchIds.Add(7);
        return id;
    }
    // Boxes the host's end, presses right with "5", then OK or Cancel; previews seen in the dialog.
    void Stretch(bool keep)
    {
        Settle();
        drawing = DrawingBytes();
        Box(So + 90, So - 10, So + 110, So + 10);
        CStretchDlg::SetRunner([this, keep](CStretchDlg &dialog) {
            dialog.amountEdit->setText(QStringLiteral("5"));
            dialog.rightButton->click();
            previews = tool->NotchPreviews();
            return keep ? 1 : 2;
        });
        RightClick();
    }
    QList<int> NotchIds()
    {
        QList<int> ids;
        for (const QOELEMENTINFO &info : layer.GetDaoKouApt())
            ids << info.id;
        return ids;
    }

    CZqLSHGongjuTool *tool = nullptr;
    int host = -1;
    int notch = -1;
    QList<CZqCurve> previews;
    QByteArray drawing;
};

} // namespace

TEST(StretchNotches, ANotchKeepsItsShareOfTheLength)
{
    NotchFixture fx;
    fx.Stretch(true);
    ExpectNear(fx.PointsOf(fx.host), {{0, 0}, {150, 0}}, "host");
    ASSERT_EQ(fx.previews.size(), 1);
    ExpectPoints(fx.previews[0], {{So + 60, So + 3}, {So + 60, So - 3}});
    EXPECT_EQ(fx.previews[0].GetColor(), StretchNotches::kPreviewColour);
    EXPECT_EQ(fx.CurveById(fx.notch), nullptr) << "the old notch is deleted";
    const QList<int> ids = fx.NotchIds();
    ASSERT_EQ(ids.size(), 1);
    const CZqCurve *placed = fx.CurveById(ids[0]);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->m_notch.number, 8);
    EXPECT_DOUBLE_EQ(placed->m_notch.posOnHost, 60.0);
    EXPECT_EQ(placed->GetDaoKouState(), 1);
    EXPECT_EQ(fx.layer.GetCounters().notch, 8);
    EXPECT_EQ(fx.CurveById(fx.host)->m_notch.notchIds, ZqList<int>{8});
    fx.ExpectOneUndoStep();
}

TEST(StretchNotches, CancelLeavesTheNotchAlone)
{
    NotchFixture fx;
    fx.Stretch(false);
    EXPECT_EQ(fx.previews.size(), 1);
    EXPECT_NE(fx.CurveById(fx.notch), nullptr);
    EXPECT_EQ(fx.NotchIds(), QList<int>{fx.notch});
    EXPECT_EQ(fx.layer.GetCounters().notch, 7);
    EXPECT_EQ(fx.DrawingBytes(), fx.drawing);
}

TEST(StretchNotches, AHostThatTakesNoMarksKeepsItsNotch)
{
    NotchFixture fx(0x1000000);
    fx.Stretch(true);
    EXPECT_TRUE(fx.previews.isEmpty());
    EXPECT_NE(fx.CurveById(fx.notch), nullptr);
    EXPECT_EQ(fx.NotchIds(), QList<int>{fx.notch});
    EXPECT_EQ(fx.CurveById(fx.host)->m_notch.notchIds, ZqList<int>{7});
}

// A second notch of the same number whose host is gone is skipped, and its preview is not added:
// no notch doubles.
TEST(StretchNotches, ANotchWithoutAHostIsSkipped)
{
    NotchFixture fx;
    const int orphan = fx.AddNotch(20, GetInfoBy3Val(-1, ZQ_KIND_CURVE, 0));
    fx.Stretch(true);
    EXPECT_EQ(fx.previews.size(), 2);
    EXPECT_EQ(fx.CurveById(fx.notch), nullptr);
    EXPECT_NE(fx.CurveById(orphan), nullptr);
    const QList<int> ids = fx.NotchIds();
    ASSERT_EQ(ids.size(), 2);
    EXPECT_EQ(ids[0], orphan);
    EXPECT_DOUBLE_EQ(fx.CurveById(ids[1])->m_notch.posOnHost, 60.0);
}
