// Zoom and pan: the view-rectangle tool's limits and rounding, the wheel, the fit, the arrow
// keys, and the zoom-in, zoom-out and pan views driven by window events.
#include "CZqMoveTool.h"
#include "ToolViewFamilySupport.h"

#include <QWheelEvent>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Drives zooming, fitting and panning on a real view and judges them by the mapping between layer
// units and pixels, where viewport extent over window extent is the scale. A typical test prepares
// the layer, the document's mapping or the host, shows a view by class name, notes a layer point,
// acts through the view-rectangle tool or through window events, and maps the point back to
// pixels. The mapping outlives a single action, so table cases build a new fixture each time. The
// host stands for the surroundings: the covered area, the zoom box's text and the views or tools
// switched to.
double Scale(const CQoBaseView &view)
{
    return double(view.GetViewportExt().width()) / view.GetWindowExt().width();
}

// Leaves the button down, so a drag can follow with MoveHeld and a separate release.
void Press(QWidget *view, Qt::MouseButton button, QPoint at)
{
    QTest::mousePress(view, button, Qt::NoModifier, at);
}

// A red polyline through the points.
void AddPolyline(CZqLayer &layer, std::initializer_list<QPointF> points)
{
    CZqCurve curve(1, 0, 1.0, 255);
    for (const QPointF &p : points)
        curve.m_ptArray.append(CZqPoint(p.x(), p.y(), 0));
    layer.AddCurve(curve);
}

// The event is built by hand so that it reports the left button as held, which is what makes a
// move part of a drag. sendEvent delivers it before returning, so the event can live on the stack.
void MoveHeld(QWidget *view, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), view->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
}

} // namespace

// Sixty steps go far past either limit: 0.8 to the 60th is about 0.0000015, 1.2 to the 60th about
// 56000. The scale must land exactly on the limit, not on the last step before it. A shown page
// frame raises the lower limit from 0.01 to 1 and leaves the upper one at 100.
TEST(Navigation, ZoomStopsAtItsLimits)
{
    struct NavigationCase
    {
        int pageFrame;
        double factor;
        double limit;
    };
    const NavigationCase cases[] = {{0, 0.8, 0.01}, {1, 0.8, 1.0}, {0, 1.2, 100.0}, {1, 1.2, 100.0}};
    for (const NavigationCase &c : cases) {
        FamilyFixture fx;
        CQoTableToolView &view = fx.Show(QStringLiteral("CZqEntityMoveView"));
        CZqViewRectTool &zoom = view.GetViewRectTool();
        zoom.SetPageFrameShown(c.pageFrame);
        for (int i = 0; i < 60; ++i)
            zoom.ZoomAtPoint(c.factor, c.factor, CZqPoint(20, 20, 0), 1);
        EXPECT_DOUBLE_EQ(Scale(view), c.limit) << c.pageFrame << " " << c.factor;
    }
}

// Extents are whole pixels, so a small factor can round away. 1000 times 1.0004 is 1000.4, which
// rounds back to 1000 and is therefore raised to 1001. 0.9996 gives 999.6, also 1000, and grows to
// 1001 too although it asks for a smaller picture. A factor of exactly 1 changes nothing.
TEST(Navigation, AZoomStepThatRoundsToTheSameExtentGrowsItByOne)
{
    struct NavigationCase
    {
        double factor;
        int extent;
    };
    // From 1000 pixels for 1000 units.
    const NavigationCase cases[] = {{1.0004, 1001}, {0.9996, 1001}, {1.0, 1000}, {1.2, 1200}};
    for (const NavigationCase &c : cases) {
        FamilyFixture fx;
        fx.document.GetViewMapping().SetViewportExt(1000, 1000);
        CQoTableToolView &view = fx.Show(QStringLiteral("CZqEntityMoveView"));
        view.GetViewRectTool().ZoomAtPoint(c.factor, c.factor, CZqPoint(20, 20, 0), 1);
        EXPECT_EQ(view.GetViewportExt(), QSize(c.extent, c.extent)) << c.factor;
    }
}

