#include "ViewTestSupport.h"

#include "CQoNavigatorWindow.h"
#include "LocalCurveEdit.h"
#include "NavigatorMapping.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QMutexLocker>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlue = 0xFF0000FF;

// Pixels of the picture within the view's client area that are not the background.
QList<QPoint> DrawnPixels(const QImage &picture, QSize client, QRgb background)
{
    QList<QPoint> drawn;
    for (int y = 0; y < client.height(); ++y)
        for (int x = 0; x < client.width(); ++x)
            if (picture.pixel(x, y) != background)
                drawn << QPoint(x, y);
    return drawn;
}

// Draws the view's rubber curve while drawRubber is set.
struct OverlayView : SelectTestView
{
    using SelectTestView::SelectTestView;
    bool drawRubber = true;
    void DrawToolOverlay(QPainter *painter) override
    {
        if (drawRubber)
            m_RubberCurve.Draw(painter, 1.0, ZQRECT{});
        SelectTestView::DrawToolOverlay(painter);
    }
};

// A view whose tool, like a drag, refreshes after the view's snap on each mouse move while
// toolRefreshes is set, and which counts the overlay's draws. With snapsAgain the view snaps
// once more after the tool, as a tool view's steps do (snap, tool, base view).
struct DragStepView : CQoBaseView
{
    using CQoBaseView::CQoBaseView;
    bool toolRefreshes = false;
    bool snapsAgain = false;
    int overlayDraws = 0;
    void DrawToolOverlay(QPainter *painter) override
    {
        ++overlayDraws;
        CQoBaseView::DrawToolOverlay(painter);
    }
    void OnMouseMove(unsigned flags, QPoint point) override
    {
        CQoBaseView::OnMouseMove(flags, point);
        if (toolRefreshes)
            RefreshView();
        if (snapsAgain)
            CQoBaseView::OnMouseMove(flags, point);
    }
};

} // namespace

TEST(ViewMapping, ConversionsRoundTripAndRound)
{
    CViewMapping mapping;
    mapping.SetWindowExt(1000, 1000);
    mapping.SetViewportExt(2500, 2500);
    mapping.SetWindowOrg(-40, 15);
    mapping.SetViewportOrg(7, -3);
    const QPointF points[] = {{0, 0}, {12.25, -3.5}, {1e5, 2e4}, {-0.7, 2.5}};
    for (const QPointF &p : points) {
        double x = p.x(), y = p.y();
        mapping.LayerToDevice(x, y);
        mapping.DeviceToLayer(x, y);
        EXPECT_NEAR(x, p.x(), 1e-9);
        EXPECT_NEAR(y, p.y(), 1e-9);
    }
    double x = 10.0, y = 20.0;
    mapping.LayerToDevice(x, y);
    EXPECT_DOUBLE_EQ(x, (10.0 + 40.0) * 2.5 + 7.0);
    EXPECT_DOUBLE_EQ(y, (20.0 - 15.0) * 2.5 - 3.0);
    EXPECT_DOUBLE_EQ(mapping.DeviceToLayerLength(5.0), 2.0);
    const QPointF mapped = mapping.LayerToDeviceTransform().map(QPointF(10.0, 20.0));
    EXPECT_DOUBLE_EQ(mapped.x(), x);
    EXPECT_DOUBLE_EQ(mapped.y(), y);

    mapping.Swap();
    EXPECT_EQ(mapping.GetViewportExt(), QSize(1000, 1000));
    EXPECT_EQ(mapping.GetWindowOrg(), QPoint(0, 0));

    const struct
    {
        double x, y;
        QPoint rounded;
    } rounding[] = {{10.4, 10.6, {10, 11}}, {-0.7, 2.5, {0, 3}}, {-1.6, -0.4, {-1, 0}}};
    for (const auto &r : rounding)
        EXPECT_EQ(QPoint(RoundHalfUp(r.x), RoundHalfUp(r.y)), r.rounded) << r.x << "," << r.y;
}

