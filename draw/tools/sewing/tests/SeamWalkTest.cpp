// The seam walk through its view with the real engine: the fixed edge, the moving piece and
// its edge are picked, the piece is laid along the fixed edge and walked; Esc and the right
// button put it back; Alt+K in another tool view splits the lines across both pieces into
// their inner lines and puts the moving piece back where the record says.
#include "CZqZipSewTool.h"
#include "SewingFixture.h"
#include "ZipSewGeometry.h"

#include "kernel/CStorageFormat.h"
#include "kernel/CZqLayer.h"
#include "kernel/ZqConstants.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Every layer point is shifted by this much so that the walk stays inside the view.
constexpr double kWalkShift = 60.0;

QList<QPointF> Rounded(const CZqCurve &curve)
{
    QList<QPointF> points;
    for (const CZqPoint &p : curve.m_ptArray)
        points << QPointF(std::round((p.x - kWalkShift) * 1e4) / 1e4 + 0.0,
                          std::round((p.y - kWalkShift) * 1e4) / 1e4 + 0.0);
    return points;
}

struct WalkFixture : SewingFixture
{
    WalkFixture()
    {
        host.background = 0xFFFFFF;
        host.tools = &makers;
    }
    int Line(const QList<QPointF> &points)
    {
        QList<QPointF> shifted;
        for (const QPointF &p : points)
            shifted << p + QPointF(kWalkShift, kWalkShift);
        return AddLine(shifted);
    }
    void ClickAt(double x, double y) { Click(x + kWalkShift, y + kWalkShift); }
    void RightAt(double x, double y) { RightClick(x + kWalkShift, y + kWalkShift); }
    void BoxAt(double x0, double y0, double x1, double y1)
    {
        Box(x0 + kWalkShift, y0 + kWalkShift, x1 + kWalkShift, y1 + kWalkShift);
    }
    void DragAlong(const QList<QPointF> &path)
    {
        Send(ToolMessage::LButtonDown, Device(path.first().x() + kWalkShift, path.first().y() + kWalkShift));
        for (const QPointF &p : path.mid(1))
            Send(ToolMessage::MouseMove, Device(p.x() + kWalkShift, p.y() + kWalkShift), Qt::NoModifier,
                 Qt::LeftButton);
        Send(ToolMessage::LButtonUp, Device(path.last().x() + kWalkShift, path.last().y() + kWalkShift));
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyPress(view.get(), key, modifiers);
    }
    CZqZipSewTool &Engine() { return *dynamic_cast<CZqZipSewTool *>(view->GetZipSewTool()); }
    QList<QPointF> PointsOf(int id) { return Rounded(*Curve(id)); }
    // Fixed edge F and the moving edge G of the checks, G's piece box-selected and its edge
    // picked: the engine waits for the walk's first click.
    void PickEdges()
    {
        fixedEdge = Line({{0, 0}, {100, 0}, {100, 100}});
        movingEdge = Line({{200, 50}, {200, 350}});
        Show(QStringLiteral("CZqZipSewView"), 700, 500);
        ClickAt(10, 0);
        RightAt(400, 400);
        BoxAt(195, 45, 205, 355);
        RightAt(400, 400);
        ClickAt(200, 60);
        RightAt(400, 400);
    }
    CZqPoint Marker() { return Engine().GetMarker(); }

    MessageBoxRecorder boxes;
    int fixedEdge = -1, movingEdge = -1;
};

} // namespace

