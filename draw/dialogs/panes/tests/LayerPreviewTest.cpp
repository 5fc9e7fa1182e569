/*
 * Checks the preview mapping first as bare numbers and then through the widgets that show or use
 * it: the navigator, the thumbnail and the scheme button. The drawings come from ViewFixture, and
 * PaneTestHost stands in for the program where a widget needs a pane host. Results are read from
 * rendered pixels, from the layer point at the view's centre and from the host's recorded calls.
 */
#include "LayerFit.h"
#include "PaneTestHost.h"
#include "ViewTestSupport.h"

#include "CNavigationViewDlg.h"
#include "CNavigatorButton.h"
#include "CSchemeButton.h"
#include "CThumbButton.h"

#include "draw/dialogs/controls/ControlMessages.h"
#include "draw/dialogs/controls/OwnerDraw.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Vectors computed with python3 from the fitting rules (scale the larger of the two ratios,
// window extent and origin truncated toward zero after adding 0.5 or before).
TEST(LayerFit, Vectors)
{
    // The second case, traced: the target is 106 x 86 and the extent 200 x 400, so the scale is
    // 400 / 86 = 4.651. The window is 106 * 4.651 + 0.5, cut to 493, by 400. Its left is 50 -
    // (4.651 * 108 + 1) / 2 = -201.66, cut toward zero to -201, where rounding down would give
    // -202.
    const struct
    {
        QRect extent;
        int left, top, right, bottom;
        QSize windowExt;
        QPoint windowOrg;
        QSize viewportExt;
    } cases[] = {
        {QRect(QPoint(0, 0), QPoint(200, 100)), 2, 2, 106, 56, {200, 104}, {-2, -4}, {104, 54}},
        {QRect(QPoint(-50, 20), QPoint(150, 420)), 7, 17, 113, 103, {493, 400}, {-201, 14}, {106, 86}},
        {QRect(QPoint(10, 10), QPoint(11, 400)), 0, 0, 120, 90, {520, 390}, {-254, 5}, {120, 90}},
        // Less than a pixel wide: 1 x 1 extents; the scale as for one pixel.
        {QRect(QPoint(0, 0), QPoint(200, 100)), 5, 5, 5, 60, {1, 1}, {-100, -5650}, {1, 1}},
        {QRect(QPoint(0, 0), QPoint(1000, 1000)), 0, 0, 3, 200, {1000, 66667}, {-333, -33167}, {3, 200}},
    };
    for (const auto &c : cases) {
        const LayerFit fit = LayerFit::Of(c.extent, c.left, c.top, c.right, c.bottom);
        EXPECT_FALSE(fit.empty);
        EXPECT_EQ(fit.windowExt, c.windowExt) << c.left << "," << c.top;
        EXPECT_EQ(fit.windowOrg, c.windowOrg) << c.left << "," << c.top;
        EXPECT_EQ(fit.viewportExt, c.viewportExt) << c.left << "," << c.top;
        EXPECT_EQ(fit.viewportOrg, QPoint(c.left, c.top));
    }
    // An all-zero extent returns the default mapping, whatever the target.
    const LayerFit empty = LayerFit::Of(QRect(QPoint(0, 0), QPoint(0, 0)), 2, 2, 106, 56);
    EXPECT_TRUE(empty.empty);
    EXPECT_EQ(empty.windowExt, QSize(1, 1));
    EXPECT_EQ(empty.viewportExt, QSize(1, 1));
    EXPECT_EQ(empty.windowOrg, QPoint(0, 0));
}

// Inside the rectangle grown by 2 pixels, which the previews leave between the fitted area
// and the white ground.
TEST(LayerFit, AppliedToAPainterTheLayerLiesInsideTheRectangle)
{
    // Four lines form the outline of a 200 x 100 rectangle, so the drawing reaches every edge of
    // its extent.
    ViewFixture fx;
    fx.AddLine(0, 0, 200, 0);
    fx.AddLine(200, 0, 200, 100);
    fx.AddLine(200, 100, 0, 100);
    fx.AddLine(0, 100, 0, 0);
    SelectTestView &view = fx.Show();
    const QRect extent = view.GetLayerBoundsRect();
    EXPECT_EQ(extent, QRect(QPoint(0, 0), QPoint(200, 100)));
    QImage image(120, 70, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const LayerFit fit = LayerFit::Of(extent, 2, 2, 106, 56);
    fit.Apply(painter);
    const QPointF centre = painter.combinedTransform().map(QPointF(100, 50));
    // The origin's rounding moves the drawing about one pixel right and down.
    EXPECT_NEAR(centre.x(), 2 + 52 + 1, 0.1);
    EXPECT_NEAR(centre.y(), 2 + 27 + 1, 0.1);
    view.GetLayer()->DaoDraw(&painter, 1.0, ZQRECT{});
    // The painter is ended before the image's pixels are read.
    painter.end();
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != 0xFFFFFFFFu) {
                ++drawn;
                // The allowed rectangle covers x 2 to 108 and y 2 to 58, two pixels more than the
                // target on the right and bottom.
                EXPECT_TRUE(QRect(2, 2, 107, 57).contains(x, y)) << x << "," << y;
            }
    // Guards against passing with nothing drawn: at about 0.52 pixels per unit the outline is some
    // 104 x 52 pixels, a good 300 in all.
    EXPECT_GT(drawn, 200);
}