TEST(Navigation, AWheelZoomKeepsThePointUnderTheCursor)
{
    for (const int delta : {120, -120}) {
        FamilyFixture fx;
        CQoTableToolView &view = fx.Show(QStringLiteral("CZqEntityMoveView"));
        const QPoint cursor(123, 77);
        // Taken before the wheel turns, because the zoom changes what lies under the cursor's
        // pixel.
        const CZqPoint before = fx.Converted(cursor);
        const double scaleBefore = Scale(view);
        QWheelEvent wheel(QPointF(cursor), view.mapToGlobal(QPointF(cursor)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view, &wheel);
        // Without a change of scale the point would stay in place anyway and the checks below
        // would prove nothing.
        EXPECT_NE(Scale(view), scaleBefore);
        CZqPoint after = before;
        // Converts in place, from layer units to pixels. The result may hold a fraction, since the
        // extents are whole numbers, so it is rounded before the compare.
        view.LayerToDevice(after);
        EXPECT_EQ(RoundHalfUp(after.x), cursor.x()) << delta;
        EXPECT_EQ(RoundHalfUp(after.y), cursor.y()) << delta;
    }
}

// A fit leaves 100 pixels of margin in each direction and takes the smaller ratio: (1100 - 100) /
// 1000 is 1, (600 - 100) / 400 is 1.25, so the width decides.
TEST(Navigation, FitGivesOnePixelPerUnitAndLeavesAnEmptyLayerAlone)
{
    FamilyFixture fx;
    AddPolyline(fx.layer, {{0, 0}, {1000, 400}});
    CQoTableToolView &view = fx.Show(QStringLiteral("CZqEntityMoveView"), 1100, 600);
    view.GetViewRectTool().ZoomToFit();
    EXPECT_DOUBLE_EQ(Scale(view), 1.0);

    FamilyFixture empty(false);
    CQoTableToolView &emptyView = empty.Show(QStringLiteral("CZqEntityMoveView"), 1100, 600);
    const QSize extent = emptyView.GetViewportExt();
    const QPoint origin = emptyView.GetWindowOrg();
    emptyView.GetViewRectTool().ZoomToFit();
    // V is the key for a fit, so the empty layer is tried by call and by key before the mapping is
    // compared.
    QTest::keyClick(&emptyView, Qt::Key_V);
    EXPECT_EQ(emptyView.GetViewportExt(), extent);
    EXPECT_EQ(emptyView.GetWindowOrg(), origin);
}

// The strips beside, above and below the cover compete by the scale they allow. Past the 122 x 150
// palette, the right strip of 678 x 600 gives the 100 x 300 drawing a ratio of 2, the strip below
// of 800 x 450 only 1.5. For the 1000 x 100 drawing it is 0.678 against 0.8, so the strip below
// wins.
TEST(Navigation, AFitUsesTheFreeStripThatShowsTheDrawingLargest)
{
    const QSize view(800, 600);
    const struct
    {
        const char *name;
        QRect covered;
        QSizeF drawing;
        QRect area;
    } cases[] = {
        {"nothing covers", QRect(), QSizeF(100, 100), QRect(0, 0, 800, 600)},
        {"a cover outside the view", QRect(900, 0, 100, 600), QSizeF(100, 100), QRect(0, 0, 800, 600)},
        {"a palette down the left side", QRect(0, 0, 122, 600), QSizeF(100, 100), QRect(122, 0, 678, 600)},
        {"a short palette at the top left, a tall drawing", QRect(0, 0, 122, 150), QSizeF(100, 300),
         QRect(122, 0, 678, 600)},
        {"a short palette at the top left, a wide drawing", QRect(0, 0, 122, 150), QSizeF(1000, 100),
         QRect(0, 150, 800, 450)},
        {"a cover on the right", QRect(700, 100, 100, 300), QSizeF(100, 100), QRect(0, 0, 700, 600)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CZqViewRectTool::FreeFitArea(view, c.covered, c.drawing), c.area) << c.name;
}

TEST(Navigation, AFittedDrawingLiesClearOfWhatCoversTheView)
{
    const QRect covers[] = {QRect(), QRect(0, 0, 122, 600), QRect(500, 0, 100, 250)};
    for (const QRect &covered : covers) {
        FamilyFixture fx;
        // The fit asks the host what is covered, so this has to be set before the fit.
        fx.host.covered = covered;
        AddPolyline(fx.layer, {{0, 0}, {300, 0}, {300, 300}, {0, 300}});
        CQoTableToolView &view = fx.Show(QStringLiteral("CZqEntityMoveView"), 600, 450);
        view.ZoomToFit();
        CZqPoint lo(0, 0, 0), hi(300, 300, 0);
        view.LayerToDevice(lo);
        view.LayerToDevice(hi);
        // normalized() keeps the rectangle valid whichever corner ends up at the top left.
        const QRectF shown = QRectF(QPointF(lo.x, lo.y), QPointF(hi.x, hi.y)).normalized();
        EXPECT_TRUE(QRectF(view.rect()).contains(shown)) << covered.width();
        // An empty cover intersects nothing, so the first case passes here without effort and
        // rests on the other two checks.
        EXPECT_FALSE(shown.intersects(QRectF(covered))) << covered.width();
        // Rules out a fit that stays clear of the cover merely by being tiny.
        EXPECT_GT(shown.width(), 150) << covered.width() << ": the drawing fills the free part";
    }
}

// Unlike a fit, this moves only the origin and keeps the scale, as an empty drawing has no size to
// scale to. A layer with a line in it is left as it was, even under a palette.
TEST(Navigation, AnEmptyDrawingStartsWithItsOriginBesideWhatCoversTheView)
{
    const struct
    {
        const char *name;
        bool drawn;
        QRect covered;
        QPoint origin;
    } cases[] = {
        {"nothing covers", false, QRect(), QPoint(0, 0)},
        {"a palette down the left side", false, QRect(0, 0, 122, 450), QPoint(122, 0)},
        {"a drawing that holds a line keeps its mapping", true, QRect(0, 0, 122, 450), QPoint(0, 0)},
    };
    for (const auto &c : cases) {
        FamilyFixture fx(c.drawn);
        fx.host.covered = c.covered;
        CQoTableToolView &view = fx.Show(QStringLiteral("CZqEntityMoveView"), 600, 450);
        const QSize extent = view.GetViewportExt();
        view.GetViewRectTool().StartClearOfCover();
        CZqPoint origin(0, 0, 0);
        view.LayerToDevice(origin);
        EXPECT_EQ(QPoint(qRound(origin.x), qRound(origin.y)), c.origin) << c.name;
        EXPECT_EQ(view.GetViewportExt(), extent) << c.name << ": the scale stays";
        if (!c.drawn) {
            // The place follows the view's later sizes, as a fit does.
            fx.host.covered = QRect(0, 0, 150, 450);
            view.resize(500, 450);
            CZqPoint moved(0, 0, 0);
            view.LayerToDevice(moved);
            EXPECT_EQ(qRound(moved.x), 150) << c.name;
        }
    }
}

// In 1100 x 600 the 1000 x 500 drawing fits at scale 1; in 600 x 400 it needs (600 - 100) / 1000,
// which is 0.5. The extent therefore changes on the resize if the fit still holds, and stays if a
// zoom or a press has ended it.
TEST(Navigation, AFitHoldsOverSizeChangesUntilTheDrawingIsZoomedOrPressed)
{
    // An opened drawing is fitted before its window has its last size: the fit follows the size
    // while nothing else changed the view.
    const struct
    {
        const char *name;
        std::function<void(CQoTableToolView &)> between;
        bool refits;
    } cases[] = {
        {"nothing between", [](CQoTableToolView &) {}, true},
        {"a zoom", [](CQoTableToolView &view) { view.GetViewRectTool().ZoomInAt(CZqPoint(50, 50, 0)); },
         false},
        {"a press on the drawing",
         [](CQoTableToolView &view) { Press(&view, Qt::RightButton, QPoint(5, 5)); }, false},
    };
    for (const auto &c : cases) {
        FamilyFixture fx;
        AddPolyline(fx.layer, {{0, 0}, {1000, 500}});
        CQoTableToolView &view = fx.Show(QStringLiteral("CZqEntityMoveView"), 1100, 600);
        view.ZoomToFit();
        c.between(view);
        // Read after the action in between, so that a zoom there is not mistaken for a refit.
        const QSize extent = view.GetViewportExt();
        view.resize(600, 400);
        CZqPoint end(1000, 500, 0);
        view.LayerToDevice(end);
        EXPECT_EQ(view.GetViewportExt() != extent, c.refits) << c.name;
        if (c.refits) {
            // The extra pixel allows for rounding of the whole-number extents and origins.
            EXPECT_LE(end.x, 600 - CZqViewRectTool::kMargin + 1) << c.name << ": the drawing's end in view";
        }
    }
}

// The shift is that of the viewport's origin in pixels and has the sign of the key's direction:
// Left gives -30 in x, Down +30 in y. The pan view doubles the step.
TEST(Navigation, ArrowKeysScrollThirtyPixelsAndSixtyInThePanView)
{
    struct NavigationCase
    {
        const char *view;
        Qt::Key key;
        QPoint shift;
    };
    const NavigationCase cases[] = {
        {"CZqEntityMoveView", Qt::Key_Left, {-30, 0}}, {"CZqEntityMoveView", Qt::Key_Right, {30, 0}},
        {"CZqEntityMoveView", Qt::Key_Up, {0, -30}},   {"CZqEntityMoveView", Qt::Key_Down, {0, 30}},
        {"CZqMoveView", Qt::Key_Right, {60, 0}},       {"CZqMoveView", Qt::Key_Up, {0, -60}},
    };
    for (const NavigationCase &c : cases) {
        FamilyFixture fx;
        CQoTableToolView &view = fx.Show(QString::fromLatin1(c.view));
        const QPoint before = view.GetViewportOrg();
        QTest::keyClick(&view, c.key);
        EXPECT_EQ(view.GetViewportOrg() - before, c.shift) << c.view << " " << c.key;
    }
}

// Press and release fall on the same pixel, so no zoom window is dragged and the click's fixed
// step applies. Zooming out uses 0.8, not the inverse of 1.2, so one click in and one out end at
// 0.96 of the start.
TEST(Navigation, AZoomInClickZoomsByOnePointTwoAboutThePoint)
{
    FamilyFixture fx;
    fx.document.GetViewMapping().SetViewportExt(1000, 1000);
    CQoTableToolView &view = fx.Show(QStringLiteral("CZqFangDaView"));
    const QPoint at(150, 90);
    const CZqPoint under = fx.Converted(at);
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(view.GetViewportExt(), QSize(1200, 1200));
    CZqPoint after = under;
    view.LayerToDevice(after);
    EXPECT_EQ(RoundHalfUp(after.x), at.x());
    EXPECT_EQ(RoundHalfUp(after.y), at.y());

    FamilyFixture out;
    out.document.GetViewMapping().SetViewportExt(1000, 1000);
    CQoTableToolView &outView = out.Show(QStringLiteral("CZqSuoXiaoView"));
    QTest::mouseClick(&outView, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(outView.GetViewportExt(), QSize(800, 800));
}

TEST(Navigation, AZoomWindowZoomsToItWhicheverWayItIsDragged)
{
    struct NavigationCase
    {
        QPoint from, to;
    };
    // 100 x 60 pixels of a 400 x 300 view, dragged down-right, up-left, up-right.
    const NavigationCase cases[] = {
        {{100, 100}, {200, 160}}, {{200, 160}, {100, 100}}, {{100, 160}, {200, 100}}};
    for (const NavigationCase &c : cases) {
        FamilyFixture fx;
        CQoTableToolView &view = fx.Show(QStringLiteral("CZqFangDaView"));
        // The corners are kept in layer units from before the zoom, since the same pixels mean
        // other points afterwards.
        const CZqPoint a = fx.Converted(c.from), b = fx.Converted(c.to);
        const double before = Scale(view);
        Press(&view, Qt::LeftButton, c.from);
        MoveHeld(&view, c.to);
        QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, c.to);
        // The window's width goes into 400 - 100 pixels, its height into 300 - 100.
        const double expected = before * std::min(300.0 / 100.0, 200.0 / 60.0);
        EXPECT_NEAR(Scale(view), expected, 0.01) << c.from.x() << "," << c.from.y();
        CZqPoint middle((a.x + b.x) / 2, (a.y + b.y) / 2, 0);
        view.LayerToDevice(middle);
        // Centred to within one unit (the window origin is whole).
        EXPECT_NEAR(middle.x, 200, Scale(view));
        EXPECT_NEAR(middle.y, 150, Scale(view));
    }
}

// The grabbed layer point is compared after each move, and exactly, so errors cannot build up over
// the steps, which also reverse direction.
TEST(Navigation, PanningKeepsTheGrabbedPointUnderTheCursor)
{
    FamilyFixture fx;
    CQoTableToolView &view = fx.Show(QStringLiteral("CZqMoveView"));
    const QPoint grab(100, 100);
    const CZqPoint grabbed = fx.Converted(grab);
    Press(&view, Qt::LeftButton, grab);
    for (const QPoint to : {QPoint(120, 110), QPoint(160, 90), QPoint(40, 200)}) {
        MoveHeld(&view, to);
        const CZqPoint under = fx.Converted(to);
        EXPECT_DOUBLE_EQ(under.x, grabbed.x) << to.x();
        EXPECT_DOUBLE_EQ(under.y, grabbed.y) << to.y();
    }
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, QPoint(40, 200));
    // No view to return to was named, so the release ends the pan and switches nowhere.
    EXPECT_TRUE(fx.host.activatedClasses.isEmpty());
}

// A drag of the pan view scrolls what is drawn even with lines running past the buffer's edge,
// so no step draws the whole layer; while it lasts the picture is a full redraw's but for
// pixels next to the lines. Its release draws the layer afresh: the picture at rest is a full
// redraw's, pixel for pixel, on black and white canvases.
TEST(Navigation, APanDragPastTheBuffersEdgeScrollsAndItsReleaseShowsAFullRedraw)
{
    for (const COLORREF canvas : {COLORREF(0x000000), COLORREF(0xFFFFFF)}) {
        FamilyFixture fx(false);
        fx.host.background = canvas;
        for (int i = 0; i < 9; ++i) {
            // The product spreads the colours and the mask keeps it within 24 bits. For i = 4 it
            // is 0x13D7B9B, which the mask cuts to 0x3D7B9B.
            CZqCurve line(1, 0, 1.0, COLORREF(0x3F7F1F * (i + 1)) & 0xFFFFFF);
            line.SetIsDrawStaEndpt(0);
            // The ends lie thousands of units outside the view, so the lines cross the buffer's
            // edge wherever the drag goes.
            line.m_ptArray.append(CZqPoint(-3000, -200 + 97 * i, 0.0));
            line.m_ptArray.append(CZqPoint(4000, 300 + 61 * i, 0.0));
            fx.layer.AddCurve(line);
            CZqCurve steep(1, 0, 1.0, COLORREF(0x1F3FBF * (i + 1)) & 0xFFFFFF);
            steep.SetIsDrawStaEndpt(0);
            steep.m_ptArray.append(CZqPoint(-100 + 53 * i, -3000, 0.0));
            steep.m_ptArray.append(CZqPoint(150 + 37 * i, 3000, 0.0));
            fx.layer.AddCurve(steep);
        }
        fx.layer.DaoTempFileSave(1, 0, QString());
        CQoTableToolView &view = fx.Show(QStringLiteral("CZqMoveView"));
        // A second view on the same document shares its mapping and so follows the drag without
        // getting the mouse events. Its OnDraw supplies the full redraw to compare with. It is
        // never shown, so size and initial update are given by hand.
        std::unique_ptr<CQoTableToolView> fresh(
            fx.table.MakeView(QStringLiteral("CZqMoveView"), &fx.document));
        fresh->resize(view.size());
        fresh->OnInitialUpdate();
        // The corner stands for the empty canvas and must be clear of lines, or the neighbour
        // check below would take the wrong colour for background.
        const QRgb background = view.CleanBuffer().pixel(0, 0);
        const int fullDraws = view.FullDrawCount();
        QPoint at(200, 150);
        Press(&view, Qt::LeftButton, at);
        for (const QPoint step :
             {QPoint(3, 1), QPoint(7, -2), QPoint(-11, 9), QPoint(-4, 13), QPoint(5, -6)}) {
            // The steps add up: after five of them the cursor is at (200,165), 15 pixels below the
            // press.
            at += step;
            MoveHeld(&view, at);
            fresh->OnDraw();
            const QImage scrolled = view.CleanBuffer(), drawn = fresh->CleanBuffer();
            for (int y = 0; y < view.height(); ++y)
                for (int x = 0; x < view.width(); ++x) {
                    if (scrolled.pixel(x, y) == drawn.pixel(x, y))
                        continue;
                    // A differing pixel is allowed only if the full redraw has something other
                    // than background in the 3 x 3 block around it. valid() keeps the block inside
                    // the image at its edges.
                    bool nextToALine = false;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            nextToALine |=
                                drawn.valid(x + dx, y + dy) && drawn.pixel(x + dx, y + dy) != background;
                    // Stops at the first stray pixel instead of reporting thousands.
                    ASSERT_TRUE(nextToALine) << x << "," << y << " at " << at.x() << "," << at.y();
                }
        }
        EXPECT_EQ(view.FullDrawCount(), fullDraws) << canvas;
        QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, at);
        // Exactly one full draw, made by the release.
        EXPECT_EQ(view.FullDrawCount(), fullDraws + 1) << canvas;
        fresh->OnDraw();
        // Only the part the view shows is compared, not the rest of the buffer.
        EXPECT_TRUE(view.CleanBuffer().copy(view.rect()) == fresh->CleanBuffer().copy(view.rect())) << canvas;
    }
}