TEST(SeamWalk, TheMovingEdgeIsLaidAlongTheFixedOneAndFollowsTheDraggedMarker)
{
    WalkFixture fx;
    fx.PickEdges();
    ASSERT_EQ(fx.Engine().GetStage(), CZqZipSewTool::Walking);
    ASSERT_EQ(fx.Engine().FixedChain().size(), 1);
    ASSERT_EQ(fx.Engine().MovingChain().size(), 1);
    EXPECT_EQ(fx.Engine().FixedChain().first().dir, 1);
    EXPECT_EQ(fx.Engine().MovingChain().first().dir, 1);
    EXPECT_EQ(fx.view->OpMode().current, CZqZipSewTool::kOpMode);

    const int before = fx.layer.GetCurFileIndex();
    fx.ClickAt(30, 0);
    EXPECT_EQ(fx.PointsOf(fx.movingEdge), (QList<QPointF>{{0, 0}, {300, 0}}));
    EXPECT_NEAR(fx.Marker().x - kWalkShift, 30, 1e-9);
    EXPECT_NEAR(fx.Marker().y - kWalkShift, 0, 1e-9);
    EXPECT_EQ(fx.Engine().TrackLengthText(), QStringLiteral("3.00"));
    EXPECT_EQ(fx.layer.GetCurFileIndex(), before + 1);
    EXPECT_EQ(fx.layer.GetZsMarkPtApt().size(), 1);
    EXPECT_EQ(fx.Curve(fx.movingEdge)->GetZipSewState(), 1);

    fx.DragAlong({{30, 0}, {60, 0}, {100, 20}, {100, 40}});
    EXPECT_EQ(fx.PointsOf(fx.movingEdge), (QList<QPointF>{{100, -100}, {100, 200}}));
    EXPECT_NEAR(fx.Marker().x - kWalkShift, 100, 1e-9);
    EXPECT_NEAR(fx.Marker().y - kWalkShift, 40, 1e-9);
    EXPECT_EQ(fx.Engine().TrackLengthText(), QStringLiteral("14.00"));
    EXPECT_NEAR(fx.layer.GetZipSewInfo().GetTrackLen(), 140.0, 1e-9);
    EXPECT_EQ(fx.layer.GetZsBsApt().size(), 2);
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    fx.view->OnDraw();
    EXPECT_TRUE(fx.view->grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/seam-walk-marker.png")));

    // Undo waits while the piece walks; the moves store no steps of their own.
    EXPECT_EQ(fx.layer.GetReDoState(), CStorageFormat::kReDoBlocked);
    EXPECT_EQ(fx.layer.GetCurFileIndex(), before + 1);
    EXPECT_TRUE(fx.host.lostEdits.isEmpty()) << fx.host.lostEdits.join(QLatin1Char('\n')).toStdString();

    // Esc puts the piece back as it was; that drawing is the step a save writes.
    const int walked = fx.layer.GetCurFileIndex();
    fx.Key(Qt::Key_Escape);
    EXPECT_EQ(fx.PointsOf(fx.movingEdge), (QList<QPointF>{{200, 50}, {200, 350}}));
    EXPECT_EQ(fx.layer.GetCurFileIndex(), walked + 1);
    EXPECT_EQ(fx.layer.GetReDoState(), 0);
    EXPECT_TRUE(fx.layer.IsSnapshotCurrent());
    EXPECT_FALSE(fx.Engine().HasMarker());
    EXPECT_TRUE(fx.layer.GetZsMarkPtApt().isEmpty());
    EXPECT_TRUE(fx.layer.GetZsBsApt().isEmpty());
    EXPECT_EQ(fx.Curve(fx.movingEdge)->GetZipSewState(), 0);
    EXPECT_EQ(fx.Engine().GetStage(), CZqZipSewTool::FixedEdge);
    EXPECT_EQ(fx.view->OpMode().current, -1);
}

TEST(SeamWalk, TheRightButtonPutsThePieceBackWithAnUndoStep)
{
    WalkFixture fx;
    fx.PickEdges();
    fx.ClickAt(30, 0);
    fx.DragAlong({{30, 0}, {100, 40}});
    const int walked = fx.layer.GetCurFileIndex();
    fx.RightAt(400, 400);
    EXPECT_EQ(fx.PointsOf(fx.movingEdge), (QList<QPointF>{{200, 50}, {200, 350}}));
    EXPECT_EQ(fx.layer.GetCurFileIndex(), walked + 1);
    EXPECT_FALSE(fx.Engine().HasMarker());
}

TEST(SeamWalk, BracketKeysStepTheMarkerAndStopAtTheEndsOfTheFixedEdge)
{
    WalkFixture fx;
    fx.PickEdges();
    fx.ClickAt(30, 0);
    fx.DragAlong({{30, 0}, {100, 40}});
    // The step grows 0.05, 0.1, 1.0 and stays; shrinks 1.0, 0.1, 0.05 and stays.
    const struct
    {
        Qt::Key key;
        double step;
    } steps[] = {{Qt::Key_BracketLeft, 0.05}, {Qt::Key_BracketRight, 0.1}, {Qt::Key_BracketRight, 1.0},
                 {Qt::Key_BracketRight, 1.0}, {Qt::Key_BracketLeft, 0.1},  {Qt::Key_BracketLeft, 0.05}};
    for (const auto &s : steps) {
        fx.Key(s.key, Qt::AltModifier);
        EXPECT_NEAR(fx.Engine().GetStep(), s.step, 1e-12);
    }
    fx.Key(Qt::Key_BracketRight, Qt::AltModifier);
    fx.Key(Qt::Key_BracketRight, Qt::AltModifier);
    ASSERT_NEAR(fx.Engine().GetStep(), 1.0, 1e-12);
    fx.Key(Qt::Key_BracketRight);
    EXPECT_NEAR(fx.Marker().y - kWalkShift, 41, 1e-9);
    EXPECT_NEAR(fx.Engine().GetTrackLength(), 141, 1e-9);
    EXPECT_EQ(fx.PointsOf(fx.movingEdge), (QList<QPointF>{{100, -100}, {100, 200}}));
    for (int i = 0; i < 70; ++i)
        fx.Key(Qt::Key_BracketRight);
    EXPECT_NEAR(fx.Marker().x - kWalkShift, 100, 1e-9);
    EXPECT_NEAR(fx.Marker().y - kWalkShift, 100, 1e-9);
    // Back across the corner into the first curve: the remaining length goes on there.
    for (int i = 0; i < 105; ++i)
        fx.Key(Qt::Key_BracketLeft);
    EXPECT_NEAR(fx.Marker().x - kWalkShift, 95, 1e-9);
    EXPECT_NEAR(fx.Marker().y - kWalkShift, 0, 1e-9);
    EXPECT_NEAR(fx.Engine().GetTrackLength(), 95, 1e-9);
}

TEST(SeamWalk, ABoxThatTakesTwoElementsAtTheFixedEdgeResetsWithAMessage)
{
    WalkFixture fx;
    fx.Line({{0, 0}, {100, 0}});
    fx.Line({{0, 10}, {100, 10}});
    fx.Show(QStringLiteral("CZqZipSewView"), 700, 500);
    fx.BoxAt(-5, -5, 105, 15);
    EXPECT_EQ(fx.boxes.boxes().size(), 1);
    EXPECT_TRUE(fx.Engine().FixedChain().isEmpty());
    EXPECT_EQ(fx.Engine().GetStage(), CZqZipSewTool::FixedEdge);
    // A box of one element adds it to the fixed chain.
    fx.BoxAt(-5, -5, 105, 3);
    EXPECT_EQ(fx.Engine().FixedChain().size(), 1);
    EXPECT_EQ(fx.boxes.boxes().size(), 1);
}

TEST(SeamWalkGeometry, PlacementTurnsTheMovingTangentAlongTheFixedOne)
{
    using namespace ZipSewGeometry;
    // The degrees of a radian as the walk counts them (57.295780490442965) make 90 a little more.
    EXPECT_NEAR(PlacementAngle(0.0, 1e20), -90.0, 1e-5);
    EXPECT_NEAR(PlacementAngle(1e20, 0.0), 90.0, 1e-5);
    EXPECT_NEAR(PlacementAngle(1e20, 1e20), 0.0, 1e-9);
    const auto seam = [](double x1, double y1, double x2, double y2, int dir) {
        StruSeamPoint s;
        s.pt = CZqPoint(0, 0, 0);
        s.pt1 = CZqPoint(x1, y1, 0);
        s.pt2 = CZqPoint(x2, y2, 0);
        s.dir = dir;
        return s;
    };
    const struct
    {
        StruSeamPoint fixed, moving;
        double angle, expected;
    } cases[] = {
        // At (100, 40) in the walk: u = (0,-2), w = (-2,0) turned by 90 = (0,-2); no turn added.
        {seam(100, 39, 100, 41, 1), seam(139, 0, 141, 0, 1), 90.0, 90.0},
        // Opposite tangents while both edges walk alike: half a turn more.
        {seam(100, 39, 100, 41, 1), seam(141, 0, 139, 0, 1), 90.0, 270.0},
        // Edges walked in opposite directions: agreeing tangents get half a turn.
        {seam(100, 39, 100, 41, 1), seam(139, 0, 141, 0, 0), 90.0, 270.0},
        {seam(100, 39, 100, 41, 0), seam(141, 0, 139, 0, 1), 90.0, 90.0},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(AlignTangent(c.angle, c.fixed, c.moving), c.expected, 1e-9);
}

TEST(SeamWalkGeometry, LengthsAlongTheChains)
{
    using namespace ZipSewGeometry;
    const QList<StruZipChainEntry> chain{{{}, 100.0, 1}, {{}, 50.0, 0}};
    const struct
    {
        double length;
        int entry;
        double position;
    } cases[] = {{0.0, 0, 0.0},    {30.0, 0, 30.0},  {100.0, 0, 100.0},
                 {120.0, 1, 20.0}, {150.0, 1, 50.0}, {150.5, -1, -1.0}};
    for (const auto &c : cases) {
        double position = -1.0;
        EXPECT_EQ(MovingEntryAt(chain, c.length, &position), c.entry) << c.length;
        EXPECT_NEAR(position, c.position, 1e-12) << c.length;
    }
    EXPECT_DOUBLE_EQ(ChainLengthBefore(chain, 1), 100.0);

    // The walked length on a reversed polyline counts from its last point.
    CZqCurve polyline(1, 0, 1.0, 0);
    for (const QPointF &p : QList<QPointF>{{0, 0}, {100, 0}, {100, 100}})
        polyline.m_ptArray.append(CZqPoint(p.x(), p.y(), 0));
    double position = 0.0;
    EXPECT_NEAR(TrackLength(polyline, {{}, 200.0, 0}, 10.0, CZqPoint(100, 40, 0), &position), 70.0, 1e-9);
    EXPECT_NEAR(position, 140.0, 1e-9);
    EXPECT_GE(TrackLength(polyline, {{}, 200.0, 1}, 0.0, CZqPoint(50, 50, 0), &position), ZqConst::kNoPoint);
}

namespace {

// A square cut piece: four net edges listed as its outline (the right and the left one from
// the top down) and its grain line (x+50, y+20)-(x+50, y+80), a member of its group.
struct SquarePiece
{
    int mark = -1;
    int group = -1;
    int right = -1;
    int left = -1;
    int grain = -1;
};

SquarePiece AddSquarePiece(WalkFixture &fx, double x, double y)
{
    SquarePiece piece;
    piece.mark = ++fx.layer.GetCounters().sameCpMark;
    CQoGroup group;
    const QList<QList<QPointF>> edges{{{x, y}, {x + 100, y}},
                                      {{x + 100, y}, {x + 100, y + 100}},
                                      {{x + 100, y + 100}, {x, y + 100}},
                                      {{x, y}, {x, y + 100}}};
    QList<int> ids;
    for (const QList<QPointF> &edge : edges) {
        const int id = fx.Line(edge);
        CZqCurve *curve = fx.Curve(id);
        curve->SetSameCpMark(piece.mark);
        curve->SetLineMode(ZQ_LM_JB, 1);
        group.GetSameCpInfo().AddJbInfo(GetInfoBy3Val(id, ZQ_KIND_CURVE, 0));
        ids << id;
    }
    piece.right = ids[1];
    piece.left = ids[3];
    piece.grain = fx.Line({{x + 50, y + 20}, {x + 50, y + 80}});
    fx.Curve(piece.grain)->SetSameCpMark(piece.mark);
    group.AddObject(GetInfoBy3Val(piece.grain, ZQ_KIND_CURVE, ZQ_ROLE_GRAIN_LINE));
    fx.layer.GetBuWenLInfoApt().Add(GetInfoBy3Val(piece.grain, ZQ_KIND_CURVE, ZQ_ROLE_GRAIN_LINE));
    group.SetSameCpMark(piece.mark);
    piece.group = fx.layer.AddGroup(group);
    fx.layer.DaoSaveTempFile();
    return piece;
}

} // namespace

TEST(SeamWalk, AltKInAnotherToolViewSplitsTheLinesAcrossBothPiecesAndPutsTheMovingPieceBack)
{
    WalkFixture fx;
    const SquarePiece a = AddSquarePiece(fx, 0, 0);
    const SquarePiece b = AddSquarePiece(fx, 300, 0);
    fx.Show(QStringLiteral("CZqZipSewView"), 700, 500);
    fx.ClickAt(100, 5);
    fx.RightAt(450, 400);
    fx.BoxAt(295, -5, 405, 105);
    fx.RightAt(450, 400);
    fx.ClickAt(300, 5);
    fx.RightAt(450, 400);
    ASSERT_EQ(fx.Engine().GetStage(), CZqZipSewTool::Walking);
    fx.ClickAt(100, 0);
    EXPECT_EQ(fx.PointsOf(b.left), (QList<QPointF>{{100, 0}, {100, 100}}));
    EXPECT_EQ(fx.PointsOf(b.grain), (QList<QPointF>{{150, 20}, {150, 80}}));
    const CZipSewInfo record = fx.layer.GetZipSewInfo();
    EXPECT_EQ(record.GetZSFlag(), 1);
    EXPECT_EQ(record.GetFixMark(), a.mark);
    EXPECT_EQ(record.GetMovMark(), b.mark);
    EXPECT_NEAR(record.GetPtMov().x, -300.0, 1e-9);
    EXPECT_NEAR(record.GetOriCpAng(), 90.0, 1e-9);

    // A line across both pieces, drawn with another tool; Alt+K there.
    const int across = fx.Line({{50, 50}, {150, 50}});
    fx.Curve(across)->SetLineMode(1, 1);
    fx.layer.DaoSaveTempFile();
    fx.Show(QStringLiteral("CZqJiMingXianView"), 700, 500);
    const int before = fx.layer.GetCurFileIndex();
    const QByteArray beforeBytes = fx.Bytes();
    fx.Key(Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(fx.Curve(across), nullptr);
    EXPECT_EQ(fx.PointsOf(b.left), (QList<QPointF>{{300, 0}, {300, 100}}));
    EXPECT_EQ(fx.PointsOf(b.grain), (QList<QPointF>{{350, 20}, {350, 80}}));
    QList<QList<QPointF>> innerA, innerB;
    for (int i = 0; i < fx.layer.GetCurveApt().GetSize(); ++i) {
        const CZqCurve &c = fx.layer.GetCurveApt()[i];
        if (!(c.GetLineMode() & ZQ_LM_INNER_LINE))
            continue;
        (c.GetSameCpMark() == a.mark ? innerA : innerB) << Rounded(c);
    }
    EXPECT_EQ(innerA, (QList<QList<QPointF>>{{{50, 50}, {100, 50}}}));
    EXPECT_EQ(innerB, (QList<QList<QPointF>>{{{300, 50}, {350, 50}}}));
    EXPECT_EQ(fx.layer.GetZipSewInfo().GetZSFlag(), 0);
    EXPECT_TRUE(fx.layer.GetZsMarkPtApt().isEmpty());
    EXPECT_EQ(fx.Curve(b.left)->GetZipSewState(), 0);
    EXPECT_EQ(fx.layer.GetCurFileIndex(), before + 1);
    EXPECT_TRUE(fx.view->OnViewCommand(SewingFixture::kUndo));
    EXPECT_EQ(fx.Bytes(), beforeBytes);

    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    fx.view->OnDraw();
    EXPECT_TRUE(
        fx.view->grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/seam-walk-joined-after-undo.png")));
}

TEST(SeamWalk, AltKWithoutARecordedWalkOnlyStoresASnapshot)
{
    WalkFixture fx;
    const int line = fx.Line({{0, 0}, {50, 0}});
    fx.Show(QStringLiteral("CZqJiMingXianView"), 400, 300);
    const int before = fx.layer.GetCurFileIndex();
    fx.Key(Qt::Key_K, Qt::AltModifier);
    EXPECT_NE(fx.Curve(line), nullptr);
    EXPECT_LE(fx.layer.GetCurFileIndex(), before + 1);
}