TEST(ViewMapping, NavigatorFitsTheLayer)
{
    // Expected values from python3 (the formula of the navigator mapping, int() for the casts).
    const struct
    {
        QSize client;
        QSize windowExt;
        QPoint windowOrg;
        QSize viewportExt;
    } cases[] = {{{204, 104}, {1000, 500}, {-5, -5}, {200, 100}},
                 {{300, 204}, {1000, 676}, {-3, -91}, {296, 200}}};
    for (const auto &c : cases) {
        const CViewMapping m = NavigatorMapping(c.client, CZqPoint(0, 0, 0), CZqPoint(1000, 500, 0));
        EXPECT_EQ(m.GetWindowExt(), c.windowExt);
        EXPECT_EQ(m.GetWindowOrg(), c.windowOrg);
        EXPECT_EQ(m.GetViewportExt(), c.viewportExt);
        EXPECT_EQ(m.GetViewportOrg(), QPoint(0, 0));
    }
    const CViewMapping empty = NavigatorMapping({204, 104}, CZqPoint(), CZqPoint());
    EXPECT_EQ(empty.GetWindowExt(), QSize(1, 1));
    EXPECT_EQ(empty.GetViewportExt(), QSize(1, 1));
    EXPECT_EQ(empty.GetWindowOrg(), QPoint(0, 0));
    EXPECT_EQ(NavigatorMapping({3, 3}, CZqPoint(0, 0, 0), CZqPoint(10, 10, 0)).GetWindowExt(), QSize(1, 1));
}

TEST(ViewRender, OneRedLineIsPresented)
{
    ViewFixture fx;
    fx.host.background = 0x202020;
    fx.AddLine(20, 30, 120, 30);
    SelectTestView &view = fx.Show();
    const QRgb background = 0xFF202020;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return !view.IsDirty() && !DrawnPixels(view.PresentedImage(), view.size(), background).isEmpty();
        },
        2000));
    const QList<QPoint> drawn = DrawnPixels(view.PresentedImage(), view.size(), background);
    for (const QPoint &p : drawn) {
        EXPECT_EQ(view.PresentedImage().pixel(p), kRed) << p.x() << "," << p.y();
        EXPECT_EQ(p.y(), 60);
    }
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_EQ(drawn.front(), fx.Device(20, 30));
    EXPECT_LE(std::abs(drawn.back().x() - fx.Device(120, 30).x()), 1);

    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    const QString png = QStringLiteral(QELVO_SCREENSHOT_DIR "/tool_view_red_line.png");
    EXPECT_TRUE(view.grab().save(png));
    EXPECT_TRUE(QFile::exists(png));
}

TEST(ViewRender, RubberBandOnlyInTheComposedBufferUntilTheNextRender)
{
    ViewFixture fx;
    OverlayView view(&fx.document);
    view.resize(200, 250);
    view.OnInitialUpdate();
    view.m_RubberCurve.m_ptArray.append(CZqPoint(10, 10, 0));
    view.m_RubberCurve.m_ptArray.append(CZqPoint(10, 100, 0));
    view.m_RubberCurve.SetIsDrawStaEndpt(0);
    view.m_RubberCurve.SetColor(255);
    view.RefreshView();
    const QPoint onBand = fx.Device(10, 50);
    EXPECT_NE(view.ComposedBuffer().pixel(onBand), 0xFF000000u);
    EXPECT_EQ(view.CleanBuffer().pixel(onBand), 0xFF000000u);
    view.drawRubber = false;
    view.RefreshView();
    EXPECT_EQ(view.ComposedBuffer().pixel(onBand), 0xFF000000u);
}

