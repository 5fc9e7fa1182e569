// The element room through its view: placing the pending picture, picking, moving, resizing and
// turning placed pictures, deleting and restacking the selected one, and tracing or restoring
// its picture; each edit one undo step. The pure steps against fixed values.
#include "CZqElementRoomTool.h"
#include "ElementRoomGeometry.h"

#include "LineToolsFixture.h"

#include "CZqElementRoomView.h"
#include "draw/dialogs/tests/AnsweringMenu.h"
#include "draw/tools/edit/PicturePixels.h"
#include "kernel/CZqLayer.h"

#include <QDir>

#include <opencv2/core.hpp>

#include <cmath>

#include <gtest/gtest.h>

namespace {

QByteArray Png(int width, int height, QColor colour = Qt::red)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(colour);
    return EncodePng(picture);
}

DaoElementRegion Placed(const QRectF &bounds, const QString &name)
{
    DaoElementRegion element;
    element.bounds.SetStartPt(CZqPoint(bounds.left(), bounds.top(), 0));
    element.bounds.SetEndPt(CZqPoint(bounds.right(), bounds.bottom(), 0));
    element.picture = Png(40, 40);
    element.texts[0] = name;
    return element;
}

QRectF Bounds(const DaoElementRegion &element)
{
    const CZqPoint a = element.bounds.GetStartPt(), b = element.bounds.GetEndPt();
    return QRectF(QPointF(a.x, a.y), QPointF(b.x, b.y));
}

struct RoomFixture : FamilyFixture
{
    explicit RoomFixture(const QList<QRectF> &pictures = {}) : FamilyFixture(false, LineAndFrameworkTools())
    {
        for (int i = 0; i < pictures.size(); ++i)
            layer.AddDaoElement(Placed(pictures[i], QString::number(i)));
        layer.DaoTempFileSave(1, 0, QString());
        view = &ShowAs<CZqElementRoomView>(QStringLiteral("CZqElementRoomView"));
        tool = view->MemberAs<CZqElementRoomTool>(QStringLiteral("E"));
        step = layer.GetCurFileIndex();
    }
    void Click(double x, double y)
    {
        Send(ToolMessage::LButtonDown, Device(x, y));
        Send(ToolMessage::LButtonUp, Device(x, y));
    }
    // Press, moves through the points (layer units), release at the last.
    void Drag(const QList<QPointF> &points)
    {
        Send(ToolMessage::LButtonDown, Device(points.first().x(), points.first().y()));
        for (const QPointF &p : points.mid(1))
            Send(ToolMessage::MouseMove, Device(p.x(), p.y()), Qt::NoModifier, Qt::LeftButton);
        Send(ToolMessage::LButtonUp, Device(points.last().x(), points.last().y()));
    }
    QRectF Picture(int i) { return Bounds(layer.GetElementRegionApt()[i]); }
    int Steps() const { return layer.GetCurFileIndex() - step; }
    QString Order()
    {
        QString order;
        for (const DaoElementRegion &element : layer.GetElementRegionApt())
            order += element.texts[0];
        return order;
    }

    CZqElementRoomView *view = nullptr;
    CZqElementRoomTool *tool = nullptr;
    int step = 0;
    AnsweringMenu menu;
};

} // namespace

