/*
 * Draws a part made of sample elements and checks the pixels in three ways. The saved picture is
 * compared with a stored reference, allowing for small differences in edge smoothing. Drawing
 * fitted to a target must leave visible marks, while drawing with a remote clip must leave none.
 * Last, one slanted line is drawn plainly and smoothed, and the shades of grey are counted. The
 * first two tests share the part from PicturePart and the measure in DifferingShare.
 */
#include "CZqPartDatas.h"
#include "SampleElements.h"
#include "ZqImageExport.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

const QString kReference = QStringLiteral(QELVO_TEST_DATA "/part_reference.png");

// Builds on SamplePart, so any change to the shared samples also changes this picture and calls
// for a new reference image.
CZqPartDatas PicturePart()
{
    CZqPartDatas part = SamplePart();
    part.AddData(SampleCurve(CZqCurve::StylePolyline).Clone());
    CZqCurve moved = SampleCurve();
    moved.TransferCoordinate(CZqPoint(60, 0, 0));
    moved.SetPenStyle(1);
    part.AddData(moved.Clone());
    part.AddData(SampleArc().Clone());
    // Latin letters only: the picture must not depend on which fallback font has CJK glyphs.
    CZqText text = SampleText();
    text.SetText(QStringLiteral("Front 1"));
    part.AddData(text.Clone());
    return part;
}

// Share of pixels whose colour differs by more than a small amount on any channel.
double DifferingShare(const QImage &a, const QImage &b)
{
    // Both pictures are brought to 32 bits per pixel first, since the loop reads their scan lines
    // as QRgb values.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    long differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const QRgb *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            const int d =
                std::max({std::abs(qRed(p[col]) - qRed(q[col])), std::abs(qGreen(p[col]) - qGreen(q[col])),
                          std::abs(qBlue(p[col]) - qBlue(q[col]))});
            // The largest channel difference decides: 200 against 152 is 48 and still passes, 200
            // against 151 counts as differing.
            if (d > 48)
                ++differing;
        }
    }
    return double(differing) / (double(x.width()) * x.height());
}

} // namespace

TEST(Render, PartPictureMatchesReference)
{
    CZqPartDatas part = PicturePart();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("part.png"));
    ASSERT_NE(part.SaveImageFile(path, 0xFFFFFF, QStringLiteral("png")), 0);
    const QImage picture(path);
    ASSERT_FALSE(picture.isNull());
    // With the variable set, the new picture replaces the reference before it is loaded, so that
    // run compares the picture with itself.
    if (qEnvironmentVariableIsSet("QELVO_UPDATE_REFERENCE"))
        picture.save(kReference);
    const QImage reference(kReference);
    ASSERT_FALSE(reference.isNull()) << "missing " << kReference.toStdString();
    // Must hold before DifferingShare runs, which takes width and height from its first image and
    // reads the second by them.
    ASSERT_EQ(picture.size(), reference.size());
    EXPECT_LT(DifferingShare(picture, reference), 0.005);
}

TEST(Render, DrawHonoursClipScaleAndZoomAll)
{
    CZqPartDatas part = PicturePart();
    QImage full(200, 200, QImage::Format_RGB32);
    full.fill(Qt::white);
    {
        // The inner scope ends the painter before the image is read.
        QPainter p(&full);
        part.GetDatasBlock().DrawZoomAll(&p, ZQRECT{ZQPOINT{0, 0, 0}, ZQPOINT{200, 200, 0}});
    }
    QImage clipped(200, 200, QImage::Format_RGB32);
    clipped.fill(Qt::white);
    {
        QPainter p(&clipped);
        // A clip far away from every element draws nothing.
        part.Draw(&p, 1.0, ZQRECT{ZQPOINT{5000, 5000, 0}, ZQPOINT{6000, 6000, 0}});
    }
    QImage blank(200, 200, QImage::Format_RGB32);
    blank.fill(Qt::white);
    // More than 1% of 40000 pixels, so over 400, must differ from blank. This shows that the part
    // does paint, without which the empty clipped picture would mean little.
    EXPECT_GT(DifferingShare(full, blank), 0.01);
    EXPECT_EQ(clipped, blank);
    // The fitted drawing stays inside its target.
    for (int y = 0; y < 200; ++y) {
        EXPECT_EQ(full.pixel(0, y) | full.pixel(199, y), qRgb(255, 255, 255)) << y;
    }
}

TEST(Render, DrawGDIPlusSmoothsTheEdgesAndLeavesThePainterAsItWas)
{
    // The line is slanted because its smoothed edges then cross pixels at many different
    // fractions, which gives the greys to count.
    CZqCurve line(1, 0, 2.0, 0);
    line.SetIsDrawStaEndpt(0);
    line.Add(CZqPoint(5, 5, 0), 1);
    line.Add(CZqPoint(90, 40, 0), 1);
    const auto greyShades = [&line](bool smooth) {
        QImage image(100, 50, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        if (smooth)
            line.DrawGDIPlus(&p, 1.0, ZQRECT{});
        else
            line.Draw(&p, 1.0, ZQRECT{});
        // Asked while the painter is still active, as its hints are part of the state that both
        // ways of drawing must leave alone.
        EXPECT_FALSE(p.testRenderHint(QPainter::Antialiasing));
        p.end();
        int shades = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const int grey = qGray(image.pixel(x, y));
                // Near-black and near-white pixels are left out; only greys from 21 to 234 count
                // as smoothing.
                shades += grey > 20 && grey < 235;
            }
        return shades;
    };
    EXPECT_GT(greyShades(true), greyShades(false) + 20);
}