// Renders that restore only where the last overlay and page frame drew leave the same
// pictures as a full restore: the composed buffer is the clean one with the overlay drawn
// afresh, and the presented picture follows it, as the band moves, the frame comes and goes
// and the drawing changes.
TEST(ViewRender, PartialRestoresLeaveThePicturesOfAFullOne)
{
    ViewFixture fx;
    fx.AddLine(5, 5, 180, 140);
    fx.document.SetPageFrame(20, 15, 150, 110);
    OverlayView view(&fx.document);
    view.resize(400, 300);
    view.OnInitialUpdate();
    view.show();
    view.m_RubberCurve.SetIsDrawStaEndpt(0);
    view.m_RubberCurve.SetColor(0x00FF00);
    const QRect client = view.rect();
    auto expectComposedIsCleanPlusOverlay = [&](const char *step) {
        QMutexLocker lock(&RenderLock());
        view.RefreshView();
        QImage expected = view.CleanBuffer();
        {
            QPainter painter(&expected);
            painter.setTransform(fx.document.GetViewMapping().LayerToDeviceTransform());
            view.DrawToolOverlay(&painter);
        }
        EXPECT_TRUE(view.ComposedBuffer() == expected) << step;
    };
    auto expectPresentedIsComposed = [&](const char *step) {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                QMutexLocker lock(&RenderLock());
                return view.PresentedImage().copy(client) == view.ComposedBuffer().copy(client);
            },
            2000))
            << step;
    };
    const struct
    {
        const char *name;
        QList<QPointF> band;
        int pageFrame;
        bool addLine;
    } steps[] = {
        {"band", {{10, 10}, {60, 80}}, 0, false},
        {"band moved", {{120, 20}, {170, 130}, {90, 140}}, 0, false},
        {"frame shown", {{30, 30}, {40, 35}}, 1, false},
        {"band gone", {}, 1, false},
        {"drawing changed", {{100, 50}, {20, 140}}, 1, true},
        {"frame hidden", {{100, 50}, {20, 140}}, 0, false},
        {"band moved again", {{0, 0}, {199, 149}}, 0, false},
    };
    for (const auto &step : steps) {
        view.m_RubberCurve.m_ptArray.clear();
        for (const QPointF &p : step.band)
            view.m_RubberCurve.m_ptArray.append(CZqPoint(p.x(), p.y(), 0.0));
        fx.document.m_bPageFrame = step.pageFrame;
        if (step.addLine)
            fx.AddLine(150, 10, 10, 120, 0xFFFF00);
        expectComposedIsCleanPlusOverlay(step.name);
        expectPresentedIsComposed(step.name);
    }
    const QPoint onLastBand = fx.Device(100, 75);
    view.m_RubberCurve.m_ptArray.clear();
    view.RefreshView();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return view.PresentedImage().pixel(onLastBand) == view.CleanBuffer().pixel(onLastBand); },
        2000));
}

// A render that only moves the snap mark is presented on the spot, with the render thread held
// off by the render lock: the presented picture is the composed one at once, and the place the
// mark left shows the clean drawing again.
TEST(ViewRender, AMovedSnapMarkIsPresentedAtOnceAndLeavesNoTrace)
{
    ViewFixture fx;
    fx.AddLine(10, 10, 150, 10, 0x00FF00);
    SelectTestView &view = fx.Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view.IsDirty(); }, 2000));
    const QRect client = view.rect();
    const QRect firstMark = QRect(QPoint(0, 0), QSize(13, 13)).translated(fx.Device(30, 10) - QPoint(6, 6));
    QMutexLocker lock(&RenderLock());
    const struct
    {
        const char *name;
        CZqPoint click;
        bool snaps;
    } clicks[] = {{"first mark", {30, 11, 0}, true},
                  {"mark moved", {100, 11, 0}, true},
                  {"no mark", {100, 100, 0}, false}};
    for (const auto &c : clicks) {
        CZqPoint pt = c.click;
        EXPECT_EQ(view.SnapPoint(&pt, CQoBaseView::kSnapRadius), c.snaps ? 1 : 0) << c.name;
        const QImage presented = view.PresentedImage().copy(client);
        EXPECT_TRUE(presented == view.ComposedBuffer().copy(client)) << c.name;
        EXPECT_EQ(presented == view.CleanBuffer().copy(client), !c.snaps) << c.name;
        EXPECT_FALSE(view.IsDirty()) << c.name;
        if (c.snaps) {
            EXPECT_EQ(presented.pixel(fx.Device(pt.x, pt.y)), kRed) << c.name;
        }
    }
    EXPECT_TRUE(view.PresentedImage().copy(firstMark) == view.CleanBuffer().copy(firstMark));
}