// The press is assumed to have happened in another view, so none is sent here. The tool gets the
// grabbed point and the name of the view to go back to; the moves then pan as if the press had
// been its own, and the release activates that view and gives the mouse up.
TEST(Navigation, HoldToPanContinuesThePressAndReturnsToTheViewItCameFrom)
{
    FamilyFixture fx;
    CQoTableToolView &view = fx.Show(QStringLiteral("CZqMoveView"));
    auto *pan = view.MemberAs<CZqMoveTool>(QStringLiteral("E"));
    ASSERT_NE(pan, nullptr);
    const CZqPoint grabbed = fx.Converted(QPoint(100, 100));
    // The casts drop fractions, so the grabbed point has to be whole for the exact compare below.
    // At 2 pixels to the unit, pixel 100 is unit 50.
    pan->SetScrollTarget(static_cast<int>(grabbed.x), static_cast<int>(grabbed.y));
    pan->SetTargetName(QStringLiteral("CZqFreePenView"));
    // The view that took the press is gone: the pan view takes the mouse for the rest of it.
    EXPECT_EQ(QWidget::mouseGrabber(), &view);
    MoveHeld(&view, QPoint(140, 120));
    EXPECT_DOUBLE_EQ(fx.Converted(QPoint(140, 120)).x, grabbed.x);
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, QPoint(140, 120));
    EXPECT_EQ(fx.host.activatedClasses, QStringList{QStringLiteral("CZqFreePenView")});
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST(Navigation, TheRightButtonLeavesTheZoomAndFitViewsForTheFreePen)
{
    for (const char *name : {"CZqFangDaView", "CZqSuoXiaoView", "CZqFullView"}) {
        FamilyFixture fx;
        CQoTableToolView &view = fx.Show(QString::fromLatin1(name));
        QTest::mouseClick(&view, Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
        // A click is a press and a release, yet the tool is switched only once.
        EXPECT_EQ(fx.host.switchedTools, QList<int>{0}) << name;
    }
}

TEST(Navigation, TheFitViewFitsWhenItOpensAndOnEveryClick)
{
    FamilyFixture fx;
    CQoTableToolView &view = fx.Show(QStringLiteral("CZqFullView"));
    // Lets events queued by the opening run before the scale is read.
    QCoreApplication::processEvents();
    // The line 30 units wide into 400 - 100 pixels.
    EXPECT_DOUBLE_EQ(Scale(view), 10.0);
    // Halves the scale to 5, so the click has something to put right.
    view.GetViewRectTool().ZoomAtPoint(0.5, 0.5, CZqPoint(20, 10, 0), 0);
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_DOUBLE_EQ(Scale(view), 10.0);
}

// The text is read from the host when OnZoomCombo runs, so it is set first. With a window extent
// of 1000 units, 75% means 750 pixels.
TEST(Navigation, TheZoomBoxSetsTheViewportExtentToTheChosenPercentage)
{
    struct NavigationCase
    {
        const char *text;
        int extent;
    };
    // From 1000 pixels for 1000 units.
    const NavigationCase cases[] = {{"200%", 2000}, {"50%", 500}, {"75%", 750}, {"100%", 1000}};
    for (const NavigationCase &c : cases) {
        FamilyFixture fx;
        fx.document.GetViewMapping().SetViewportExt(1000, 1000);
        CQoTableToolView &view = fx.Show(QStringLiteral("CZqEntityMoveView"));
        fx.host.zoomText = QString::fromLatin1(c.text);
        view.OnZoomCombo();
        EXPECT_EQ(view.GetViewportExt(), QSize(c.extent, c.extent)) << c.text;
    }
}

// Placing can come from the zoom, from the fit or from the key and wheel handling, but one user
// action must not do it twice. Any key places the tips, even one without a function here, and so
// does a fit, yet the fit key counts one. ScrollBy alone places none; the arrow key and the Ctrl
// wheel, which scroll, still count one.
TEST(Navigation, EachZoomFitKeyAndWheelTurnPlacesTheTipsOnce)
{
    struct NavigationCase
    {
        const char *name;
        std::function<void(CQoTableToolView &)> act;
        int placements;
    };
    const auto wheel = [](Qt::KeyboardModifiers modifiers) {
        // Captured by value, because the returned function runs long after wheel() has ended.
        return [modifiers](CQoTableToolView &view) {
            QWheelEvent turn(QPointF(100, 100), view.mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, 120),
                             Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&view, &turn);
        };
    };
    const auto key = [](Qt::Key k) { return [k](CQoTableToolView &view) { QTest::keyClick(&view, k); }; };
    const NavigationCase cases[] = {
        {"wheel zoom", wheel(Qt::NoModifier), 1},
        {"wheel scroll", wheel(Qt::ControlModifier), 1},
        {"fit key", key(Qt::Key_V), 1},
        {"arrow key", key(Qt::Key_Left), 1},
        {"other key", key(Qt::Key_Q), 1},
        {"zoom", [](CQoTableToolView &view) { view.GetViewRectTool().ZoomInAt(CZqPoint(20, 10, 0)); }, 1},
        {"fit", [](CQoTableToolView &view) { view.GetViewRectTool().ZoomToFit(); }, 1},
        {"zoom and fit",
         [](CQoTableToolView &view) {
             view.GetViewRectTool().ZoomInAt(CZqPoint(20, 10, 0));
             view.GetViewRectTool().ZoomToFit();
         },
         2},
        {"scroll", [](CQoTableToolView &view) { view.GetViewRectTool().ScrollBy(30, 1); }, 0},
    };
    for (const NavigationCase &c : cases) {
        FamilyFixture fx;
        CQoTableToolView &view = fx.Show(QStringLiteral("CZqEntityMoveView"));
        // Opening the view may already have placed tips, so only the difference counts.
        const int before = view.GetViewRectTool().TipPlacementCount();
        c.act(view);
        EXPECT_EQ(view.GetViewRectTool().TipPlacementCount() - before, c.placements) << c.name;
    }
}