TEST(NavigatorButton, LayerPointOfAClick)
{
    // The expected points follow from an area 8 pixels smaller each way than the button. At 208 x
    // 108 that leaves 200 x 100, so a click at (100, 50) gives 100 * 1000 / 200 = 500 and 50 * 500
    // / 100 = 250. A width of 9 leaves one usable pixel, and 8 leaves none, hence no point.
    const QRect extent(QPoint(0, 0), QPoint(1000, 500));
    const struct
    {
        QSize area;
        QPoint click;
        std::optional<QPoint> layer;
    } cases[] = {
        {{208, 108}, {0, 0}, QPoint(0, 0)},
        {{208, 108}, {100, 50}, QPoint(500, 250)},
        {{208, 108}, {200, 100}, QPoint(1000, 500)},
        {{108, 58}, {33, 17}, QPoint(330, 170)},
        {{9, 58}, {0, 10}, QPoint(0, 100)},
        {{8, 58}, {3, 10}, std::nullopt},
        {{208, 8}, {3, 3}, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CNavigatorButton::LayerPointAt(extent, c.area, c.click), c.layer) << c.area.width();
    // An empty layer has no point to give, even in a button of ample size.
    EXPECT_EQ(CNavigatorButton::LayerPointAt(QRect(QPoint(0, 0), QPoint(0, 0)), {208, 108}, {5, 5}),
              std::nullopt);
}

TEST(NavigatorButton, DoubleClickAndReleaseCentreTheActiveView)
{
    ViewFixture fx;
    fx.AddLine(0, 0, 1000, 500);
    SelectTestView &view = fx.Show();
    PaneTestHost host;
    host.activeView = &view;
    CNavigatorButton button(host);
    button.resize(208, 108);
    button.show();
    // The layer point now in the middle of the view; DeviceToLayer converts x and y in place.
    auto centre = [&] {
        double x = view.width() / 2.0, y = view.height() / 2.0;
        fx.document.GetViewMapping().DeviceToLayer(x, y);
        return QPointF(x, y);
    };
    QTest::mouseDClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
    EXPECT_NEAR(centre().x(), 500, 1.5);
    EXPECT_NEAR(centre().y(), 250, 1.5);
    // Press and release are sent apart so that the pressed flag can be seen between them. With 5
    // layer units per pixel, (20, 10) maps to (100, 50).
    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    EXPECT_TRUE(button.m_bPressed);
    QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    EXPECT_FALSE(button.m_bPressed);
    EXPECT_NEAR(centre().x(), 100, 1.5) << "the release maps through the layer extent too";
    EXPECT_NEAR(centre().y(), 50, 1.5);
    const QPointF before = centre();
    button.resize(8, 108);
    QTest::mouseDClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(4, 80));
    EXPECT_EQ(centre(), before) << "8 pixels wide or less does nothing";
    // With a view, this click would centre on (750, 400); without one the old centre must stay.
    host.activeView = nullptr;
    button.resize(208, 108);
    QTest::mouseDClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(150, 80));
    EXPECT_EQ(centre(), before);
}

TEST(NavigationViewDlg, ResizeStretchesTheAreaAndRedrawsTheOverview)
{
    ViewFixture fx;
    fx.AddLine(0, 0, 1000, 500);
    SelectTestView &view = fx.Show();
    PaneTestHost host;
    host.activeView = &view;
    CNavigationViewDlg dialog(host);
    dialog.Create();
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("导航视图"));
    EXPECT_EQ(dialog.navigator().geometry(), dialog.rect());
    dialog.resize(400, 300);
    QApplication::processEvents();
    EXPECT_EQ(dialog.navigator().geometry(), QRect(0, 0, 400, 300));
    // From here the overview counts as shown, so the next resize has to refresh it as well. The
    // new size differs from the last one, since an unchanged size would send no resize event.
    CQoBaseView::SetNavigatorShown(1);
    dialog.resize(420, 330);
    QApplication::processEvents();
    EXPECT_EQ(dialog.navigator().geometry(), QRect(0, 0, 420, 330));
    EXPECT_EQ(view.m_bNavRedraw, 0) << "the refresh took the redraw";
    // Escape must hide the dialog, end it with 0 and also clear the navigator's shown state.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_EQ(CQoBaseView::GetNavigatorShown(), 0);
}