// A mouse move draws the overlay once: a snap mark that moved is shown by the tool's refresh
// after it (a drag image stroked once a step), also when the view snaps to the same mark again
// after that refresh, or by the message's end when the tool does not refresh; a move that
// changes neither draws nothing.
TEST(ViewRender, AMouseMoveDrawsTheOverlayOnceWhateverTheSnapMarkDid)
{
    ViewFixture fx;
    fx.AddLine(10, 10, 150, 10, 0x00FF00);
    DragStepView view(&fx.document);
    view.resize(400, 300);
    view.OnInitialUpdate();
    view.show();
    view.RefreshView();
    const QRect client = view.rect();
    QMutexLocker lock(&RenderLock());
    const struct
    {
        const char *name;
        CZqPoint at;
        bool toolRefreshes;
        bool snapsAgain;
        int draws;
        bool markShown;
    } moves[] = {{"snap, tool refreshes", {30, 11, 0}, true, false, 1, true},
                 {"snap moved, no tool refresh", {60, 11, 0}, false, false, 1, true},
                 {"mark gone, tool refreshes", {60, 100, 0}, true, false, 1, false},
                 {"snap again, no tool refresh", {90, 11, 0}, false, false, 1, true},
                 {"mark gone, no tool refresh", {90, 100, 0}, false, false, 1, false},
                 {"nothing changed", {95, 100, 0}, false, false, 0, false},
                 {"snap, tool refreshes, snap again", {40, 11, 0}, true, true, 1, true},
                 {"snap moved, tool refreshes, snap again", {70, 11, 0}, true, true, 1, true},
                 {"mark gone, tool refreshes, snap again", {70, 100, 0}, true, true, 1, false},
                 {"no mark, tool refreshes, snap again", {75, 100, 0}, true, true, 1, false},
                 {"snap, no tool refresh, snap again", {110, 11, 0}, false, true, 1, true}};
    for (const auto &m : moves) {
        view.toolRefreshes = m.toolRefreshes;
        view.snapsAgain = m.snapsAgain;
        view.overlayDraws = 0;
        const QPointF device = fx.Device(m.at.x, m.at.y);
        QMouseEvent move(QEvent::MouseMove, device, view.mapToGlobal(device), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&view, &move);
        EXPECT_EQ(view.overlayDraws, m.draws) << m.name;
        EXPECT_EQ(view.ComposedBuffer().copy(client) != view.CleanBuffer().copy(client), m.markShown)
            << m.name;
        EXPECT_EQ(!view.GetSnapPoint().IsInfPt(), m.markShown) << m.name;
        if (m.markShown) {
            const CZqPoint mark = view.GetSnapPoint();
            EXPECT_EQ(view.ComposedBuffer().pixel(fx.Device(mark.x, mark.y)), kRed) << m.name;
        }
    }
    // Outside a routed message a snap shows its mark at once.
    view.overlayDraws = 0;
    CZqPoint pt(120, 11, 0);
    ASSERT_EQ(view.SnapPoint(&pt, CQoBaseView::kSnapRadius), 1);
    EXPECT_EQ(view.overlayDraws, 1);
}

