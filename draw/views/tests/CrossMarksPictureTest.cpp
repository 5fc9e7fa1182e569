// The crosses drawn through their picture show what DrawCrosses draws, pixel for pixel, on black
// and white canvases, at the first draw and after steps that move a few points (apart, onto each
// other, across the lists, off the device, to no point, back again); a step that moves a few points mends the
// picture, one that moves many, changes the scale or the canvas, or the number of points, makes it again.
#include "CrossMarksPicture.h"

#include "kernel/ZqPaint.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr COLORREF kArms = 65280;
constexpr COLORREF kFrames = 0xFFFF00;
constexpr double kSize = 1.6;

struct Canvas
{
    QImage image{300, 200, QImage::Format_RGB32};
    QColor background;
    QTransform view = QTransform::fromScale(2.0, 2.0);

    void Paint(const std::function<void(QPainter &)> &draw)
    {
        image.fill(background);
        QPainter painter(&image);
        painter.setBackground(background);
        painter.setTransform(view);
        draw(painter);
    }
};

QList<CZqPoint> Grid()
{
    QList<CZqPoint> points;
    for (int i = 0; i < 40; ++i)
        for (int j = 0; j < 25; ++j)
            points.append(CZqPoint(5 + i * 3.5, 5 + j * 3.7, 0.0));
    return points;
}

} // namespace

TEST(CrossMarksPicture, ShowsWhatTheCrossesDrawnDirectlyShow)
{
    for (const QColor background : {QColor(Qt::black), QColor(Qt::white)}) {
        QList<CZqPoint> first = Grid(), second = Grid();
        CrossMarksPicture picture;
        const auto step = [&](const char *name, const std::function<void()> &change, int made) {
            change();
            Canvas direct{.background = background}, through{.background = background};
            direct.Paint([&](QPainter &p) { DrawCrosses(&p, first + second, kArms, kFrames, kSize); });
            through.Paint([&](QPainter &p) { picture.Draw(&p, {&first, &second}, kArms, kFrames, kSize); });
            EXPECT_TRUE(direct.image == through.image) << name << " on " << background.name().toStdString();
            EXPECT_EQ(picture.MadeCount(), made) << name;
        };
        step(
            "the first draw", [] {}, 1);
        step(
            "one point moved", [&] { first[7].x += 2.3; }, 1);
        step(
            "points of both lists moved apart",
            [&] {
                first[100].y -= 4;
                second[500].x += 9;
                second[999].y += 1.1;
            },
            1);
        step(
            "a point onto another", [&] { first[30] = first[31]; }, 1);
        step(
            "a point of the second list onto one of the first", [&] { second[20] = first[400]; }, 1);
        step(
            "a point moved and moved back",
            [&] {
                first[5].x += 3;
                first[5].x -= 3;
            },
            1);
        step(
            "a point off the device", [&] { second[3].x = -40; }, 1);
        step(
            "a point to no point", [&] { first[60] = CZqPoint(); }, 1);
        step(
            "many points moved",
            [&] {
                for (int i = 0; i <= CrossMarksPicture::kMostMended; ++i)
                    second[i].x += 0.5;
            },
            2);
        step(
            "a point added", [&] { first.append(CZqPoint(50, 50, 0.0)); }, 3);
        step(
            "nothing moved", [] {}, 3);
    }
}

TEST(CrossMarksPicture, ANewScaleOrCanvasMakesThePictureAgain)
{
    const QList<CZqPoint> points = Grid();
    CrossMarksPicture picture;
    Canvas canvas{.background = Qt::black};
    canvas.Paint([&](QPainter &p) { picture.Draw(&p, {&points}, kArms, kFrames, kSize); });
    canvas.view = QTransform::fromScale(1.5, 1.5);
    canvas.Paint([&](QPainter &p) { picture.Draw(&p, {&points}, kArms, kFrames, kSize); });
    EXPECT_EQ(picture.MadeCount(), 2);
    canvas.background = Qt::white;
    canvas.Paint([&](QPainter &p) { picture.Draw(&p, {&points}, kArms, kFrames, kSize); });
    EXPECT_EQ(picture.MadeCount(), 3);
    Canvas direct{.background = Qt::white, .view = canvas.view};
    direct.Paint([&](QPainter &p) { DrawCrosses(&p, points, kArms, kFrames, kSize); });
    EXPECT_TRUE(direct.image == canvas.image);
}