// Wheel steps multiply: two turns in give 1000, 1200, 1440 and so 144%. Scrolling leaves the
// percentage alone, and going back to the previous mapping must bring the box back with it, from
// 250% to 100%.
TEST(Navigation, TheZoomBoxShowsTheZoomAfterWheelKeysAndZoomTools)
{
    struct NavigationCase
    {
        const char *name;
        std::function<void(CQoTableToolView &)> act;
        const char *shown;
    };
    const auto wheel = [](int turns) {
        return [turns](CQoTableToolView &view) {
            // The sign of turns gives the direction and its size the number of events, one per
            // notch of 120.
            for (int turn = 0; turn < std::abs(turns); ++turn) {
                QWheelEvent event(QPointF(100, 100), view.mapToGlobal(QPointF(100, 100)), QPoint(),
                                  QPoint(0, turns > 0 ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                                  Qt::NoScrollPhase, false);
                QApplication::sendEvent(&view, &event);
            }
        };
    };
    // From 1000 pixels for 1000 units, "100%" in the box.
    const NavigationCase cases[] = {
        {"wheel in", wheel(1), "120%"},
        {"wheel in twice", wheel(2), "144%"},
        {"wheel out", wheel(-1), "80%"},
        {"wheel with Ctrl scrolls",
         [](CQoTableToolView &view) {
             QWheelEvent event(QPointF(100, 100), view.mapToGlobal(QPointF(100, 100)), QPoint(),
                               QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(&view, &event);
         },
         "100%"},
        {"zoom window",
         [](CQoTableToolView &view) { view.GetViewRectTool().ZoomAtPoint(2.5, 2.5, CZqPoint(20, 10, 0), 0); },
         "250%"},
        {"back to the previous mapping",
         [](CQoTableToolView &view) {
             view.GetViewRectTool().ZoomAtPoint(2.5, 2.5, CZqPoint(20, 10, 0), 0);
             QTest::keyClick(&view, Qt::Key_B);
         },
         "100%"},
    };
    for (const NavigationCase &c : cases) {
        FamilyFixture fx;
        fx.document.GetViewMapping().SetViewportExt(1000, 1000);
        fx.document.GetViewMapping().SetWindowExt(1000, 1000);
        CQoTableToolView &view = fx.Show(QStringLiteral("CZqEntityMoveView"));
        // Set after the view is shown, so that opening it cannot overwrite the starting text.
        fx.host.zoomText = QStringLiteral("100%");
        c.act(view);
        EXPECT_EQ(fx.host.zoomText, QString::fromLatin1(c.shown)) << c.name;
    }
    // A fit shows as "Auto"; a zoom to a window after it shows its percentage.
    FamilyFixture fx;
    CQoTableToolView &view = fx.Show(QStringLiteral("CZqEntityMoveView"));
    view.ZoomToFit();
    EXPECT_EQ(fx.host.zoomText, QStringLiteral("Auto"));
    view.GetViewRectTool().ZoomToRect(CZqPoint(0, 0, 0), CZqPoint(50, 50, 0));
    // The percentage is taken from the view itself, as it depends on the view's size; the point is
    // that "Auto" has gone.
    EXPECT_EQ(fx.host.zoomText, QString::number(view.ZoomPercentage()) + QStringLiteral("%"));
}