// A pan by whole pixels scrolls the clean buffer and draws only the strips it uncovers; the
// picture is the one a full redraw gives, pixel for pixel, on black and white canvases: pans
// across, along, diagonal, past the draw margin and past the view. A pan by a fraction of a
// pixel, one made with an edit or a new background, and one with a line reaching the buffer's
// edge (where the raster engine cuts lines) draw the whole layer again.
TEST(ViewRender, APanShowsThePictureOfAFullRedraw)
{
    for (const COLORREF canvas : {COLORREF(0x000000), COLORREF(0xFFFFFF)}) {
        ViewFixture fx;
        fx.host.background = canvas;
        for (int i = 0; i < 12; ++i)
            fx.AddLine(15 + 13 * i, 8, 30 + 11 * i, 130, COLORREF(0x1F3F5F * (i + 1)) & 0xFFFFFF);
        for (int i = 0; i < 6; ++i)
            fx.AddLine(14, 12 + 19 * i, 200, 30 + 15 * i, COLORREF(0x3F1F7F * (i + 2)) & 0xFFFFFF);
        CZqCurve wave(CZqCurve::StyleSmooth, 0, 1.0, 0x00C0FF);
        for (int i = 0; i < 80; ++i)
            wave.m_ptArray.append(CZqPoint(16 + i * 2.2, 70 + 40 * std::sin(i * 0.13), 0.0));
        fx.layer.AddCurve(wave);
        SelectTestView &view = fx.Show();
        SelectTestView fresh(&fx.document);
        fresh.resize(view.size());
        fresh.OnInitialUpdate();
        CViewMapping &mapping = fx.document.GetViewMapping();
        view.RefreshView();
        const struct
        {
            const char *name;
            std::function<void()> pan;
            bool scrolled;
        } pans[] = {
            {"right by 3 pixels", [&] { mapping.SetViewportOrg(3, 0); }, true},
            {"up by 5 pixels", [&] { mapping.SetViewportOrg(3, -5); }, true},
            {"diagonal", [&] { mapping.SetViewportOrg(10, 1); }, true},
            {"by whole units of the window", [&] { mapping.SetWindowOrg(-4, -6); }, true},
            {"past the draw margin", [&] { mapping.SetViewportOrg(60, 70); }, true},
            {"past the view", [&] { mapping.SetViewportOrg(450, 330); }, false},
            {"back", [&] { mapping.SetViewportOrg(0, 0); }, false},
            {"to a fractional scale", [&] { mapping.SetViewportExt(2500, 2500); }, false},
            {"by a fraction of a pixel", [&] { mapping.SetWindowOrg(-3, -6); }, false},
            {"by whole pixels at that scale", [&] { mapping.SetViewportOrg(7, 2); }, true},
            {"with an edit",
             [&] {
                 fx.AddLine(25, 25, 150, 120, 0x00FF00);
                 mapping.SetViewportOrg(9, 4);
             },
             false},
            {"with a new background",
             [&] {
                 fx.host.background = 0x303030;
                 mapping.SetViewportOrg(12, 4);
             },
             false},
            {"with a line reaching the buffer's edge",
             [&] {
                 fx.AddLine(-300, 60, 900, 65, 0xFF00FF);
                 view.RefreshView();
                 mapping.SetViewportOrg(12, 9);
             },
             false},
        };
        for (const auto &p : pans) {
            p.pan();
            QMutexLocker lock(&RenderLock());
            const int fullDraws = view.FullDrawCount();
            view.RefreshView();
            fresh.OnDraw();
            EXPECT_EQ(view.FullDrawCount() == fullDraws, p.scrolled) << p.name << " on " << canvas;
            EXPECT_TRUE(view.CleanBuffer() == fresh.CleanBuffer()) << p.name << " on " << canvas;
        }
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                QMutexLocker lock(&RenderLock());
                return view.PresentedImage().copy(view.rect()) == fresh.CleanBuffer().copy(view.rect());
            },
            2000))
            << canvas;
    }
}

