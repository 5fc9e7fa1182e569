// Texts legible: a text draws every glyph whole, its picture matching the font's own outline
// of the same string (QPainterPath::addText, filled by the rule the outline comes with), for
// letters, digits and Chinese characters, in the suite's sans face and in "宋体" (whichever face
// stands for it here). The verdict compares the text with its own font, so it holds for any
// installed face. A line label's text stands beside its line.
#include "CZqText.h"
#include "ZqFontMapping.h"
#include "ZqLabel.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace {

// The font's own picture of the text, antialiased: how much of each pixel the outline covers.
QImage FontsOwnPicture(const QString &face, const QString &text, double size, QPointF start)
{
    QFont font(face.isEmpty() ? SuiteSansFamily() : SystemFontFamily(face));
    font.setPixelSize(100);
    QPainterPath outline;
    outline.addText(QPointF(0.0, 0.0), font, text);
    QTransform place;
    place.translate(start.x(), start.y());
    place.scale(size / 100.0, size / 100.0);
    QImage image(900, 90, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(place.map(outline), Qt::black);
    return image;
}

QImage ElementPicture(const QString &face, const QString &text, double size, QPointF start)
{
    CZqText element;
    ZqLogFont font;
    font.faceName = face;
    element.SetLogFont(font);
    element.SetSize(size);
    element.SetStartPt(CZqPoint(start.x(), start.y(), 0.0));
    element.SetColor(0);
    element.SetText(text);
    QImage image(900, 90, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setBackground(Qt::white);
    element.Draw(&painter, 1.0, ZQRECT{});
    return image;
}

// Whether a pixel within one of (x, y) is at least that dark.
bool DarkNear(const QImage &image, int x, int y, int darkest)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.rect().contains(x + dx, y + dy) && qGray(image.pixel(x + dx, y + dy)) <= darkest)
                return true;
    return false;
}

} // namespace

TEST(TextGlyphs, EveryGlyphDrawsWholeAsItsFontOutlinesIt)
{
    // The default text size at 100 % and a large one, each at whole and half-pixel places, where
    // a stem thinner than a pixel is missed by a plain fill.
    const QString faces[] = {QString(), QStringLiteral("宋体")};
    const char *texts[] = {
        "HHHH",    "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz", "0123456789", "后片前片袖口领",
        "HH后片80"};
    const double sizes[] = {10.0, 40.0};
    const QPointF starts[] = {QPointF(10.0, 60.0), QPointF(10.5, 60.5), QPointF(10.25, 60.75)};
    for (const QString &face : faces)
        for (const char *text : texts)
            for (const double size : sizes)
                for (const QPointF start : starts) {
                    const QString string = QString::fromUtf8(text);
                    const QImage own = FontsOwnPicture(face, string, size, start);
                    const QImage drawn = ElementPicture(face, string, size, start);
                    int ink = 0, missing = 0, extra = 0;
                    for (int y = 0; y < own.height(); ++y)
                        for (int x = 0; x < own.width(); ++x) {
                            // A pixel the outline covers by a third or more shows ink near it, and
                            // ink lies only near what the outline touches.
                            if (qGray(own.pixel(x, y)) <= 170) {
                                ++ink;
                                missing += DarkNear(drawn, x, y, 127) ? 0 : 1;
                            }
                            if (qGray(drawn.pixel(x, y)) <= 127 && !DarkNear(own, x, y, 250))
                                ++extra;
                        }
                    const std::string what = face.toStdString() + " " + text + " at " + std::to_string(size) +
                                             ", " + std::to_string(start.x());
                    ASSERT_GT(ink, 0) << what;
                    EXPECT_LE(missing, ink / 50) << what << ": pixels of the glyphs missing of " << ink;
                    EXPECT_LE(extra, ink / 50) << what << ": pixels drawn away from the glyphs";
                }
}

TEST(LineLabelText, TheTextStandsBesideItsLineWhicheverWayTheLineRuns)
{
    const QSizeF box(80.0, 30.0);
    const QPointF middle(100.0, 100.0);
    const struct
    {
        const char *name;
        QLineF line;
    } cases[] = {
        {"across", QLineF(0, 100, 200, 100)},      {"across, drawn right to left", QLineF(200, 100, 0, 100)},
        {"upright", QLineF(100, 0, 100, 200)},     {"rising", QLineF(0, 160, 200, 40)},
        {"falling", QLineF(0, 40, 200, 160)},      {"steep", QLineF(90, 0, 110, 200)},
        {"no length", QLineF(100, 100, 100, 100)},
    };
    for (const auto &c : cases) {
        const QRectF place = LineLabelTextBox(c.line, middle, box);
        EXPECT_EQ(place.size(), box) << c.name;
        // Every corner on one side of the line, clear of it.
        const QLineF line = c.line.length() > 0.0 ? c.line : QLineF(0, 100, 200, 100);
        const QPointF along = (line.p2() - line.p1()) / line.length();
        double lowest = 1e9, highest = -1e9;
        for (const QPointF corner :
             {place.topLeft(), place.topRight(), place.bottomLeft(), place.bottomRight()}) {
            const QPointF d = corner - line.p1();
            const double side = along.x() * d.y() - along.y() * d.x();
            lowest = std::min(lowest, side);
            highest = std::max(highest, side);
        }
        EXPECT_TRUE(lowest >= 1.0 || highest <= -1.0) << c.name << ": the line crosses the text";
        // Close by: no farther off than half the box's diagonal and the gap.
        const QPointF off = place.center() - middle;
        EXPECT_LE(std::hypot(off.x(), off.y()), std::hypot(box.width(), box.height()) / 2.0 + 2.0) << c.name;
    }
}
