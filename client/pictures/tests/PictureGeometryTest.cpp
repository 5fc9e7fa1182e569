/*
 * Checks the arithmetic behind the picture viewer with plain inputs and no window: the bottom
 * bar's spacer, the resize edges of the pinned frame, the metafile zoom and the thumbnail size.
 * The last test sends colour, size and name through the settings file, which is first read while
 * absent, then written and read back through both IniFile and AnnotationFont.
 */
#include "PictureGeometry.h"
#include "AnnotationFont.h"
#include "ImageFormat.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <IniFile.h>

using namespace Qt::Literals::StringLiterals;
using namespace PictureGeometry;

TEST(PictureGeometry, BottomBarSpacerCentresWideWindowsOnly)
{
    struct Case
    {
        int width;
        int current;
        int spacer;
    };
    // The steps lie between neighbouring widths: 671 computes a spacer, 670 keeps the current one,
    // 331 drops it to 0. The computed values fit (width - 690) / 2 cut toward zero: 77 / 2 gives
    // 38 and -19 / 2 gives -9, so a negative result is expected.
    const Case cases[] = {{767, 5, 38}, {671, 5, -9}, {670, 5, 5}, {332, 7, 7}, {331, 7, 0}, {100, 7, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(BottomBarSpacer(c.width, c.current), c.spacer) << c.width;
}

TEST(PictureGeometry, PinnedFrameEdgesOfTheTenPixelBorder)
{
    const QSize window(250, 280);
    struct Case
    {
        QPoint point;
        Qt::Edges edges;
    };
    // In a 250 x 280 window the border takes x 0 to 9 and 240 to 249, y 0 to 9 and 270 to 279.
    // (10, 10) and (239, 269) are the outermost points inside it.
    const Case cases[] = {
        {{0, 0}, Qt::TopEdge | Qt::LeftEdge},
        {{249, 0}, Qt::TopEdge | Qt::RightEdge},
        {{5, 275}, Qt::BottomEdge | Qt::LeftEdge},
        {{245, 279}, Qt::BottomEdge | Qt::RightEdge},
        {{120, 9}, Qt::TopEdge},
        {{9, 140}, Qt::LeftEdge},
        {{240, 140}, Qt::RightEdge},
        {{120, 270}, Qt::BottomEdge},
        {{10, 10}, Qt::Edges()},
        {{239, 269}, Qt::Edges()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PinnedFrameEdges(window, c.point), c.edges) << c.point.x() << "," << c.point.y();
}

TEST(PictureGeometry, MetafileZoomStopsAtTheMinimum)
{
    const QSize recorded(767, 405);
    const QSize minimum = recorded / 2; // 383 x 202
    MetafileZoom zoom = MetafileZoomed(100, 20, recorded, minimum);
    EXPECT_EQ(zoom.percent, 120);
    // The recorded size is divided by 100 before multiplying, so 767 x 405 counts as 7 x 4 per
    // percent and even 100 % gives 700 x 400.
    EXPECT_EQ(zoom.size, QSize(120 * 7, 120 * 4));
    zoom = MetafileZoomed(60, -20, recorded, minimum);
    EXPECT_EQ(zoom.percent, 60); // 40 % would be 280 x 160
    EXPECT_EQ(zoom.size, minimum);
    zoom = MetafileZoomed(100, 0, recorded, minimum);
    EXPECT_EQ(zoom.size, QSize(700, 400));
}

TEST(PictureGeometry, ThumbnailSizesKeepTheProportions)
{
    struct Case
    {
        QSize size;
        QSize within;
    };
    // 1000 x 3 would scale to a height of 0.38 and is held at 1; 100 x 60 already fits and is not
    // enlarged.
    const Case cases[] = {{{400, 300}, {128, 96}},  {{300, 400}, {96, 128}}, {{100, 60}, {100, 60}},
                          {{128, 128}, {128, 128}}, {{1000, 3}, {128, 1}},   {{333, 100}, {128, 38}}};
    for (const Case &c : cases)
        EXPECT_EQ(SizeWithin(c.size, ThumbnailLimit), c.within) << c.size.width() << "x" << c.size.height();
}

TEST(AnnotationFont, SettingsKeepColourAsBgrSizeAndName)
{
    EXPECT_EQ(ColorRefOf(QColor(255, 0, 0)), 255u);
    EXPECT_EQ(ColorRefOf(QColor(0x12, 0x34, 0x56)), 0x563412u);
    EXPECT_EQ(ColorOfColorRef(0x563412u), QColor(0x12, 0x34, 0x56));

    QTemporaryDir folder;
    const QString path = folder.filePath(u"softconfig.ini"_s);
    // The file does not exist yet, so this read returns the defaults.
    AnnotationFont font = AnnotationFont::Read(path);
    EXPECT_EQ(font.colour, QColor(Qt::red));
    EXPECT_EQ(font.font.pointSize(), 14);
    EXPECT_EQ(font.font.family(), u"Arial"_s);

    font.colour = QColor(0x12, 0x34, 0x56);
    font.font.setPointSize(22);
    font.font.setFamily(u"DejaVu Sans"_s);
    ASSERT_TRUE(font.Write(path));
    const IniFile file(path);
    EXPECT_EQ(file.readString(u"HelerPicDef"_s, u"FontColor"_s), QString::number(0x563412));
    EXPECT_EQ(file.readString(u"HelerPicDef"_s, u"FontSize"_s), u"22"_s);
    EXPECT_EQ(file.readString(u"HelerPicDef"_s, u"FontName"_s), u"DejaVu Sans"_s);
    const AnnotationFont read = AnnotationFont::Read(path);
    EXPECT_EQ(read.colour, font.colour);
    EXPECT_EQ(read.font.pointSize(), 22);
    EXPECT_EQ(read.font.family(), u"DejaVu Sans"_s);
}