// What a scrolled view's window shows after each pan is what a full redraw of the drawing gives,
// pixel for pixel, on black and white canvases, and so is it after an overlay drawn and taken
// away over the scrolled picture: dense lines beside and across the strips a pan uncovers, a
// wide one, a zigzag of sharp joins, a dashed line and a smooth curve with end marks.
TEST(ViewRender, APanReachesTheWindowAsAFullRedrawShowsIt)
{
    for (const COLORREF canvas : {COLORREF(0x000000), COLORREF(0xFFFFFF)}) {
        ViewFixture fx;
        fx.host.background = canvas;
        // The drawing reaches past the view's draw margin, so the strips a pan uncovers cut it.
        for (int i = 0; i < 40; ++i) {
            fx.AddLine(35 + 8 * i, 30, 41 + 8 * i, 270, COLORREF(0x1F3F5F * (i + 1)) & 0xFFFFFF);
            fx.AddLine(35, 30 + 6 * i, 350, 34 + 6 * i, COLORREF(0x3F1F7F * (i + 2)) & 0xFFFFFF);
        }
        const auto lastCurve = [&] {
            return fx.layer.GetCurveApt().GetPtr(fx.layer.GetCurveApt().GetSize() - 1);
        };
        fx.AddLine(40, 40, 340, 260, 0x40FF40);
        lastCurve()->SetPenWidth(5);
        fx.AddLine(40, 250, 345, 35, 0xFF8040);
        lastCurve()->SetPenStyle(1);
        CZqCurve zigzag(CZqCurve::StylePolyline, 0, 1.0, 0xFFC000);
        zigzag.SetPenWidth(3);
        for (int i = 0; i < 70; ++i)
            zigzag.m_ptArray.append(CZqPoint(38 + i * 4.4, 120 + (i % 2) * 50.0, 0.0));
        fx.layer.AddCurve(zigzag);
        CZqCurve wave(CZqCurve::StyleSmooth, 0, 1.0, 0x00C0FF);
        wave.SetIsDrawStaEndpt(1);
        for (int i = 0; i < 140; ++i)
            wave.m_ptArray.append(CZqPoint(40 + i * 2.2, 150 + 80 * std::sin(i * 0.07), 0.0));
        fx.layer.AddCurve(wave);
        OverlayView view(&fx.document);
        view.resize(400, 300);
        view.OnInitialUpdate();
        view.m_RubberCurve.SetIsDrawStaEndpt(0);
        view.m_RubberCurve.SetColor(0x00FF00);
        view.m_RubberCurve.m_ptArray.append(CZqPoint(30, 30, 0));
        view.m_RubberCurve.m_ptArray.append(CZqPoint(150, 110, 0));
        view.drawRubber = false;
        view.show();
        SelectTestView fresh(&fx.document);
        fresh.resize(view.size());
        fresh.OnInitialUpdate();
        CViewMapping &mapping = fx.document.GetViewMapping();
        view.RefreshView();
        const auto windowShows = [&](const QImage &expected) {
            return QTest::qWaitFor(
                [&] {
                    const QImage shown = view.screen()->grabWindow(view.winId()).toImage();
                    return shown.convertToFormat(QImage::Format_RGB32) ==
                           expected.copy(view.rect()).convertToFormat(QImage::Format_RGB32);
                },
                2000);
        };
        const struct
        {
            const char *name;
            QPoint origin;
        } pans[] = {{"left by 3 pixels", {-3, 0}},
                    {"up by 5 pixels", {-3, -5}},
                    {"diagonal", {-10, 6}},
                    {"left by 30 pixels", {-40, 6}},
                    {"up past the draw margin", {-40, -50}},
                    {"back right and down", {20, 30}}};
        for (const auto &p : pans) {
            mapping.SetViewportOrg(p.origin.x(), p.origin.y());
            const int fullDraws = view.FullDrawCount();
            view.RefreshView();
            EXPECT_EQ(view.FullDrawCount(), fullDraws) << p.name << " on " << canvas;
            fresh.OnDraw();
            EXPECT_TRUE(windowShows(fresh.CleanBuffer())) << p.name << " on " << canvas;
            view.drawRubber = true;
            view.RefreshView();
            EXPECT_TRUE(windowShows(view.ComposedBuffer())) << p.name << ", with the overlay on " << canvas;
            EXPECT_NE(view.ComposedBuffer(), fresh.CleanBuffer()) << p.name << " on " << canvas;
            view.drawRubber = false;
            view.RefreshView();
            EXPECT_TRUE(windowShows(fresh.CleanBuffer())) << p.name << ", overlay gone, on " << canvas;
        }
    }
}

