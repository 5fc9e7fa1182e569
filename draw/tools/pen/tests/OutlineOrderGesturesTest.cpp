// The tools that look up the cut piece under a point (a text, a punch hole, a mirrored copy
// joining the piece) or inside its outline (a butt joint placing a piece's notch) keep the
// piece's outline as drawn: its curves stay in their list and array order, each keeps its
// direction and its points, unless the gesture moves the piece, when every point goes where
// the gesture takes it. The outline's sides are listed out of turn and two of them are drawn
// against it, so a lookup that sorted or turned the drawing's own curves would show.
#include "CTextInputDlg.h"
#include "CZqDaKongTool.h"
#include "EditTools.h"
#include "LineTools.h"
#include "PunchHoleSettings.h"
#include "SewingTools.h"

#include "draw/dialogs/ControlId.h"
#include "draw/views/family/CZhiNengInPutDlg.h"
#include "draw/views/tests/ToolViewFamilySupport.h"
#include "kernel/CQoGroup.h"
#include "kernel/CSameCpInfo.h"
#include "kernel/CZqCircle.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <complex>
#include <functional>

#include <gtest/gtest.h>

namespace {

ToolMakers PieceTools()
{
    ToolMakers makers;
    EditTools::RegisterTools(makers);
    LineTools::RegisterTools(makers);
    SewingTools::RegisterTools(makers);
    ViewTools::RegisterTools(makers);
    return makers;
}

struct OutlineSide
{
    int id = -1;
    int index = -1; // in the layer's curve array
    QList<QPointF> points;
};

// A square piece (40,40)-(140,140) whose net outline has four sides: the bottom and the top
// drawn with the outline's turn, the right side and the three-point left side against it,
// listed bottom, top, left, right. Its group holds a seam allowance 10 outside, with a
// three-point notch on its bottom edge at x = 90, and a grain line x = 90.
struct PieceFixture : FamilyFixture
{
    PieceFixture() : FamilyFixture(false, PieceTools())
    {
        host.inputBar = &bar;
        mark = ++layer.GetCounters().sameCpMark;
        sides = {AddMarked({{40, 40}, {140, 40}}, ZQ_LM_JB), AddMarked({{140, 140}, {40, 140}}, ZQ_LM_JB),
                 AddMarked({{40, 40}, {40, 90}, {40, 140}}, ZQ_LM_JB),
                 AddMarked({{140, 140}, {140, 40}}, ZQ_LM_JB)};
        CQoGroup group;
        group.SetSameCpMark(mark);
        for (int side : sides)
            group.GetSameCpInfo().AddJbInfo(GetInfoBy3Val(side, ZQ_KIND_CURVE, 0));
        seamId = AddMarked({{30, 30}, {150, 30}, {150, 150}, {30, 150}, {30, 30}}, ZQ_LM_OUTLINE);
        layer.GetCurveByInfo(seamId, ZQ_KIND_CURVE, 0)->SetFengBianState(1);
        group.AddObject(GetInfoBy3Val(seamId, ZQ_KIND_CURVE, ZQ_ROLE_FB_CURVE));
        const QOELEMENTINFO grain =
            GetInfoBy3Val(AddMarked({{90, 60}, {90, 120}}, ZQ_LM_GRAIN), ZQ_KIND_CURVE, ZQ_ROLE_GRAIN_LINE);
        group.AddObject(grain);
        group.GetBwlInfo() = grain;
        layer.GetBuWenLInfoApt().Add(grain);
        group.GetSameCpInfo().AddDaoKouInfo(AddNotch(seamId));
        groupId = layer.AddGroup(group);
        layer.DaoSaveTempFile();
    }
    // The text window closed by its own button waits for a deferred delete: it goes with the
    // fixture, not inside a later test's event loop.
    ~PieceFixture()
    {
        delete host.TextInputWindow().data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static CZqCurve Line(const QList<QPointF> &points)
    {
        CZqCurve curve(1, 0, 1.0, 0);
        curve.SetIsDrawStaEndpt(0);
        for (const QPointF &p : points)
            curve.m_ptArray.append(CZqPoint(p.x(), p.y(), 0.0));
        return curve;
    }
    int AddMarked(const QList<QPointF> &points, int lineMode)
    {
        CZqCurve curve = Line(points);
        curve.SetSameCpMark(mark);
        curve.SetLineMode(lineMode, 1);
        return layer.AddCurve(curve);
    }
    QOELEMENTINFO AddNotch(int hostId)
    {
        CZqCurve notch = Line({{90, 30}, {90, 35}, {90, 30}});
        notch.SetDaoKouState(1);
        notch.SetSameCpMark(mark);
        notch.m_notch.number = ++layer.GetCounters().notch;
        notch.m_notch.posOnHost = 60.0;
        notch.m_notch.ownerFb = GetInfoBy3Val(hostId, ZQ_KIND_CURVE, 0);
        const QOELEMENTINFO info = GetInfoBy3Val(layer.AddCurve(notch), ZQ_KIND_CURVE, ZQ_ROLE_NOTCH);
        layer.GetDaoKouApt().Add(info);
        layer.GetCurveByInfo(hostId, ZQ_KIND_CURVE, 0)->m_notch.notchIds.Add(notch.m_notch.number);
        notchId = info.id;
        return info;
    }

    CQoGroup &Piece() { return *layer.GetCpGrpByMarkVal(mark); }
    QList<OutlineSide> Outline()
    {
        QList<OutlineSide> sides;
        for (const QOELEMENTINFO &info : Piece().GetSameCpInfo().GetJbInfo()) {
            OutlineSide side;
            side.id = info.id;
            side.index = layer.GetIndex(info.id, ZQ_KIND_CURVE);
            for (const CZqPoint &p : layer.GetCurveByInfo(info.id, info.kind, info.sub)->m_ptArray)
                side.points << QPointF(p.x, p.y);
            sides << side;
        }
        return sides;
    }
    void Select(int id, int kind) { layer.GetDragInfoApt().append(GetInfoBy3Val(id, kind, 0)); }
    void Click(double x, double y, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Send(ToolMessage::LButtonDown, Device(x, y), modifiers);
        Send(ToolMessage::LButtonUp, Device(x, y), modifiers);
    }
    void RightClick(double x, double y)
    {
        Send(ToolMessage::RButtonDown, Device(x, y));
        Send(ToolMessage::RButtonUp, Device(x, y));
    }
    // The mirror line picked with Tab held: the piece's grain line.
    void PickGrainAsLine(Qt::KeyboardModifiers modifiers)
    {
        QTest::keyPress(view.get(), Qt::Key_Tab);
        Click(90, 90, modifiers);
        QTest::keyRelease(view.get(), Qt::Key_Tab);
    }
    static bool Lists(const ZqList<QOELEMENTINFO> &list, int id, int kind)
    {
        for (const QOELEMENTINFO &info : list)
            if (info.id == id && info.kind == kind)
                return true;
        return false;
    }

    CZhiNengInPutDlg bar{host};
    MessageBoxRecorder boxes;
    int mark = -1;
    QList<int> sides;
    int seamId = -1;
    int groupId = -1;
    int notchId = -1;
};

using PointMap = std::function<QPointF(QPointF)>;

QPointF Unmoved(QPointF p)
{
    return p;
}

// Across the grain line x = 90.
QPointF MirroredAcrossTheGrain(QPointF p)
{
    return {180.0 - p.x(), p.y()};
}

// The butt joint of the bottom edge (40,40)-(140,40) onto (180,40)-(180,90): the similarity
// that takes the first pair of points to the second.
QPointF JoinedOntoTheTarget(QPointF p)
{
    using Complex = std::complex<double>;
    const Complex from(40, 40), fromEnd(140, 40), to(180, 40), toEnd(180, 90);
    const Complex joined = to + (Complex(p.x(), p.y()) - from) * (toEnd - to) / (fromEnd - from);
    return {joined.real(), joined.imag()};
}

struct GestureCase
{
    const char *name;
    const char *view;
    // What the drawing holds besides the piece, stored before the gesture.
    std::function<void(PieceFixture &)> prepare;
    // The gesture and a check of what it was meant to do to the piece.
    std::function<void(PieceFixture &)> gesture;
    std::function<void(PieceFixture &)> check;
    PointMap expected;
};

void PlaceText(PieceFixture &f)
{
    f.host.activeView = f.view.get();
    f.host.activeDocument = &f.document;
    // The text's start, its direction, and the right button that opens the dialog.
    f.Send(ToolMessage::LButtonDown, f.Device(60, 70));
    f.Send(ToolMessage::LButtonDown, f.Device(110, 70));
    f.Send(ToolMessage::RButtonDown, f.Device(110, 70));
    auto *dialog = qobject_cast<CTextInputDlg *>(f.host.TextInputWindow().data());
    ASSERT_NE(dialog, nullptr);
    qobject_cast<QLineEdit *>(FindControl(dialog, 1045))->setText(QStringLiteral("袖"));
    dialog->OnOK();
}

void TextJoinedThePiece(PieceFixture &f)
{
    ASSERT_EQ(f.layer.GetTextApt().GetSize(), 1);
    const CZqText &text = f.layer.GetTextApt()[0];
    EXPECT_EQ(text.GetSameCpMark(), f.mark);
    EXPECT_TRUE(f.Lists(f.Piece().GetSameCpInfo().GetInText(), text.GetID(), ZQ_KIND_TEXT));
}

void PunchHole(PieceFixture &f)
{
    // Input mode B: the stored round hole at the click.
    qobject_cast<QRadioButton *>(FindControl(&f.bar, 1017))->setChecked(true);
    f.Click(70, 110);
}

void HoleJoinedThePiece(PieceFixture &f)
{
    ASSERT_EQ(f.layer.GetCircleApt().GetSize(), 1);
    const CZqCircle &hole = f.layer.GetCircleApt()[0];
    EXPECT_EQ(hole.GetSameCpMark(), f.mark);
    EXPECT_TRUE(f.Lists(f.Piece().GetSameCpInfo().GetDaKong(), hole.GetID(), ZQ_KIND_CIRCLE));
}

void NothingElse(PieceFixture &) {}

// A loose punch hole left of the grain line.
void AddLooseHole(PieceFixture &f)
{
    CZqCircle hole(CZqPoint(60, 60, 0), 3);
    hole.SetDaKongState(1);
    f.layer.AddCircle(hole);
    f.layer.DaoSaveTempFile();
}

// The loose hole mirrored as a copy across the grain line, into the piece.
void MirrorHoleCopy(PieceFixture &f)
{
    f.Select(f.layer.GetCircleApt()[0].GetID(), ZQ_KIND_CIRCLE);
    f.RightClick(-40, -40);
    f.PickGrainAsLine(Qt::ShiftModifier);
}

void CopyJoinedThePiece(PieceFixture &f)
{
    ASSERT_EQ(f.layer.GetCircleApt().GetSize(), 2);
    const CZqCircle &copy = f.layer.GetCircleApt()[1];
    EXPECT_NEAR(copy.GetCenterPt().x, 120.0, 1e-9);
    EXPECT_EQ(copy.GetSameCpMark(), f.mark);
    EXPECT_TRUE(f.Lists(f.Piece().GetSameCpInfo().GetDaKong(), copy.GetID(), ZQ_KIND_CIRCLE));
}

void MirrorPiece(PieceFixture &f)
{
    f.Select(f.groupId, ZQ_KIND_GROUP);
    f.RightClick(-40, -40);
    f.PickGrainAsLine(Qt::NoModifier);
}

// The piece's outline and seam allowance picked, then joined.
void JoinPiece(PieceFixture &f)
{
    for (int side : f.sides)
        f.layer.GetLInfoApt().append(GetInfoBy3Val(side, ZQ_KIND_CURVE, 0));
    f.layer.GetLInfoApt().append(GetInfoBy3Val(f.seamId, ZQ_KIND_CURVE, 0));
    f.RightClick(-40, -40);
    f.Click(40, 40);
    f.Click(140, 40);
    f.Click(180, 40);
    f.Click(180, 90);
}

// The notch followed its edge, now on x = 185, and still points into the piece.
void NotchPointsIntoThePiece(PieceFixture &f)
{
    const CZqCurve &notch = *f.layer.GetCurveByInfo(f.notchId, ZQ_KIND_CURVE, 0);
    ASSERT_EQ(notch.GetPtSize(), 3);
    EXPECT_NEAR(notch.GetPoint(0).x, 185.0, 1e-6);
    EXPECT_NEAR(notch.GetPoint(0).y, 65.0, 1e-6);
    EXPECT_NEAR(notch.GetPoint(1).x, 180.0, 1e-6);
    EXPECT_NEAR(notch.GetPoint(1).y, 65.0, 1e-6);
}

} // namespace

TEST(PieceOutlineGestures, ToolsLookingUpAPieceKeepItsOutlineCurvesAsDrawnOrAsTheyMoveThem)
{
    const GestureCase cases[] = {
        {"text placed in the piece", "CZqRYWenZiView", NothingElse, PlaceText, TextJoinedThePiece, Unmoved},
        {"punch hole in the piece", "CZqDaKongView", NothingElse, PunchHole, HoleJoinedThePiece, Unmoved},
        {"mirrored copy of a hole into the piece", "CZqEntityMirrorView", AddLooseHole, MirrorHoleCopy,
         CopyJoinedThePiece, Unmoved},
        {"mirror of the piece across its grain line", "CZqEntityMirrorView", NothingElse, MirrorPiece,
         NothingElse, MirroredAcrossTheGrain},
        {"butt joint of the piece", "CZqPingJieView", NothingElse, JoinPiece, NotchPointsIntoThePiece,
         JoinedOntoTheTarget},
    };
    for (const GestureCase &c : cases) {
        SCOPED_TRACE(c.name);
        PieceFixture f;
        f.host.background = 0xFFFFFF;
        c.prepare(f);
        f.Show(QString::fromLatin1(c.view), 500, 400);
        const QList<OutlineSide> before = f.Outline();
        const int step = f.layer.GetCurFileIndex();
        c.gesture(f);
        EXPECT_EQ(f.layer.GetCurFileIndex(), step + 1);
        c.check(f);
        const QList<OutlineSide> after = f.Outline();
        ASSERT_EQ(after.size(), before.size());
        for (int i = 0; i < before.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(after[i].id, before[i].id);
            EXPECT_EQ(after[i].index, before[i].index);
            ASSERT_EQ(after[i].points.size(), before[i].points.size());
            for (int k = 0; k < before[i].points.size(); ++k) {
                const QPointF want = c.expected(before[i].points[k]);
                EXPECT_NEAR(after[i].points[k].x(), want.x(), 1e-6) << "point " << k;
                EXPECT_NEAR(after[i].points[k].y(), want.y(), 1e-6) << "point " << k;
            }
        }
        EXPECT_EQ(f.host.lostEdits, QStringList());
    }
}

// A joint of the piece picked whole (its group) scales about the piece's own middle: its seam
// allowance, a member of the group, lands on the target edge.
TEST(PieceOutlineGestures, AJointOfAWholePieceTakesItsSeamAllowanceOntoTheTarget)
{
    PieceFixture f;
    f.Show(QStringLiteral("CZqPingJieView"), 500, 400);
    const int step = f.layer.GetCurFileIndex();
    f.Select(f.groupId, ZQ_KIND_GROUP);
    f.RightClick(-40, -40);
    f.Click(30, 30);
    f.Click(150, 30);
    f.Click(180, 40);
    f.Click(180, 100);
    EXPECT_EQ(f.layer.GetCurFileIndex(), step + 1);
    const CZqCurve &seam = *f.layer.GetCurveByInfo(f.seamId, ZQ_KIND_CURVE, 0);
    const QList<QPointF> expected{{180, 40}, {180, 100}, {120, 100}, {120, 40}, {180, 40}};
    ASSERT_EQ(seam.GetPtSize(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(seam.GetPoint(i).x, expected[i].x(), 1e-6) << i;
        EXPECT_NEAR(seam.GetPoint(i).y, expected[i].y(), 1e-6) << i;
    }
    EXPECT_EQ(f.host.lostEdits, QStringList());
}