TEST(ElementRoomTool, AClickPlacesThePendingPictureFittedToTheBoxAsOneStep)
{
    const struct
    {
        const char *name;
        QByteArray picture;
        QRectF placed;
    } cases[] = {
        {"wide", Png(400, 200), QRectF(0, 25, 100, 50)},
        {"tall", Png(200, 400), QRectF(25, 0, 50, 100)},
        {"none", QByteArray(), QRectF()},
        {"undecodable", QByteArray("not a picture"), QRectF()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RoomFixture fx;
        fx.layer.SetDefaultElementBox(QSize(100, 100));
        fx.layer.SetElementReferenceRect(QRectF(0, 0, 30, 40));
        DaoElementRegion pending;
        pending.picture = c.picture;
        pending.texts = {"rose", "", "", "t3", "t4", "t5"};
        fx.layer.GetPendingElement() = pending;
        ASSERT_EQ(fx.tool->IsPlacing(), 1);
        fx.Send(ToolMessage::MouseMove, fx.Device(30, 30));
        EXPECT_DOUBLE_EQ(fx.layer.GetElementPreviewPoint().x, 30.0);
        fx.Click(50, 50);
        if (c.placed.isNull()) {
            EXPECT_EQ(fx.layer.GetElementRegionApt().size(), 0);
            EXPECT_EQ(fx.tool->IsPlacing(), 1);
            EXPECT_EQ(fx.Steps(), 0);
            continue;
        }
        ASSERT_EQ(fx.layer.GetElementRegionApt().size(), 1);
        EXPECT_EQ(fx.Picture(0), c.placed);
        const DaoElementRegion &placed = fx.layer.GetElementRegionApt()[0];
        EXPECT_EQ(placed.picture, c.picture);
        EXPECT_EQ(placed.angle, 0.0f);
        EXPECT_EQ(QStringList(placed.texts.begin(), placed.texts.end()),
                  (QStringList{"rose", "30.000000", "40.000000", "t3", "t4", "t5"}));
        EXPECT_EQ(fx.tool->IsPlacing(), 0);
        EXPECT_TRUE(fx.layer.GetElementPreviewPoint().IsInfPt());
        EXPECT_EQ(fx.Steps(), 1);
        EXPECT_TRUE(fx.layer.IsSnapshotCurrent());
    }
}

TEST(ElementRoomGeometry, HandlesResizeStepsAndTheTurnFollowTheFrame)
{
    using namespace ElementRoom;
    const QRectF frame(0, 0, 100, 50);
    const auto handles = HandleRects(frame);
    EXPECT_EQ(handles[Turn].topLeft(), QPointF(47, -50));
    EXPECT_EQ(handles[BottomRight], QRectF(97, 47, 6, 6));
    EXPECT_EQ(handles[MiddleLeft], QRectF(-3, 22, 6, 6));
    const struct
    {
        Handle handle;
        QPointF pointer;
        QRectF resized;
    } steps[] = {
        {MiddleRight, {150, 25}, QRectF(0, 0, 150, 50)},   {BottomRight, {200, 60}, QRectF(0, 0, 200, 100)},
        {BottomRight, {110, 150}, QRectF(0, 0, 300, 150)}, {TopMiddle, {50, -10}, QRectF(0, -10, 100, 60)},
        {MiddleLeft, {-20, 25}, QRectF(-20, 0, 120, 50)},  {TopLeft, {-100, -5}, QRectF(-100, -50, 200, 100)},
    };
    for (const auto &s : steps)
        EXPECT_EQ(ResizeStep(s.handle, frame, frame, s.pointer), s.resized) << int(s.handle);
    EXPECT_NEAR(TurnStep(frame, {50, -47}, {150, 25}), M_PI / 2, 1e-9);
    EXPECT_NEAR(TurnStep(frame, {50, -47}, {-50, 25}), -M_PI / 2, 1e-9);
    // A turned frame is hit where it lies turned: a quarter turn puts the top middle at the right.
    EXPECT_EQ(HitTestHandles({75, 25 - 50 + 25}, frame, M_PI / 2), NoHandle);
    EXPECT_EQ(HitTestHandles({75, 25}, frame, M_PI / 2), TopMiddle);
}

TEST(ElementRoomTool, APressInsideTheSelectedPictureMovesItElsewhereItPicks)
{
    RoomFixture fx({QRectF(0, 0, 100, 100), QRectF(50, 50, 100, 100)});
    fx.tool->SetPlacing(0);
    fx.Click(120, 120);
    ASSERT_EQ(fx.tool->SelectedIndex(), 1);
    EXPECT_EQ(fx.Steps(), 0);
    fx.Drag({{60, 60}, {65, 62}, {70, 70}});
    EXPECT_EQ(fx.Picture(1), QRectF(60, 60, 100, 100));
    EXPECT_EQ(fx.Picture(0), QRectF(0, 0, 100, 100));
    EXPECT_EQ(fx.Steps(), 1);
    // Steps under one unit drop their fraction: no move and no step.
    fx.Drag({{80, 80}, {80.5, 80.5}, {81, 81}, {81.5, 81.5}});
    EXPECT_EQ(fx.Picture(1), QRectF(60, 60, 100, 100));
    EXPECT_EQ(fx.Steps(), 1);
    fx.Click(20, 20);
    EXPECT_EQ(fx.tool->SelectedIndex(), 0);
    EXPECT_EQ(fx.Steps(), 1);
}

TEST(ElementRoomTool, HandleDragsResizeAndTurnAsOneStepEach)
{
    RoomFixture fx({QRectF(0, 0, 100, 50)});
    fx.tool->SetPlacing(0);
    fx.Click(50, 25);
    ASSERT_EQ(fx.tool->IsSelected(), 1);
    fx.Drag({{100, 25}, {150, 25}});
    EXPECT_EQ(fx.Picture(0), QRectF(0, 0, 150, 50));
    EXPECT_EQ(fx.Steps(), 1);
    fx.Drag({{150, 50}, {300, 60}});
    EXPECT_EQ(fx.Picture(0), QRectF(0, 0, 300, 100));
    EXPECT_EQ(fx.Steps(), 2);
    fx.Drag({{150, -50}, {400, 50}});
    EXPECT_NEAR(fx.layer.GetElementRegionApt()[0].angle, M_PI / 2, 1e-6);
    EXPECT_EQ(fx.Picture(0), QRectF(0, 0, 300, 100));
    EXPECT_EQ(fx.Steps(), 3);
    fx.view->EditUndo();
    EXPECT_EQ(fx.layer.GetElementRegionApt()[0].angle, 0.0f);
}

TEST(ElementRoomTool, DeleteRemovesOnePictureSelectsNoneAndUndoBringsItBack)
{
    RoomFixture fx({QRectF(0, 0, 10, 10), QRectF(20, 0, 10, 10), QRectF(40, 0, 10, 10)});
    fx.tool->SetPlacing(0);
    fx.Click(25, 5);
    ASSERT_EQ(fx.tool->SelectedIndex(), 1);
    QTest::keyPress(fx.view, Qt::Key_Delete);
    EXPECT_EQ(fx.Order(), QStringLiteral("02"));
    EXPECT_EQ(fx.tool->SelectedIndex(), -1);
    EXPECT_EQ(fx.tool->IsSelected(), 0);
    EXPECT_EQ(fx.Steps(), 1);
    fx.Send(ToolMessage::RButtonDown, fx.Device(25, 5));
    EXPECT_TRUE(fx.menu.shown.isEmpty());
    QTest::keyPress(fx.view, Qt::Key_Backspace);
    EXPECT_EQ(fx.Order(), QStringLiteral("02"));
    fx.view->EditUndo();
    EXPECT_EQ(fx.Order(), QStringLiteral("012"));
}

TEST(ElementRoomTool, TheMenuRestacksTheSelectedPictureAsOneStepWhenItMoves)
{
    const struct
    {
        double pick;
        int command;
        const char *order;
    } cases[] = {
        {45, 32979, "201"}, {5, 32980, "120"}, {25, 32981, "102"},
        {25, 32982, "021"}, {5, 32981, "012"}, {45, 32982, "012"},
    };
    for (const auto &c : cases) {
        RoomFixture fx({QRectF(0, 0, 10, 10), QRectF(20, 0, 10, 10), QRectF(40, 0, 10, 10)});
        fx.tool->SetPlacing(0);
        fx.Click(c.pick, 5);
        fx.menu.answer = c.command;
        fx.Send(ToolMessage::RButtonDown, fx.Device(c.pick, 5));
        ASSERT_EQ(fx.menu.shown.size(), 1) << c.command;
        EXPECT_EQ(fx.Order(), QLatin1String(c.order)) << c.command;
        EXPECT_EQ(fx.Steps(), QLatin1String(c.order) == QLatin1String("012") ? 0 : 1) << c.command;
    }
}

TEST(ElementRoomGeometry, ThinningTracingAndThinningOut)
{
    using namespace ElementRoom;
    QList<QPoint> chain;
    for (int i = 0; i < 20; ++i)
        chain << QPoint(i, 0);
    QList<int> kept;
    for (const QPoint &p : ThinOutPoints(chain))
        kept << p.x();
    EXPECT_EQ(kept, (QList<int>{0, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18, 19}));
    EXPECT_EQ(ThinningLimit(500, 400), 20);
    EXPECT_EQ(ThinningLimit(199, 400), 4);

    // A bar three pixels thick thins to one line; its pixels trace as one chain.
    cv::Mat bar = cv::Mat::zeros(7, 12, CV_8UC1);
    bar(cv::Rect(1, 2, 10, 3)).setTo(1);
    ThinImage(bar, 8);
    EXPECT_EQ(cv::countNonZero(bar.row(3)), cv::countNonZero(bar));
    EXPECT_GE(cv::countNonZero(bar), 6);

    // An L traced from its first pixel: down the stem, then along the foot.
    cv::Mat ell = cv::Mat::zeros(4, 4, CV_8UC1);
    for (const QPoint &p :
         {QPoint(0, 0), QPoint(0, 1), QPoint(0, 2), QPoint(1, 2), QPoint(2, 2), QPoint(3, 0)})
        ell.at<uchar>(p.y(), p.x()) = 255;
    const QList<QList<QPoint>> chains = TraceCurves(ell);
    ASSERT_EQ(chains.size(), 2);
    EXPECT_EQ(chains[0], (QList<QPoint>{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}));
    EXPECT_EQ(chains[1], (QList<QPoint>{{3, 0}}));
    EXPECT_EQ(cv::countNonZero(ell), 0);
}

namespace {

struct ProgramHome
{
    ProgramHome() : previous(qgetenv("QELVO_HOME")) { qputenv("QELVO_HOME", home.path().toUtf8()); }
    ~ProgramHome() { qputenv("QELVO_HOME", previous); }
    QTemporaryDir home;
    QByteArray previous;
};

} // namespace

TEST(ElementRoomTool, TheOutlineAndSkeletonTraceTheSelectedPictureIntoCurves)
{
    ProgramHome home;
    QImage picture(250, 100, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter(&picture).fillRect(QRect(50, 25, 150, 50), Qt::black);
    for (const int command : {33068, 33131}) {
        RoomFixture fx({QRectF(0, 0, 10, 10)});
        fx.layer.GetElementRegionApt()[0].picture = EncodePng(picture);
        fx.tool->SetPlacing(0);
        fx.Click(5, 5);
        fx.menu.answer = command;
        fx.Send(ToolMessage::RButtonDown, fx.Device(5, 5));
        const int width = command == 33068 ? 500 : 200;
        ASSERT_GT(fx.layer.GetCurveApt().GetSize(), 0) << command;
        double maxX = 0, maxY = 0;
        for (int i = 0; i < fx.layer.GetCurveApt().GetSize(); ++i) {
            for (const CZqPoint &p : fx.layer.GetCurveApt()[i].m_ptArray) {
                maxX = std::max(maxX, p.x);
                maxY = std::max(maxY, p.y);
            }
        }
        // On the working picture's grid: the dark block spans x 1/5..4/5, y 1/4..3/4.
        EXPECT_GT(maxX, width * 0.7) << command;
        EXPECT_LT(maxX, width * 0.85) << command;
        EXPECT_LT(maxY, width * 0.4 * 0.8) << command;
        EXPECT_EQ(fx.Steps(), 1) << command;
        EXPECT_TRUE(QFile::exists(home.home.filePath(QStringLiteral("stylewiseElementFile/canny.jpg"))));
    }
}

TEST(ElementRoomTool, RestoreMakesTransparentPixelsOpaqueAsOneStep)
{
    QImage clear(4, 4, QImage::Format_ARGB32);
    clear.fill(qRgba(10, 20, 30, 255));
    clear.setPixel(1, 1, qRgba(0, 0, 0, 0));
    QImage solid(4, 4, QImage::Format_RGB32);
    solid.fill(Qt::green);
    const struct
    {
        const char *name;
        QImage picture;
        int steps;
    } cases[] = {{"transparent pixel", clear, 1}, {"no alpha", solid, 0}};
    for (const auto &c : cases) {
        RoomFixture fx({QRectF(0, 0, 10, 10)});
        fx.layer.GetElementRegionApt()[0].picture = EncodePng(c.picture);
        const QByteArray before = fx.layer.GetElementRegionApt()[0].picture;
        fx.tool->SetPlacing(0);
        fx.Click(5, 5);
        fx.menu.answer = 33189;
        fx.Send(ToolMessage::RButtonDown, fx.Device(5, 5));
        EXPECT_EQ(fx.Steps(), c.steps) << c.name;
        const QImage after = QImage::fromData(fx.layer.GetElementRegionApt()[0].picture);
        if (c.steps) {
            EXPECT_EQ(qAlpha(after.pixel(1, 1)), 255) << c.name;
        } else {
            EXPECT_EQ(fx.layer.GetElementRegionApt()[0].picture, before) << c.name;
        }
    }
}

TEST(ElementRoomTool, PictureOfATurnedSelectedElement)
{
    RoomFixture fx({QRectF(60, 70, 60, 40)});
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(QColor(70, 130, 180));
    QPainter(&picture).fillRect(QRect(0, 0, 30, 20), QColor(240, 200, 40));
    DaoElementRegion &element = fx.layer.GetElementRegionApt()[0];
    element.picture = EncodePng(picture);
    element.aux.Reset();
    element.angle = float(M_PI / 6);
    fx.tool->SetPlacing(0);
    fx.Click(90, 90);
    ASSERT_EQ(fx.tool->IsSelected(), 1);
    fx.view->OnDraw();
    QTest::qWait(60);
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    EXPECT_TRUE(fx.view->grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-element-room-turned.png")));
}

// The steps of a move drag show the picture's frame following the pointer over a drawing they
// leave as it is: none draws the layer again, and the drop is one step.
TEST(ElementRoomTool, TheStepsOfAMoveDrawTheFrameAloneAndTheDropIsOneStep)
{
    RoomFixture fx({QRectF(0, 0, 100, 100)});
    fx.tool->SetPlacing(0);
    fx.Click(50, 50);
    ASSERT_EQ(fx.tool->SelectedIndex(), 0);
    fx.Send(ToolMessage::LButtonDown, fx.Device(50, 50));
    fx.view->RefreshView();
    const int fullDraws = fx.view->FullDrawCount();
    for (double x : {55.0, 61.0, 70.0})
        fx.Send(ToolMessage::MouseMove, fx.Device(x, 50), Qt::NoModifier, Qt::LeftButton);
    EXPECT_EQ(fx.view->FullDrawCount(), fullDraws);
    fx.Send(ToolMessage::LButtonUp, fx.Device(70, 50));
    EXPECT_EQ(fx.Picture(0), QRectF(20, 0, 100, 100));
    EXPECT_EQ(fx.Steps(), 1);
}