// A local edit (vertices of curves moved in place) draws afresh only about what it changed; the
// clean buffer is the one a full redraw gives, pixel for pixel, on black and white canvases: an
// inner vertex, an end vertex with its mark, a smooth curve's vertex (its whole extent), two
// edits before one render, a vertex added. An edit after a change the buffer does not hold yet,
// a change after the edit, and an edit with a pan draw the whole layer again.
TEST(ViewRender, ALocalEditShowsThePictureOfAFullRedraw)
{
    for (const COLORREF canvas : {COLORREF(0x000000), COLORREF(0xFFFFFF)}) {
        ViewFixture fx;
        fx.host.background = canvas;
        for (int i = 0; i < 10; ++i)
            fx.AddLine(15 + 13 * i, 8, 30 + 11 * i, 130, COLORREF(0x1F3F5F * (i + 1)) & 0xFFFFFF);
        CZqCurve zigzag(CZqCurve::StylePolyline, 0, 1.0, 0xFFC000);
        for (int i = 0; i < 30; ++i)
            zigzag.m_ptArray.append(CZqPoint(12 + i * 6.0, 40 + (i % 2) * 25.0, 0.0));
        const int zigzagId = fx.layer.AddCurve(zigzag);
        CZqCurve wave(CZqCurve::StyleSmooth, 0, 1.0, 0x00C0FF);
        for (int i = 0; i < 60; ++i)
            wave.m_ptArray.append(CZqPoint(16 + i * 3.0, 100 + 20 * std::sin(i * 0.2), 0.0));
        const int waveId = fx.layer.AddCurve(wave);
        SelectTestView &view = fx.Show();
        SelectTestView fresh(&fx.document);
        fresh.resize(view.size());
        fresh.OnInitialUpdate();
        view.RefreshView();
        const auto curve = [&](int id) { return fx.layer.GetCurveByInfo(id, ZQ_KIND_CURVE, 0); };
        const auto move = [&](int id, int vertex, double dx, double dy) {
            LocalCurveEdit edit(&view, {curve(id)});
            curve(id)->m_ptArray[vertex].x += dx;
            curve(id)->m_ptArray[vertex].y += dy;
            curve(id)->MarkChanged();
        };
        const struct
        {
            const char *name;
            std::function<void()> edit;
            bool local;
        } edits[] = {
            {"an inner vertex", [&] { move(zigzagId, 11, 7, -9); }, true},
            {"an end vertex with its mark",
             [&] {
                 curve(zigzagId)->SetIsDrawStaEndpt(1);
                 view.RefreshView();
                 move(zigzagId, 0, -5, 6);
             },
             true},
            {"a smooth curve's vertex", [&] { move(waveId, 30, 0, 12); }, true},
            {"two edits before one render",
             [&] {
                 move(zigzagId, 20, 4, 4);
                 move(zigzagId, 3, -3, 8);
             },
             true},
            {"a vertex added",
             [&] {
                 LocalCurveEdit edit(&view, {curve(zigzagId)});
                 curve(zigzagId)->m_ptArray.append(CZqPoint(190, 20, 0.0));
                 curve(zigzagId)->MarkChanged();
             },
             true},
            {"after a change the buffer does not hold",
             [&] {
                 fx.AddLine(20, 20, 160, 120, 0x00FF00);
                 move(zigzagId, 8, 5, 5);
             },
             false},
            {"with a change after it",
             [&] {
                 move(zigzagId, 9, -6, 3);
                 fx.AddLine(25, 120, 150, 15, 0xFF00FF);
             },
             false},
            {"with a pan",
             [&] {
                 move(zigzagId, 14, 2, 7);
                 fx.document.GetViewMapping().SetViewportOrg(4, 3);
             },
             false},
        };
        for (const auto &e : edits) {
            e.edit();
            QMutexLocker lock(&RenderLock());
            const int fullDraws = view.FullDrawCount();
            view.RefreshView();
            fresh.OnDraw();
            EXPECT_EQ(view.FullDrawCount() == fullDraws, e.local) << e.name << " on " << canvas;
            EXPECT_TRUE(view.CleanBuffer() == fresh.CleanBuffer()) << e.name << " on " << canvas;
        }
    }
}

// The snap mark shows as the point drawn twice: the view draws it once where a second drawing
// can change no pixel (no smoothing, the plain composition), at whole and fractional places.
TEST(ViewRender, TheSnapMarkShowsAsThePointDrawnTwice)
{
    ViewFixture fx;
    fx.AddLine(10, 10, 150, 10, 0x00FF00);
    SelectTestView &view = fx.Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view.IsDirty(); }, 2000));
    const QRect client = view.rect();
    QMutexLocker lock(&RenderLock());
    for (const CZqPoint &click : {CZqPoint(10, 11, 0), CZqPoint(30.37, 11.2, 0), CZqPoint(77.61, 9.45, 0)}) {
        CZqPoint pt = click;
        ASSERT_EQ(view.SnapPoint(&pt, CQoBaseView::kSnapRadius), 1) << click.x;
        ASSERT_TRUE(view.GetNearPoint().IsInfPt()) << click.x;
        QImage expected = view.CleanBuffer();
        QPainter painter(&expected);
        painter.setTransform(fx.document.GetViewMapping().LayerToDeviceTransform());
        view.GetSnapPoint().Draw(&painter, 0.0);
        view.GetSnapPoint().Draw(&painter, 0.0);
        painter.end();
        EXPECT_FALSE(expected.copy(client) == view.CleanBuffer().copy(client)) << click.x;
        EXPECT_TRUE(view.ComposedBuffer().copy(client) == expected.copy(client)) << click.x;
    }
}