TEST(ThumbButton, ADrawingsThumbnailAndAClosedOne)
{
    ViewFixture fx;
    fx.host.background = 0xFFFFFF;
    fx.AddLine(0, 0, 200, 100);
    SelectTestView &view = fx.Show();
    PaneTestHost host;
    // The thumbnail finds its drawing through this entry, at index 0, by comparing document
    // pointers.
    host.drawings.append(OpenDrawing{&fx.document, QStringLiteral("File1"), 0, 0, std::nullopt, {&view}});
    QWidget panel;
    CThumbButton thumb(host, &panel, 3001);
    thumb.m_pDocument = &fx.document;
    thumb.m_bSelected = true;
    thumb.setGeometry(0, 0, 120, 90);
    panel.resize(130, 100);
    panel.show();
    QImage face = thumb.grab().toImage();
    // The frame's pen is 3 pixels wide and centred on the edge, so row 1 still lies in it.
    EXPECT_EQ(face.pixel(60, 1) & 0xFFFFFF, 0x3494E7u) << "the selection frame";
    // Inside the 5-pixel inset and well below the left end of the line, which starts at the
    // drawing's top left.
    EXPECT_EQ(face.pixel(8, 45) & 0xFFFFFF, 0xFFFFFFu) << "the drawing background";
    int red = 0;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            if ((face.pixel(x, y) & 0xFFFFFF) == 0xFF0000)
                ++red;
    EXPECT_GT(red, 50) << "the line of the drawing";
    QList<qint64> clicks;
    QObject::connect(&thumb, &CThumbButton::notified, [&](int message, qint64 wParam, qint64) {
        // Other notifications of the button are ignored; wParam carries the control number, 3001.
        if (message == WM_DOC_THUMB_CLICKED)
            clicks << wParam;
    });
    QTest::mouseClick(&thumb, Qt::LeftButton);
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("ActivateDrawing(0)")});
    EXPECT_EQ(clicks, QList<qint64>{3001});

    // The thumbnail keeps its document pointer, but the host no longer lists it, which is how a
    // closed drawing looks to it.
    host.drawings.clear();
    host.calls.clear();
    face = QImage(thumb.size(), QImage::Format_RGB32);
    face.fill(0x123456);
    // Empty render flags leave out the window background, so a pixel the thumbnail does not paint
    // keeps the marker colour.
    thumb.render(&face, QPoint(), QRegion(), QWidget::RenderFlags());
    EXPECT_EQ(face.pixel(60, 1) & 0xFFFFFF, 0x123456u) << "a closed drawing draws nothing";
    QTest::mouseClick(&thumb, Qt::LeftButton);
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_EQ(clicks.size(), 1);
}

TEST(SchemeButton, TheActiveDrawingInTheSchemesColours)
{
    ViewFixture fx;
    fx.host.background = 0xFFFFFF;
    // A filled 100 x 50 rectangle with a line across it. Fitted 2 pixels inside a 104 x 54 button,
    // it is drawn at one pixel per unit.
    FillColorRegion region;
    CurveRecord record;
    record.curve = CZqCurve(2, 0, 1.0, 0);
    for (const auto &[x, y] : {std::pair{0.0, 0.0}, {100.0, 0.0}, {100.0, 50.0}, {0.0, 50.0}})
        record.curve.Add(CZqPoint(x, y, 0), 1);
    region.outlineRecords.Add(record);
    region.fillColor = 0x00FF00;
    region.stateWord = 1;
    fx.layer.AddRegion(region);
    fx.AddLine(0, 0, 100, 50);
    SelectTestView &view = fx.Show();
    CSchemeButton button(fx.host);
    button.resize(104, 54);
    QImage face = button.grab().toImage();
    // The middle of the button, where the drawing's fill and line would show if anything were
    // drawn.
    EXPECT_EQ(face.pixel(52, 27) & 0xFFFFFF, 0xFFFFFFu) << "no active view: the background only";
    fx.host.activeView = &view;
    face = button.grab().toImage();
    // Pixel (30, 20) is about layer point (27, 17). The line passes x = 27 at y = 13.5, so the
    // pixel shows the fill alone.
    EXPECT_EQ(face.pixel(30, 20) & 0xFFFFFF, 0x00FF00u) << "empty lists: the drawing's own fill";
    button.SetColors({0x0000FF});
    face = button.grab().toImage();
    // Scheme colours hold red in the low byte, so 0x0000FF comes out as 0xFF0000 in the image.
    // SetColors alone is enough to replace the fill.
    EXPECT_EQ(face.pixel(30, 20) & 0xFFFFFF, 0xFF0000u);
}

} // namespace