// A draw scheduled by an invalidation is left out only when a render drew the layer afresh
// after it and nothing changed since: a later edit, or a later invalidation after a setting
// changed, is still drawn on the next turn of the event loop.
TEST(ViewRender, ScheduledDrawsFollowWhatChangedAfterTheLastFullRender)
{
    ViewFixture fx;
    SelectTestView &view = fx.Show();
    QCoreApplication::processEvents();
    const QPoint onLine = fx.Device(50, 40);
    const QPoint empty = fx.Device(150, 120);

    fx.AddLine(20, 60, 80, 60);
    view.InvalidateRect();
    view.RefreshView();
    fx.AddLine(20, 40, 80, 40);
    EXPECT_EQ(view.CleanBuffer().pixel(onLine), 0xFF000000u);
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.CleanBuffer().pixel(onLine) == kRed; }, 2000));

    fx.host.background = 0x00FF00;
    view.InvalidateRect();
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.CleanBuffer().pixel(empty) == 0xFF00FF00u; }, 2000));
    EXPECT_EQ(view.CleanBuffer().pixel(onLine), kRed);
}

TEST(ViewRender, PageFrameIsDottedBlue)
{
    ViewFixture fx;
    fx.document.SetPageFrame(10, 10, 150, 100);
    fx.document.m_bPageFrame = 1;
    SelectTestView &view = fx.Show();
    const int top = fx.Device(10, 10).y(), left = fx.Device(10, 10).x(), right = fx.Device(150, 10).x();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.PresentedImage().pixel(left + 1, top) == kBlue; }, 2000));
    const QImage shown = view.PresentedImage();
    int blue = 0, gaps = 0;
    for (int x = left; x <= right; ++x)
        (shown.pixel(x, top) == kBlue ? blue : gaps)++;
    EXPECT_GT(blue, 50);
    EXPECT_GT(gaps, 50);
    for (int x = left; x <= right; ++x)
        EXPECT_TRUE(shown.pixel(x, top) == kBlue || shown.pixel(x, top) == 0xFF000000u) << x;
    EXPECT_EQ(view.CleanBuffer().pixel(left + 1, top), 0xFF000000u);
}

TEST(ViewRender, NavigatorGetsItsPicture)
{
    struct NavigatorHost : RecordingHost
    {
        CQoNavigatorWindow *NavigatorWindow() const override { return window; }
        CQoNavigatorWindow *window = nullptr;
    };
    NavigatorHost host;
    ViewFixture fx;
    CQoNavigatorWindow navigator;
    navigator.resize(204, 104);
    host.window = &navigator;
    fx.document.SetHost(&host);
    CQoBaseView::SetNavigatorShown(1);
    fx.AddLine(0, 0, 1000, 500);
    SelectTestView &view = fx.Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !navigator.Presented().isNull(); }, 2000));
    const QImage mini = navigator.Presented();
    EXPECT_EQ(mini.size(), QSize(204, 104));
    EXPECT_EQ(mini.pixel(101, 51), kRed); // (500, 250) through the window origin (-5, -5) at 1:5
    EXPECT_EQ(mini.pixel(150, 10), 0xFFFFFFFFu);
    CQoBaseView::SetNavigatorShown(0);
    fx.view.reset();
    (void)view;
}

TEST(ViewRender, DestroyingAWaitingViewEndsItsThread)
{
    ViewFixture fx;
    SelectTestView &view = fx.Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view.IsDirty(); }, 2000));
    EXPECT_TRUE(view.IsRenderThreadRunning());
    QElapsedTimer clock;
    clock.start();
    fx.view.reset();
    EXPECT_LT(clock.elapsed(), 500);
}
